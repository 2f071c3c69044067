// The frame loop's own cost, and the preferences store's: one frame of an empty scene, one of
// N objects that each move themselves in update, and one stored write and one stored read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"

namespace {

// The smallest component that does a frame's work: it moves its object a little.
struct Mover : engine::Component {
    void update() override { gameObject().translate({0.5f * time().deltaTime(), 0, 0}); }
};

// A data folder of its own under the system's temporary folder, removed at the end.
struct TempDir {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("purr-bench-" + std::to_string(::getpid()));
    TempDir() { std::filesystem::create_directories(path); }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

static void BM_FrameEmptyScene(benchmark::State& state) {
    engine::Engine e;
    e.step(1.0f / 60);
    for (auto _ : state) e.step(1.0f / 60);
}
BENCHMARK(BM_FrameEmptyScene)->Unit(benchmark::kMicrosecond);

static void BM_FrameMovers(benchmark::State& state) {
    engine::Engine e;
    for (int64_t i = 0; i < state.range(0); ++i) e.createObject("Pokretac" + std::to_string(i)).addComponent<Mover>();
    e.step(1.0f / 60);  // every start() runs here, outside the measured frames
    for (auto _ : state) e.step(1.0f / 60);
    state.counters["objects"] = double(state.range(0));
}
BENCHMARK(BM_FrameMovers)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

static void BM_PrefsWrite(benchmark::State& state) {
    TempDir dir;
    engine::Log log;
    engine::Preferences prefs(dir.path / "prefs.sqlite", &log);
    int i = 0;
    for (auto _ : state) prefs.setInt("Igra", ++i);  // each write is committed before it returns
}
BENCHMARK(BM_PrefsWrite)->Unit(benchmark::kMicrosecond);

static void BM_PrefsRead(benchmark::State& state) {
    TempDir dir;
    engine::Log log;
    engine::Preferences prefs(dir.path / "prefs.sqlite", &log);
    prefs.setInt("Igra", 7);
    for (auto _ : state) benchmark::DoNotOptimize(prefs.getInt("Igra"));
}
BENCHMARK(BM_PrefsRead)->Unit(benchmark::kMicrosecond);

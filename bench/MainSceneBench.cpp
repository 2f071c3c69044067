// One frame of the main scene as the game runs it: the game's logic alone, the logic with the
// scene renderer attached (its visibility pass runs every frame), and logic plus the software
// render in every room at the phone sizes, with the picture kept between frames (as the game
// draws) and drawn whole every frame (what a frame would cost with nothing kept).
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SceneRenderer.h"
#include "game/ui/glavniEkran.h"
#include "scenes/Scenes.h"

namespace {

void prepare(engine::Engine& e, int width = 540, int height = 960) {
    e.input().setScreenSize(width, height);
    scenes::registerAll(e);
    e.scenes().load("prvaScena");
    e.step(1.0f / 60);
    e.scenes().load("glavna");
    for (int i = 0; i < 120; ++i) e.step(1.0f / 60);  // past the start-up waits
}

void BM_MainSceneUpdate(benchmark::State& state) {
    engine::Engine e;
    prepare(e);
    for (auto _ : state) e.step(1.0f / 60);
}
BENCHMARK(BM_MainSceneUpdate)->Unit(benchmark::kMicrosecond);

// The frame's logic as the game runs it: with the renderer attached, so its visibility pass
// (onBecameVisible / onBecameInvisible) runs every frame.
void BM_MainSceneUpdateWithRenderer(benchmark::State& state) {
    engine::Engine e;
    engine::SceneRenderer renderer(e);
    renderer.attach();
    prepare(e);
    for (auto _ : state) e.step(1.0f / 60);
}
BENCHMARK(BM_MainSceneUpdateWithRenderer)->Unit(benchmark::kMicrosecond);

// Update and render in one room (args: room, width, height, kept 1 / whole 0). The room is
// left to settle first, as a player sees it after opening it; in the frames measured the cat
// breathes and looks about, and nothing else moves.
void BM_MainSceneFrame(benchmark::State& state) {
    const int room = int(state.range(0));
    engine::Engine e;
    engine::SceneRenderer renderer(e);
    renderer.attach();
    renderer.setRetained(state.range(3) != 0);
    prepare(e, int(state.range(1)), int(state.range(2)));
    if (auto* glavni = e.findObjectOfType<glavniEkran>()) glavni->UkljuciSobu(room);
    for (int i = 0; i < 60; ++i) {
        e.step(1.0f / 60);
        renderer.renderFrame();
    }
    double redrawn = 0, changed = 0;
    for (auto _ : state) {
        e.step(1.0f / 60);
        const engine::Image& img = renderer.renderFrame();
        benchmark::DoNotOptimize(img.data());
        redrawn += renderer.lastRedrawCount();
        engine::IntRect c = renderer.changedRect();
        changed += double(c.w) * c.h;
    }
    const double frames = double(state.iterations());
    state.counters["drawn"] = renderer.lastDrawCount();
    state.counters["redrawn"] = redrawn / frames;
    state.counters["changed%"] = 100.0 * changed / frames / double(state.range(1) * state.range(2));
}

void everyRoom(benchmark::internal::Benchmark* b) {
    b->ArgNames({"room", "w", "h", "kept"});
    for (int kept : {1, 0})
        for (auto [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}})
            for (int room : {0, 1, 2, 3, 4, 6, 7}) b->Args({room, w, h, kept});
}
BENCHMARK(BM_MainSceneFrame)->Apply(everyRoom)->Unit(benchmark::kMillisecond);

// A frame where nothing but the cat moves (args: room, width, height): the whole cat steps a
// little to and fro between frames and nothing else runs, so the frame costs what drawing the
// cat again (and whatever stands in front of it) costs.
void BM_MainSceneCatOnly(benchmark::State& state) {
    engine::Engine e;
    engine::SceneRenderer renderer(e);
    renderer.attach();
    prepare(e, int(state.range(1)), int(state.range(2)));
    auto* glavni = e.findObjectOfType<glavniEkran>();
    if (!glavni || !glavni->MackaCela) {
        state.SkipWithError("the main scene has no cat");
        return;
    }
    glavni->UkljuciSobu(int(state.range(0)));
    for (int i = 0; i < 60; ++i) {
        e.step(1.0f / 60);
        renderer.renderFrame();
    }
    engine::GameObject& cat = *glavni->MackaCela;
    const engine::Vec3 at = cat.position();
    int frame = 0;
    double redrawn = 0;
    for (auto _ : state) {
        cat.setPosition({at.x + 0.02f * float(frame++ % 2), at.y, at.z});
        const engine::Image& img = renderer.renderFrame();
        benchmark::DoNotOptimize(img.data());
        redrawn += renderer.lastRedrawCount();
    }
    state.counters["drawn"] = renderer.lastDrawCount();
    state.counters["redrawn"] = redrawn / double(state.iterations());
}
BENCHMARK(BM_MainSceneCatOnly)
    ->ArgNames({"room", "w", "h"})
    ->Args({0, 540, 960})
    ->Args({0, 1080, 1920})
    ->Unit(benchmark::kMillisecond);

}  // namespace

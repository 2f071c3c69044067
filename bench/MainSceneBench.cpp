// One frame of the main scene: the game's logic alone, and logic plus the software render.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SceneRenderer.h"
#include "scenes/Scenes.h"

static void prepare(engine::Engine& e) {
    scenes::registerAll(e);
    e.scenes().load("prvaScena");
    e.step(1.0f / 60);
    e.scenes().load("glavna");
    for (int i = 0; i < 120; ++i) e.step(1.0f / 60);  // past the start-up waits
}

static void BM_MainSceneUpdate(benchmark::State& state) {
    engine::Engine e;
    prepare(e);
    for (auto _ : state) e.step(1.0f / 60);
}
BENCHMARK(BM_MainSceneUpdate)->Unit(benchmark::kMicrosecond);

static void BM_MainSceneUpdateAndRender(benchmark::State& state) {
    engine::Engine e;
    engine::SceneRenderer renderer(e);
    renderer.attach();
    prepare(e);
    engine::Image img;
    renderer.render(img);
    for (auto _ : state) {
        e.step(1.0f / 60);
        renderer.render(img);
        benchmark::DoNotOptimize(img.data());
    }
    state.counters["drawn"] = renderer.lastDrawCount();
}
BENCHMARK(BM_MainSceneUpdateAndRender)->Unit(benchmark::kMillisecond);

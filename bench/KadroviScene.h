#pragma once
// The frame loop the game scenes' benches share: each iteration runs the game's frame and renders
// it, and the counters say how many pictures a frame drew at most and redrew on average.
#include <algorithm>

#include <benchmark/benchmark.h>

#include "engine/render/Image.h"
#include "engine/render/SceneRenderer.h"

template <class Kadar>
void meriKadrove(benchmark::State& state, engine::SceneRenderer& renderer, Kadar&& kadar) {
    renderer.renderFrame();
    double redrawn = 0;
    int drawn = 0;
    for (auto _ : state) {
        kadar();
        const engine::Image& img = renderer.renderFrame();
        benchmark::DoNotOptimize(img.data());
        redrawn += renderer.lastRedrawCount();
        drawn = std::max(drawn, renderer.lastDrawCount());
    }
    state.counters["drawn"] = drawn;
    state.counters["redrawn"] = redrawn / double(state.iterations());
}

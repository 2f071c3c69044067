// One frame of the flying scene in full flight: the cat held at the height of each gap it comes
// to, so it scores every gap and the poles keep coming round ahead, the camera, the strips, the
// sea and the sweets all moving. The game's logic alone, and logic plus the software render at
// 540 x 960.
#include <benchmark/benchmark.h>

#include "bench/KadroviScene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SceneRenderer.h"
#include "game/minigames/flappy/Kontrola.h"
#include "scenes/Scenes.h"

namespace {

struct Let {
    engine::Engine e;
    Kontrola* k = nullptr;
    engine::GameObject* macka = nullptr;

    Let() {
        scenes::registerAll(e);
        e.input().setScreenSize(540, 960);
        e.random().setSeed(20260601);
        e.scenes().load("flappy");
        e.step(1.0f / 60);
        k = e.findAny("Kontrola")->getComponent<Kontrola>();
        macka = e.findAny("Ptica");
        k->Pocni();
        macka->getComponent<engine::Rigidbody>()->useGravity = false;
    }
    // One frame, the cat put at the height of the gap ahead of it.
    void kadar() {
        const engine::Vec3 p = macka->position();
        float x = 1e9f, y = p.y;
        for (auto& b : k->Bandere)
            if (b->position().x + 0.8f > p.x && b->position().x < x) {
                x = b->position().x;
                y = b->position().y + 0.6f;
            }
        macka->setPosition({p.x, y, 0});
        e.step(1.0f / 60);
    }
};

}  // namespace

static void BM_FlappySceneUpdate(benchmark::State& state) {
    Let l;
    engine::SceneRenderer renderer(l.e);
    renderer.attach();
    for (auto _ : state) l.kadar();
    state.counters["points"] = l.k->Predjeni;
}
BENCHMARK(BM_FlappySceneUpdate)->Unit(benchmark::kMicrosecond);

// Update and render (arg: kept 1, as the game draws, or whole 0).
static void BM_FlappySceneFrame(benchmark::State& state) {
    Let l;
    engine::SceneRenderer renderer(l.e);
    renderer.attach();
    renderer.setRetained(state.range(0) != 0);
    meriKadrove(state, renderer, [&] { l.kadar(); });
    state.counters["points"] = l.k->Predjeni;
}
BENCHMARK(BM_FlappySceneFrame)->ArgName("kept")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// One frame of the food-drop scene at its fastest drop rate (a drop every 0.35 s, about eight
// items falling at once, each with its kinematic body touching the floor's trigger), the cat
// out of the way and the misses never running out. The game's logic alone, and logic plus the
// software render at 540 x 960.
#include <benchmark/benchmark.h>

#include "bench/KadroviScene.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SceneRenderer.h"
#include "game/minigames/fooddrop/ImpactVocke.h"
#include "scenes/Scenes.h"

namespace {

struct Kisa {
    engine::Engine e;
    ImpactVocke* pod = nullptr;

    Kisa() {
        scenes::registerAll(e);
        e.input().setScreenSize(540, 960);
        e.random().setSeed(20260601);
        e.scenes().load("foodDrop");
        e.step(1.0f / 60);
        pod = e.findAny("Pod")->getComponent<ImpactVocke>();
        e.findAny("UputstvoDrop")->setActive(false);
        e.findAny("KontrolaGame")->setActive(true);
        e.step(1.0f / 60);             // the controller starts
        e.passTimeWithoutFrames(300);  // long past the last step of the drop rate
        auto* macka = e.findAny("Majmun");
        macka->setPosition({20, macka->position().y, 0});
        for (int i = 0; i < 300; ++i) kadar();  // the sky fills
    }
    void kadar() {
        pod->PromasheneVocke = 0;
        e.step(1.0f / 60);
    }
};

}  // namespace

static void BM_FoodDropSceneUpdate(benchmark::State& state) {
    Kisa k;
    engine::SceneRenderer renderer(k.e);
    renderer.attach();
    for (auto _ : state) k.kadar();
}
BENCHMARK(BM_FoodDropSceneUpdate)->Unit(benchmark::kMicrosecond);

// Update and render (arg: kept 1, as the game draws, or whole 0).
static void BM_FoodDropSceneFrame(benchmark::State& state) {
    Kisa k;
    engine::SceneRenderer renderer(k.e);
    renderer.attach();
    renderer.setRetained(state.range(0) != 0);
    meriKadrove(state, renderer, [&] { k.kadar(); });
}
BENCHMARK(BM_FoodDropSceneFrame)->ArgName("kept")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

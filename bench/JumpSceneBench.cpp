// One frame of the jump scene at its densest: the cat rising through the dense first patterns
// (about thirty platforms, bones and items in view), shield and double points on, the whole
// view scrolling each frame so every piece moves. The game's logic alone, and logic plus the
// software render at 540 x 960.
#include <benchmark/benchmark.h>

#include "bench/KadroviScene.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/Preferences.h"
#include "game/minigames/jump/Pudla.h"
#include "scenes/Scenes.h"

namespace {

constexpr float kOd = 30, kDo = 70;  // the stretch of the dense patterns the frames are taken in

struct Uspon {
    engine::Engine e;
    engine::GameObject* macka = nullptr;
    Pudla* pudla = nullptr;

    Uspon() {
        scenes::registerAll(e);
        e.prefs().setString("Tutorijal", "aaa");  // a later game: the start field
        e.input().setScreenSize(540, 960);
    }
    // The scene from the start, the cat carried up at a bounce's speed to where the frames begin.
    void ispocetka() {
        e.random().setSeed(20260601);
        e.scenes().load("jump");
        e.step(1.0f / 60);
        macka = e.findAny("kobeGlavni");
        pudla = macka->getComponent<Pudla>();
        auto* telo = macka->getComponent<engine::Rigidbody2D>();
        telo->bodyType = engine::Rigidbody2D::BodyType::Kinematic;
        telo->velocity = {0, Pudla::kBrzinaOdskoka};
        macka->getComponent<engine::BoxCollider2D>()->setEnabled(false);
        while (macka->position().y < kOd) e.step(1.0f / 60);
    }
    // One frame; past the stretch, the climb starts again (untimed, with a first picture).
    void kadar(benchmark::State& state, engine::SceneRenderer* renderer) {
        if (macka->position().y > kDo) {
            state.PauseTiming();
            ispocetka();
            if (renderer) renderer->renderFrame();
            state.ResumeTiming();
        }
        if (!pudla->PokupljenStit) pudla->StitPokupljen();
        if (!pudla->Dupli) pudla->DupliPokupljen();
        e.step(1.0f / 60);
    }
};

}  // namespace

// The frame's logic as the game runs it, the renderer's visibility pass included.
static void BM_JumpSceneUpdate(benchmark::State& state) {
    Uspon u;
    engine::SceneRenderer renderer(u.e);
    renderer.attach();
    u.ispocetka();
    for (auto _ : state) u.kadar(state, nullptr);
}
BENCHMARK(BM_JumpSceneUpdate)->Unit(benchmark::kMicrosecond);

// Update and render (arg: kept 1, as the game draws, or whole 0).
static void BM_JumpSceneFrame(benchmark::State& state) {
    Uspon u;
    engine::SceneRenderer renderer(u.e);
    renderer.attach();
    renderer.setRetained(state.range(0) != 0);
    u.ispocetka();
    meriKadrove(state, renderer, [&] { u.kadar(state, &renderer); });
}
BENCHMARK(BM_JumpSceneFrame)->ArgName("kept")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

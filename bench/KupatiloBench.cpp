// A frame of the bathroom while the shower pours beside a soaped cat: every drop of water is a
// ray against the room's colliders, every bit of foam is one more collider and one more
// drawing, and every drop that lands in the tub makes a splash. Measured with the given number
// of foam copies on the cat's head (the sponge makes one a frame while it rubs in the zone),
// logic alone and logic plus the software render. The water falls beside the foam, so the foam
// stays as many as given.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/Preferences.h"
#include "game/pet/rooms/Kupatilo.h"
#include "game/ui/glavniEkran.h"
#include "scenes/Scenes.h"

namespace {

struct Kupanje {
    engine::Engine e;
    Kupatilo* k = nullptr;

    explicit Kupanje(int pene) {
        e.prefs().setInt("EnergijaKupatilo", 20);
        scenes::registerAll(e);
        e.scenes().load("glavna");
        for (int i = 0; i < 200; ++i) e.step(1.0f / 60);  // past the start-up waits
        e.findObjectOfType<glavniEkran>()->UkljuciSobu(4);
        for (int i = 0; i < 30; ++i) e.step(1.0f / 60);
        k = e.findObjectOfType<Kupatilo>();
        // The foam, spread over the zone on the cat's head, as rubbing leaves it.
        for (int i = 0; i < pene; ++i) {
            auto& p = e.instantiate(*k->pena);
            p.setPosition({-0.28f + 0.56f * float(i % 8) / 7, k->sredisteMacke.y + 1.3f * float(i % 13) / 12, -2.176179f});
            p.setTag("penatag");
            p.setLocalScale({0.4f, 0.4f, 0.4f});
            p.setParent(k->celaMacka.get());
            p.setActive(true);
        }
        // The shower held to the cat's right, pouring into the tub.
        k->Tus->setPosition({1.6f, 1.0f, -2.176179f});
        k->vodaTus->play();
        for (int i = 0; i < 90; ++i) e.step(1.0f / 60);  // the water reaches the cat
    }
};

void BM_KupatiloTusSaPenom(benchmark::State& state) {
    Kupanje s(int(state.range(0)));
    for (auto _ : state) s.e.step(1.0f / 60);
    state.counters["drops"] = s.k->vodaTus->particleCount();
    state.counters["foam_left"] = double(s.e.findAllWithTag("penatag").size());
}
BENCHMARK(BM_KupatiloTusSaPenom)->ArgName("foam")->Arg(0)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_KupatiloTusSaPenomIRender(benchmark::State& state) {
    Kupanje s(int(state.range(0)));
    engine::SceneRenderer renderer(s.e);
    renderer.attach();
    engine::Image img;
    renderer.render(img);
    for (auto _ : state) {
        s.e.step(1.0f / 60);
        renderer.render(img);
        benchmark::DoNotOptimize(img.data());
    }
    state.counters["drawn"] = renderer.lastDrawCount();
}
BENCHMARK(BM_KupatiloTusSaPenomIRender)->ArgName("foam")->Arg(0)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

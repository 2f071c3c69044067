// The bathroom (room 4) in the main scene: its holders for buttons and state, its hints (an
// arrow and a glow at the sponge, an arrow at the shower), and its fittings: the room's logic on
// its state object, the water, foam, bubbles and splashes, and the flies' logic.
#include <memory>

#include "engine/animation/Animation.h"
#include "engine/render/ShapeRenderer.h"
#include "game/pet/KontrolaMacke.h"
#include "game/ui/glavniEkran.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/GlavnaDelovi.h"
#include "scenes/rooms/bathroom/Kupatilo.h"

namespace scenes::glavna {

using namespace crtez;

namespace {

// A soft pulsing glow round the sponge where it rests.
engine::GameObject& sjajSundjera(engine::Engine& e, engine::GameObject& sundjer, engine::GameObject* parent) {
    auto& o = object(e, "SavetSundjer", sundjer.position(), parent);
    int red = 0;
    if (auto* slika = sundjer.findChild("Ispravka/Slika"))
        if (auto* r = slika->getComponent<engine::ShapeRenderer>()) red = r->sortingOrder - 1;
    auto& r = crtezNa(o, kSlojIspred, red);
    potez(r, elipsa(0, 0, 0.58f, 0.44f), boja(0xffe066, 0.35f), 0.18f);
    potez(r, elipsa(0, 0, 0.58f, 0.44f), boja(0xfff6c4, 0.95f), 0.06f);
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Sija";
    clip->loop = true;
    clip->uniformScale({{0, 1}, {0.5f, 1.12f}, {1.0f, 1}});
    clip->curve(engine::AnimProperty::ColorA, {{0, 1}, {0.5f, 0.45f}, {1.0f, 1}});
    auto& a = o.addComponent<engine::Animation>();
    a.addClip(clip);
    a.playAutomatically = "Sija";
    return o;
}

}  // namespace

void kupatilo(Okruzenje& o) {
    drzaciSobe(o, 4, "KupatiloDugmici", "KupatiloRoom");
    engine::GameObject* dugmici = o.glavni.SobeDugmiciEkrani[4].get();
    engine::GameObject* stanje = o.glavni.AktivnaStanja[4].get();
    engine::GameObject* pozadina = o.scena.pozadine[4];
    engine::GameObject* sundjer = pozadina ? pozadina->findChild("Sundjer") : nullptr;
    engine::GameObject* tus = pozadina ? pozadina->findChild("Tus") : nullptr;
    if (!pozadina || !sundjer || !tus) return;

    // Hints 0 and 1 show until the sponge is first picked up; hint 2 once it is let go.
    auto& strelicaSundjer = strelica(o.e, "StrelicaSundjer", sundjer->position() + engine::Vec3{-0.48f, 0, 0}, 0, dugmici);
    strelicaSundjer.setActive(true);
    auto& sjaj = sjajSundjera(o.e, *sundjer, stanje);
    auto& strelicaTus = strelica(o.e, "StrelicaTus", tus->position() + engine::Vec3{-0.32f, -0.22f, 0}, 30, dugmici);

    KupatiloVeze v;
    v.pozadina = pozadina;
    v.stanje = stanje;
    v.celaMacka = o.glavni.MackaCela.get();
    v.macka = o.scena.kontrolaMacke;
    v.zvuci = &o.zvuci;
    v.muve = o.scena.kontrolaMacke ? o.scena.kontrolaMacke->Muve.get() : nullptr;
    v.prljavstina = o.macka.prljavstina;
    v.saveti = {&strelicaSundjer, &sjaj, &strelicaTus};
    opremiKupatilo(o.e, v);
}

}  // namespace scenes::glavna

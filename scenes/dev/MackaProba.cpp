// A try-out room for the cat: the cat in the middle of a soft room, its eat and bath figures,
// the flies and the hungry-cat cloud. "Proba" takes "Poza" (an animation number) and "Usta"
// (the mouth opening for food, 0..1), so every pose can be looked at from a script.
#include <algorithm>

#include "engine/animation/Animator.h"
#include "scenes/dev/Probe.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/cat/Figure.h"
#include "scenes/main/cat/Macka.h"
#include "scenes/main/cat/MackaPoza.h"

namespace scenes {

using namespace crtez;

namespace {

class Proba : public engine::Component {
public:
    engine::Ref<engine::Animator> macka;
    engine::Ref<engine::Animator> jelo, kupanje;
    engine::Ref<engine::GameObject> muve, oblacic;
    engine::Ref<MackaPoza> poza;
    std::shared_ptr<engine::Material> materijal, prljavstina;

    Proba() {
        on("Poza", &Proba::Poza);
        on("Usta", &Proba::Usta);
        on("Figura", &Proba::Figura);
        on("Muve", &Proba::Muve);
        on("Oblacic", &Proba::Oblacic);
        on("Naocare", &Proba::Naocare);
        on("Odelo", &Proba::Odelo);
        on("Prljava", &Proba::Prljava);
        on("Papricica", &Proba::Papricica);
    }
    void Poza(int broj) {
        if (auto* a = macka.get()) a->setInteger("MackaAnimacija", broj);
    }
    void Usta(float otvor) {
        if (auto* a = macka.get()) a->setFloat("JedeFloat", otvor);
    }
    // 0 plays the eat figure, 1 the bath figure.
    void Figura(int koja) {
        if (auto* a = (koja == 0 ? jelo : kupanje).get()) a->play("eat_happy", 0);
    }
    void Muve(int da) {
        if (auto* m = muve.get()) m->setActive(da != 0);
    }
    void Oblacic(int da) {
        if (auto* o = oblacic.get()) o->setActive(da != 0);
    }
    // Glasses style, -1 for none.
    void Naocare(int stil) {
        if (auto* p = poza.get()) p->postaviNaocare(stil);
    }
    // How dirty the cat looks, 0..1.
    void Prljava(float koliko) {
        if (prljavstina) prljavstina->color.a = std::clamp(koliko, 0.0f, 1.0f);
    }
    // The hot-pepper tint, 0 (none) .. 1 (all red).
    void Papricica(float koliko) {
        if (materijal) materijal->color = engine::Color::white().lerp({1, 0, 0, 1}, std::clamp(koliko, 0.0f, 1.0f));
    }
    // A sample outfit colour (1..3), 0 for none.
    void Odelo(int koje) {
        static constexpr uint32_t boje[] = {0x4FA3E8, 0xFF8FB8, 0x8AD46A};
        if (auto* p = poza.get()) {
            if (koje >= 1 && koje <= 3) p->postaviOdelo(engine::Color::hex(boje[koje - 1]));
            else p->skiniOdelo();
        }
    }
};

void soba(engine::Engine& e) {
    // Warm wall with a soft pattern, a floor and a rug.
    auto& zid = object(e, "ProbaZid", {0, 0, 5});
    auto& z = crtezNa(zid, 0, 0);
    ispuna(z, kutija(-3.2f, -5.2f, 3.2f, 5.2f), uspravno(5, boja(0xFFE9D2), -1, boja(0xFFD9C0)));
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 5; ++c) {
            float x = -2.6f + float(c) * 1.3f + (r % 2 ? 0.65f : 0), y = 4.4f - float(r) * 0.85f;
            ispuna(z, mekoSrce(x, y, 0.22f), boja(0xFFC8B0, 0.6f));
        }
    ispuna(z, kutija(-3.2f, -5.2f, 3.2f, -1.2f), uspravno(-1.2f, boja(0xD9A377), -5.2f, boja(0xC08A5E)));
    ispuna(z, kutija(-3.2f, -1.35f, 3.2f, -1.17f), boja(0xFFF4E8));
    oblik(z, elipsa(0, -2.75f, 2.4f, 0.62f), boja(0xF58C8C), boja(0xFFF0E0), 0.08f);
    potez(z, elipsa(0, -2.75f, 1.9f, 0.42f), boja(0xFFF0E0, 0.8f), 0.05f);
}

}  // namespace

void buildMackaProba(engine::Engine& e) {
    auto scope = e.building();
    mainCamera(e, 5.0f, boja(0xFFE9D2));
    soba(e);
    MackaDelovi macka = napraviMacku(e, nullptr, {0, -2.75f, 0}, 1.2f);
    auto& jelo = napraviFiguruJela(e, nullptr, {1.5f, 1.95f, -0.5f});
    auto& kupanje = napraviFiguruKupanja(e, nullptr, {-1.5f, 1.95f, -0.5f});
    auto& muve = napraviMuve(e, nullptr, {0, -0.6f, -0.5f});
    auto& oblacic = napraviOblacic(e, nullptr, {1.45f, 2.75f, -0.5f});
    muve.setActive(false);
    oblacic.setActive(false);

    auto& proba = object(e, "Proba");
    auto& p = proba.addComponent<Proba>();
    p.macka = macka.animator;
    p.jelo = jelo.getComponent<engine::Animator>();
    p.kupanje = kupanje.getComponent<engine::Animator>();
    p.muve = &muve;
    p.oblacic = &oblacic;
    p.poza = macka.poza;
    p.materijal = macka.material;
    p.prljavstina = macka.prljavstina;
}

}  // namespace scenes

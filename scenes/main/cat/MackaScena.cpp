// The cat in the main scene: "MackaCela" (the whole cat, resting at the origin, where waking the
// cat puts it back) with its placement on the floor below it, the cat's figures and effects,
// and the pet controller "KontrolaMacke" wired to them.
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/pet/KontrolaMacke.h"
#include "game/start/ZvuciSve.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/GlavnaDelovi.h"
#include "scenes/main/cat/Figure.h"
#include "scenes/main/sounds/SoundKit.h"

namespace scenes::glavna {

using namespace crtez;

namespace {

// The cat stands with its feet on the rug, a little bigger than drawn.
constexpr float kMackaStoji = -3.3f;
constexpr float kMackaVelicina = 1.15f;

// The listening overlay: sound waves beside the cat's ear while the player records.
engine::GameObject& slusanje(engine::Engine& e, engine::Vec3 at) {
    auto& o = object(e, "SlushanjeObjekat", at);
    auto& s = crtezNa(o, kSlojIspred, 50);
    for (int i = 0; i < 3; ++i) {
        engine::Path p;
        float r = 0.25f + 0.2f * float(i);
        p.arc(0, 0, r, -0.8f, 0.8f);
        potez(s, p, boja(0x4aa3df, 1.0f - 0.25f * float(i)), 0.07f);
    }
    o.setActive(false);
    return o;
}

// The hot pepper: little flames round the cat while it turns red.
engine::GameObject& papricica(engine::Engine& e, engine::GameObject* parent) {
    auto& o = object(e, "EfekatPapricica", {0, -0.4f, -0.5f}, parent);
    auto& ps = o.addComponent<engine::ParticleSystem>();
    ps.emissionRate = 40;
    ps.startLifetime = 0.7f;
    ps.startSpeed = 1.6f;
    ps.startSize = 0.22f;
    ps.endSizeFactor = 0.3f;
    ps.spreadDegrees = 35;
    ps.emitRadius = 1.1f;
    ps.startColor = boja(0xff7a1a);
    ps.maxParticles = 80;
    ps.sortingLayer = kSlojIspred;
    ps.sortingOrder = 60;
    o.setActive(false);
    return o;
}

}  // namespace

MackaUSceni mackaUSceni(engine::Engine& e, GlavnaScena& g) {
    MackaUSceni out;
    auto& cela = object(e, "MackaCela");
    auto& mesto = object(e, "MackaMesto", {0, kMackaStoji + 1.05f * kMackaVelicina, 0}, &cela);
    mesto.setLocalScale({kMackaVelicina, kMackaVelicina, 1});
    g.macka = napraviMacku(e, &mesto, {0, -1.05f, 0});
    auto& figJela = napraviFiguruJela(e, &mesto, {0.95f, 1.25f, -0.6f});
    auto& figKupanja = napraviFiguruKupanja(e, &mesto, {-0.95f, 1.25f, -0.6f});
    auto& muve = napraviMuve(e, &mesto, {0, 0.2f, -0.7f});
    muve.setActive(false);
    auto& oblak = napraviOblacic(e, &mesto, {0.5f, 3.4f, -0.8f});
    auto& efekat = papricica(e, &mesto);
    auto& slusa = slusanje(e, {1.2f, -0.55f, -0.9f});

    SoundKit kit(22050);
    auto& km = object(e, "KontrolaMacke").addComponent<KontrolaMacke>();
    km.ctrlZvuka = g.zvuci;
    km.IskljuciMackaInterakcijaZvuk = false;
    km.Muve = &muve;
    km.OblacicGladnaMacka = &oblak;
    km.SlushanjeObjekat = &slusa;
    km.MackaAnim = g.macka.animator;
    km.DuzineAnimacije = g.macka.duzine;
    km.efekatPapricica = &efekat;
    km.MackaMat = g.macka.material;
    km.ChiFanAnimator = figJela.getComponent<engine::Animator>();
    km.XiZaoAnimator = figKupanja.getComponent<engine::Animator>();
    km.ChiFanClip = kit.pop();
    km.XiZaoClip = kit.bubbles();
    g.kontrolaMacke = &km;

    out.cela = &cela;
    out.oblak = &oblak;
    out.kontrola = &km;
    return out;
}

}  // namespace scenes::glavna

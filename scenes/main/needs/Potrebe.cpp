// Need badges: a round gauge that fills from the bottom like a glass (the meter material's
// "_Cutoff"), the fine / low icon pair over it, and a pill for the percentage below.
#include "scenes/draw/Crtez.h"
#include "scenes/main/needs/Potrebe.h"

namespace scenes {

using namespace crtez;

namespace {

constexpr int kRed = 30;

const char* ime(Potreba p) {
    switch (p) {
    case Potreba::Spavanje: return "Spavanje";
    case Potreba::Igra: return "Igra";
    case Potreba::Oblacenje: return "Oblacenje";
    case Potreba::Hrana: return "Hrana";
    case Potreba::Cistoca: return "Cistoca";
    }
    return "";
}

Color bojaPotrebe(Potreba p) {
    switch (p) {
    case Potreba::Spavanje: return boja(0x9fa8f5);
    case Potreba::Igra: return boja(0xffb25c);
    case Potreba::Oblacenje: return boja(0xff9ec4);
    case Potreba::Hrana: return boja(0x8fd46e);
    case Potreba::Cistoca: return boja(0x6cd0e8);
    }
    return boja(0xffffff);
}

}  // namespace

// Stacks the badge from back to front by both z (nearer is more negative) and sorting order,
// `kRed` to `kRed + 3`. The plain pointers in the result lead into the tree built under `parent`,
// so they are good only while the badge exists; the meter's material is shared.
IkonaPotrebe napraviIkonuPotrebe(engine::Engine& e, Potreba p, engine::Vec3 at, engine::GameObject* parent) {
    IkonaPotrebe out;
    engine::GameObject& koren = object(e, std::string("Potreba") + ime(p), at, parent);
    koren.setLayer(kSlojInterfejs);
    out.koren = &koren;
    const float R = 0.43f, r = 0.37f;
    const Color c = bojaPotrebe(p);

    auto& pod = noviCrtez(e, "Podloga", &koren, {0, 0, 0}, 0, kRed);
    ispuna(pod, elipsa(0, -R - 0.02f, R * 0.8f, 0.07f), boja(0x3a2010, 0.18f));
    oblik(pod, krug(0, 0, R), uspravno(-R, boja(0xf2e2cc), R, boja(0xfffaf2)), kObrub, 0.025f);
    ispuna(pod, krug(0, 0, r), uspravno(-r, boja(0xe9d7c0), r, boja(0xf7ecdc)));

    auto& merac = noviCrtez(e, "Merac", &koren, {0, 0, -0.01f}, 0, kRed + 1);
    ispuna(merac, krug(0, 0, r), uspravno(-r, tamnije(c, 0.86f), r, svetlije(c, 0.3f)));
    merac.useCutoff = true;
    merac.material->setFloat("_Cutoff", 0.0f);
    // Handed out so that the level can be moved later through "_Cutoff", without drawing the disc
    // again.
    out.merac = merac.material;
    out.meracObjekat = &merac.gameObject();

    auto& obod = noviCrtez(e, "Obod", &koren, {0, 0, -0.02f}, 0, kRed + 2);
    // The rim line is centred just outside the meter disc (0.382 against 0.37) and is 0.03 wide,
    // so it covers the disc's edge from 0.367 to 0.397.
    potez(obod, krug(0, 0, r + 0.012f), tamnije(c, 0.62f), 0.03f);
    Path luk;
    luk.arc(0, 0, r - 0.06f, kPi * 0.58f, kPi * 0.92f);
    auto& l = potez(obod, luk, boja(0xffffff, 0.7f), 0.05f);
    l.cap = engine::LineCap::Round;

    // Both icons lie at the same spot and order, so they overlap until one of them is switched
    // off.
    for (int i = 0; i < 2; ++i) {
        auto& ik = noviCrtez(e, std::string("Ikona") + (i == 0 ? "Dobro" : "Lose"), &koren, {0, 0.01f, -0.03f}, 0, kRed + 3);
        ik.gameObject().setLocalScale({0.28f, 0.28f, 1});
        nacrtajPotrebu(ik, p, i == 1);
        out.ikone[size_t(i)] = &ik.gameObject();
    }

    // Centred 0.53 below the badge's middle, so the top of its outer line, at -0.37, just meets
    // the bottom of the meter disc. It lies over the backing, which has a lower order, and barely
    // touches the meter, which has the same one.
    auto& pilula = noviCrtez(e, "Procenat", &koren, {0, -R - 0.1f, -0.01f}, 0, kRed + 1);
    oblik(pilula, kutija(-0.36f, -0.14f, 0.36f, 0.14f, 0.14f), uspravno(-0.14f, tamnije(c, 0.8f), 0.14f, tamnije(c, 0.95f)),
          kKremKuce, 0.035f);
    potez(pilula, kutija(-0.38f, -0.16f, 0.38f, 0.16f, 0.16f), kObrub, 0.015f);
    auto& tm = natpis(e, "ProcenatTekst", &pilula.gameObject(), {0, -0.005f, -0.01f}, "", 0.2f, boja(0xffffff), "bold", 0, kRed + 2);
    tm.outlineWidth = 0.012f;
    tm.outlineColor = tamnije(c, 0.5f);
    out.procenat = &tm;
    return out;
}

}  // namespace scenes

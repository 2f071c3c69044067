// The dressing room (room 2) in the main scene: the glasses and outfit buttons down the left,
// a sparkle round the face for new glasses and a burst of hearts and stars for a new outfit, two
// balloons bobbing on their strings, and the room's own component on "DressUpRoom". The cat
// wears the glasses last chosen from the moment the scene is built.
#include <memory>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/LineRenderer.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/rooms/dressUp.h"
#include "game/start/Kljucevi.h"
#include "game/start/ZvuciSve.h"
#include "game/ui/glavniEkran.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/GlavnaDelovi.h"
#include "scenes/main/ZvezdicePraska.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/main/cat/MackaPoza.h"

namespace scenes::glavna {

using namespace crtez;

namespace {

// A burst of `n` little shapes round `at` (in the cat's own units) that plays each time it is
// shown, in front of the cat.
engine::GameObject& praska(engine::Engine& e, const std::string& ime, engine::Vec3 at, engine::GameObject* macka,
                           float domet, std::initializer_list<uint32_t> boje, bool srca) {
    auto& o = object(e, ime, at, macka);
    int i = 0;
    const int n = int(boje.size());
    for (uint32_t b : boje) {
        auto& r = noviCrtez(e, imeSaBrojem("Komad", i + 1), &o, {}, kSlojIspred, 70 + i);
        const Color c = boja(b);
        if (srca && i % 2 == 0) oblik(r, srce(0, 0, 0.16f), c, tamnije(c, 0.6f), 0.025f);
        else if (srca) oblik(r, zvezda(0, 0, 0.2f, 0.45f), c, tamnije(c, 0.6f), 0.025f);
        else oblik(r, iskra(0, 0, i % 3 == 0 ? 0.26f : 0.18f), c, tamnije(c, 0.65f), 0.02f);
        ++i;
    }
    auto& p = o.addComponent<ZvezdicePraska>();
    p.domet = domet;
    p.trajanje = n > 8 ? 1.3f : 1.0f;
    o.setActive(false);
    return o;
}

struct Balon {
    engine::LineRenderer* kanap = nullptr;
    engine::GameObject* cvor = nullptr;  // where the string is tied under the balloon
};

// A balloon floating at `at`, bobbing, on a string down to `vezan` (world units).
Balon balon(engine::Engine& e, const std::string& ime, engine::Vec3 at, engine::Vec3 vezan, Color c, bool srcem,
            float faza, engine::GameObject* parent) {
    Balon b;
    auto& koren = object(e, ime, {}, parent);
    auto& kanap = object(e, "Kanap", {}, &koren).addComponent<engine::LineRenderer>();
    kanap.useWorldSpace = true;
    kanap.positions = {at + engine::Vec3{0, -0.42f, 0}, vezan};
    kanap.width = 0.025f;
    kanap.startColor = kanap.endColor = boja(0x8a6a5a);
    kanap.sortingLayer = kSlojSoba;
    kanap.sortingOrder = 500;
    b.kanap = &kanap;

    auto& lebdi = object(e, "Lebdi", at, &koren);
    auto& r = crtezNa(lebdi, kSlojSoba, 501);
    Path oblik_ = srcem ? srce(0, 0, 0.3f) : elipsa(0, 0, 0.3f, 0.36f);
    oblik(r, oblik_, sjaj(-0.1f, 0.12f, 0.45f, svetlije(c, 0.45f), c), tamnije(c, 0.6f), 0.03f);
    ispuna(r, elipsa(-0.1f, 0.12f, 0.07f, 0.1f), boja(0xffffff, 0.6f));
    oblik(r, poligon({{-0.05f, -0.43f}, {0.05f, -0.43f}, {0, -0.35f}}), c, tamnije(c, 0.6f), 0.02f);
    b.cvor = &object(e, "Cvor", {0, -0.42f, 0}, &lebdi);
    // Bobbing up and down with a little sway, each balloon in its own time.
    auto klip = std::make_shared<engine::AnimationClip>();
    klip->name = "lebdi";
    klip->length = 3.0f;
    klip->loop = true;
    auto kljucevi = [&](float sredina, float mah) {
        std::vector<engine::Keyframe> k;
        for (int i = 0; i <= 12; ++i) {
            const float t = 3.0f * float(i) / 12;
            k.push_back({t, sredina + mah * std::sin(2 * kPi * (t / 3.0f + faza))});
        }
        return k;
    };
    klip->curve(engine::AnimProperty::PositionY, kljucevi(at.y, 0.09f));
    klip->curve(engine::AnimProperty::PositionX, kljucevi(at.x, 0.04f));
    klip->curve(engine::AnimProperty::RotationZ, kljucevi(0, 4));
    auto& a = lebdi.addComponent<engine::Animation>();
    a.addClip(klip);
    a.playAutomatically = "lebdi";
    return b;
}

}  // namespace

void garderober(Okruzenje& o) {
    auto& g = o.glavni;
    const auto [dugmici, soba] = drzaciSobe(o, 2, "DressUpDugmici", "DressUpRoom");
    // Down the left below the mini-games button, laid out sideways with the left column.
    auto& naocare = dugme(o.e, dressUp::kDugmeNaocare, Ikona::Naocare, {-2.25f, kRed[1], 0}, dugmici);
    auto& odelo = dugme(o.e, dressUp::kDugmeOdelo, Ikona::Odelo, {-2.25f, kRed[2], 0}, dugmici);
    g.DugmiciLevo.push_back(&naocare);
    g.DugmiciLevo.push_back(&odelo);

    // The glasses last chosen are on from the start ("naocare" is -1 for none).
    if (auto* poza = o.macka.poza) poza->postaviNaocare(Kljuc::naocare.get(o.e.prefs()));

    auto& du = soba->addComponent<dressUp>();
    du.ctrlZvuka = &o.zvuci;
    du.SkriptaMacka = o.scena.kontrolaMacke;
    du.HudCamera = &o.hud;
    du.Odelo = o.macka.odelo;
    for (auto* n : o.macka.naocare) du.Naocare.push_back(n);
    du.Efekti.push_back(&praska(o.e, "EfekatNaocare", {0, 2.45f, -0.6f}, o.macka.koren, 1.25f,
                                {0xffffff, 0xffe36a, 0x9fe3ff, 0xffffff, 0xffe36a, 0x9fe3ff, 0xffffff, 0xffd0f0}, false));
    du.Efekti.push_back(&praska(o.e, "EfekatOdelo", {0, 1.2f, -0.6f}, o.macka.koren, 1.7f,
                                {0xff6f9c, 0xffd25c, 0x8fdcc4, 0xc49be8, 0xff8a5c, 0x7ec8e3, 0xff6f9c, 0xffd25c,
                                 0x8fdcc4, 0xc49be8, 0xff8a5c, 0x7ec8e3},
                                true));
    // Balloons tied to the clothes rail and to the top of the wardrobe.
    const Balon desni = balon(o.e, "BalonSrce", {1.5f, 2.3f, 0}, {1.38f, 1.47f, 0}, boja(0xff7fa8), true, 0.0f, soba);
    const Balon levi = balon(o.e, "BalonOkrugli", {-1.2f, 3.2f, 0}, {-1.55f, 2.7f, 0}, boja(0x8fdcc4), false, 0.4f, soba);
    for (const Balon& b : {desni, levi}) {
        du.Linije.push_back(b.kanap);
        du.Tacke.push_back(b.cvor);
    }
}

}  // namespace scenes::glavna

// The settings screen: the language button with the language's flag and name, the
// floating-cat check box, the buttons to the other screens and pages, and signing in to the
// game service beside the scores.
#include "game/localization/Jezici.h"
#include "game/localization/xmlParser.h"
#include "game/ui/settingsCeoEkran.h"
#include "game/ui/settingsEkran.h"
#include "scenes/draw/Crtez.h"
#include "scenes/draw/OkvirTeksta.h"
#include "scenes/main/screens/Ekrani.h"

namespace scenes::glavna {

using namespace crtez;

namespace {

constexpr float kSirinaReda = 4.3f, kRazmak = 0.74f;
constexpr Color kTekst = boja(0x6a3b2a);

engine::ShapeRenderer& crtez(Okruzenje& o, const std::string& ime, engine::GameObject& na, engine::Vec3 at, int red) {
    return noviCrtez(o.e, ime, &na, at, kSlojEkran, kRedDugmeta + red);
}

// The check box's two pictures: ticked and empty.
void kvadratic(Okruzenje& o, engine::GameObject& na, settingsCeoEkran& p) {
    for (bool ukljuceno : {true, false}) {
        auto& s = crtez(o, ukljuceno ? "CheckOn" : "CheckOff", na, {-1.75f, 0, -0.03f}, 2);
        oblik(s, kutija(-0.2f, -0.2f, 0.2f, 0.2f, 0.07f), ukljuceno ? Paint(boja(0x58c46a)) : Paint(kKremKuce), kObrub, 0.045f);
        if (ukljuceno) {
            potez(s, linija({{-0.11f, 0.0f}, {-0.03f, -0.1f}, {0.13f, 0.12f}}), boja(0xffffff), 0.07f);
        }
        (ukljuceno ? p.CheckOn : p.CheckOff) = &s.gameObject();
    }
}

}  // namespace

// A gold cup: the scores of every game.
void pehar(engine::ShapeRenderer& s) {
    const Color zlato = boja(0xf5c33b);
    Path drske;
    drske.addCircle(-0.14f, 0.07f, 0.07f).addCircle(0.14f, 0.07f, 0.07f);
    potez(s, drske, kObrub, 0.035f);
    oblik(s, poligon({{-0.15f, 0.16f}, {0.15f, 0.16f}, {0.1f, -0.02f}, {0.03f, -0.06f}, {-0.03f, -0.06f}, {-0.1f, -0.02f}}),
          uspravno(-0.06f, tamnije(zlato, 0.85f), 0.16f, svetlije(zlato, 0.3f)), kObrub, 0.03f);
    oblik(s, kutija(-0.03f, -0.12f, 0.03f, -0.06f), zlato, kObrub, 0.02f);
    oblik(s, kutija(-0.09f, -0.17f, 0.09f, -0.12f, 0.02f), tamnije(zlato, 0.8f), kObrub, 0.025f);
}

void podesavanja(Okruzenje& o, Kartica k) {
    auto& koren = *k.koren;
    auto& ekran = koren.addComponent<settingsEkran>();
    auto& p = koren.addComponent<settingsCeoEkran>();
    uvezi(o, p);
    p.JezikSkripta = o.jezik;
    auto y = [&](int red) { return k.vrh - 1.45f - kRazmak * float(red); };

    // The language: its flag, its own name, and an arrow to the next one.
    auto& jezik = meniDugme(o, "DuggmmeJezik", -1, {0, y(0), -0.2f}, &koren, kSirinaReda, boja(0xfff3dc), 0.66f);
    for (size_t i = 0; i < jezici::kSvi.size(); ++i) {
        auto& s = crtez(o, "Zastava" + std::to_string(i), jezik, {-1.6f, 0, -0.03f}, 2);
        zastava(s, int(i), 0.66f, 0.44f);
        s.gameObject().setActive(false);
        p.IkoniceJezici.push_back(&s.gameObject());
    }
    auto& ime = natpis(o.e, "ImeJezika", &jezik, {0.2f, -0.02f, -0.03f}, jezici::kSvi[0].naziv, 0.3f, kTekst, "bold", kSlojEkran,
                       kRedDugmeta + 3);
    okvirTeksta(ime, 2.6f);
    p.ImeJezika = &ime;
    ispuna(crtez(o, "Strelica", jezik, {1.82f, 0, -0.03f}, 2), poligon({{-0.08f, -0.14f}, {0.1f, 0}, {-0.08f, 0.14f}}),
           boja(0xf29a4a));

    // The floating cat: a check box and its label.
    auto& glava = meniDugme(o, "DugmmeHead", -1, {0, y(1), -0.2f}, &koren, kSirinaReda, boja(0xfff3dc), 0.62f);
    kvadratic(o, glava, p);
    tekstIzTabele(o, "Natpis", 8, {0.25f, -0.02f, -0.03f}, &glava, 0.27f, kTekst, kSlojEkran, kRedDugmeta + 3, true, 3.2f);

    struct D { const char* ime; int tekst; Color boja; };
    const D dugmad[] = {{"DuggmmeHowToPlay", 11, boja(0x6fa8e8)},
                        {"DugmmeShareContact", 6, boja(0x7cc47a)},
                        {"DugmmeCredits", 3, boja(0xf27fb0)},
                        {"DugmmeMoreGames", 7, boja(0xf2a65a)},
                        {"DugmmePrivacy", 5, boja(0x9a8fc0)}};
    int red = 2;
    for (const D& d : dugmad) meniDugme(o, d.ime, d.tekst, {0, y(red++), -0.2f}, &koren, kSirinaReda, d.boja);

    // Signing in and out share a place: the game service's answer shows one of them.
    auto& prijava = meniDugme(o, "SignInGoogle", 9, {-0.4f, y(red), -0.2f}, &koren, 3.5f, boja(0x58c46a));
    auto& odjava = meniDugme(o, "SignOutGoogle", 10, {-0.4f, y(red), -0.2f}, &koren, 3.5f, boja(0xb0a48f));
    ekran.SignInDugme = &prijava;
    ekran.SignOutDugme = &odjava;
    auto& rezultati = meniDugme(o, "RezultatiDugme", -1, {1.75f, y(red), -0.2f}, &koren, 0.7f, boja(0xa98be0), 0.62f);
    auto& s = crtez(o, "Pehar", rezultati, {0, 0.01f, -0.03f}, 2);
    s.gameObject().setLocalScale({1.5f, 1.5f, 1});
    pehar(s);
}

}  // namespace scenes::glavna

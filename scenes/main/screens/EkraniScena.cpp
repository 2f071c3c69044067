// The overlay screens the screen switcher shows by index, the two video dialogs and the start
// cover. Every screen is a card over a dimmed, touch-proof backdrop with its title and a close
// button; their menus come with the menu screens themselves.
#include <vector>

#include "engine/physics/Collider.h"
#include "game/start/ZvuciSve.h"
#include "game/ui/glavniEkran.h"
#include "game/ui/kontrolaEkrana.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/GlavnaDelovi.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/main/screens/JednostavanEkran.h"

namespace scenes::glavna {

using namespace crtez;

namespace {

constexpr float kRedRazmak = 0.42f;

struct Kartica {
    const char* ime;
    int naslov;              // table entry of the title
    std::vector<int> redovi; // table entries of the lines under it
    const char* zatvori;     // close button
    JednostavanEkran::Vrsta vrsta;
    int naEkran;             // what closing shows (0: just this one goes)
    engine::Color boja;      // the title band
};

// Takes every touch under a screen, so nothing behind it reacts.
void blokada(engine::Engine& e, engine::GameObject& koren, const char* ime) {
    auto& b = object(e, ime, {0, 0, 0.05f}, &koren);
    b.setLayer(kSlojInterfejs);
    b.addComponent<engine::BoxCollider>().size = {40, 40, 0.05f};
}

engine::GameObject& kartica(Okruzenje& o, const Kartica& k, engine::GameObject* parent) {
    auto& koren = object(o.e, k.ime, {0, 0, -4}, parent);
    koren.setLayer(kSlojInterfejs);
    ispuna(crtezNa(koren, kSlojEkran, 0), kutija(-20, -20, 20, 20), boja(0x1e1030, 0.55f));
    blokada(o.e, koren, "blokadaEkrana");

    const float w = 4.7f, h = 1.2f + (k.redovi.empty() ? 0.0f : 0.35f + kRedRazmak * float(k.redovi.size()));
    const float vrh = 0.3f + h / 2;
    auto& s = noviCrtez(o.e, "Kartica", &koren, {0, 0, -0.1f}, kSlojEkran, 1);
    auto& karta = s.gameObject();
    engine::Path telo;
    telo.addRoundedRect({-w / 2, vrh - h, w, h}, 0.35f);
    oblik(s, telo, uspravno(vrh - h, boja(0xfff1de), vrh, boja(0xfffaf2)), kObrub, 0.06f);
    engine::Path traka;
    traka.addRoundedRect({-w / 2 + 0.18f, vrh - 1.0f, w - 0.36f, 0.78f}, 0.39f);
    oblik(s, traka, k.boja, kKremKuce, 0.05f);
    // The title keeps clear of the close button on the band's right end.
    auto& naslov = tekstIzTabele(o, "Naslov", k.naslov, {0, vrh - 0.61f, -0.02f}, &karta, 0.4f, boja(0xffffff), kSlojEkran, 3,
                                 true, w - 1.0f);
    naslov.outlineWidth = 0.03f;
    naslov.outlineColor = k.boja.lerp(engine::Color::black(), 0.45f);
    for (size_t i = 0; i < k.redovi.size(); ++i)
        tekstIzTabele(o, "Red" + std::to_string(i + 1), k.redovi[i], {0, vrh - 1.5f - kRedRazmak * float(i), -0.02f}, &karta,
                      0.25f, boja(0x6a3b2a), kSlojEkran, 3, false, w - 0.4f);

    auto& x = dugme(o.e, k.zatvori, Ikona::Zatvori, {w / 2 - 0.2f, vrh - 0.1f, -0.3f}, &koren, 0.8f);
    naSortingSloj(x, kSlojEkran);

    auto& ekran = koren.addComponent<JednostavanEkran>();
    ekran.vrsta = k.vrsta;
    ekran.HudCamera = &o.hud;
    ekran.kontrolaZvuka = &o.zvuci;
    // The settings answer to the main screen, which takes them down and reopens the room.
    if (k.vrsta != JednostavanEkran::Vrsta::Podesavanja) {
        ekran.zatvori = k.zatvori;
        ekran.naEkran = k.naEkran;
        ekran.zatvaraNazad = true;
    }
    koren.setActive(false);
    return koren;
}

}  // namespace

void ekrani(Okruzenje& o, kontrolaEkrana& kontrola) {
    using V = JednostavanEkran::Vrsta;
    auto* koren = &kontrola.gameObject();
    const Color roze = boja(0xf27fb0), plava = boja(0x6fa8e8), zelena = boja(0x7cc47a), zuta = boja(0xf2b84a),
                ljubicasta = boja(0xa98be0);
    // Screens 1 and 5 are "no overlay": the room itself.
    auto& pocetni = object(o.e, "EkranPocetni", {}, koren);
    auto& igra = object(o.e, "EkranSobaIgra", {}, koren);
    auto& kako = kartica(o, {"HowToPlayEkran", 2, {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, "HowToPlayDuugmmeClose", V::Dodatni, 1, plava}, koren);
    auto& deli = kartica(o, {"ShareContactEkran", 4, {}, "ContactDuugmmeClose", V::Dodatni, 1, zelena}, koren);
    auto& mini = kartica(o, {"MiniGamesEkran", 39, {}, "MiniDuugmmeClose", V::Dodatni, 5, zuta}, koren);
    auto& podesavanja = kartica(o, {"SettingsGlavniEkran", 0, {}, "DuugmmeClose", V::Podesavanja, 0, ljubicasta}, koren);
    auto& krediti = kartica(o, {"CreditsEkran", 3, {59, 33, 38}, "CreditsDuugmmeClose", V::Dodatni, 7, roze}, koren);
    kontrola.ekrani = {&pocetni, &kako, &deli, &mini, &igra, nullptr, &podesavanja, nullptr, &krediti};

    // The video dialogs (the potion offer and the thanks) come with the bedroom
    // (rooms/bedroom/SpavacaSobaScena.cpp).

    // The start cover: shown while a sleeping cat's bedroom is set up.
    auto& pokrivac = object(o.e, "Splash", {0, 0, -6});
    pokrivac.setLayer(kSlojInterfejs);
    ispuna(crtezNa(pokrivac, kSlojPokrivac, 0), kutija(-20, -20, 20, 20), sjaj(0, 0.5f, 7, boja(0x3b4a8c), boja(0x1b1f45)));
    tekstIzTabele(o, "Naslov", 59, {0, 0.4f, -0.01f}, &pokrivac, 0.8f, boja(0xfff1c9), kSlojPokrivac, 2, true, 5.2f);
    blokada(o.e, pokrivac, "blokadaSplash");
    pokrivac.setActive(false);
    o.glavni.splash = &pokrivac;
}

}  // namespace scenes::glavna

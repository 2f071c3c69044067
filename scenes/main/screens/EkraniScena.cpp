// The overlay screens the screen switcher shows by index: how to play, share and contact,
// the mini-games, settings, credits and the two rating screens, and the start cover. Every
// screen is a card over a dimmed, touch-proof backdrop with its title and a close button.
#include <array>

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "game/start/ZvuciSve.h"
#include "game/ui/MeniEkran.h"
#include "game/ui/creditsEkran.h"
#include "game/ui/glavniEkran.h"
#include "game/ui/howtoplayEkran.h"
#include "game/ui/kontrolaEkrana.h"
#include "game/ui/rate2Ekran.h"
#include "game/ui/rateEkran.h"
#include "game/ui/shareContacrtEkran.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/main/screens/Ekrani.h"

namespace scenes::glavna {

using namespace crtez;

namespace {

constexpr Color kTekst = boja(0x6a3b2a);
constexpr float kRedRazmak = 0.38f;

// Takes every touch under a screen, so nothing behind it reacts.
void blokada(engine::Engine& e, engine::GameObject& koren, const char* ime) {
    // Slightly behind the screen's root (z 0.05), while the buttons sit at negative z, so a touch
    // on a button meets the button's collider first and everything else ends here.
    auto& b = object(e, ime, {0, 0, 0.05f}, &koren);
    b.setLayer(kSlojInterfejs);
    b.addComponent<engine::BoxCollider>().size = {40, 40, 0.05f};
}

// One text block of table entry `unos` at height `y` of `na`, kept within `sirina` and, by
// default, to a single row. It has no collider, so it suits plain text only.
engine::TextMesh& red(Okruzenje& o, const std::string& ime, int unos, float y, engine::GameObject& na, float sirina,
                      float velicina = 0.25f, bool podebljano = false, int redova = 1) {
    return tekstIzTabele(o, ime, unos, {0, y, -0.02f}, &na, velicina, kTekst, kSlojEkran, kRedSadrzaja, podebljano, sirina,
                         redova);
}

// A shortcut of the how-to screen: a pill with the room's icon at its left end.
void precica(Okruzenje& o, const char* ime, Ikona ik, int tekst, engine::Vec3 at, engine::GameObject& na, Color c) {
    // The button is made without its own label (-1) because the text has to share the pill with
    // the icon. The label moves right by half the icon's room (0.3) and gets 3.6 - 0.4 - 0.6 = 2.6
    // units of width, so a long translation does not run under the icon.
    constexpr float w = 3.6f, kIkona = 0.6f;
    auto& d = meniDugme(o, ime, -1, at, &na, w, c, 0.6f);
    auto& i = ikona(o.e, "Ikona", ik, {-w / 2 + 0.38f, 0, -0.03f}, &d, 0.21f);
    naSortingSloj(i, kSlojEkran);
    // The icon comes with orders of its own; it has to be lifted above the pill (`kRedDugmeta`)
    // and the label (+ 2), or the pill could cover it.
    for (auto* r : i.getComponents<engine::ShapeRenderer>()) r->sortingOrder = kRedDugmeta + 3;
    auto& t = tekstIzTabele(o, "Natpis", tekst, {kIkona / 2, -0.02f, -0.02f}, &d, 0.27f, boja(0xffffff), kSlojEkran,
                            kRedDugmeta + 2, true, w - 0.4f - kIkona);
    t.outlineWidth = 0.03f;
    t.outlineColor = tamnije(c, 0.55f);
}

// --- How to play: what to do, and three shortcuts ---
void kakoSeIgra(Okruzenje& o, const Kartica& k) {
    // The rows and the shortcuts share the card's height, the rows counted from the top and the
    // shortcuts from the bottom. With the 7.95 tall card centred at 0.05, the eleven rows run from
    // 2.625 down to -1.175 and the top shortcut's upper edge is at -1.675, so about one more row
    // fits before they collide.
    const std::array<int, 11> redovi{19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    for (size_t i = 0; i < redovi.size(); ++i)
        red(o, "Red" + std::to_string(i + 1), redovi[i], k.vrh - 1.4f - kRedRazmak * float(i), *k.karta, k.sirina - 0.4f);
    const float y = k.dno + 0.55f;
    precica(o, "CetrvtiDeoPlayGames", Ikona::MiniIgre, 30, {0, y + 1.4f, -0.2f}, *k.koren, boja(0x7cc47a));
    precica(o, "PetiDeoPlayGames", Ikona::Pesme, 31, {0, y + 0.7f, -0.2f}, *k.koren, boja(0xf27fb0));
    precica(o, "PlayPiano", Ikona::Klavir, 32, {0, y, -0.2f}, *k.koren, boja(0x5bb8c4));
    auto& ekran = k.koren->addComponent<howtoplayEkran>();
    uvezi(o, ekran);
}

// --- Share and contact: five buttons to the bridge ---
void deli(Okruzenje& o, const Kartica& k) {
    struct D { const char* ime; int tekst; Color boja; };
    const std::array<D, 5> dugmad{{{"1FaceLike", 49, boja(0x5b86d6)},
                                   {"2FollowUs", 56, boja(0x6fa8e8)},
                                   {"3Share", 65, boja(0x58c46a)},
                                   {"4MailUS", 66, boja(0xf2a65a)},
                                   {"5RateUS", 16, boja(0xf2b84a)}}};
    // Steps of 0.78 leave gaps between buttons 0.62 high. On the 5.3 tall card (top 2.95, bottom
    // -2.35) the centres run from 1.45 to -1.67, so a sixth button would hang over the lower edge.
    for (size_t i = 0; i < dugmad.size(); ++i)
        meniDugme(o, dugmad[i].ime, dugmad[i].tekst, {0, k.vrh - 1.5f - 0.78f * float(i), -0.2f}, k.koren, 3.8f, dugmad[i].boja);
    auto& ekran = k.koren->addComponent<shareContacrtEkran>();
    uvezi(o, ekran);
}

// A role on the credits, with a small star before the next one.
void uloga(Okruzenje& o, engine::GameObject& na, int tekst, float y, float sirina) {
    // The entry number goes into both object names, which keeps them distinct from role to role.
    // The star lies 0.3 below the text, halfway to the next role as `krediti` spaces them (0.6).
    red(o, "Uloga" + std::to_string(tekst), tekst, y, na, sirina, 0.27f, true);
    ispuna(noviCrtez(o.e, "Zvezdica" + std::to_string(tekst), &na, {0, y - 0.3f, -0.02f}, kSlojEkran, kRedSadrzaja),
           zvezda(0, 0, 0.07f), boja(0xf2b84a));
}

// --- Credits: the game's name, who made it, and the privacy page ---
void krediti(Okruzenje& o, const Kartica& k) {
    // The same table entry as the title on the start cover, so both show the same name.
    auto& ime = red(o, "ImeIgre", 59, k.vrh - 1.55f, *k.karta, k.sirina - 0.6f, 0.55f, true);
    ime.color = boja(0xf07a2a);
    ime.outlineWidth = 0.04f;
    ime.outlineColor = kTekst;
    red(o, "Ljubav", 33, k.vrh - 2.15f, *k.karta, k.sirina - 0.4f);
    const float w = k.sirina - 0.4f;
    uloga(o, *k.karta, 34, k.vrh - 2.85f, w);
    uloga(o, *k.karta, 35, k.vrh - 3.45f, w);
    uloga(o, *k.karta, 36, k.vrh - 4.05f, w);
    uloga(o, *k.karta, 37, k.vrh - 4.65f, w);
    red(o, "Hvala", 38, k.vrh - 5.3f, *k.karta, w, 0.26f, true);
    meniDugme(o, "CreditsPrivacy", 5, {0, k.dno + 0.6f, -0.2f}, k.koren, 3.2f, boja(0xa98be0), 0.56f, 0.25f);
    auto& ekran = k.koren->addComponent<creditsEkran>();
    uvezi(o, ekran);
}

// A face of the first rating screen: sad, so-so or happy.
void lice(Okruzenje& o, const char* ime, int kako, float x, float y, engine::GameObject& na) {
    auto& d = object(o.e, ime, {x, y, -0.2f}, &na);
    d.setLayer(kSlojInterfejs);
    // The touch square is wider than the drawn face (radius 0.52) but narrower than the 1.45
    // between neighbouring faces, so no two of them overlap.
    d.addComponent<engine::BoxCollider>().size = {1.15f, 1.15f, 0.2f};
    d.addComponent<engine::Animation>().addClip(engine::AnimationClip::buttonPress("click_Button1"));
    auto& s = crtezNa(d, kSlojEkran, kRedDugmeta);
    const Color c = kako == 0 ? boja(0x8fb8e8) : kako == 1 ? boja(0xf2d16b) : boja(0xf2a65a);
    oblik(s, krug(0, 0, 0.52f), sjaj(-0.15f, 0.2f, 0.7f, svetlije(c, 0.45f), c), kObrub, 0.05f);
    Path oci;
    oci.addCircle(-0.17f, 0.1f, 0.06f).addCircle(0.17f, 0.1f, 0.06f);
    ispuna(s, oci, kObrub);
    Path usta;
    // Angles run counter-clockwise with y up: 36 to 144 degrees is the top of a circle, a frown,
    // while 207 to 333 degrees below is the bottom of one, a smile.
    if (kako == 0) usta.arc(0, -0.32f, 0.2f, kPi * 0.2f, kPi * 0.8f);
    else if (kako == 1) usta.moveTo(-0.16f, -0.18f).lineTo(0.16f, -0.18f);
    else usta.arc(0, -0.05f, 0.22f, kPi * 1.15f, kPi * 1.85f);
    potez(s, usta, kObrub, 0.05f);
}

// --- The rating screens ---
engine::GameObject& ocena(Okruzenje& o, const Kartica& k, engine::GameObject& druga) {
    red(o, "Pitanje", 17, k.vrh - 0.9f, *k.karta, k.sirina - 0.4f, 0.3f, true, 2);
    lice(o, "Sad", 0, -1.45f, k.dno + 1.0f, *k.koren);
    lice(o, "Normal", 1, 0, k.dno + 1.0f, *k.koren);
    lice(o, "Happy", 2, 1.45f, k.dno + 1.0f, *k.koren);
    auto& ekran = k.koren->addComponent<rateEkran>();
    // The first rating screen holds on to the second one's root, which is why `ocena2` has to be
    // built before this.
    ekran.EkranRate2 = &druga;
    uvezi(o, ekran);
    return *k.koren;
}

// Returns its root for two uses in `ekrani`: as the follow-up of the first rating screen and as an
// entry in the switcher's list.
engine::GameObject& ocena2(Okruzenje& o, const Kartica& k) {
    red(o, "Pitanje", 18, k.vrh - 0.9f, *k.karta, k.sirina - 0.4f, 0.3f, true, 2);
    meniDugme(o, "No", 12, {-1.1f, k.dno + 0.75f, -0.2f}, k.koren, 1.8f, boja(0xe07a7a));
    meniDugme(o, "Yes", 14, {1.1f, k.dno + 0.75f, -0.2f}, k.koren, 1.8f, boja(0x58c46a));
    auto& ekran = k.koren->addComponent<rate2Ekran>();
    uvezi(o, ekran);
    return *k.koren;
}

}  // namespace

void trakaNaslova(Okruzenje& o, engine::GameObject& na, float vrh, float sirina, int naslov, engine::Color c, int redCrtanja,
                  float levo) {
    auto& s = noviCrtez(o.e, "Traka", &na, {0, 0, -0.01f}, kSlojEkran, redCrtanja);
    engine::Path traka;
    // The band runs from 0.22 to 1.0 below the card's top, which puts its middle at 0.61, where
    // the title goes. What a screen adds below its title has to start lower than 1.0.
    traka.addRoundedRect({-sirina / 2 + 0.18f, vrh - 1.0f, sirina - 0.36f, 0.78f}, 0.39f);
    oblik(s, traka, c, kKremKuce, 0.05f);
    // The title keeps clear of the close button on the band's right end (and of a button on
    // its left, `levo` wide).
    auto& t = tekstIzTabele(o, "Naslov", naslov, {levo / 2, vrh - 0.61f, -0.02f}, &na, 0.4f, boja(0xffffff), kSlojEkran,
                            redCrtanja + 1, true, sirina - 1.0f - levo);
    t.outlineWidth = 0.03f;
    t.outlineColor = c.lerp(engine::Color::black(), 0.45f);
}

// Builds the empty screen and returns its edges, from which the callers place their content. The
// card object has no x or y offset, so the same edges hold for children of `koren` and of `karta`:
// height 7.0 around 0.3 gives a top of 3.8 and a bottom of -3.2. The root hangs under
// `o.scena.ekrani`, which must be set beforehand.
Kartica kartica(Okruzenje& o, const char* ime, int naslov, const char* zatvori, float visina, engine::Color c, float sredina,
                float sirina) {
    Kartica k;
    auto& koren = object(o.e, ime, {0, 0, -4}, &o.scena.ekrani->gameObject());
    koren.setLayer(kSlojInterfejs);
    // The dimming is drawn at order 0, below the card's `kRedKarte`; the collider that stops
    // touches is a separate object, since drawing alone catches none.
    ispuna(crtezNa(koren, kSlojEkran, 0), kutija(-20, -20, 20, 20), boja(0x1e1030, 0.55f));
    blokada(o.e, koren, "blokadaEkrana");
    k.koren = &koren;
    k.sirina = sirina;
    k.vrh = sredina + visina / 2;
    k.dno = sredina - visina / 2;
    auto& s = noviCrtez(o.e, "Kartica", &koren, {0, 0, -0.1f}, kSlojEkran, kRedKarte);
    k.karta = &s.gameObject();
    engine::Path telo;
    telo.addRoundedRect({-sirina / 2, k.dno, sirina, visina}, 0.35f);
    oblik(s, telo, uspravno(k.dno, boja(0xfff1de), k.vrh, boja(0xfffaf2)), kObrub, 0.06f);
    // The rating screens ask their question in the card itself and close by their answers.
    if (naslov >= 0) trakaNaslova(o, *k.karta, k.vrh, sirina, naslov, c, kRedKarte + 1, 0);
    if (zatvori) {
        auto& x = dugme(o.e, zatvori, Ikona::Zatvori, {sirina / 2 - 0.2f, k.vrh - 0.1f, -0.3f}, &koren, 0.8f);
        naSortingSloj(x, kSlojEkran);
    }
    // Hidden from the start. The callers go on filling the root while it is inactive, and the
    // screen switcher decides when it shows.
    koren.setActive(false);
    return k;
}

// Returns the button's object so that a caller can hang more on it, as `precica` does with its
// icon and label. The whole `sirina` x `visina` area takes touches, whether or not there is a
// label.
engine::GameObject& meniDugme(Okruzenje& o, const std::string& ime, int tekst, engine::Vec3 at, engine::GameObject* parent,
                              float sirina, engine::Color c, float visina, float velicinaSlova) {
    auto& d = object(o.e, ime, at, parent);
    d.setLayer(kSlojInterfejs);
    d.addComponent<engine::BoxCollider>().size = {sirina, visina, 0.2f};
    // Both press clips, as the house's round buttons: the main screen presses a "...Dugme" too.
    auto& anim = d.addComponent<engine::Animation>();
    anim.addClip(engine::AnimationClip::buttonPress("click_Button"));
    anim.addClip(engine::AnimationClip::buttonPress("click_Button1"));
    auto& s = crtezNa(d, kSlojEkran, kRedDugmeta);
    // The corner radius stops at 0.28, so the ends are full half circles only up to a height of
    // 0.56. At the default 0.62 the half height is 0.31 and a short straight side remains.
    const float w = sirina / 2, h = visina / 2, r = std::min(h, 0.28f);
    // One renderer holds all the layers, so the order of the calls is the order of painting:
    // shadow, then a darker body 0.05 lower that shows as a lip under the face, then the face, and
    // the gloss on its upper half.
    ispuna(s, kutija(-w + 0.06f, -h - 0.09f, w - 0.06f, h - 0.1f, r), boja(0x3a2010, 0.18f));
    oblik(s, kutija(-w, -h - 0.05f, w, h - 0.05f, r), tamnije(c, 0.72f), kObrub, 0.03f);
    oblik(s, kutija(-w, -h, w, h, r), uspravno(-h, c, h, svetlije(c, 0.3f)), kKremKuce, 0.045f);
    ispuna(s, kutija(-w + 0.2f, 0.03f, w - 0.2f, h - 0.08f, r * 0.6f),
           uspravno(0.03f, boja(0xffffff, 0.04f), h - 0.08f, boja(0xffffff, 0.42f)));
    if (tekst >= 0) {
        auto& t = tekstIzTabele(o, "Natpis", tekst, {0, -0.02f, -0.02f}, &d, velicinaSlova, boja(0xffffff), kSlojEkran,
                                kRedDugmeta + 2, true, sirina - 0.4f);
        t.outlineWidth = 0.03f;
        t.outlineColor = tamnije(c, 0.55f);
    }
    return d;
}

// The screen builders above call this right after adding their component, so they all share the
// one HUD camera and sound player that `o` holds.
void uvezi(Okruzenje& o, MeniEkran& ekran) {
    ekran.HudCamera = &o.hud;
    ekran.kontrolaZvuka = &o.zvuci;
}

void ekrani(Okruzenje& o, kontrolaEkrana& kontrola) {
    // Has to come first: `kartica` reads this to find the parent for each screen's root.
    o.scena.ekrani = &kontrola;
    auto* koren = &kontrola.gameObject();
    const Color roze = boja(0xf27fb0), plava = boja(0x6fa8e8), zelena = boja(0x7cc47a), zuta = boja(0xf2b84a),
                ljubicasta = boja(0xa98be0);
    // Screens 1 and 5 are "no overlay": the room itself.
    auto& pocetni = object(o.e, "EkranPocetni", {}, koren);
    auto& igra = object(o.e, "EkranSobaIgra", {}, koren);

    Kartica kako = kartica(o, "HowToPlayEkran", 2, "HowToPlayDuugmmeClose", 7.95f, plava, 0.05f);
    kakoSeIgra(o, kako);
    Kartica deljenje = kartica(o, "ShareContactEkran", 4, "ContactDuugmmeClose", 5.3f, zelena);
    deli(o, deljenje);
    // This screen draws its own frame instead of using `kartica`, so it gets a bare root, at the
    // same depth as the cards.
    auto& mini = object(o.e, "MiniGamesEkran", {0, 0, -4}, koren);
    miniIgre(o, mini);
    Kartica podesi = kartica(o, "SettingsGlavniEkran", 0, "DuugmmeClose", 7.55f, ljubicasta, -0.15f);
    podesavanja(o, podesi);
    Kartica kred = kartica(o, "CreditsEkran", 3, "CreditsDuugmmeClose", 7.0f, roze);
    krediti(o, kred);
    // Built before the first rating screen, which needs its root. Neither has a title band or a
    // close button (-1 and null).
    Kartica druga = kartica(o, "Rate2Ekran", -1, nullptr, 3.0f, zuta);
    auto& rate2 = ocena2(o, druga);
    Kartica prva = kartica(o, "RateEkran", -1, nullptr, 3.2f, zuta);
    auto& rate = ocena(o, prva, rate2);
    // The position in this list is the index a screen is shown by, and it differs from the order
    // of building above: counted from 1, the first rating screen is 6, settings 7, the second
    // rating screen 8 and credits 9. Inserting or moving an entry shifts the screens after it.
    kontrola.ekrani = {&pocetni, kako.koren, deljenje.koren, &mini, &igra, &rate, podesi.koren, &rate2, kred.koren};

    // The video dialogs (the potion offer and the thanks) come with the bedroom
    // (rooms/bedroom/SpavacaSobaScena.cpp).

    // The start cover: shown while a sleeping cat's bedroom is set up.
    auto& pokrivac = object(o.e, "Splash", {0, 0, -6});
    // The cover has no parent, so switching screens does not touch it. At z -6 it stands in front
    // of the screens' roots at -4, and it has a sorting layer of its own.
    pokrivac.setLayer(kSlojInterfejs);
    ispuna(crtezNa(pokrivac, kSlojPokrivac, 0), kutija(-20, -20, 20, 20), sjaj(0, 0.5f, 7, boja(0x3b4a8c), boja(0x1b1f45)));
    tekstIzTabele(o, "Naslov", 59, {0, 0.4f, -0.01f}, &pokrivac, 0.8f, boja(0xfff1c9), kSlojPokrivac, 2, true, 5.2f);
    blokada(o.e, pokrivac, "blokadaSplash");
    pokrivac.setActive(false);
    // Left hidden here; the main screen gets the pointer.
    o.glavni.splash = &pokrivac;
}

}  // namespace scenes::glavna

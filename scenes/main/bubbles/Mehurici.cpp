/*
 * Builds two kinds of thought bubble under room 0's button holder: app bubbles, made from the
 * SestrinskeAplikacije table, and one native ad bubble. misliMacke makes the ThinkBubbles
 * component first, because misao gives it to the PozicijaBubbles of the bubble being built. misao
 * returns a hidden cloud with an empty content holder, which misliMacke fills before storing the
 * root in thinkBubblesGame. Room 0's button holder must already be registered in SobeDugmiciEkrani
 * when this runs.
 */
#include "scenes/main/bubbles/Mehurici.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/platform/NativeBubble.h"
#include "game/platform/PozicijaBubbles.h"
#include "game/platform/SestrinskeAplikacije.h"
#include "game/platform/ThinkBubbles.h"
#include "game/ui/glavniEkran.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/cat/OblacicLebdi.h"

namespace scenes::glavna {

using namespace crtez;

namespace {

// The hungry cloud's look, so both kinds of thought read as the cat's.
constexpr Color kBelo = Color::white();
constexpr Color kIvica = boja(0x8e9bb8);
constexpr Color kTamno = boja(0x4a3b52);
constexpr int kRedMisli = 40;  // over the room's buttons' orders, under the hints

// Makes a tap area without a picture: a box collider centred on the object. Visuals are added by
// the caller, so the area can be larger than what is drawn in it.
engine::GameObject& dugmeOblast(engine::Engine& e, const std::string& ime, engine::GameObject* roditelj, engine::Vec3 at,
                                engine::Vec2 velicina) {
    auto& d = object(e, ime, at, roditelj);
    auto& c = d.addComponent<engine::BoxCollider>();
    c.size = {velicina.x, velicina.y, 0.2f};
    return d;
}

// The app's emblem on a rounded tile, about 0.62 units across.
void amblem(engine::ShapeRenderer& r, int i) {
    const float s = 0.31f;
    const Color pozadine[5] = {boja(0x9fd67a), boja(0x8cc8f0), boja(0x6fd0c4), boja(0xf7a9c0), boja(0x6b5fb5)};
    oblik(r, kutija(-s, -s, s, s, 0.12f), uspravno(-s, tamnije(pozadine[i], 0.88f), s, svetlije(pozadine[i], 0.25f)),
          tamnije(pozadine[i], 0.6f), 0.03f);
    switch (i) {
        case 0: {  // a paw print
            const Color smedja = boja(0x7a4a2a);
            ispuna(r, elipsa(0, -0.07f, 0.12f, 0.1f), smedja);
            for (auto [x, y] : {std::pair{-0.14f, 0.06f}, {-0.05f, 0.14f}, {0.05f, 0.14f}, {0.14f, 0.06f}})
                ispuna(r, elipsa(x, y, 0.045f, 0.055f), smedja);
            break;
        }
        case 1: {  // a letter
            oblik(r, kutija(-0.19f, -0.13f, 0.19f, 0.13f, 0.03f), kBelo, boja(0x35618a), 0.03f);
            potez(r, linija({{-0.19f, 0.13f}, {0, -0.02f}, {0.19f, 0.13f}}), boja(0x35618a), 0.03f);
            ispuna(r, srce(0.11f, -0.07f, 0.035f), boja(0xe85d75));
            break;
        }
        case 2: {  // waves and a little raft
            oblik(r, kutija(-0.13f, 0.0f, 0.13f, 0.06f, 0.02f), boja(0xc98b4f), boja(0x7a4a2a), 0.02f);
            potez(r, linija({{0, 0.06f}, {0, 0.2f}}), boja(0x7a4a2a), 0.025f);
            ispuna(r, poligon({{0.01f, 0.2f}, {0.12f, 0.13f}, {0.01f, 0.09f}}), boja(0xfff1d6));
            // Two rows of four humps, 0.12 wide: the curve starts at x = -0.24 and its segments
            // end at -0.12, 0, 0.12 and 0.24. The raft's hull starts at y = 0, just above the
            // upper row.
            for (float y : {-0.06f, -0.16f}) {
                Path v;
                v.moveTo(-0.24f, y);
                for (int k = 0; k < 4; ++k) v.quadTo(-0.18f + 0.12f * float(k), y + 0.05f, -0.12f + 0.12f * float(k), y);
                potez(r, v, kBelo, 0.03f);
            }
            break;
        }
        case 3: {  // a vase
            std::vector<Point> vaza = {{-0.06f, 0.19f}, {-0.05f, 0.12f}, {-0.15f, 0.0f}, {-0.1f, -0.17f},
                                       {0.1f, -0.17f},  {0.15f, 0.0f},   {0.05f, 0.12f}, {0.06f, 0.19f}};
            oblik(r, glatko(vaza, true, 0.8f), boja(0x5aa7a0), boja(0x2f6561), 0.03f);
            potez(r, linija({{-0.13f, -0.02f}, {0.13f, -0.02f}}), boja(0xfff1d6), 0.025f);
            break;
        }
        default: {  // a lantern under the moon
            ispuna(r, polumesec(0.13f, 0.15f, 0.08f, 0.04f, 0.03f, 0.07f), boja(0xffe08a));
            potez(r, linija({{-0.05f, 0.21f}, {-0.05f, 0.13f}}), boja(0xf3d9a0), 0.02f);
            oblik(r, kutija(-0.15f, -0.17f, 0.05f, 0.13f, 0.06f), sjaj(-0.05f, -0.02f, 0.16f, boja(0xfff3b0), boja(0xf2a33a)),
                  boja(0x8a5a20), 0.025f);
            break;
        }
    }
}

// The root is what gets shown or hidden, the cloud carries the close button, and the content
// holder, a child of the cloud, receives what differs between bubbles.
struct Misao {
    engine::GameObject* koren;
    engine::GameObject* oblak;
    engine::GameObject* sadrzaj;
};

// A thought: the cloud with its two little bubbles trailing down to the cat's head, and a
// close button on the cloud's upper right. Hidden until chosen.
Misao misao(Okruzenje& o, const std::string& ime, engine::GameObject* roditelj, ThinkBubbles& izbor) {
    auto& koren = object(o.e, ime, kMisaoMesto, roditelj);
    auto& lebdi = koren.addComponent<OblacicLebdi>();
    // x, y and radius of the trailing bubbles, measured from the cloud's centre. The first has its
    // top at -0.75 + 0.085 = -0.665, just under the cloud's nominal lower edge at -0.65, so a
    // change to kMisaoVisina needs these moved too.
    const float mh[2][3] = {{0.6f, -0.75f, 0.085f}, {0.7f, -0.97f, 0.052f}};
    for (auto& b : mh) {
        auto& m = object(o.e, ime + "Mehur", {b[0], b[1], 0}, &koren);
        oblik(crtezNa(m, kSlojSavet, kRedMisli), elipsa(0, 0, b[2], b[2]), kBelo, kIvica, 0.03f);
        lebdi.mehurici.push_back(&m);
    }
    auto& oblakO = object(o.e, ime + "Oblak", {}, &koren);
    oblik(crtezNa(oblakO, kSlojSavet, kRedMisli), oblak(0, 0, kMisaoSirina, kMisaoVisina), kBelo, kIvica, 0.045f);
    lebdi.oblak = &oblakO;
    // Parented to the cloud rather than the root, so the content moves along with the cloud, and
    // set slightly forward in z.
    auto& sadrzaj = object(o.e, ime + "Sadrzaj", {0, 0, -0.01f}, &oblakO);

    // The tap box is a little larger than the drawn circle: 0.3 across against 0.26. It covers x
    // from 0.37 to 0.67 on the cloud, which content buttons have to stay out of.
    auto& zatvori = dugmeOblast(o.e, "CloseNativeAd", &oblakO, {0.52f, 0.47f, -0.05f}, {0.3f, 0.3f});
    // Order +3 puts the cross over the cloud, the content's pictures at +1 and its texts at +2.
    auto& zr = crtezNa(zatvori, kSlojSavet, kRedMisli + 3);
    oblik(zr, krug(0, 0, 0.13f), boja(0xf3eef8), kIvica, 0.03f);
    Path x;
    x.moveTo(-0.05f, -0.05f).lineTo(0.05f, 0.05f).moveTo(-0.05f, 0.05f).lineTo(0.05f, -0.05f);
    potez(zr, x, kTamno, 0.035f);

    auto& poz = koren.addComponent<PozicijaBubbles>();
    poz.HudCamera = &o.hud;
    poz.bubbles = &izbor;
    koren.setActive(false);
    return {&koren, &oblakO, &sadrzaj};
}

}  // namespace

void misliMacke(Okruzenje& o) {
    auto* dugmici = o.glavni.SobeDugmiciEkrani[0].get();
    auto& drzacMisli = object(o.e, "ThinkBubbles", {}, dugmici);
    auto& izbor = drzacMisli.addComponent<ThinkBubbles>();
    izbor.glavni = &o.glavni;
    // The native bubble's index sets the size, so that slot is the last one.
    izbor.thinkBubblesGame.resize(ThinkBubbles::kNativeBubble + 1);

    for (size_t i = 0; i < SestrinskeAplikacije::kSve.size(); ++i) {
        const SestrinskaAplikacija& a = SestrinskeAplikacije::kSve[i];
        Misao m = misao(o, std::string("Misao") + a.kljuc, &drzacMisli, izbor);
        // The app's tile and name are one button; the close button keeps clear of it.
        auto& app = dugmeOblast(o.e, a.dugme, m.sadrzaj, {-0.06f, -0.04f, -0.02f}, {0.82f, 0.85f});
        // The 0.06 offset cancels the button's own shift to the left, so the tile sits in the
        // middle of the cloud; the name below uses the same offset.
        auto& tile = object(o.e, std::string(a.dugme) + "Ikona", {0.06f, 0.16f, 0}, &app);
        amblem(crtezNa(tile, kSlojSavet, kRedMisli + 1), int(i));
        natpis(o.e, std::string(a.dugme) + "Ime", &app, {0.06f, -0.29f, 0}, a.ime, 0.13f, kTamno, "bold", kSlojSavet,
               kRedMisli + 2);
        // Stored by the app's own bubble number, not by i, so the table's order need not match the
        // slots.
        izbor.thinkBubblesGame[size_t(a.bubble)] = m.koren;
    }

    // The native ad's bubble: its picture, headline and call to action when an ad is loaded.
    Misao n = misao(o, "MisaoNativeAd", &drzacMisli, izbor);
    auto& nb = n.koren->addComponent<NativeBubble>();
    auto& slika = dugmeOblast(o.e, "Image", n.sadrzaj, {0, 0.17f, -0.02f}, {0.5f, 0.42f});
    auto& sprite = slika.addComponent<engine::SpriteRenderer>();
    sprite.size = {0.46f, 0.38f};
    sprite.sortingLayer = kSlojSavet;
    sprite.sortingOrder = kRedMisli + 1;
    nb.ikonica = &sprite;
    // Title and call to action start with empty text; NativeBubble gets pointers to them and to
    // the picture so that it can fill them in.
    nb.titleTXT = &natpis(o.e, "NativeNaslov", n.sadrzaj, {0, -0.12f, 0}, "", 0.13f, kTamno, "bold", kSlojSavet, kRedMisli + 2);
    auto& poziv = dugmeOblast(o.e, "nativeAdDugme", n.sadrzaj, {0, -0.36f, -0.02f}, {0.7f, 0.2f});
    oblik(crtezNa(poziv, kSlojSavet, kRedMisli + 1), kutija(-0.35f, -0.1f, 0.35f, 0.1f, 0.1f), boja(0xf2a65a), boja(0xb86a2a), 0.02f);
    nb.callToActionTXT = &natpis(o.e, "NativePoziv", &poziv, {0, 0, -0.01f}, "", 0.12f, kBelo, "bold", kSlojSavet, kRedMisli + 2);
    // Placed in the upper left corner, opposite the close button. Its box ends at x = -0.42, clear
    // of the picture's box, which begins at -0.25.
    auto& izbori = dugmeOblast(o.e, "adchoiceDugme", n.sadrzaj, {-0.5f, 0.45f, -0.02f}, {0.16f, 0.16f});
    ispuna(crtezNa(izbori, kSlojSavet, kRedMisli + 1), kutija(-0.07f, -0.07f, 0.07f, 0.07f, 0.02f), boja(0xc9d3e6));
    nb.deca = {&slika, &poziv, &izbori};
    izbor.thinkBubblesGame[ThinkBubbles::kNativeBubble] = n.koren;

    // Comes last because the objects above are made without setting a layer; the holder is put on
    // the interface layer once its whole tree exists.
    postaviSloj(drzacMisli, kSlojInterfejs);
}

}  // namespace scenes::glavna

// The play room (room 0) in the main scene: the kiss, gift, play and ball-of-yarn buttons down
// the left, the gift box with its three gifts and the kiss heart in front of the cat, the video
// chest, the hint that points at a new gift box; then the room's own components, the feather
// that makes the cat laugh and the record button.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/pet/DugmeSnimanja.h"
#include "game/pet/MicrophoneRecord.h"
#include "game/ui/glavnaSoba.h"
#include "game/ui/glavniEkran.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/GlavnaDelovi.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/main/buttons/IstaKolona.h"
#include "scenes/main/buttons/SnimanjeTraje.h"
#include "scenes/main/sounds/SoundKit.h"
#include "scenes/rooms/playroom/Igra.h"
#include "scenes/rooms/playroom/SavetMesto.h"
#include "scenes/rooms/playroom/SmehFigura.h"
#include "scenes/rooms/playroom/Smejanje.h"

namespace scenes::glavna {

using namespace crtez;

void sobaIgra(Okruzenje& o) {
    auto& g = o.glavni;
    auto& dugmici = drzac(o.e, "SobaIgraDugmici", nullptr);
    g.DugmiciLevo.push_back(&dugme(o.e, "PoljubacDugme", Ikona::Poljubac, {-2.25f, kRed[1], 0}, &dugmici));
    g.DugmiciLevo.push_back(&dugme(o.e, "PoklonDugme", Ikona::Poklon, {-2.25f, kRed[2], 0}, &dugmici));
    g.DugmiciLevo.push_back(&dugme(o.e, "IgraDugme", Ikona::Igra, {-2.25f, kRed[3], 0}, &dugmici));
    g.DugmiciLevo.push_back(&dugme(o.e, "KlupkoDugme", Ikona::Klupko, {-2.25f, kRed[4], 0}, &dugmici));

    // The room's state: the play room's own component and the chest sit here.
    auto& soba = object(o.e, "GameRoom");
    soba.addComponent<glavnaSoba>();
    // The chest shows only while a rewarded video is on offer (the room checks with the host).
    // Right of where a gift is opened, low enough to leave the band above it for the tip.
    auto& kovcegDugme = kovceg(o.e, {2.2f, -3.25f, 0}, &soba, 0.8f);
    kovcegDugme.setActive(false);
    o.scena.gameRoom = &soba;
    o.scena.kovceg = &kovcegDugme;

    const engine::Vec3 kutijaMesto{0.95f, -2.75f, -1};
    PoklonKutija pk = poklonKutija(o.e, kutijaMesto, &soba);
    pk.kutija->setActive(false);
    g.poklonKutija = pk.kutija;
    for (auto* poklon : pk.pokloni) g.Pokloni.push_back(poklon);
    o.scena.pokloni = pk.pokloni;
    auto& srce = poljubac(o.e, {0.95f, 1.5f, -1}, &soba);
    srce.setActive(false);
    g.Poljubac = &srce;

    if (g.SobeTutorijali.size() < 14) g.SobeTutorijali.resize(14);
    g.SobeTutorijali[12] = &savet(o, "TutorijalPoklon", 74, {0.2f, -1.15f, -1}, 2.8f, kutijaMesto + engine::Vec3{0, 0.55f, 0}, &dugmici);

    g.SobeDugmiciEkrani[0] = &dugmici;
    g.AktivnaStanja[0] = &soba;
}

void opremaIgre(Okruzenje& o) {
    auto& g = o.scena;
    if (g.gameRoom) opremiSobuZaIgru(o.e, *g.gameRoom, g.kovceg);
    for (auto* poklon : g.pokloni)
        if (poklon) opremiPoklon(o.e, *poklon, 2.0f);
}

// A feather on a stick beside the cat: tap it and the cat laughs until tapped again.
void perceZaSmeh(Okruzenje& o) {
    engine::GameObject* soba = o.scena.gameRoom;
    if (!soba) return;
    // On the cat's left, clear of the gift box and the video chest on its right.
    auto& stapic = object(o.e, "SmehPero", {-1.25f, -2.8f, -1.2f}, soba);
    stapic.setLocalEulerAngles({0, 0, 22});
    auto& s = crtezNa(stapic, kSlojIspred, 40);
    potez(s, linija({{0, -0.75f}, {0, 0.35f}}), boja(0x8a5a33), 0.06f);
    oblik(s, elipsa(0, 0.62f, 0.17f, 0.36f), uspravno(0.26f, boja(0xf27fb0), 0.98f, boja(0xfff0f7)), boja(0xb0457a), 0.035f);
    auto& ind = object(o.e, "btn-belo2", {0, 0.62f, -0.01f}, &stapic);
    potez(crtezNa(ind, kSlojIspred, 41), elipsa(0, 0, 0.26f, 0.45f), boja(0xffffff), 0.05f);
    stapic.addComponent<engine::BoxCollider>().size = {0.6f, 1.6f, 0.4f};

    // The joy marks round the cat's head, shown while the laugh runs. They belong to the play
    // room: leaving it ends the laugh with the toggle.
    auto& fig = object(o.e, "SmehFigura", {0, 1.7f, -1.3f});
    fig.setParent(soba, true);
    auto& anim = fig.addComponent<engine::Animator>();
    anim.addState({"idel", 1, true});
    anim.addState({"happy", 1.4f, true});
    for (int i = 0; i < 4; ++i) {
        auto& m = object(o.e, "Radost" + std::to_string(i), {}, &fig);
        oblik(crtezNa(m, kSlojIspred, 45), krug(0, 0, 0.09f), boja(i % 2 ? 0x7cc4f2 : 0xffd54a), boja(0x8a5a33), 0.025f);
        m.setActive(false);
    }
    fig.addComponent<SmehFigura>();
    auto& zvuk = fig.addComponent<engine::AudioSource>();
    zvuk.setPitch(1.8f);
    zvuk.setVolume(0.7f);

    Smejanje sm;
    sm.savet = 77;  // "Feed me first!"
    sm.animator = &anim;
    sm.izvor = &zvuk;
    sm.zvuk = SoundKit(22050).meow();
    sm.stanjeSmeha = "happy";
    sm.stanjeMirovanja = "idel";
    opremiSmejanje(o.e, stapic, sm);
    auto& mesto = stapic.addComponent<SavetMesto>();
    mesto.kamera = &o.hud;
    mesto.visina = -2.4f;  // between the lowest side button (-1.9) and the chest (-2.9)
}

// The record button on the play room's right, under the piano: hold it and speak.
void snimanje(Okruzenje& o) {
    auto& drzacSnimanja = drzac(o.e, "SnimanjeDugmici", nullptr);
    auto& dugmeSnimanja = dugme(o.e, "DugmeSnimanje", Ikona::Snimanje, {2.25f, kRed[3], 0}, &drzacSnimanja);
    auto& snimac = object(o.e, "Snimac");
    snimac.addComponent<engine::AudioSource>();
    auto& rec = snimac.addComponent<MicrophoneRecord>();
    auto& d = dugmeSnimanja.addComponent<DugmeSnimanja>();
    d.hudCamera = &o.hud;
    d.snimac = &rec;
    dugmeSnimanja.addComponent<IstaKolona>().uzor = "DugmeKlavirSoba";
    // While it records: a pulsing red ring and the seconds so far, to the button's left.
    auto& prsten = noviCrtez(o.e, "SnimanjePrsten", &dugmeSnimanja, {0, 0, -0.03f}, 0, 26);
    potez(prsten, krug(0, 0, 0.52f), boja(0xf0304a), 0.07f);
    potez(prsten, krug(0, 0, 0.6f), boja(0xf0304a, 0.35f), 0.04f);
    auto& sekunde = natpis(o.e, "SnimanjeSekunde", &dugmeSnimanja, {-0.95f, 0, -0.03f}, "0:00", 0.3f, boja(0xffffff),
                           "bold", 0, 26);
    sekunde.outlineWidth = 0.04f;
    sekunde.outlineColor = boja(0xb0203a);
    auto& traje = dugmeSnimanja.addComponent<SnimanjeTraje>();
    traje.snimac = &rec;
    traje.prsten = &prsten.gameObject();
    traje.sekunde = &sekunde;
    prsten.gameObject().setActive(false);
    sekunde.gameObject().setActive(false);
    // Part of the play room: shown exactly while the play room is.
    o.glavni.SobeDugmiciEkrani[0]->setActive(true);
    drzacSnimanja.setParent(o.glavni.SobeDugmiciEkrani[0].get(), false);
}

}  // namespace scenes::glavna

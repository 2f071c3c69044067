// Fits the rooms' own components into the main scene: the bedroom and its potions, the play
// room's chest and gifts, the video dialogs, a laugh toggle beside the cat and the record button.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundKit.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "game/pet/DugmeSnimanja.h"
#include "game/pet/MicrophoneRecord.h"
#include "game/ui/glavniEkran.h"
#include "game/ui/kontrolaEkrana.h"
#include "scenes/SceneKit.h"
#include "scenes/art/Kuca.h"
#include "scenes/glavna/GlavnaDelovi.h"
#include "scenes/glavna/SmehFigura.h"
#include "scenes/sobe/Smejanje.h"
#include "scenes/sobe/SobaZaIgru.h"
#include "scenes/sobe/SpavacaSoba.h"

namespace scenes::glavna {

namespace {

// A feather on a stick beside the cat: tap it and the cat laughs until tapped again.
void perceZaSmeh(Okruzenje& o) {
    engine::GameObject* soba = o.scena.gameRoom;
    auto& stapic = object(o.e, "SmehPero", {1.35f, -2.75f, -1.2f}, soba);
    stapic.setLocalEulerAngles({0, 0, -22});
    auto& s = stapic.addComponent<engine::ShapeRenderer>();
    engine::Path stap;
    stap.moveTo(0, -0.75f).lineTo(0, 0.35f);
    s.add(stap, std::nullopt, engine::Paint(engine::Color::hex(0x8a5a33)), 0.06f);
    engine::Path pera;
    pera.addEllipse(0, 0.62f, 0.17f, 0.36f);
    s.add(pera, engine::Paint::linear({0, 0.26f}, {0, 0.98f}, {{0, engine::Color::hex(0xf27fb0)}, {1, engine::Color::hex(0xfff0f7)}}),
          engine::Paint(engine::Color::hex(0xb0457a)), 0.035f);
    auto& ind = object(o.e, "btn-belo2", {0, 0.62f, -0.01f}, &stapic);
    auto& sjaj = ind.addComponent<engine::ShapeRenderer>();
    engine::Path krug;
    krug.addEllipse(0, 0, 0.26f, 0.45f);
    sjaj.add(krug, std::nullopt, engine::Paint(engine::Color::hex(0xffffff)), 0.05f);
    sjaj.sortingLayer = kSlojIspred;
    sjaj.sortingOrder = 41;
    s.sortingLayer = kSlojIspred;
    s.sortingOrder = 40;
    stapic.addComponent<engine::BoxCollider>().size = {0.6f, 1.6f, 0.4f};

    // The joy marks round the cat's head, shown while the laugh runs. They belong to the play
    // room: leaving it ends the laugh with the toggle.
    auto& fig = object(o.e, "SmehFigura", {0, 1.7f, -1.3f});
    if (soba) fig.setParent(soba, true);
    auto& anim = fig.addComponent<engine::Animator>();
    anim.addState({"idel", 1, true});
    anim.addState({"happy", 1.4f, true});
    for (int i = 0; i < 4; ++i) {
        auto& m = object(o.e, "Radost" + std::to_string(i), {}, &fig);
        auto& r = m.addComponent<engine::ShapeRenderer>();
        engine::Path kap;
        kap.addCircle(0, 0, 0.09f);
        r.add(kap, engine::Paint(engine::Color::hex(i % 2 ? 0x7cc4f2 : 0xffd54a)), engine::Paint(engine::Color::hex(0x8a5a33)), 0.025f);
        r.sortingLayer = kSlojIspred;
        r.sortingOrder = 45;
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
    sm.zvuk = engine::SoundKit(22050).meow();
    sm.stanjeSmeha = "happy";
    sm.stanjeMirovanja = "idel";
    opremiSmejanje(o.e, stapic, sm);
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
    // Part of the play room: shown exactly while the play room is.
    o.glavni.SobeDugmiciEkrani[0]->setActive(true);
    drzacSnimanja.setParent(o.glavni.SobeDugmiciEkrani[0].get(), false);
}

}  // namespace

void opremiSobe(Okruzenje& o, kontrolaEkrana& kontrola) {
    auto& g = o.scena;
    if (g.spavanjeRoom) opremiSpavacuSobu(o.e, *g.spavanjeRoom, g.brojPotiona, g.slovaZ);
    if (g.gameRoom) opremiSobuZaIgru(o.e, *g.gameRoom, g.kovceg);
    for (auto* poklon : g.pokloni)
        if (poklon) opremiPoklon(o.e, *poklon, 2.0f);

    // The potion offer and the thanks for a watched video.
    Dijalog ponuda = napraviWatchVideoDijalog(o.e, {64, 61, 58}, nullptr);
    opremiWatchVideoDijalog(o.e, *ponuda.koren, &o.hud, &o.zvuci);
    o.glavni.watchVideoEkarn = ponuda.koren;
    Dijalog hvala = napraviWatchedVideoDijalog(o.e, {62, 63, 13}, nullptr);
    opremiWatchedVideoDijalog(o.e, *hvala.koren, &o.hud, &o.zvuci);
    kontrola.odgledaoVideo = hvala.koren;

    if (g.gameRoom) perceZaSmeh(o);
    snimanje(o);
}

}  // namespace scenes::glavna

// The piano room (room 7) in the main scene: the big keyboard along the bottom, a note from the
// piano for every key, music notes that float up from both ends of the piano in the colours of
// a rainbow, the close button, and the room's own component on "SviranjeRoom". The cat at the
// piano is the house's cat, which moves for a moment with every note.
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/PianoSampler.h"
#include "engine/render/ParticleSystem.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/rooms/SviranjeSoba.h"
#include "game/ui/glavniEkran.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/GlavnaDelovi.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/main/sounds/PripremaZvukova.h"
#include "scenes/rooms/piano/Klavir.h"
#include "scenes/rooms/piano/OkvirKlavijature.h"

namespace scenes::glavna {

using namespace crtez;

namespace {

const std::vector<std::shared_ptr<const engine::AudioClip>>& noteKlavira() {
    // Made once per run, off the game thread, when the room first opens (or when a key is
    // played before that): every visit plays the same notes, and a run that never opens the
    // room never makes them.
    static const auto note = [] {
        const engine::PianoSampler piano(22050);  // as the songs: plenty for these notes, and quick to make
        std::vector<std::shared_ptr<const engine::AudioClip>> n;
        for (int midi = kNajnizaNota; midi <= kNajvisaNota; ++midi) n.push_back(piano.laterNote(midi));
        return n;
    }();
    return note;
}

// Notes rise from one end of the piano, leaning in towards the middle.
engine::ParticleSystem& note(engine::Engine& e, const std::string& ime, engine::Vec3 at, float nagib,
                             engine::GameObject* parent) {
    auto& o = object(e, ime, at, parent);
    o.setLocalEulerAngles({0, 0, nagib});
    auto& ps = o.addComponent<engine::ParticleSystem>();
    ps.playOnAwake = false;
    ps.emissionRate = 0;
    ps.looping = false;
    ps.startLifetime = 1.8f;
    ps.startSpeed = 1.9f;
    ps.startSize = 0.55f;
    ps.endSizeFactor = 1.25f;
    ps.spreadDegrees = 22;
    ps.gravity = 0.35f;
    ps.maxParticles = 60;
    ps.shape = crtez::nota(0, 0, 1);
    ps.sortingLayer = kSlojIspred;
    ps.sortingOrder = 80;
    return ps;
}

}  // namespace

void klavir(Okruzenje& o) {
    auto& g = o.glavni;
    const auto [dugmici, soba] = drzaciSobe(o, 7, "SviranjeDugmici", "SviranjeRoom");
    // The way back, at the top of the right column (the room hides the house's own buttons).
    g.DugmiciDesno.push_back(&dugme(o.e, SviranjeSoba::kZatvori, Ikona::Zatvori, {2.25f, kRed[0], 0}, dugmici));
    // The keyboard along the bottom edge, in front of the room row it covers, at any screen shape.
    auto& okvir = object(o.e, "KlavijaturaDno", {0, -5.0f, -0.5f}, dugmici);
    okvir.setLayer(dugmici->layer());
    const Klavijatura k = klavijatura(o.e, {}, &okvir);
    auto& drzi = okvir.addComponent<OkvirKlavijature>();
    drzi.kamera = &o.hud;
    drzi.klavijatura = k.holder;

    auto& sv = soba->addComponent<SviranjeSoba>();
    sv.celaMacka = g.MackaCela.get();
    sv.KucheAnim = o.macka.animator;
    sv.HolderPiano = k.holder;
    sv.HudCamera = &o.hud;
    const auto& zvuci = noteKlavira();
    soba->addComponent<PripremaZvukova>().klipovi = zvuci;
    for (size_t i = 0; i < k.tipke.size(); ++i) {
        sv.NoteNeaktivne.push_back(k.neaktivne[i]);
        sv.NoteAktivne.push_back(k.aktivne[i]);
        auto& izvor = k.tipke[i]->addComponent<engine::AudioSource>();
        izvor.clip = zvuci[i];
        izvor.setVolume(0.9f);
        sv.Note.push_back(&izvor);
    }
    sv.gradientPar = engine::Gradient{{0.0f, boja(0xff6f8a)}, {0.2f, boja(0xffb347)}, {0.4f, boja(0xffe25c)},
                                      {0.6f, boja(0x6fd68a)}, {0.8f, boja(0x5ab8ff)}, {1.0f, boja(0xb07cff)}};
    sv.parLevo = &note(o.e, "NoteLevo", {-2.35f, -1.55f, -0.8f}, -18, soba);
    sv.parDesno = &note(o.e, "NoteDesno", {2.35f, -1.55f, -0.8f}, 18, soba);
    // While the piano plays, the house's button rows step aside; so do the cat's own touches
    // and the listening overlay. The rows are their holders: the bottom row (with the twins
    // that mark the open room) and the two side columns.
    auto drzac = [](const glavniEkran::Objekti& red) -> engine::GameObject* {
        return !red.empty() && red[0] ? red[0]->parent() : nullptr;
    };
    if (auto* d = drzac(g.DugmiciDole)) sv.DugmiciGlavni.push_back(d);
    for (auto* d : {drzac(g.DugmiciLevo), drzac(g.DugmiciDesno)})
        if (d) sv.DugmiciGlavniIznad.push_back(d);
    if (auto* km = o.scena.kontrolaMacke) {
        sv.kontrolaMacke = &km->gameObject();
        sv.Slushanje = km->SlushanjeObjekat;
    }
}

}  // namespace scenes::glavna

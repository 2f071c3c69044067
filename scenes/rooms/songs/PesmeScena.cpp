// The songs room (room 6): the back button, the song menu (a title bar with the song playing
// and an arrow, over a drop-down list of the six songs) and the six songs themselves, played
// on the piano: old tunes everybody knows and nobody owns.
#include <array>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/ui/glavniEkran.h"
#include "game/ui/musicEkran.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/GlavnaDelovi.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/main/sounds/PripremaZvukova.h"
#include "scenes/main/sounds/SoundKit.h"
#include "scenes/rooms/songs/PadajuciMeni.h"

namespace scenes::glavna {

using namespace crtez;

namespace {

using N = engine::MelodyNote;

// MIDI numbers around middle C.
enum : int { C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71, C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81 };

// Notes written as (pitch, beats); `takt` is one beat in seconds.
std::vector<N> note(std::initializer_list<std::pair<int, double>> v, double takt, float jacina = 0.75f) {
    std::vector<N> out;
    out.reserve(v.size());
    for (auto [m, b] : v) out.push_back({m, b * takt, jacina});
    return out;
}

std::vector<N> twinkle() {
    const std::pair<int, double> a[] = {{C5, 1}, {C5, 1}, {G5, 1}, {G5, 1}, {A5, 1}, {A5, 1}, {G5, 2},
                                        {F5, 1}, {F5, 1}, {E5, 1}, {E5, 1}, {D5, 1}, {D5, 1}, {C5, 2}};
    const std::pair<int, double> b[] = {{G5, 1}, {G5, 1}, {F5, 1}, {F5, 1}, {E5, 1}, {E5, 1}, {D5, 2}};
    std::vector<std::pair<int, double>> sve(std::begin(a), std::end(a));
    sve.insert(sve.end(), std::begin(b), std::end(b));
    sve.insert(sve.end(), std::begin(b), std::end(b));
    sve.insert(sve.end(), std::begin(a), std::end(a));
    std::vector<N> out;
    for (auto [m, t] : sve) out.push_back({m, t * 0.42, 0.75f});
    return out;
}

std::vector<N> odaRadosti() {
    return note({{E5, 1}, {E5, 1}, {F5, 1}, {G5, 1}, {G5, 1}, {F5, 1}, {E5, 1}, {D5, 1},
                 {C5, 1}, {C5, 1}, {D5, 1}, {E5, 1}, {E5, 1.5}, {D5, .5}, {D5, 2},
                 {E5, 1}, {E5, 1}, {F5, 1}, {G5, 1}, {G5, 1}, {F5, 1}, {E5, 1}, {D5, 1},
                 {C5, 1}, {C5, 1}, {D5, 1}, {E5, 1}, {D5, 1.5}, {C5, .5}, {C5, 2},
                 {D5, 1}, {D5, 1}, {E5, 1}, {C5, 1}, {D5, 1}, {E5, .5}, {F5, .5}, {E5, 1}, {C5, 1},
                 {D5, 1}, {E5, .5}, {F5, .5}, {E5, 1}, {D5, 1}, {C5, 1}, {D5, 1}, {G4, 2},
                 {E5, 1}, {E5, 1}, {F5, 1}, {G5, 1}, {G5, 1}, {F5, 1}, {E5, 1}, {D5, 1},
                 {C5, 1}, {C5, 1}, {D5, 1}, {E5, 1}, {D5, 1.5}, {C5, .5}, {C5, 2}},
                0.4);
}

std::vector<N> bratJakov() {
    return note({{C5, 1}, {D5, 1}, {E5, 1}, {C5, 1}, {C5, 1}, {D5, 1}, {E5, 1}, {C5, 1},
                 {E5, 1}, {F5, 1}, {G5, 2}, {E5, 1}, {F5, 1}, {G5, 2},
                 {G5, .5}, {A5, .5}, {G5, .5}, {F5, .5}, {E5, 1}, {C5, 1},
                 {G5, .5}, {A5, .5}, {G5, .5}, {F5, .5}, {E5, 1}, {C5, 1},
                 {C5, 1}, {G4, 1}, {C5, 2}, {C5, 1}, {G4, 1}, {C5, 2}},
                0.42);
}

std::vector<N> zvoncici() {
    return note({{E5, 1}, {E5, 1}, {E5, 2}, {E5, 1}, {E5, 1}, {E5, 2},
                 {E5, 1}, {G5, 1}, {C5, 1.5}, {D5, .5}, {E5, 4},
                 {F5, 1}, {F5, 1}, {F5, 1.5}, {F5, .5}, {F5, 1}, {E5, 1}, {E5, 1}, {E5, .5}, {E5, .5},
                 {E5, 1}, {D5, 1}, {D5, 1}, {E5, 1}, {D5, 2}, {G5, 2},
                 {E5, 1}, {E5, 1}, {E5, 2}, {E5, 1}, {E5, 1}, {E5, 2},
                 {E5, 1}, {G5, 1}, {C5, 1.5}, {D5, .5}, {E5, 4},
                 {F5, 1}, {F5, 1}, {F5, 1}, {F5, 1}, {F5, 1}, {E5, 1}, {E5, 1}, {E5, .5}, {E5, .5},
                 {G5, 1}, {G5, 1}, {F5, 1}, {D5, 1}, {C5, 4}},
                0.3);
}

std::vector<N> suzana() {
    return note({{C5, .5}, {D5, .5},
                 {E5, .5}, {G5, .5}, {G5, .75}, {A5, .25}, {G5, .5}, {E5, .5}, {C5, .75}, {D5, .25},
                 {E5, .5}, {E5, .5}, {D5, .5}, {C5, .5}, {D5, 1.5}, {C5, .5}, {D5, .5},
                 {E5, .5}, {G5, .5}, {G5, .75}, {A5, .25}, {G5, .5}, {E5, .5}, {C5, .75}, {D5, .25},
                 {E5, .5}, {E5, .5}, {D5, .5}, {D5, .5}, {C5, 2},
                 {F5, 1}, {F5, 1}, {A5, .5}, {A5, .5}, {A5, 1},
                 {G5, .5}, {G5, .5}, {E5, .5}, {C5, .5}, {D5, 1.5}, {C5, .5}, {D5, .5},
                 {E5, .5}, {G5, .5}, {G5, .75}, {A5, .25}, {G5, .5}, {E5, .5}, {C5, .75}, {D5, .25},
                 {E5, .5}, {E5, .5}, {D5, .5}, {D5, .5}, {C5, 2}},
                0.34);
}

std::vector<N> uspavanka() {
    return note({{E4, .5}, {E4, .5}, {G4, 2}, {E4, .5}, {E4, .5}, {G4, 2}, {E4, .5}, {G4, .5},
                 {C5, 1}, {B4, 1}, {A4, 1}, {A4, 1}, {G4, 1}, {D4, .5}, {E4, .5},
                 {F4, 1}, {D4, 1}, {D4, .5}, {E4, .5}, {F4, 2}, {D4, .5}, {F4, .5},
                 {B4, .5}, {A4, .5}, {G4, 1}, {B4, 1}, {C5, 3},
                 {C4, .5}, {C4, .5}, {C5, 2}, {A4, .5}, {F4, .5}, {G4, 2}, {E4, .5}, {C4, .5},
                 {F4, 1}, {G4, 1}, {A4, 1}, {G4, 2}, {C4, .5}, {C4, .5},
                 {C5, 2}, {A4, .5}, {F4, .5}, {G4, 2}, {E4, .5}, {C4, .5},
                 {F4, 1}, {E4, 1}, {D4, 1}, {C4, 3}},
                0.46, 0.6f);
}

// Made once per run, off the game thread, when the songs room first opens (the one asked for
// first): the piano takes a moment, every visit plays the same tunes, and a run that never
// opens the room never holds them. Their lengths are known at once (the playlist needs them).
const std::array<std::shared_ptr<const engine::AudioClip>, 6>& melodije() {
    static const auto pesme = [] {
        const SoundKit kit(22050);
        const engine::PianoSampler klavir(kit.sampleRate());
        std::array<std::shared_ptr<const engine::AudioClip>, 6> p;
        auto pesma = [&](std::vector<N> note, const char* ime) {
            const int64_t duzina = klavir.melodyFrames(note);
            return engine::AudioClip::later(ime, kit.sampleRate(), 1, [kit, note = std::move(note), ime] { return kit.melody(note, ime); },
                                            duzina);
        };
        // In the order of the song buttons and of the titles' table entries.
        p[0] = pesma(twinkle(), "twinkle");
        p[1] = pesma(odaRadosti(), "odaRadosti");
        p[2] = pesma(bratJakov(), "bratJakov");
        p[3] = pesma(zvoncici(), "zvoncici");
        p[4] = pesma(suzana(), "suzana");
        p[5] = pesma(uspavanka(), "uspavanka");
        return p;
    }();
    return pesme;
}

// A music note, about 0.3 tall, its head at (x, y).
engine::Path notaMenija(float x, float y) {
    engine::Path p;
    p.addEllipse(x, y, 0.09f, 0.07f);
    p.addRect({x + 0.05f, y, 0.035f, 0.3f});
    const engine::Point zastava[] = {{x + 0.085f, y + 0.3f}, {x + 0.2f, y + 0.2f}, {x + 0.2f, y + 0.14f}, {x + 0.085f, y + 0.22f}};
    p.addPolygon(zastava, true);
    return p;
}

}  // namespace

void pesme(Okruzenje& o) {
    auto& g = o.glavni;
    auto& dugmici = drzac(o.e, "PesmeDugmici", nullptr);
    g.DugmiciDesno.push_back(&dugme(o.e, "DugmeBackCarols", Ikona::Nazad, {2.25f, kRed[0], 0}, &dugmici));

    // The menu: a title bar that shows the song playing; tapping it drops the list down.
    auto& meni = object(o.e, "MeniPesama", {-0.05f, kRed[0], -0.5f}, &dugmici);
    meni.setLayer(kSlojInterfejs);
    auto& anim = meni.addComponent<engine::Animator>();
    anim.setBool("JesteGore", true);
    g.PadajuciAnim = &anim;
    auto& traka = noviCrtez(o.e, "DugggmePesmaAktivna", &meni, {}, 0, 12);
    oblik(traka, kutija(-1.72f, -0.36f, 1.72f, 0.36f, 0.36f), uspravno(-0.36f, boja(0xf27fb0), 0.36f, boja(0xffb6d5)), kKremKuce,
          0.07f);
    potez(traka, kutija(-1.77f, -0.41f, 1.77f, 0.41f, 0.41f), kObrub, 0.03f);
    ispuna(traka, notaMenija(-1.45f, -0.12f), kKremKuce);
    traka.gameObject().addComponent<engine::BoxCollider>().size = {3.5f, 0.8f, 0.2f};
    // Between the note and the arrow; the main screen fills it with the song playing.
    auto& ime = tekstIzTabele(o, "ImePesme", -1, {-0.1f, 0, -0.02f}, &traka.gameObject(), 0.18f, boja(0xffffff), 0, 14, true, 2.3f);
    ime.outlineWidth = 0.02f;
    ime.outlineColor = boja(0xa2406e);
    g.ImePesme = &ime;
    // The arrow: drawn pointing down at half size, so that the menu's (2, +-2, 2) flips it.
    auto& strelica = noviCrtez(o.e, "StrelicaPadajuci", &meni, {1.35f, 0, -0.03f}, 0, 15);
    oblik(strelica, poligon({{-0.09f, 0.05f}, {0.09f, 0.05f}, {0, -0.06f}}), kKremKuce, kObrub, 0.015f);
    strelica.gameObject().setLocalScale({2, 2, 2});
    g.StrelicaPadajuci = &strelica.gameObject();
    auto& kol = object(o.e, "ColCarrols", {1.35f, 0, -0.06f}, &meni);
    kol.setLayer(kSlojInterfejs);
    kol.addComponent<engine::BoxCollider>().size = {0.6f, 0.7f, 0.2f};

    // The list, hanging from the bar's bottom edge.
    auto& lista = object(o.e, "ListaPesama", {0, -0.42f, -0.1f}, &meni);
    lista.setLayer(kSlojInterfejs);
    const float visina = 0.6f, sirina = 3.3f;
    auto& podloga = noviCrtez(o.e, "Podloga", &lista, {0, 0, 0.02f}, 0, 11);
    {
        engine::Path p;
        p.addRoundedRect({-sirina / 2 - 0.08f, -visina * 6 - 0.14f, sirina + 0.16f, visina * 6 + 0.14f}, 0.22f);
        oblik(podloga, p, boja(0xfff3f8), kObrub, 0.04f);
    }
    for (int i = 0; i < 6; ++i) {
        const float y = -0.07f - visina * (float(i) + 0.5f);
        auto& red = noviCrtez(o.e, "DugmePesma" + std::to_string(i + 1), &lista, {0, y, -0.01f}, 0, 12);
        engine::Path p;
        p.addRoundedRect({-sirina / 2, -visina / 2 + 0.04f, sirina, visina - 0.08f}, 0.2f);
        oblik(red, p, i % 2 ? boja(0xd9c2ff) : boja(0xffc7df), kKremKuce, 0.04f);
        ispuna(red, notaMenija(-sirina / 2 + 0.3f, -0.12f), boja(0x8a4a84));
        red.gameObject().addComponent<engine::BoxCollider>().size = {sirina, visina - 0.06f, 0.2f};
        tekstIzTabele(o, "Naslov", glavniEkran::brojkeZaPesme[size_t(i)], {0.22f, 0, -0.01f}, &red.gameObject(), 0.2f,
                      boja(0x5a2c55), 0, 14, true, 2.6f);
    }
    auto& poza = meni.addComponent<PadajuciMeni>();
    poza.lista = &lista;

    // The room's state: the songs (leaving the room silences them) and the room's flag.
    auto& soba = object(o.e, "MuzickaSoba");
    soba.addComponent<musicEkran>();
    const auto& klipovi = melodije();
    // Opening the room has the songs made, in the order the playlist plays them from the
    // first song it starts (the second).
    auto& priprema = soba.addComponent<PripremaZvukova>();
    for (size_t i = 0; i < klipovi.size(); ++i) priprema.klipovi.push_back(klipovi[(1 + i) % klipovi.size()]);
    for (int i = 0; i < 6; ++i) {
        auto& izvor = object(o.e, "Pesma" + std::to_string(i + 1), {}, &soba).addComponent<engine::AudioSource>();
        izvor.clip = klipovi[size_t(i)];
        izvor.setVolume(0.8f);
        g.Pesmica.push_back(&izvor);
    }

    g.SobeDugmiciEkrani[6] = &dugmici;
    g.AktivnaStanja[6] = &soba;
}

}  // namespace scenes::glavna

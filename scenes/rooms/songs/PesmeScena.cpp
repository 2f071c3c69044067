// The songs room (room 6): the back button, the song menu (a title bar with the song playing
// and an arrow, over a drop-down list of the six songs) and the six songs themselves, played
// on the piano: old tunes everybody knows and nobody owns.
#include <array>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundKit.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "game/localization/TekstTabela.h"
#include "game/ui/glavniEkran.h"
#include "scenes/draw/SceneKit.h"
#include "scenes/rooms/Sobe.h"
#include "scenes/main/GlavnaDelovi.h"
#include "scenes/main/screens/JednostavanEkran.h"
#include "scenes/rooms/songs/PadajuciMeni.h"

namespace scenes::glavna {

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

// Rendered once per run: the piano takes a moment and every visit plays the same tunes.
const std::array<std::shared_ptr<const engine::AudioClip>, 6>& melodije() {
    static const auto pesme = [] {
        engine::SoundKit kit(22050);
        std::array<std::shared_ptr<const engine::AudioClip>, 6> p;
        // In the order of the song buttons and of the titles' table entries.
        p[0] = kit.melody(twinkle(), "twinkle");
        p[1] = kit.melody(odaRadosti(), "odaRadosti");
        p[2] = kit.melody(bratJakov(), "bratJakov");
        p[3] = kit.melody(zvoncici(), "zvoncici");
        p[4] = kit.melody(suzana(), "suzana");
        p[5] = kit.melody(uspavanka(), "uspavanka");
        return p;
    }();
    return pesme;
}

constexpr engine::Color kObrub = engine::Color::hex(0x5a3a2e);

engine::ShapeRenderer& crtez(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Vec3 at, int red) {
    auto& o = object(e, name, at, parent);
    o.setLayer(kSlojInterfejs);
    auto& s = o.addComponent<engine::ShapeRenderer>();
    s.sortingOrder = red;
    return s;
}

// A music note, about 0.3 tall, its head at (x, y).
engine::Path nota(float x, float y) {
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
    auto& traka = crtez(o.e, "DugggmePesmaAktivna", &meni, {}, 12);
    {
        engine::Path p;
        p.addRoundedRect({-1.72f, -0.36f, 3.44f, 0.72f}, 0.36f);
        traka.add(p, engine::Paint::linear({0, -0.36f}, {0, 0.36f}, {{0, engine::Color::hex(0xf27fb0)}, {1, engine::Color::hex(0xffb6d5)}}),
                  engine::Paint(engine::Color::hex(0xfff8ec)), 0.07f);
        engine::Path obrub;
        obrub.addRoundedRect({-1.77f, -0.41f, 3.54f, 0.82f}, 0.41f);
        traka.add(obrub, std::nullopt, engine::Paint(kObrub), 0.03f);
        traka.add(nota(-1.45f, -0.12f), engine::Paint(engine::Color::hex(0xfff8ec)));
    }
    traka.gameObject().addComponent<engine::BoxCollider>().size = {3.5f, 0.8f, 0.2f};
    auto& ime = natpis(o, "ImePesme", -1, {-0.1f, 0, -0.02f}, &traka.gameObject(), 0.21f, engine::Color::hex(0xffffff), 0, 14, true);
    ime.outlineWidth = 0.02f;
    ime.outlineColor = engine::Color::hex(0xa2406e);
    g.ImePesme = &ime;
    // The arrow: drawn pointing down at half size, so that the menu's (2, +-2, 2) flips it.
    auto& strelica = crtez(o.e, "StrelicaPadajuci", &meni, {1.35f, 0, -0.03f}, 15);
    {
        const engine::Point pts[] = {{-0.09f, 0.05f}, {0.09f, 0.05f}, {0, -0.06f}};
        engine::Path p;
        p.addPolygon(pts, true);
        strelica.add(p, engine::Paint(engine::Color::hex(0xfff8ec)), engine::Paint(kObrub), 0.015f);
    }
    strelica.gameObject().setLocalScale({2, 2, 2});
    g.StrelicaPadajuci = &strelica.gameObject();
    auto& kol = object(o.e, "ColCarrols", {1.35f, 0, -0.06f}, &meni);
    kol.setLayer(kSlojInterfejs);
    kol.addComponent<engine::BoxCollider>().size = {0.6f, 0.7f, 0.2f};

    // The list, hanging from the bar's bottom edge.
    auto& lista = object(o.e, "ListaPesama", {0, -0.42f, -0.1f}, &meni);
    lista.setLayer(kSlojInterfejs);
    const float visina = 0.6f, sirina = 3.3f;
    auto& podloga = crtez(o.e, "Podloga", &lista, {0, 0, 0.02f}, 11);
    {
        engine::Path p;
        p.addRoundedRect({-sirina / 2 - 0.08f, -visina * 6 - 0.14f, sirina + 0.16f, visina * 6 + 0.14f}, 0.22f);
        podloga.add(p, engine::Paint(engine::Color::hex(0xfff3f8)), engine::Paint(kObrub), 0.04f);
    }
    for (int i = 0; i < 6; ++i) {
        const float y = -0.07f - visina * (float(i) + 0.5f);
        auto& red = crtez(o.e, "DugmePesma" + std::to_string(i + 1), &lista, {0, y, -0.01f}, 12);
        engine::Path p;
        p.addRoundedRect({-sirina / 2, -visina / 2 + 0.04f, sirina, visina - 0.08f}, 0.2f);
        const engine::Color boja = i % 2 ? engine::Color::hex(0xd9c2ff) : engine::Color::hex(0xffc7df);
        red.add(p, engine::Paint(boja), engine::Paint(engine::Color::hex(0xfff8ec)), 0.04f);
        red.add(nota(-sirina / 2 + 0.3f, -0.12f), engine::Paint(engine::Color::hex(0x8a4a84)));
        red.gameObject().addComponent<engine::BoxCollider>().size = {sirina, visina - 0.06f, 0.2f};
        natpis(o, "Naslov", glavniEkran::brojkeZaPesme[size_t(i)], {0.22f, 0, -0.01f}, &red.gameObject(), 0.2f,
               engine::Color::hex(0x5a2c55), 0, 14, true);
    }
    auto& poza = meni.addComponent<PadajuciMeni>();
    poza.lista = &lista;

    // The room's state: the songs (leaving the room silences them) and the room's flag.
    auto& soba = object(o.e, "MuzickaSoba");
    auto& zastavica = soba.addComponent<JednostavanEkran>();
    zastavica.vrsta = JednostavanEkran::Vrsta::Muzika;
    const auto& klipovi = melodije();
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

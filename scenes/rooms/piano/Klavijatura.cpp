// The piano room's keyboard: an octave and a half from the B below middle C up to F, twelve
// white keys and seven black ones across the screen's width, each key with a released and a
// pressed picture. Every white key has the pastel colour of its note name (all Cs red, all Ds
// orange ...), which lights up while it is held.
#include "engine/physics/Collider.h"
#include "scenes/draw/Crtez.h"
#include "scenes/rooms/piano/Klavir.h"

namespace scenes {

using namespace crtez;

namespace {

constexpr float kSirina = 5.625f;
constexpr float kVisina = 2.4f;
constexpr int kBelih = 12;
constexpr float kBelaSirina = kSirina / kBelih;
constexpr float kCrnaSirina = 0.3f;
constexpr float kCrnaDno = 0.95f;

// By pitch class, for the white notes: C, D, E, F, G, A, B.
constexpr uint32_t pastel(int pc) {
    switch (pc) {
    case 0: return 0xff8a8a;
    case 2: return 0xffb35c;
    case 4: return 0xffe066;
    case 5: return 0x8fdc7a;
    case 7: return 0x6cd0e8;
    case 9: return 0x8fa2ff;
    default: return 0xc49be8;
    }
}
constexpr bool crna(int midi) {
    const int pc = midi % 12;
    return pc == 1 || pc == 3 || pc == 6 || pc == 8 || pc == 10;
}

void belaTipka(engine::ShapeRenderer& n, engine::ShapeRenderer& a, float w, Color pastel) {
    const float x0 = -w / 2 + 0.012f, x1 = w / 2 - 0.012f;
    oblik(n, kutija(x0, 0, x1, kVisina, 0, 0, 0.1f, 0.1f), uspravno(0, boja(0xefe6da), kVisina, boja(0xffffff)), kObrub, 0.03f);
    ispuna(n, kutija(x0 + 0.02f, 0.02f, x1 - 0.02f, 0.2f, 0, 0, 0.08f, 0.08f), boja(0xe2d6c6));
    oblik(n, krug(0, 0.42f, 0.08f), pastel, tamnije(pastel, 0.7f), 0.02f);
    // Pressed: the key dips a little and glows in its colour.
    oblik(a, kutija(x0, 0.04f, x1, kVisina, 0, 0, 0.1f, 0.1f), uspravno(0.04f, pastel, kVisina, svetlije(pastel, 0.75f)), kObrub, 0.03f);
    ispuna(a, elipsa(0, 0.5f, w * 0.42f, 0.5f), sjaj(0, 0.5f, 0.5f, boja(0xffffff, 0.7f), boja(0xffffff, 0)));
    oblik(a, zvezda(0, 0.46f, 0.12f, 0.45f), boja(0xffffff), tamnije(pastel, 0.65f), 0.02f);
}

void crnaTipka(engine::ShapeRenderer& n, engine::ShapeRenderer& a) {
    const float x0 = -kCrnaSirina / 2, x1 = kCrnaSirina / 2;
    oblik(n, kutija(x0, kCrnaDno, x1, kVisina, 0, 0, 0.07f, 0.07f), uspravno(kCrnaDno, boja(0x2e2634), kVisina, boja(0x54465f)),
          kObrub, 0.03f);
    ispuna(n, kutija(x0 + 0.05f, kCrnaDno + 0.18f, x0 + 0.1f, kVisina - 0.1f, 0.025f), boja(0xffffff, 0.16f));
    oblik(a, kutija(x0, kCrnaDno + 0.04f, x1, kVisina, 0, 0, 0.07f, 0.07f), uspravno(kCrnaDno, boja(0x8a5cd8), kVisina, boja(0xc9a6ff)),
          kObrub, 0.03f);
    ispuna(a, kutija(x0 + 0.05f, kCrnaDno + 0.2f, x0 + 0.1f, kVisina - 0.1f, 0.025f), boja(0xffffff, 0.35f));
}

}  // namespace

Klavijatura klavijatura(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent) {
    Klavijatura k;
    engine::GameObject& h = object(e, "HolderPiano", at, parent);
    h.setLayer(kSlojInterfejs);
    k.holder = &h;
    auto& okvir = noviCrtez(e, "Okvir", &h, {0, 0, 0.05f}, 0, 58);
    // Behind the keys, and a red felt strip along their top.
    ispuna(okvir, kutija(-kSirina / 2 - 1, -0.2f, kSirina / 2 + 1, kVisina + 0.06f), boja(0x4a2230));
    oblik(okvir, kutija(-kSirina / 2 - 1, kVisina - 0.05f, kSirina / 2 + 1, kVisina + 0.09f), boja(0xd94a5a), kObrub, 0.025f);

    // Chromatic from the lowest note; a black key sits on the line between two white ones.
    const float levo = -kSirina / 2;
    int bela = -1;
    for (int midi = kNajnizaNota; midi <= kNajvisaNota; ++midi) {
        const bool c = crna(midi);
        if (!c) ++bela;
        const float x = c ? levo + kBelaSirina * float(bela + 1) : levo + kBelaSirina * (float(bela) + 0.5f);
        const int broj = midi - kNajnizaNota + 1;
        engine::GameObject& o = object(e, imeSaBrojem("Nota", broj), {x, 0, c ? -0.05f : 0.0f}, &h);
        o.setLayer(kSlojInterfejs);
        auto& col = o.addComponent<engine::BoxCollider>();
        const float w = c ? kCrnaSirina : kBelaSirina, y0 = c ? kCrnaDno : 0;
        col.center = {0, (y0 + kVisina) / 2, 0};
        col.size = {w, kVisina - y0, 0.1f};
        const int redosled = c ? 70 : 60;
        auto& n = noviCrtez(e, "Neaktivna", &o, {}, 0, redosled);
        auto& a = noviCrtez(e, "Aktivna", &o, {0, 0, -0.01f}, 0, redosled + 1);
        if (c) crnaTipka(n, a);
        else belaTipka(n, a, kBelaSirina, boja(pastel(midi % 12)));
        a.gameObject().setActive(false);
        k.tipke.push_back(&o);
        k.neaktivne.push_back(&n.gameObject());
        k.aktivne.push_back(&a.gameObject());
        k.midi.push_back(midi);
    }
    return k;
}

}  // namespace scenes

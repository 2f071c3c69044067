// The piano room's keyboard: eight white keys and five black ones across the screen's width,
// each key with a released and a pressed picture; every white key has its own pastel colour
// that lights up while it is held.
#include "engine/physics/Collider.h"
#include "scenes/draw/Crtez.h"
#include "scenes/rooms/piano/Klavir.h"

namespace scenes {

using namespace crtez;

namespace {

constexpr float kSirina = 5.625f;
constexpr float kVisina = 2.4f;
constexpr float kBelaSirina = kSirina / 8;
constexpr float kCrnaSirina = 0.42f;
constexpr float kCrnaDno = 0.95f;

constexpr uint32_t kPasteli[8] = {0xff8a8a, 0xffb35c, 0xffe066, 0x8fdc7a, 0x6cd0e8, 0x8fa2ff, 0xc49be8, 0xff9ec4};

void belaTipka(engine::ShapeRenderer& n, engine::ShapeRenderer& a, float w, Color pastel) {
    const float x0 = -w / 2 + 0.015f, x1 = w / 2 - 0.015f;
    oblik(n, kutija(x0, 0, x1, kVisina, 0, 0, 0.12f, 0.12f), uspravno(0, boja(0xefe6da), kVisina, boja(0xffffff)), kObrub, 0.03f);
    ispuna(n, kutija(x0 + 0.02f, 0.02f, x1 - 0.02f, 0.2f, 0, 0, 0.1f, 0.1f), boja(0xe2d6c6));
    oblik(n, krug(0, 0.42f, 0.09f), pastel, tamnije(pastel, 0.7f), 0.02f);
    // Pressed: the key dips a little and glows in its colour.
    oblik(a, kutija(x0, 0.04f, x1, kVisina, 0, 0, 0.12f, 0.12f), uspravno(0.04f, pastel, kVisina, svetlije(pastel, 0.75f)), kObrub, 0.03f);
    ispuna(a, elipsa(0, 0.5f, w * 0.42f, 0.5f), sjaj(0, 0.5f, 0.6f, boja(0xffffff, 0.7f), boja(0xffffff, 0)));
    oblik(a, zvezda(0, 0.46f, 0.14f, 0.45f), boja(0xffffff), tamnije(pastel, 0.65f), 0.02f);
}

void crnaTipka(engine::ShapeRenderer& n, engine::ShapeRenderer& a) {
    const float x0 = -kCrnaSirina / 2, x1 = kCrnaSirina / 2;
    oblik(n, kutija(x0, kCrnaDno, x1, kVisina, 0, 0, 0.07f, 0.07f), uspravno(kCrnaDno, boja(0x2e2634), kVisina, boja(0x54465f)),
          kObrub, 0.03f);
    ispuna(n, kutija(x0 + 0.06f, kCrnaDno + 0.18f, x0 + 0.13f, kVisina - 0.1f, 0.03f), boja(0xffffff, 0.16f));
    oblik(a, kutija(x0, kCrnaDno + 0.04f, x1, kVisina, 0, 0, 0.07f, 0.07f), uspravno(kCrnaDno, boja(0x8a5cd8), kVisina, boja(0xc9a6ff)),
          kObrub, 0.03f);
    ispuna(a, kutija(x0 + 0.06f, kCrnaDno + 0.2f, x0 + 0.13f, kVisina - 0.1f, 0.03f), boja(0xffffff, 0.35f));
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

    // Chromatic order C, C#, D ... C: which white key (or black key after which white key) each is.
    struct Tipka { bool crna; int bela; };
    const Tipka red[13] = {{false, 0}, {true, 0}, {false, 1}, {true, 1}, {false, 2}, {false, 3}, {true, 3},
                           {false, 4}, {true, 4}, {false, 5}, {true, 5}, {false, 6}, {false, 7}};
    const float levo = -kSirina / 2;
    for (int i = 0; i < 13; ++i) {
        const Tipka& t = red[i];
        float x = t.crna ? levo + kBelaSirina * float(t.bela + 1) : levo + kBelaSirina * (float(t.bela) + 0.5f);
        engine::GameObject& o = object(e, imeSaBrojem("Nota", i + 1), {x, 0, t.crna ? -0.05f : 0.0f}, &h);
        o.setLayer(kSlojInterfejs);
        auto& col = o.addComponent<engine::BoxCollider>();
        float w = t.crna ? kCrnaSirina : kBelaSirina, y0 = t.crna ? kCrnaDno : 0;
        col.center = {0, (y0 + kVisina) / 2, 0};
        col.size = {w, kVisina - y0, 0.1f};
        int redosled = t.crna ? 70 : 60;
        auto& n = noviCrtez(e, "Neaktivna", &o, {}, 0, redosled);
        auto& a = noviCrtez(e, "Aktivna", &o, {0, 0, -0.01f}, 0, redosled + 1);
        if (t.crna) crnaTipka(n, a);
        else belaTipka(n, a, kBelaSirina, boja(kPasteli[t.bela]));
        a.gameObject().setActive(false);
        k.tipke.push_back(&o);
        k.neaktivne.push_back(&n.gameObject());
        k.aktivne.push_back(&a.gameObject());
    }
    return k;
}

}  // namespace scenes

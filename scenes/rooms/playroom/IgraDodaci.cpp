// The play room's extras: the kiss heart, the gift box with its three gifts, the video chest.
#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/rooms/playroom/Igra.h"

namespace scenes {

using namespace crtez;

namespace {

// A soft warm glow with little rays, behind a gift.
void sjajPoklona(engine::ShapeRenderer& s, float r) {
    ispuna(s, krug(0, 0, r), sjaj(0, 0, r, boja(0xfff3b0, 0.9f), boja(0xffd25c, 0)));
    Path zraci;
    for (int i = 0; i < 8; ++i) {
        // Eight rays, 45 degrees apart. Each is a thin triangle with its tip at 30% of the radius
        // and its wide end at the full radius; b - a = 0.14 rad makes it about 8 degrees wide. The
        // first runs from 0.2 to 0.34 rad.
        float a = kPi * float(i) / 4.0f + 0.2f;
        float b = a + 0.14f;
        zraci.moveTo(0.3f * r * std::cos(a), 0.3f * r * std::sin(a));
        zraci.lineTo(r * std::cos(a), r * std::sin(a));
        zraci.lineTo(r * std::cos(b), r * std::sin(b));
        zraci.close();
    }
    ispuna(s, zraci, boja(0xfff6c8, 0.45f));
}

void riba(engine::ShapeRenderer& s) {
    Path telo;
    telo.addEllipse(0.1f, 0, 0.55f, 0.34f);
    telo.addPath(poligon({{-0.35f, 0}, {-0.8f, 0.32f}, {-0.7f, 0}, {-0.8f, -0.32f}}));
    // The outline goes down before the fill, which then hides its inner half and the lines where
    // body and tail overlap. About 0.035 of the 0.07 stroke stays visible, as one contour round
    // both shapes.
    potez(s, telo, kObrub, 0.07f);
    ispuna(s, telo, uspravno(-0.34f, boja(0x3fa6e8), 0.34f, boja(0x9ddcff)));
    Path pruge;
    pruge.moveTo(0.0f, -0.3f).quadTo(-0.08f, 0, 0.0f, 0.3f).moveTo(0.24f, -0.3f).quadTo(0.16f, 0, 0.24f, 0.3f);
    potez(s, pruge, boja(0xffd25c), 0.07f);
    Path sav;
    sav.moveTo(-0.4f, 0.02f).lineTo(0.6f, 0.02f);
    // The seam runs from -0.4 to 0.6, just inside the body's ends at -0.45 and 0.65. Butt caps add
    // no length to it.
    auto& l = potez(s, sav, tamnije(boja(0x3fa6e8), 0.7f), 0.015f);
    l.cap = engine::LineCap::Butt;
    ispuna(s, krug(0.42f, 0.08f, 0.08f), boja(0xffffff));
    ispuna(s, krug(0.44f, 0.08f, 0.04f), kObrub);
    ispuna(s, elipsa(0.36f, -0.1f, 0.06f, 0.035f), boja(0xff7f86, 0.7f));
}

void masna(engine::ShapeRenderer& s) {
    Color c = boja(0xff6f9c);
    Path krila;
    krila.addPath(poligon({{0, 0}, {-0.7f, 0.38f}, {-0.78f, -0.3f}}));
    krila.addPath(poligon({{0, 0}, {0.7f, 0.38f}, {0.78f, -0.3f}}));
    Path trake = poligon({{-0.06f, -0.05f}, {-0.35f, -0.62f}, {-0.18f, -0.58f}, {0, -0.1f}, {0.18f, -0.58f}, {0.35f, -0.62f},
                          {0.06f, -0.05f}});
    // Painted from back to front: the ribbon ends, then the loops, then the knot, which covers the
    // point at the middle where the loops meet. Round joins keep the sharp corners from growing
    // the spikes that mitred ones can.
    auto& t = oblik(s, trake, tamnije(c, 0.85f), kObrub, 0.04f);
    t.join = engine::LineJoin::Round;
    auto& k = oblik(s, krila, uspravno(-0.3f, tamnije(c, 0.9f), 0.38f, svetlije(c, 0.25f)), kObrub, 0.04f);
    k.join = engine::LineJoin::Round;
    Path nabori;
    nabori.moveTo(-0.15f, 0.05f).lineTo(-0.5f, 0.18f).moveTo(-0.15f, -0.03f).lineTo(-0.52f, -0.14f);
    nabori.moveTo(0.15f, 0.05f).lineTo(0.5f, 0.18f).moveTo(0.15f, -0.03f).lineTo(0.52f, -0.14f);
    potez(s, nabori, tamnije(c, 0.7f), 0.025f);
    oblik(s, kutija(-0.13f, -0.14f, 0.13f, 0.14f, 0.07f), svetlije(c, 0.15f), kObrub, 0.04f);
    Path tacke;
    tacke.addCircle(-0.45f, 0.02f, 0.05f).addCircle(0.45f, 0.02f, 0.05f).addCircle(-0.3f, 0.2f, 0.04f).addCircle(0.3f, 0.2f, 0.04f);
    ispuna(s, tacke, boja(0xffffff, 0.9f));
}

}  // namespace

// The root stays where the caller puts it and carries the animation, while the clip's curves move
// only the child "Srce". Its position keys are therefore offsets from `at`, not places in the
// room.
engine::GameObject& poljubac(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent) {
    engine::GameObject& o = object(e, "Poljubac", at, parent);
    if (parent) o.setLayer(parent->layer());
    auto& s = noviCrtez(e, "Srce", &o, {}, kSlojIspred, 50);
    ispuna(s, krug(0, 0, 1.0f), sjaj(0, 0, 1.0f, boja(0xffc2d6, 0.7f), boja(0xff8fb1, 0)));
    potez(s, srce(0, 0, 0.72f), kObrub, 0.1f);
    ispuna(s, srce(0, 0, 0.72f), sjaj(-0.25f, 0.25f, 0.95f, boja(0xffa8c4), boja(0xf0406e)));
    // The highlight is built at the origin so that it tilts 40 degrees about its own centre before
    // it is moved to the upper left of the heart.
    ispuna(s, premesti(elipsa(0, 0, 0.16f, 0.08f), mesto(-0.34f, 0.34f) * okret(40)), boja(0xffffff, 0.7f));
    Path mala;
    mala.addPath(srce(0.82f, 0.55f, 0.16f)).addPath(srce(-0.85f, -0.2f, 0.12f)).addPath(srce(0.6f, -0.7f, 0.1f));
    oblik(s, mala, boja(0xff9ab8), kObrub, 0.03f);
    Path iskre;
    iskre.addPath(zvezda(-0.7f, 0.72f, 0.14f, 0.3f, 4)).addPath(zvezda(0.9f, -0.2f, 0.1f, 0.3f, 4));
    ispuna(s, iskre, boja(0xfff6c8));
    // A beat and a gentle float while shown.
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Lebdi";
    clip->loop = true;
    // Two beats per loop, to 1.14 and then 1.08, with the float at its highest, 0.12, on the
    // second. Both curves end at 0.9 s on their starting values, so the loop repeats without a
    // jump.
    clip->uniformScale({{0, 1}, {0.15f, 1.14f}, {0.3f, 1.0f}, {0.45f, 1.08f}, {0.9f, 1.0f}}, "Srce");
    clip->curve(engine::AnimProperty::PositionY, {{0, 0}, {0.45f, 0.12f}, {0.9f, 0}}, "Srce");
    auto& anim = o.addComponent<engine::Animation>();
    anim.addClip(clip);
    anim.playAutomatically = "Lebdi";
    return o;
}

// The box and the gifts become siblings under `parent`, both at `at`. The returned pointers let
// the caller show and hide them separately.
PoklonKutija poklonKutija(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent) {
    PoklonKutija out;
    engine::GameObject& k = object(e, "PoklonKutija", at, parent);
    if (parent) k.setLayer(parent->layer());
    out.kutija = &k;
    auto& s = noviCrtez(e, "Slika", &k, {}, kSlojIspred, 40);
    ispuna(s, elipsa(0, -0.62f, 0.7f, 0.12f), boja(0x3a2010, 0.2f));
    s.gameObject().setLocalScale({0.78f, 0.78f, 1});
    nacrtajIkonu(s, Ikona::Poklon);
    auto& col = object(e, "PoklonceCol", {0, 0, -0.05f}, &k);
    col.setLayer(k.layer());
    // The collider sits on its own child beside "Slika", so the tap area keeps still and keeps its
    // size while the picture wobbles.
    col.addComponent<engine::BoxCollider>().size = {1.3f, 1.3f, 0.4f};
    out.kolajder = &col;
    // A wobble that says "open me".
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Mrda";
    clip->loop = true;
    // The wobble dies out within the first 0.5 s; the equal keys at 0.5 and 1.4 then hold the box
    // still for 0.9 s before the next one.
    clip->curve(engine::AnimProperty::RotationZ, {{0, 0}, {0.1f, 8}, {0.2f, -8}, {0.3f, 6}, {0.4f, -4}, {0.5f, 0}, {1.4f, 0}}, "Slika");
    // These keys set the picture's whole scale, so their resting value repeats the 0.78 given to
    // "Slika" above. Change the two together, or the box changes size when the clip starts.
    clip->uniformScale({{0, 0.78f}, {0.25f, 0.84f}, {0.5f, 0.78f}, {1.4f, 0.78f}}, "Slika");
    auto& anim = k.addComponent<engine::Animation>();
    anim.addClip(clip);
    anim.playAutomatically = "Mrda";

    // The gifts' holder is not a child of the box, so hiding the box does not hide a gift that is
    // being shown.
    engine::GameObject& pokloni = object(e, "Pokloni", at, parent);
    if (parent) pokloni.setLayer(parent->layer());
    const char* imena[3] = {"PoklonRiba", "PoklonMis", "PoklonMasna"};
    // The index ties name, drawing and slot in `pokloni` together: 0 is the fish, 1 the mouse, 2
    // the bow. Reordering the names means reordering the branches below.
    for (int i = 0; i < 3; ++i) {
        auto& g = noviCrtez(e, imena[i], &pokloni, {}, kSlojIspred, 45);
        sjajPoklona(g, 0.95f);
        engine::GameObject& slika = g.gameObject();
        auto& crt = noviCrtez(e, "Igracka", &slika, {0, 0, -0.01f}, kSlojIspred, 46);
        if (i == 0) riba(crt);
        else if (i == 1) {
            // Only the toy's own object is scaled, so the icon shrinks to 0.62 while the glow on
            // its parent keeps its radius.
            crt.gameObject().setLocalScale({0.62f, 0.62f, 1});
            nacrtajIkonu(crt, Ikona::Igra);
        } else masna(crt);
        // The glow's object is the toy's parent, so this one switch hides both, and activating the
        // stored object later shows both.
        slika.setActive(false);
        out.pokloni[size_t(i)] = &slika;
    }
    return out;
}

// `size` is applied to each part, and the root's own scale is not touched. The default 1.1 gives a
// 1.1 by 0.99 collider, a glow of radius 0.825 and a picture scaled by 0.55.
engine::GameObject& kovceg(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent, float size) {
    engine::GameObject& o = object(e, "KovcegDuggme", at, parent);
    o.setLayer(kSlojInterfejs);
    o.addComponent<engine::BoxCollider>().size = {size, size * 0.9f, 0.3f};
    auto& anim = o.addComponent<engine::Animation>();
    // Neither clip is set to play automatically here, so the names matter to whatever starts a
    // press.
    anim.addClip(engine::AnimationClip::buttonPress("click_Button"));
    anim.addClip(engine::AnimationClip::buttonPress("click_Button1"));
    auto& sj = noviCrtez(e, "Sjaj", &o, {0, 0, 0.01f}, 0, 8);
    sjajPoklona(sj, 0.75f * size);
    ispuna(sj, elipsa(0, -0.4f * size, 0.45f * size, 0.08f * size), boja(0x3a2010, 0.22f));
    auto& s = noviCrtez(e, "Slika", &o, {}, 0, 9);
    s.gameObject().setLocalScale({0.5f * size, 0.5f * size, 1});
    nacrtajIkonu(s, Ikona::Kovceg);
    return o;
}

}  // namespace scenes

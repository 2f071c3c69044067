// The bedroom's extras: the light switch and the potion button, the dark overlay, the Z letters,
// the potion stars and the ginger cat curled up asleep.
#include <cmath>

#include "scenes/draw/Crtez.h"
#include "scenes/main/buttons/BezNule.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/main/cat/MackaBoje.h"
#include "scenes/main/cat/NosiOdelo.h"
#include "scenes/rooms/bedroom/LebdeciZ.h"
#include "scenes/rooms/bedroom/Spavaca.h"
#include "scenes/main/ZvezdicePraska.h"

namespace scenes {

using namespace crtez;

namespace {

// The curled-up sleeping ginger cat, unit art about 2 wide.
// Returns the layer that wears the outfit.
size_t nacrtajMacuKojaSpava(engine::ShapeRenderer& r) {
    using namespace paleta;  // the standing cat's palette, so the two read as one cat
    const float w = 0.045f;
    // Shapes paint in the order they are added, so this ground shadow comes first and the body
    // covers most of it.
    ispuna(r, elipsa(0.05f, -0.5f, 0.98f, 0.09f), boja(0x2a1408, 0.2f));
    // Body: a round loaf, lit from above.
    oblik(r, elipsa(0.15f, -0.1f, 0.8f, 0.42f), uspravno(-0.52f, tamnije(kKrzno, 0.9f), 0.32f, svetlije(kKrzno, 0.15f)), kObris, w);
    Path pruge;
    // Each stripe runs inward from just inside the edge of the 0.8 by 0.42 body ellipse. At 120
    // degrees, cos is -0.5 and sin about 0.87, so it goes from (-0.22, 0.22) to (-0.11, 0.05). A
    // change to the body's centre or size must be repeated in these numbers.
    for (float deg : {48.f, 72.f, 96.f, 120.f}) {
        float a = radijani(deg);
        pruge.moveTo(0.15f + 0.74f * std::cos(a), -0.1f + 0.37f * std::sin(a));
        pruge.lineTo(0.15f + 0.52f * std::cos(a), -0.1f + 0.17f * std::sin(a));
    }
    auto& pr = potez(r, pruge, kKrznoTamno, 0.085f);
    pr.cap = engine::LineCap::Round;
    Path kuk;
    // The haunch is an open arc from -63 to 153 degrees, so it reads as a fold in the fur rather
    // than a full circle.
    kuk.arc(0.55f, -0.22f, 0.24f, -kPi * 0.35f, kPi * 0.85f);
    potez(r, kuk, tamnije(kKrzno, 0.75f), 0.03f);
    ispuna(r, elipsa(-0.22f, -0.24f, 0.22f, 0.17f), kKrem);
    // The outfit over the body, shown while the cat wears one (see NosiOdelo).
    const size_t slojOdela = r.layers.size();
    // The same ellipse as the body, so the outfit covers it exactly. The index was taken just
    // before this call and therefore names this layer. It starts hidden, which leaves the fur
    // showing, and the tail, paws and head are added later so that they stay on top of the
    // clothes.
    oblik(r, elipsa(0.15f, -0.1f, 0.8f, 0.42f), Color::white(), kObris, w).visible = false;
    // The tail curls round the front.
    Path rep;
    rep.moveTo(0.88f, -0.1f).cubicTo(1.1f, -0.5f, 0.45f, -0.64f, 0.0f, -0.52f).quadTo(-0.2f, -0.46f, -0.12f, -0.3f);
    // The tail is stroked twice along one path: 0.25 dark, then 0.16 fur. That leaves (0.25 -
    // 0.16) / 2 = 0.045 of outline on both sides, the same as w, so change the two widths
    // together.
    auto& ro = potez(r, rep, kObris, 0.25f);
    ro.cap = engine::LineCap::Round;
    auto& rk = potez(r, rep, kKrzno, 0.16f);
    rk.cap = engine::LineCap::Round;
    // A dark tip and two rings.
    Path vrh;
    // The tip retraces the tail's last bend at the width of the fur stroke, so the dark outline
    // still shows around it.
    vrh.moveTo(-0.1f, -0.47f).quadTo(-0.2f, -0.42f, -0.12f, -0.3f);
    auto& vr = potez(r, vrh, kKrznoTamno, 0.16f);
    vr.cap = engine::LineCap::Round;
    Path prsten;
    prsten.moveTo(0.28f, -0.5f).lineTo(0.26f, -0.64f).moveTo(0.62f, -0.45f).lineTo(0.64f, -0.6f);
    potez(r, prsten, kKrznoTamno, 0.07f);
    // Front paws under the chin.
    Path sape;
    sape.addEllipse(-0.4f, -0.41f, 0.15f, 0.085f).addEllipse(-0.12f, -0.45f, 0.14f, 0.08f);
    oblik(r, sape, kKrem, kObris, w * 0.8f);
    // Head resting on the paws, ears up.
    Path usi = poligon({{-0.9f, 0.1f}, {-0.97f, 0.47f}, {-0.64f, 0.26f}});
    // Both ears share one path and one layer. They go in before the head, which hides their lower
    // edges.
    usi.addPath(poligon({{-0.48f, 0.27f}, {-0.28f, 0.48f}, {-0.22f, 0.13f}}));
    auto& uo = oblik(r, usi, kKrzno, kObris, w);
    uo.join = engine::LineJoin::Round;
    Path unutra = poligon({{-0.87f, 0.17f}, {-0.91f, 0.38f}, {-0.72f, 0.26f}});
    unutra.addPath(poligon({{-0.42f, 0.26f}, {-0.31f, 0.39f}, {-0.28f, 0.18f}}));
    ispuna(r, unutra, kUvoUnutra);
    // The ellipse is built round the origin so that the 6 degree tilt turns it about its own
    // centre before it moves into place. The face below uses plain coordinates of its own, so
    // moving the head means moving those too.
    oblik(r, premesti(elipsa(0, 0, 0.41f, 0.33f), mesto(-0.56f, -0.02f) * okret(-6)),
          uspravno(-0.36f, kKrzno, 0.3f, svetlije(kKrzno, 0.18f)), kObris, w);
    Path celo;
    celo.moveTo(-0.66f, 0.28f).lineTo(-0.64f, 0.19f).moveTo(-0.55f, 0.3f).lineTo(-0.55f, 0.2f);
    celo.moveTo(-0.44f, 0.29f).lineTo(-0.46f, 0.19f);
    auto& co = potez(r, celo, kKrznoTamno, 0.05f);
    co.cap = engine::LineCap::Round;
    ispuna(r, elipsa(-0.59f, -0.14f, 0.18f, 0.11f), kKrem);
    Path oci;
    // Each eye is the lower part of a small circle, from about 202 to 338 degrees, which hangs
    // down like a closed lid. The moveTo lifts the pen between the two eyes.
    oci.arc(-0.74f, 0.02f, 0.08f, kPi * 1.12f, kPi * 1.88f).moveTo(-0.44f + 0.08f * std::cos(kPi * 1.12f), 0.0f)
        .arc(-0.44f, 0.0f + 0.0f, 0.08f, kPi * 1.12f, kPi * 1.88f);
    auto& oo = potez(r, oci, kObris, 0.04f);
    oo.cap = engine::LineCap::Round;
    ispuna(r, elipsa(-0.86f, -0.1f, 0.07f, 0.045f), kRumenilo);
    ispuna(r, elipsa(-0.32f, -0.12f, 0.07f, 0.045f), kRumenilo);
    oblik(r, poligon({{-0.64f, -0.06f}, {-0.54f, -0.06f}, {-0.59f, -0.12f}}), kNos, kObris, 0.02f);
    Path usta;
    usta.moveTo(-0.59f, -0.12f).quadTo(-0.62f, -0.18f, -0.66f, -0.16f).moveTo(-0.59f, -0.12f).quadTo(-0.56f, -0.18f, -0.52f, -0.16f);
    potez(r, usta, kObris, 0.022f);
    Path brkovi;
    brkovi.moveTo(-0.78f, -0.12f).lineTo(-1.02f, -0.06f).moveTo(-0.78f, -0.16f).lineTo(-1.0f, -0.2f);
    brkovi.moveTo(-0.4f, -0.13f).lineTo(-0.16f, -0.07f).moveTo(-0.4f, -0.17f).lineTo(-0.17f, -0.21f);
    potez(r, brkovi, kObris.withAlpha(0.55f), 0.018f);
    // Layers added after the outfit go behind it in the list, so the index taken earlier still
    // points at it.
    return slojOdela;
}

}  // namespace

// Every measure is multiplied by size, so the badge keeps its place at the button's upper right at
// any scale. The button, badge and number use rising sorting orders, with the badge at kRedDugme +
// 2 and its text at + 3.
DugmeSaBrojem dugmePotion(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent, float size) {
    DugmeSaBrojem d;
    d.dugme = &dugme(e, "DugmePotion", Ikona::Napitak, at, parent, size);
    auto& bedz = noviCrtez(e, "Broj", d.dugme, {0.34f * size, 0.32f * size, -0.02f}, 0, kRedDugme + 2);
    const float r = 0.17f * size;
    oblik(bedz, krug(0, 0, r), sjaj(-0.3f * r, 0.4f * r, 1.6f * r, boja(0xff9a9a), boja(0xf04a5a)), kKremKuce, 0.04f * size);
    potez(bedz, krug(0, 0, r + 0.02f * size), kObrub, 0.015f * size);
    // The text starts empty. The caller gets the pointer in d.broj, and BezNule below is handed
    // the same one, so both work on a single text object.
    d.broj = &natpis(e, "BrojTekst", &bedz.gameObject(), {0, -0.005f * size, -0.01f}, "", 0.22f * size, boja(0xffffff), "bold", 0,
                     kRedDugme + 3);
    bedz.gameObject().addComponent<BezNule>().broj = d.broj;
    return d;
}

PrekidacSvetla prekidacSvetla(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent, float size) {
    PrekidacSvetla p;
    // The button is created with the lit bulb, and dugme must give it a child called "Ikona",
    // because that child is looked up by name and used at once.
    p.dugme = &dugme(e, "DugmeSpavanje", Ikona::SvetloUpaljeno, at, parent, size);
    // The button's own icon becomes picture 0; picture 1 sits beside it, switched by the game.
    engine::GameObject* upaljeno = p.dugme->findChild("Ikona");
    upaljeno->setName("SijalicaUpaljena");
    // The unlit bulb copies the lit one's position and scale, so swapping the two pictures causes
    // no jump.
    auto& ugaseno = noviCrtez(e, "SijalicaUgasena", p.dugme, upaljeno->localPosition(), 0, kRedDugme + 1);
    ugaseno.gameObject().setLocalScale(upaljeno->localScale());
    nacrtajIkonu(ugaseno, Ikona::SvetloUgaseno);
    // The order matters to callers: 0 is lit and 1 is unlit. Neither is hidden here; the bedroom
    // scene turns off number 1 itself.
    p.ikone = {{upaljeno, &ugaseno.gameObject()}};
    return p;
}

engine::GameObject& tamnaSoba(engine::Engine& e, engine::GameObject* parent) {
    // The gradient is centred at (0, 2.4) with radius 7.5. Its opacity is 0.3 in the centre, 0.5
    // at 30 percent of the radius (2.25 units out) and 0.66 at the full radius.
    auto& s = noviCrtez(e, "TamnaSoba", parent, {0, 0, -3}, kSlojTama, 0);
    // Darkest at the edges, a little moonlight left around the window.
    ispuna(s, kutija(-7, -7, 7, 7),
           Paint::radial({0, 2.4f}, 7.5f, {{0, boja(0x16204f, 0.3f)}, {0.3f, boja(0x141c48, 0.5f)}, {1, boja(0x0e1438, 0.66f)}}));
    return s.gameObject();
}

engine::GameObject& slovaZ(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent, const std::string& name) {
    engine::GameObject& o = object(e, name, at, parent);
    if (parent) o.setLayer(parent->layer());
    for (int i = 0; i < 3; ++i) {
        // The letters go on the layer above the darkness so the overlay does not dim them. They
        // all start at the same spot, and the steps in depth and order (0, 1, 2) fix which one is
        // in front.
        auto& z = noviCrtez(e, imeSaBrojem("Z", i + 1), &o, {0, 0, -0.01f * float(i)}, kSlojIznadTame, i);
        oblik(z, slovoZ(0, 0, 0.36f), uspravno(-0.18f, boja(0xcfd8ff), 0.18f, boja(0xffffff)), boja(0x4a55a0), 0.03f);
    }
    o.addComponent<LebdeciZ>();
    return o;
}

engine::GameObject& zvezdicePotion(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent, const std::string& name) {
    engine::GameObject& o = object(e, name, at, parent);
    if (parent) o.setLayer(parent->layer());
    for (int i = 0; i < 10; ++i) {
        // Orders 10 to 19 keep the stars above the Z letters, which use 0 to 2 on the same layer.
        auto& z = noviCrtez(e, imeSaBrojem("Zvezdica", i + 1), &o, {}, kSlojIznadTame, 10 + i);
        Color c = i % 2 ? boja(0xd8b8ff) : boja(0xffe36a);
        // Colour alternates by twos and size goes by threes, so the two patterns do not line up:
        // star 3 is lilac and large, star 4 yellow and small.
        float r = i % 3 == 0 ? 0.2f : 0.15f;
        oblik(z, zvezda(0, 0, r, 0.48f), c, tamnije(c, 0.55f), 0.025f);
        ispuna(z, zvezda(-0.02f, 0.02f, r * 0.45f, 0.5f), boja(0xffffff, 0.8f));
    }
    o.addComponent<ZvezdicePraska>();
    return o;
}

engine::GameObject& macaSpava(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent, const std::string& name,
                              std::shared_ptr<engine::Material> odelo) {
    auto& s = noviCrtez(e, name, parent, at, kSlojSoba, 500);
    s.gameObject().setLocalScale({1.0f, 1.0f, 1});
    const size_t sloj = nacrtajMacuKojaSpava(s);
    // With no outfit material the component is not added and the outfit layer stays hidden.
    // Otherwise NosiOdelo gets the drawing together with the index of the layer to dress.
    if (odelo) {
        auto& n = s.gameObject().addComponent<NosiOdelo>();
        n.odelo = std::move(odelo);
        n.slika = &s;
        n.sloj = sloj;
    }
    return s.gameObject();
}
}  // namespace scenes

// The kitchen's foods: bold shapes in their own colours (red apple, blue fish, pink cake,
// white milk, yellow cheese...), a warm dark outline and a small shine, so each reads at once
// at finger size.
#include "scenes/rooms/kitchen/Jela.h"

#include <cmath>

#include "scenes/draw/Crtez.h"

namespace scenes {

using namespace crtez;
using engine::ShapeRenderer;

namespace {

constexpr float W = 0.07f;  // outline width in food units

// The stroke is centred on the edge and goes down first at twice the width. The fill then hides
// its inner half, leaving W of outline outside the shape. The fill has to be opaque, or the hidden
// half would show through.
void obris(ShapeRenderer& r, const Path& p, Paint fill) {
    potez(r, p, kObrubIkone, 2 * W);
    ispuna(r, p, std::move(fill));
}
// The ellipse is made round the origin, so deg turns it about its own centre before it is moved to
// (x, y). Call this last, since later shapes would cover the shine.
void sjajak(ShapeRenderer& r, float x, float y, float rx, float ry, float deg = -30, float a = 0.7f) {
    ispuna(r, premesti(elipsa(0, 0, rx, ry), mesto(x, y) * okret(deg)), boja(0xffffff, a));
}
// The foods stand on this shadow near y = -0.66, and w is fitted to how wide each one is. It has
// to be the first call so the food paints over it.
void senka(ShapeRenderer& r, float w = 0.7f) { ispuna(r, elipsa(0, -0.66f, w, 0.1f), boja(0x5a3a2e, 0.18f)); }

void jabuka(ShapeRenderer& r) {
    senka(r);
    Path p;
    // The outline starts in the dip at the top, goes down the right side and comes back up the
    // left with mirrored numbers. Change both sides together to keep the apple even.
    p.moveTo(0, 0.42f).cubicTo(0.3f, 0.62f, 0.78f, 0.5f, 0.74f, -0.02f);
    p.cubicTo(0.7f, -0.45f, 0.4f, -0.7f, 0.18f, -0.66f).cubicTo(0.08f, -0.64f, -0.08f, -0.64f, -0.18f, -0.66f);
    p.cubicTo(-0.4f, -0.7f, -0.7f, -0.45f, -0.74f, -0.02f).cubicTo(-0.78f, 0.5f, -0.3f, 0.62f, 0, 0.42f).close();
    obris(r, p, sjaj(-0.25f, 0.15f, 1.0f, boja(0xff7a6b), boja(0xd62f2f)));
    // The stem starts at 0.4, just inside the dip at 0.42, and is drawn after the body so that its
    // root shows.
    potez(r, linija({{0, 0.4f}, {0.04f, 0.62f}, {0.1f, 0.78f}}), boja(0x6b4226), 0.09f);
    Path list;
    list.moveTo(0.08f, 0.62f).quadTo(0.3f, 0.9f, 0.55f, 0.78f).quadTo(0.36f, 0.52f, 0.08f, 0.62f).close();
    oblik(r, list, uspravno(0.55f, boja(0x4caf50), 0.85f, boja(0x8bd66a)), kObrubIkone, W);
    sjajak(r, -0.38f, 0.12f, 0.12f, 0.22f, -20);
}

void riba(ShapeRenderer& r) {
    senka(r, 0.8f);
    Path telo;
    // The fish faces right, with its nose at 0.82. The three lineTo points on the left make the
    // tail, and the one at -0.7 is the notch between its tips.
    telo.moveTo(0.82f, -0.05f).cubicTo(0.62f, 0.42f, 0.0f, 0.48f, -0.42f, 0.1f);
    telo.lineTo(-0.82f, 0.4f).lineTo(-0.7f, -0.1f).lineTo(-0.82f, -0.55f).lineTo(-0.42f, -0.25f);
    telo.cubicTo(0.0f, -0.6f, 0.62f, -0.5f, 0.82f, -0.05f).close();
    obris(r, telo, uspravno(-0.5f, boja(0x2f86d6), 0.45f, boja(0x8fd6ff)));
    Path trbuh;
    trbuh.moveTo(-0.3f, -0.24f).cubicTo(0.05f, -0.48f, 0.55f, -0.4f, 0.74f, -0.16f).cubicTo(0.4f, -0.3f, 0, -0.3f, -0.3f, -0.24f).close();
    ispuna(r, trbuh, boja(0xe6f6ff, 0.9f));
    Path sare;
    sare.moveTo(0.22f, 0.3f).quadTo(0.12f, -0.05f, 0.22f, -0.38f);
    sare.moveTo(0.02f, 0.3f).quadTo(-0.08f, -0.05f, 0.02f, -0.38f);
    potez(r, sare, boja(0x1f5f9e), 0.06f);
    Path peraja;
    // The fin is drawn over the finished body, so its base line stays visible along the back.
    peraja.moveTo(0.05f, 0.38f).quadTo(0.2f, 0.62f, 0.42f, 0.36f).close();
    oblik(r, peraja, boja(0x5fb4f0), kObrubIkone, W * 0.8f);
    ispuna(r, krug(0.52f, 0.08f, 0.11f), boja(0xffffff));
    ispuna(r, krug(0.55f, 0.08f, 0.06f), kObrubIkone);
    sjajak(r, 0.2f, 0.2f, 0.08f, 0.2f, -70);
}

void torta(ShapeRenderer& r) {
    senka(r, 0.75f);
    // A wedge seen from the front: sponge layers, cream between, pink frosting and a cherry.
    Path klin = poligon({{-0.72f, -0.6f}, {0.72f, -0.6f}, {0.72f, 0.18f}, {-0.72f, 0.42f}});
    obris(r, klin, uspravno(-0.6f, boja(0xf2c27a), 0.4f, boja(0xffe0a8)));
    ispuna(r, poligon({{-0.72f, -0.22f}, {0.72f, -0.22f}, {0.72f, -0.1f}, {-0.72f, -0.1f}}), boja(0xfff8f0));
    Path glazura;
    glazura.moveTo(-0.78f, 0.44f).lineTo(0.78f, 0.2f).lineTo(0.78f, 0.02f);
    // Four drips, each 0.39 wide, run from right to left: 0.78 - 4 * 0.39 = -0.78, exactly the
    // other side. Their ends rise by 0.06 a step, from 0.06 to 0.24, to follow the slanted top.
    // Another drip count needs another width.
    for (int k = 0; k < 4; ++k) {
        float x = 0.78f - 0.39f * float(k);
        glazura.quadTo(x - 0.2f, -0.16f, x - 0.39f, 0.06f + 0.06f * float(k));
    }
    glazura.close();
    obris(r, glazura, uspravno(0, boja(0xff7fae), 0.45f, boja(0xffb3d1)));
    // The gradient's centre is 0.05 up and to the left of the cherry's own, which gives it a lit
    // side without a separate shine.
    oblik(r, krug(-0.32f, 0.58f, 0.16f), sjaj(-0.37f, 0.63f, 0.2f, boja(0xff6b6b), boja(0xc4162a)), kObrubIkone, W);
    potez(r, linija({{-0.32f, 0.72f}, {-0.22f, 0.9f}}), boja(0x4caf50), 0.06f);
    Path mrvice;
    // The height depends on x so the crumbs follow the slope: about 0.21 at x = -0.4 and 0.11 at x
    // = 0.45.
    for (float x : {-0.4f, 0.05f, 0.45f}) mrvice.addCircle(x, 0.16f - 0.12f * x, 0.035f);
    ispuna(r, mrvice, boja(0x7fd0ff));
}

void mleko(ShapeRenderer& r) {
    senka(r, 0.55f);
    // A milk carton: white and blue, a gabled top and a drop on the front.
    Path telo = kutija(-0.46f, -0.64f, 0.46f, 0.34f, 0.05f);
    obris(r, telo, uspravno(-0.64f, boja(0xdfeaf5), 0.34f, boja(0xffffff)));
    // The blue band has no outline of its own. Its square top corners make a straight colour edge,
    // while the 0.05 bottom corners match the carton's, so it does not spill over the outline.
    ispuna(r, kutija(-0.46f, -0.64f, 0.46f, -0.26f, 0, 0, 0.05f, 0.05f), uspravno(-0.64f, boja(0x2f78d0), -0.26f, boja(0x5fa6ee)));
    Path krov = poligon({{-0.46f, 0.34f}, {0.46f, 0.34f}, {0.3f, 0.66f}, {-0.3f, 0.66f}});
    // The roof comes after the body, so the lower part of its outline falls across the body's top
    // and forms the fold.
    obris(r, krov, uspravno(0.34f, boja(0x5fa6ee), 0.66f, boja(0x9ccaff)));
    obris(r, kutija(-0.3f, 0.66f, 0.3f, 0.8f, 0.02f), boja(0xffffff));
    Path kap;
    kap.moveTo(0, 0.2f).cubicTo(0.08f, 0.06f, 0.2f, -0.04f, 0.2f, -0.14f);
    kap.cubicTo(0.2f, -0.28f, -0.2f, -0.28f, -0.2f, -0.14f).cubicTo(-0.2f, -0.04f, -0.08f, 0.06f, 0, 0.2f).close();
    oblik(r, kap, boja(0x5fa6ee), kObrubIkone, W * 0.7f);
    sjajak(r, -0.3f, 0.1f, 0.05f, 0.18f, 0, 0.8f);
}

void sir(ShapeRenderer& r) {
    senka(r, 0.8f);
    Path klin = poligon({{-0.8f, -0.58f}, {0.8f, -0.58f}, {0.8f, 0.0f}, {-0.8f, 0.32f}});
    obris(r, klin, uspravno(-0.58f, boja(0xf2b705), 0.3f, boja(0xffe066)));
    // The top face shares the wedge's slanted edge, from (-0.8, 0.32) to (0.8, 0). The line drawn
    // next on the same three points separates the two faces, so the points must stay equal in all
    // three places.
    ispuna(r, poligon({{-0.8f, 0.32f}, {0.8f, 0.0f}, {0.6f, 0.42f}}), boja(0xfff0a0));
    potez(r, poligon({{-0.8f, 0.32f}, {0.8f, 0.0f}, {0.6f, 0.42f}}), kObrubIkone, W);
    Path rupe;
    rupe.addCircle(-0.4f, -0.08f, 0.13f).addCircle(0.15f, -0.3f, 0.1f).addCircle(0.48f, -0.08f, 0.07f).addCircle(-0.1f, 0.12f, 0.06f);
    ispuna(r, rupe, boja(0xd69a00));
}

void banana(ShapeRenderer& r) {
    senka(r, 0.75f);
    Path p;
    // The path follows the outer curve from stem to tip, turns round the blunt tip, then returns
    // along the inner curve to (-0.6, 0.52).
    p.moveTo(-0.78f, 0.5f).cubicTo(-0.7f, -0.35f, 0.25f, -0.7f, 0.8f, -0.12f);
    p.cubicTo(0.72f, -0.02f, 0.65f, 0.0f, 0.58f, -0.02f);
    p.cubicTo(0.1f, -0.38f, -0.5f, -0.15f, -0.6f, 0.52f).close();
    obris(r, p, uspravno(-0.6f, boja(0xf2c21b), 0.5f, boja(0xffea70)));
    // The stem starts between the path's two upper corners, -0.78 and -0.6, and covers the short
    // edge that close() draws there.
    potez(r, linija({{-0.7f, 0.48f}, {-0.74f, 0.66f}}), boja(0x6b4a1e), 0.1f);
    ispuna(r, krug(0.78f, -0.1f, 0.05f), boja(0x6b4a1e));
    Path sjena;
    sjena.moveTo(-0.62f, 0.36f).cubicTo(-0.5f, -0.2f, 0.1f, -0.45f, 0.56f, -0.2f);
    potez(r, sjena, boja(0xd99b0a, 0.8f), 0.05f);
}

void lubenica(ShapeRenderer& r) {
    senka(r, 0.8f);
    Path kora;
    // Rind, white and flesh are three nested bowls with the same flat top at 0.2. At the middle
    // their bottoms lie near -0.33, -0.22 and -0.15, so the green band is thicker than the white.
    // Paint them from the outside in, or the larger one hides the rest.
    kora.moveTo(-0.85f, 0.2f).cubicTo(-0.8f, -0.5f, 0.8f, -0.5f, 0.85f, 0.2f).close();
    obris(r, kora, boja(0x3f9c3a));
    Path belo;
    belo.moveTo(-0.74f, 0.2f).cubicTo(-0.68f, -0.36f, 0.68f, -0.36f, 0.74f, 0.2f).close();
    ispuna(r, belo, boja(0xe8f7c8));
    Path meso;
    meso.moveTo(-0.66f, 0.2f).cubicTo(-0.6f, -0.26f, 0.6f, -0.26f, 0.66f, 0.2f).close();
    ispuna(r, meso, uspravno(-0.2f, boja(0xff4f5e), 0.2f, boja(0xff8a8a)));
    // The white and the flesh reach right up to the cut, so its dark edge is drawn after them.
    potez(r, linija({{-0.85f, 0.2f}, {0.85f, 0.2f}}), kObrubIkone, W);
    Path semenke;
    // Each seed is turned by x * 40 degrees, so the seeds fan out: 14 degrees at x = 0.35, none in
    // the middle and -14 at x = -0.35.
    for (auto [x, y] : {std::pair{-0.35f, 0.02f}, {0.0f, -0.1f}, {0.35f, 0.02f}, {-0.15f, 0.1f}, {0.18f, 0.1f}})
        semenke.addPath(premesti(elipsa(0, 0, 0.035f, 0.06f), mesto(x, y) * okret(x * 40)));
    ispuna(r, semenke, boja(0x2b1b14));
}

void batak(ShapeRenderer& r) {
    senka(r, 0.75f);
    Path kost;
    kost.addCircle(0.6f, 0.58f, 0.13f).addCircle(0.74f, 0.42f, 0.13f);
    obris(r, kost, boja(0xfff6e8));
    Path drska = linija({{0.2f, 0.12f}, {0.62f, 0.46f}});
    // The order of these steps joins knobs and shaft into one bone. The shaft's dark stroke is 0.2
    // + 2 * W = 0.34 wide and crosses the knobs, so they are filled a second time, and the light
    // 0.2 stroke then opens the way between them.
    potez(r, drska, kObrubIkone, 0.2f + 2 * W);
    ispuna(r, kost, boja(0xfff6e8));
    potez(r, drska, boja(0xfff6e8), 0.2f);
    Path meso;
    meso.moveTo(0.38f, 0.22f).cubicTo(0.2f, 0.58f, -0.5f, 0.5f, -0.72f, 0.0f);
    meso.cubicTo(-0.86f, -0.38f, -0.5f, -0.62f, -0.16f, -0.5f).cubicTo(0.1f, -0.4f, 0.2f, -0.1f, 0.38f, 0.22f).close();
    // The meat goes on last and hides the shaft's inner end at (0.2, 0.12).
    obris(r, meso, sjaj(-0.3f, 0.15f, 0.9f, boja(0xe8a05a), boja(0xb0602a)));
    Path korica;
    korica.addCircle(-0.4f, 0.05f, 0.04f).addCircle(-0.2f, -0.2f, 0.035f).addCircle(-0.5f, -0.25f, 0.03f).addCircle(0.0f, 0.12f, 0.03f);
    ispuna(r, korica, boja(0x8a4a1c, 0.7f));
    sjajak(r, -0.35f, 0.22f, 0.08f, 0.18f, 50, 0.55f);
}

void krofna(ShapeRenderer& r) {
    senka(r, 0.75f);
    Path testo;
    testo.addEllipse(0, -0.05f, 0.8f, 0.56f);
    obris(r, testo, uspravno(-0.6f, boja(0xc98a3f), 0.5f, boja(0xf0be74)));
    Path glazura;
    glazura.moveTo(-0.72f, 0.0f).cubicTo(-0.7f, 0.55f, 0.7f, 0.55f, 0.72f, 0.0f);
    // Five scallops of 0.288 cross the glaze from right to left: 0.72 - 5 * 0.288 = -0.72, where
    // the curve began. The control height alternates between -0.14 and -0.26, so short and long
    // drips take turns.
    for (int k = 0; k < 5; ++k) {
        float x0 = 0.72f - 0.288f * float(k);
        glazura.quadTo(x0 - 0.144f, k % 2 ? -0.26f : -0.14f, x0 - 0.288f, -0.04f);
    }
    glazura.close();
    ispuna(r, glazura, uspravno(-0.2f, boja(0xff6fa8), 0.45f, boja(0xffa6cc)));
    Path rupa;
    rupa.addEllipse(0, 0.02f, 0.22f, 0.12f);
    // The hole is painted over the glaze as a darker ellipse; it is not cut out, so what lies
    // behind the doughnut does not show through.
    oblik(r, rupa, boja(0x9a6a3a), kObrubIkone, W * 0.8f);
    const Color boje[] = {boja(0xffffff), boja(0x7fd0ff), boja(0xfff066), boja(0x8be07a)};
    int i = 0;
    for (auto [x, y, a] : {std::tuple{-0.45f, 0.15f, 30.f}, {-0.25f, 0.3f, -40.f}, {0.3f, 0.28f, 60.f}, {0.5f, 0.1f, -20.f},
                           {0.05f, -0.18f, 10.f}, {-0.42f, -0.1f, 80.f}, {0.38f, -0.12f, -60.f}, {0.08f, 0.34f, 20.f}}) {
        // Each sprinkle is a small bar turned about its own centre and then moved. The index wraps
        // at 4, so the eight sprinkles use each colour twice.
        ispuna(r, premesti(kutija(-0.06f, -0.02f, 0.06f, 0.02f, 0.02f), mesto(x, y) * okret(a)), boje[i++ % 4]);
    }
}

void jagoda(ShapeRenderer& r) {
    senka(r, 0.55f);
    Path p;
    p.moveTo(0, -0.68f).cubicTo(-0.35f, -0.55f, -0.72f, 0.0f, -0.6f, 0.3f);
    p.cubicTo(-0.5f, 0.55f, 0.5f, 0.55f, 0.6f, 0.3f).cubicTo(0.72f, 0.0f, 0.35f, -0.55f, 0, -0.68f).close();
    obris(r, p, sjaj(-0.2f, 0.2f, 0.9f, boja(0xff6b6b), boja(0xd41f3a)));
    Path semenke;
    for (auto [x, y] : {std::pair{-0.3f, 0.2f}, {0.0f, 0.25f}, {0.3f, 0.2f}, {-0.4f, -0.05f}, {-0.12f, -0.02f}, {0.15f, -0.02f},
                        {0.4f, -0.05f}, {-0.22f, -0.3f}, {0.05f, -0.3f}, {0.25f, -0.32f}, {0.0f, -0.52f}})
        semenke.addPath(premesti(elipsa(0, 0, 0.03f, 0.05f), mesto(x, y)));
    ispuna(r, semenke, boja(0xfff0a0));
    Path listovi;
    for (int k = 0; k < 5; ++k) {
        float a = -kPi / 2 + float(k) * kPi / 4 - kPi / 4 + kPi / 2;
        float x = std::cos(a) * 0.38f, y = 0.44f + std::sin(a) * 0.12f;
        listovi.addPath(poligon({{-0.1f + x * 0.3f, 0.42f}, {x, y + 0.02f}, {0.1f + x * 0.3f, 0.42f}}));
    }
    listovi.addEllipse(0, 0.44f, 0.28f, 0.08f);
    oblik(r, listovi, boja(0x4caf50), kObrubIkone, W * 0.8f);
    potez(r, linija({{0, 0.48f}, {0.05f, 0.7f}}), boja(0x3f8f3a), 0.08f);
    sjajak(r, -0.3f, 0.12f, 0.06f, 0.14f, -20, 0.6f);
}

void jaje(ShapeRenderer& r) {
    senka(r, 0.8f);
    Path belance;
    belance.moveTo(-0.78f, 0.0f).cubicTo(-0.86f, 0.45f, -0.3f, 0.55f, -0.05f, 0.42f);
    belance.cubicTo(0.3f, 0.6f, 0.86f, 0.4f, 0.8f, -0.05f).cubicTo(0.76f, -0.42f, 0.3f, -0.62f, 0.0f, -0.48f);
    belance.cubicTo(-0.35f, -0.62f, -0.72f, -0.42f, -0.78f, 0.0f).close();
    obris(r, belance, uspravno(-0.5f, boja(0xf2ece2), 0.5f, boja(0xffffff)));
    // The yolk goes on top of the finished white, with its gradient centred up and to the left, on
    // the side where the shine is added.
    oblik(r, krug(0.05f, 0.0f, 0.28f), sjaj(-0.02f, 0.08f, 0.32f, boja(0xffd966), boja(0xf59b0a)), kObrubIkone, W);
    sjajak(r, -0.05f, 0.1f, 0.06f, 0.1f, -30, 0.85f);
}

void sargarepa(ShapeRenderer& r) {
    senka(r, 0.6f);
    Path p;
    p.moveTo(-0.3f, 0.42f).cubicTo(-0.28f, 0.0f, -0.1f, -0.45f, 0.05f, -0.7f);
    p.cubicTo(0.2f, -0.45f, 0.36f, 0.0f, 0.34f, 0.42f).cubicTo(0.15f, 0.5f, -0.1f, 0.5f, -0.3f, 0.42f).close();
    // The gradient runs across the carrot, between its top corners at -0.3 and 0.34, so one side
    // is lit along the whole length.
    obris(r, p, vodoravno(-0.3f, boja(0xff9a3c), 0.34f, boja(0xf0701c)));
    Path crte;
    crte.moveTo(-0.18f, 0.15f).lineTo(0.02f, 0.12f).moveTo(0.1f, -0.12f).lineTo(0.24f, -0.15f).moveTo(-0.1f, -0.3f).lineTo(0.04f, -0.32f);
    potez(r, crte, boja(0xc85a12), 0.05f);
    Path lisce;
    for (float a : {-30.f, 0.f, 30.f}) {
        Path l;
        l.moveTo(0, 0).quadTo(-0.1f, 0.22f, 0, 0.42f).quadTo(0.1f, 0.22f, 0, 0).close();
        // Each leaf grows up from the origin, so the turn of -30, 0 or 30 degrees swings it about
        // its base. The move then puts all three bases at (0.02, 0.44), making a tuft.
        lisce.addPath(premesti(l, mesto(0.02f, 0.44f) * okret(a)));
    }
    oblik(r, lisce, uspravno(0.4f, boja(0x3f9c3a), 0.9f, boja(0x8bd66a)), kObrubIkone, W * 0.8f);
}

void keks(ShapeRenderer& r) {
    senka(r, 0.72f);
    Path p;
    // Keep n even. The radius alternates between 0.7 and 0.66, and with 14 points the last one, k
    // = 13, is a short one beside the long first point, so the crinkled edge closes evenly.
    const int n = 14;
    for (int k = 0; k < n; ++k) {
        float a = 2 * kPi * float(k) / float(n);
        float rr = k % 2 ? 0.66f : 0.7f;
        // The 0.86 flattens the circle a little, and -0.02 lowers it. The first point comes out at
        // (0.7, -0.02).
        float x = std::cos(a) * rr, y = std::sin(a) * rr * 0.86f - 0.02f;
        if (k == 0) p.moveTo(x, y);
        else p.lineTo(x, y);
    }
    p.close();
    obris(r, p, sjaj(-0.2f, 0.2f, 0.9f, boja(0xf5c77e), boja(0xd08c3c)));
    Path cokolada;
    for (auto [x, y] : {std::pair{-0.3f, 0.2f}, {0.2f, 0.3f}, {0.35f, -0.1f}, {-0.1f, -0.25f}, {-0.4f, -0.15f}, {0.05f, 0.02f}})
        cokolada.addPath(premesti(poligon({{-0.08f, -0.06f}, {0.08f, -0.05f}, {0.02f, 0.08f}}), mesto(x, y)));
    ispuna(r, cokolada, boja(0x5a3018));
}

void susi(ShapeRenderer& r) {
    senka(r, 0.75f);
    // Two pieces side by side: salmon on rice, and a seaweed roll.
    Path pirinac = kutija(-0.8f, -0.5f, 0.05f, -0.05f, 0.2f);
    obris(r, pirinac, boja(0xfffaf0));
    Path losos;
    losos.moveTo(-0.86f, -0.08f).cubicTo(-0.8f, 0.22f, 0.05f, 0.25f, 0.1f, -0.02f).cubicTo(-0.3f, -0.12f, -0.6f, -0.14f, -0.86f, -0.08f).close();
    // The salmon follows the rice, so its drooping lower edge and outline overlap the top of the
    // block.
    obris(r, losos, uspravno(-0.1f, boja(0xff7e4f), 0.22f, boja(0xffa878)));
    Path crte;
    crte.moveTo(-0.6f, -0.04f).lineTo(-0.52f, 0.16f).moveTo(-0.35f, -0.05f).lineTo(-0.27f, 0.17f).moveTo(-0.1f, -0.05f).lineTo(-0.04f, 0.14f);
    potez(r, crte, boja(0xffe0cc), 0.04f);
    obris(r, kutija(0.18f, -0.58f, 0.82f, 0.1f, 0.08f), boja(0x23452e));
    // The open end of the roll has the same centre line and half width as the box, 0.5 and 0.32,
    // so its sides meet the box's edges. Its outline is drawn after the fill and so stays whole.
    ispuna(r, elipsa(0.5f, 0.12f, 0.32f, 0.1f), boja(0xfffaf0));
    potez(r, elipsa(0.5f, 0.12f, 0.32f, 0.1f), kObrubIkone, W * 0.8f);
    ispuna(r, elipsa(0.5f, 0.13f, 0.12f, 0.05f), boja(0xff7e4f));
}

void kolacic(ShapeRenderer& r) {
    senka(r, 0.6f);
    Path korpica = poligon({{-0.5f, -0.02f}, {0.5f, -0.02f}, {0.36f, -0.66f}, {-0.36f, -0.66f}});
    obris(r, korpica, uspravno(-0.66f, boja(0x4fb3e8), 0, boja(0x8fd6ff)));
    Path rebra;
    // The upper ends are spread by 1.25, so a rib at -0.24 below reaches -0.3 above and leans
    // outward with the sides of the cup.
    for (float x : {-0.24f, -0.08f, 0.08f, 0.24f}) rebra.moveTo(x * 1.25f, -0.04f).lineTo(x, -0.62f);
    potez(r, rebra, boja(0x2f86c0), 0.04f);
    Path krem;
    krem.moveTo(-0.58f, 0.0f).cubicTo(-0.7f, 0.3f, -0.4f, 0.42f, -0.3f, 0.36f);
    krem.cubicTo(-0.3f, 0.6f, 0.0f, 0.72f, 0.12f, 0.62f).cubicTo(0.3f, 0.7f, 0.42f, 0.5f, 0.34f, 0.38f);
    krem.cubicTo(0.5f, 0.4f, 0.72f, 0.25f, 0.58f, 0.0f).close();
    // The cream is wider than the cup, 0.58 against 0.5, and comes after it, so it hangs over the
    // rim and hides the tops of the ribs.
    obris(r, krem, uspravno(0, boja(0xf2e2ff), 0.7f, boja(0xffffff)));
    oblik(r, krug(0.06f, 0.78f, 0.12f), sjaj(0.02f, 0.82f, 0.16f, boja(0xff6b6b), boja(0xc4162a)), kObrubIkone, W);
    Path mrvice;
    for (auto [x, y] : {std::pair{-0.3f, 0.22f}, {0.2f, 0.3f}, {-0.05f, 0.42f}, {0.38f, 0.14f}}) mrvice.addCircle(x, y, 0.035f);
    ispuna(r, mrvice, boja(0xff6fa8));
}

void papricica(ShapeRenderer& r) {
    senka(r, 0.7f);
    // A fiery red chili with a curled tip and a green cap.
    Path p;
    p.moveTo(-0.55f, 0.45f).cubicTo(-0.2f, 0.62f, 0.25f, 0.5f, 0.5f, 0.1f);
    p.cubicTo(0.7f, -0.25f, 0.72f, -0.55f, 0.52f, -0.7f).cubicTo(0.5f, -0.5f, 0.4f, -0.35f, 0.28f, -0.2f);
    p.cubicTo(0.05f, 0.1f, -0.25f, 0.2f, -0.5f, 0.16f).close();
    obris(r, p, sjaj(-0.1f, 0.35f, 1.0f, boja(0xff5a3c), boja(0xc8102e)));
    Path kapa;
    // The cap is drawn over the pepper's blunt left end, so the join lies under it.
    kapa.moveTo(-0.48f, 0.48f).cubicTo(-0.62f, 0.5f, -0.7f, 0.3f, -0.55f, 0.14f).cubicTo(-0.45f, 0.22f, -0.42f, 0.38f, -0.48f, 0.48f).close();
    oblik(r, kapa, boja(0x4caf50), kObrubIkone, W);
    potez(r, linija({{-0.6f, 0.36f}, {-0.78f, 0.52f}, {-0.76f, 0.7f}}), boja(0x3f8f3a), 0.08f);
    sjajak(r, -0.05f, 0.36f, 0.06f, 0.2f, -70, 0.75f);
    // Little flames: it is hot.
    Path plamen;
    plamen.moveTo(0.7f, 0.45f).quadTo(0.62f, 0.62f, 0.74f, 0.8f).quadTo(0.84f, 0.62f, 0.7f, 0.45f).close();
    // The argument is worked out before addPath runs, so the moved copy is made from the single
    // first flame and the path ends up with two.
    plamen.addPath(premesti(plamen, mesto(0.18f, -0.16f, 0.7f)));
    oblik(r, plamen, uspravno(0.4f, boja(0xff8a1c), 0.8f, boja(0xffd84a)), kObrubIkone, W * 0.6f);
}

}  // namespace

// The result points to a string literal, so callers must not free it. A new Jelo value needs a
// case both here and in nacrtajJelo.
const char* imeJela(Jelo j) {
    switch (j) {
    case Jelo::Jabuka: return "Jabuka";
    case Jelo::Riba: return "Riba";
    case Jelo::Torta: return "Torta";
    case Jelo::Mleko: return "Mleko";
    case Jelo::Sir: return "Sir";
    case Jelo::Banana: return "Banana";
    case Jelo::Lubenica: return "Lubenica";
    case Jelo::Batak: return "Batak";
    case Jelo::Krofna: return "Krofna";
    case Jelo::Jagoda: return "Jagoda";
    case Jelo::Jaje: return "Jaje";
    case Jelo::Sargarepa: return "Sargarepa";
    case Jelo::Keks: return "Keks";
    case Jelo::Susi: return "Susi";
    case Jelo::Kolacic: return "Kolacic";
    case Jelo::Papricica: return "Papricica";
    }
    // Reached when j holds a number outside the listed values; the caller then gets an empty name,
    // not a null pointer.
    return "";
}

// Adds the chosen food's shapes to r without clearing what is already there. The food is drawn
// round the origin, within about one unit each way, so position and size are up to the caller. A
// value outside the list draws nothing.
void nacrtajJelo(ShapeRenderer& r, Jelo j) {
    switch (j) {
    case Jelo::Jabuka: jabuka(r); break;
    case Jelo::Riba: riba(r); break;
    case Jelo::Torta: torta(r); break;
    case Jelo::Mleko: mleko(r); break;
    case Jelo::Sir: sir(r); break;
    case Jelo::Banana: banana(r); break;
    case Jelo::Lubenica: lubenica(r); break;
    case Jelo::Batak: batak(r); break;
    case Jelo::Krofna: krofna(r); break;
    case Jelo::Jagoda: jagoda(r); break;
    case Jelo::Jaje: jaje(r); break;
    case Jelo::Sargarepa: sargarepa(r); break;
    case Jelo::Keks: keks(r); break;
    case Jelo::Susi: susi(r); break;
    case Jelo::Kolacic: kolacic(r); break;
    case Jelo::Papricica: papricica(r); break;
    }
}

void nacrtajTanjir(ShapeRenderer& r) {
    ispuna(r, elipsa(0, -0.12f, 1.02f, 0.3f), boja(0x5a3a2e, 0.2f));
    oblik(r, elipsa(0, 0, 1.0f, 0.32f), uspravno(-0.32f, boja(0xd8e4ee), 0.32f, boja(0xffffff)), kObrubIkone, W);
    // The shading is reversed here: the rim is lighter at the top, while this inner ellipse is
    // lighter at the bottom, which makes the middle look sunken.
    oblik(r, elipsa(0, 0.02f, 0.66f, 0.2f), uspravno(-0.2f, boja(0xffffff), 0.2f, boja(0xe4edf4)), boja(0xb9cbd9), 0.04f);
    // The blue ring lies on the rim, between the well's half width of 0.66 and the plate's 1.0.
    potez(r, elipsa(0, 0, 0.86f, 0.26f), boja(0x7fc4ee), 0.035f);
}

void nacrtajZakljucanTanjir(ShapeRenderer& r) {
    // The plate goes first so that the dome, whose flat base is at 0.04, stands on it and covers
    // its middle.
    nacrtajTanjir(r);
    Path zvono;
    zvono.moveTo(-0.82f, 0.04f).cubicTo(-0.82f, 0.95f, 0.82f, 0.95f, 0.82f, 0.04f).close();
    obris(r, zvono, sjaj(-0.3f, 0.55f, 1.1f, boja(0xf4f7fb), boja(0xa9b6c4)));
    // The dome's curve peaks near 0.72, well below its control points at 0.95. The knob reaches
    // down to 0.68, so it sits on the dome with no gap.
    oblik(r, krug(0, 0.78f, 0.1f), boja(0xc9d3de), kObrubIkone, W);
    sjajak(r, -0.45f, 0.42f, 0.08f, 0.22f, -35, 0.8f);
    // The padlock.
    Path luk;
    luk.moveTo(-0.14f, 0.36f).lineTo(-0.14f, 0.48f).cubicTo(-0.14f, 0.66f, 0.14f, 0.66f, 0.14f, 0.48f).lineTo(0.14f, 0.36f);
    // Two strokes give the shackle its outline: 0.12 dark under 0.06 light leaves 0.03 on each
    // side. Its ends at 0.36 lie below the lock's top edge at 0.4, so the lock body, drawn next,
    // covers them.
    potez(r, luk, kObrubIkone, 0.12f);
    potez(r, luk, boja(0xb0b8c4), 0.06f);
    obris(r, kutija(-0.22f, 0.12f, 0.22f, 0.4f, 0.05f), uspravno(0.12f, boja(0xf0a020), 0.4f, boja(0xffd84a)));
    ispuna(r, krug(0, 0.28f, 0.04f), kObrubIkone);
    // The slot's top at 0.27 is above the bottom of the round hole at 0.24, so the two merge into
    // one keyhole.
    ispuna(r, kutija(-0.015f, 0.17f, 0.015f, 0.27f), kObrubIkone);
}

}  // namespace scenes

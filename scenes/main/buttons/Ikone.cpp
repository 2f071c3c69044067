// Button and need icons, drawn in unit space (about radius 1, y up) with bold shapes and a
// warm dark outline so they read at phone size on any button colour.
#include <algorithm>
#include <cmath>

#include "scenes/draw/Crtez.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/main/needs/Potrebe.h"

namespace scenes {

using namespace crtez;

using engine::ShapeRenderer;

namespace {

// Shared by the helpers below. In a stroke centred on a path only the outer half reaches beyond
// the shape, which is why obris doubles this value while debelaLinija adds it once for each side.
constexpr float W = 0.09f;  // outline width in icon units

// Union shapes: the outline goes underneath at twice the width, so inner seams vanish.
void obris(ShapeRenderer& r, const Path& p, Paint fill, float w = W) {
    // The stroke has to come before the fill. At the default w it is 0.18 wide and centred on the
    // edge: 0.09 stays visible outside, while the inner half and the edges where sub-shapes
    // overlap are painted over. That only works with an opaque fill; a translucent one would let
    // the dark seams show through.
    potez(r, p, kObrubIkone, 2 * w);
    ispuna(r, p, std::move(fill));
}
// For a single closed contour, filled and outlined in one call. A path built from overlapping
// pieces goes to obris instead, because here the edge of each piece would be drawn across its
// neighbours.
void obrisan(ShapeRenderer& r, Path p, Paint fill) { oblik(r, std::move(p), std::move(fill), kObrubIkone, W); }
// A thick coloured line with the outline around it.
void debelaLinija(ShapeRenderer& r, const Path& p, Color c, float w) {
    // The dark pass is wider by W on each side: a 0.1 line lies on a 0.28 one. Each pass covers
    // the whole path, so where parts of it meet or cross, the colour runs through without a dark
    // line between them.
    potez(r, p, kObrubIkone, w + 2 * W);
    potez(r, p, c, w);
}
void odsjaj(ShapeRenderer& r, float x, float y, float rx, float ry, float deg = -30, float a = 0.65f) {
    // The ellipse is built around the origin so that okret turns it about its own centre before
    // mesto moves it. Built at (x, y) it would swing around the icon's centre instead.
    ispuna(r, premesti(elipsa(0, 0, rx, ry), mesto(x, y) * okret(deg)), boja(0xffffff, a));
}

Paint kugla(Color c, float cx = 0, float cy = 0, float r = 1) {
    // The highlight sits up and to the left of the ball's centre and scales with r. For the yarn
    // ball (0, 0.06, 0.72) it lands at about (-0.25, 0.35) with a radius of 0.94.
    return sjaj(cx - 0.35f * r, cy + 0.4f * r, 1.3f * r, svetlije(c, 0.45f), c);
}

// The region between two half-ellipse meridians of a ball (0 <= unutra < spolja <= r), on the
// left (strana -1) or right (+1) side.
Path meridijani(float r, float spolja, float unutra, int strana) {
    // The outline starts at the bottom pole, climbs the outer meridian to the top pole and comes
    // back down the inner one, so both arcs must bulge to the same side. The last argument of
    // ellipseArc reverses the direction of travel.
    Path p;
    p.moveTo(0, -r);
    if (strana < 0) {
        // From 1.5 pi down to 0.5 pi the arc passes through pi, the left side; the right-hand
        // branch goes through 0 instead.
        p.ellipseArc(0, 0, spolja, r, 1.5f * kPi, 0.5f * kPi, true);
        // The lower bound keeps the inner arc from having a zero x radius when unutra is 0; the
        // region is then practically half the ball.
        p.ellipseArc(0, 0, std::max(unutra, 1e-3f), r, 0.5f * kPi, 1.5f * kPi);
    } else {
        p.ellipseArc(0, 0, spolja, r, -0.5f * kPi, 0.5f * kPi);
        p.ellipseArc(0, 0, std::max(unutra, 1e-3f), r, 0.5f * kPi, -0.5f * kPi, true);
    }
    return p.close();
}

// A beach ball: coloured panels between curved seams, a white cap on top.
void lopta(ShapeRenderer& r, float cx, float cy, float rx, float ry, bool tuzna) {
    // The ball is designed at radius R, and m stretches it to rx by ry before moving it to (cx,
    // cy). With 0.82 for both radii the scale is 1; the sad ball's 0.86 by 0.62 gives about 1.05
    // across and 0.76 up, a sagging ball.
    const float R = 0.82f;
    auto m = engine::Affine::translation(cx, cy) * engine::Affine::scaling(rx / R, ry / R);
    Color plava = tuzna ? boja(0x9ab0c8) : boja(0x4f9be8);
    Color crvena = tuzna ? boja(0xd9a0a0) : boja(0xf25c5c);
    Color zuta = tuzna ? boja(0xe8dca8) : boja(0xffd23c);
    Color bela = kKremKuce;
    // This disc supplies the pale panels, since nothing else is painted between the coloured ones.
    // Across the middle from left to right: red from -0.82 to -0.5, pale to -0.2, yellow to 0.2,
    // pale to 0.5, then blue to 0.82.
    ispuna(r, premesti(krug(0, 0, R), m), bela);
    ispuna(r, premesti(meridijani(R, R, 0.5f, -1), m), crvena);
    ispuna(r, premesti(meridijani(R, R, 0.5f, 1), m), plava);
    ispuna(r, premesti(elipsa(0, 0, 0.2f, R), m), zuta);
    Path savovi;
    // Every seam runs from the top pole to the bottom one. The moveTo back to (0, R) lifts the
    // pen; without it a straight line would join the end of one seam to the start of the next.
    savovi.ellipseArc(0, 0, 0.5f, R, 0.5f * kPi, 1.5f * kPi).moveTo(0, R).ellipseArc(0, 0, 0.5f, R, 0.5f * kPi, -0.5f * kPi, true);
    savovi.moveTo(0, R).ellipseArc(0, 0, 0.2f, R, 0.5f * kPi, 1.5f * kPi).moveTo(0, R).ellipseArc(0, 0, 0.2f, R, 0.5f * kPi, -0.5f * kPi, true);
    // The path is transformed before it is stroked, so the line keeps an even width of about 0.05
    // even when the ball is squashed. Stretching a finished stroke would make it thicker one way
    // than the other.
    potez(r, premesti(savovi, m), kObrubIkone, W * 0.55f);
    // The cap follows the seams because it covers the point where they all converge.
    ispuna(r, premesti(elipsa(0, R - 0.1f, 0.16f, 0.09f), m), bela);
    potez(r, premesti(elipsa(0, R - 0.1f, 0.16f, 0.09f), m), kObrubIkone, W * 0.5f);
    // Soft shading on the lower right makes it round.
    ispuna(r, premesti(krug(0, 0, R), m), sjaj(cx - 0.3f * rx, cy + 0.35f * ry, 1.25f * rx, boja(0xffffff, 0), boja(0x3a1a40, 0.28f)));
    // The rim comes after the shading so that the shading doesn't tint it, and it hides the outer
    // edges of the panels.
    potez(r, premesti(krug(0, 0, R), m), kObrubIkone, W);
    if (tuzna) {
        Path lice;
        // The eyes reach 0.145 to either side, inside the yellow panel, which is almost 0.2 wide
        // on each side at this height.
        lice.addCircle(-0.09f, 0.08f, 0.055f).addCircle(0.09f, 0.08f, 0.055f);
        ispuna(r, premesti(lice, m), kObrubIkone);
        Path usta;
        // From 27 to 153 degrees the arc goes over the top of its circle, and with y up that makes
        // a mouth with its corners down.
        usta.arc(0, -0.22f, 0.1f, kPi * 0.15f, kPi * 0.85f);
        potez(r, premesti(usta, m), kObrubIkone, W * 0.55f);
        ispuna(r, premesti(elipsa(-0.3f, -0.05f, 0.05f, 0.08f), m), boja(0x8fd0f5));
    } else {
        ispuna(r, premesti(elipsa(0, 0, 0.2f, 0.09f), m * mesto(-0.4f, 0.42f) * okret(35)), boja(0xffffff, 0.7f));
    }
}

Path majica(float s = 1) {
    // One contour, mirrored about x = 0, so it can go through obrisan. Scaling is about the
    // origin: at 0.95 the sleeves reach 0.874 and the hem drops to -0.741, so details placed on
    // the shirt have to allow for s.
    Path p = poligon({{-0.22f, 0.52f}, {-0.52f, 0.45f}, {-0.92f, 0.12f}, {-0.7f, -0.12f}, {-0.5f, 0.02f}, {-0.5f, -0.78f},
                      {0.5f, -0.78f}, {0.5f, 0.02f}, {0.7f, -0.12f}, {0.92f, 0.12f}, {0.52f, 0.45f}, {0.22f, 0.52f},
                      {0.12f, 0.36f}, {0, 0.33f}, {-0.12f, 0.36f}});
    return premesti(p, engine::Affine::scaling(s, s));
}

void sijalica(ShapeRenderer& r, bool upaljena) {
    Path staklo;
    staklo.addCircle(0, 0.2f, 0.5f);
    // The neck overlaps the round glass, which makes this a union shape for obris; the seam
    // between the two disappears under the fill.
    staklo.addPath(poligon({{-0.34f, -0.12f}, {0.34f, -0.12f}, {0.2f, -0.38f}, {-0.2f, -0.38f}}));
    if (upaljena) {
        Path zraci;
        for (int i = 0; i < 7; ++i) {
            // Seven rays 27 degrees apart, from 9 degrees at i = 0 through straight up at i = 3 to
            // 171 degrees at i = 6. The fan is symmetric and leaves the socket below free.
            float a = kPi * (0.05f + 0.15f * float(i));
            zraci.moveTo(0.68f * std::cos(a), 0.2f + 0.68f * std::sin(a));
            zraci.lineTo(0.92f * std::cos(a), 0.2f + 0.92f * std::sin(a));
        }
        debelaLinija(r, zraci, boja(0xfff4a8), 0.1f);
        // The circle and its gradient share the radius 0.62 and the outer colour is fully
        // transparent, so the glow has no hard edge. It must precede the glass, which would
        // otherwise be washed out by it.
        ispuna(r, krug(0, 0.2f, 0.62f), sjaj(0, 0.2f, 0.62f, boja(0xffffff, 0.8f), boja(0xfff3a0, 0)));
    }
    // Both branches of the conditional need one type, hence the explicit Paint around the plain
    // colour.
    obris(r, staklo, upaljena ? sjaj(-0.1f, 0.32f, 0.6f, boja(0xfffbe0), boja(0xffd84a)) : Paint(boja(0xc9cfe0)));
    Path nit;
    nit.moveTo(-0.12f, -0.3f).lineTo(-0.12f, 0.05f).lineTo(-0.04f, 0.2f).lineTo(0.04f, 0.05f).lineTo(0.12f, 0.2f).lineTo(0.12f, -0.3f);
    potez(r, nit, upaljena ? boja(0xf08a24) : boja(0x8d93a8), 0.05f);
    // The socket's top at -0.36 overlaps the neck's end at -0.38, so it has to be drawn after the
    // glass to cover the join.
    obrisan(r, kutija(-0.22f, -0.66f, 0.22f, -0.36f, 0.06f), uspravno(-0.66f, boja(0x8c94a6), -0.36f, boja(0xd5dae4)));
    Path navoj;
    navoj.moveTo(-0.22f, -0.46f).lineTo(0.22f, -0.52f).moveTo(-0.22f, -0.56f).lineTo(0.22f, -0.62f);
    potez(r, navoj, kObrubIkone, 0.035f);
    obrisan(r, kutija(-0.1f, -0.8f, 0.1f, -0.66f, 0.05f), boja(0x6b7080));
    if (upaljena) odsjaj(r, -0.2f, 0.42f, 0.14f, 0.07f, 40, 0.8f);
    else odsjaj(r, -0.2f, 0.42f, 0.12f, 0.06f, 40, 0.45f);
}

// The two flags are independent: an empty bowl gets crumbs in place of the pile, and riba adds the
// fish in either case. The calls below ask for the fish only with a full bowl.
void posuda(ShapeRenderer& r, Color c, bool prazna, bool riba) {
    // Back of the rim (the bowl's inside), then what is in it, then the front.
    ispuna(r, elipsa(0, -0.12f, 0.86f, 0.2f), tamnije(c, 0.55f));
    if (!prazna) {
        Path gomila;
        // The curve peaks at about y = 0.16, well above the bowl's front edge, so the pile shows
        // even though the front wall later covers its foot.
        gomila.moveTo(-0.7f, -0.12f).cubicTo(-0.6f, 0.25f, 0.6f, 0.25f, 0.7f, -0.12f).close();
        obris(r, gomila, uspravno(-0.12f, boja(0xb0703c), 0.2f, boja(0xd8995a)), W * 0.7f);
        Path zrna;
        zrna.addCircle(-0.35f, 0.02f, 0.06f).addCircle(-0.1f, 0.1f, 0.06f).addCircle(0.18f, 0.05f, 0.06f).addCircle(0.4f, -0.02f, 0.05f);
        ispuna(r, zrna, boja(0x8a5028));
    }
    if (riba) {
        Path telo;
        // The belly reaches down to 0.11, a little below the top of the pile, so the fish is drawn
        // after the food and appears to lie on it. Body and tail overlap and therefore go through
        // obris.
        telo.addEllipse(0.08f, 0.38f, 0.5f, 0.27f);
        telo.addPath(poligon({{-0.32f, 0.38f}, {-0.78f, 0.66f}, {-0.66f, 0.38f}, {-0.78f, 0.1f}}));
        obris(r, telo, uspravno(0.1f, boja(0x3f9ee0), 0.66f, boja(0x8fd6ff)));
        Path sare;
        sare.moveTo(0.02f, 0.16f).quadTo(-0.06f, 0.38f, 0.02f, 0.6f);
        sare.moveTo(-0.14f, 0.2f).quadTo(-0.2f, 0.38f, -0.14f, 0.56f);
        potez(r, sare, boja(0x2f78b8), 0.05f);
        ispuna(r, krug(0.34f, 0.44f, 0.09f), boja(0xffffff));
        ispuna(r, krug(0.36f, 0.44f, 0.045f), kObrubIkone);
    }
    if (prazna) {
        Path mrve;
        mrve.addCircle(-0.3f, -0.14f, 0.04f).addCircle(0.2f, -0.1f, 0.035f);
        ispuna(r, mrve, boja(0xb0703c));
    }
    Path telo;
    telo.moveTo(-0.86f, -0.12f);
    telo.cubicTo(-0.82f, -0.6f, -0.6f, -0.8f, -0.45f, -0.8f);
    telo.lineTo(0.45f, -0.8f);
    telo.cubicTo(0.6f, -0.8f, 0.82f, -0.6f, 0.86f, -0.12f);
    // The front wall's upper edge sags to about -0.285 in the middle, while the rim ellipse
    // reaches down to -0.32. The overlap leaves no gap between the wall and the dark inside.
    telo.cubicTo(0.5f, -0.34f, -0.5f, -0.34f, -0.86f, -0.12f);
    telo.close();
    obrisan(r, telo, uspravno(-0.8f, tamnije(c, 0.82f), -0.12f, svetlije(c, 0.2f)));
    // The rim is stroked after the wall, whose fill would otherwise cover part of its near side.
    potez(r, elipsa(0, -0.12f, 0.86f, 0.2f), kObrubIkone, W);
    ispuna(r, srce(0, -0.52f, 0.15f), boja(0xffffff, 0.85f));
}

void iksOks(ShapeRenderer& r) {
    Path x;
    x.moveTo(-0.48f, -0.48f).lineTo(0.48f, 0.48f).moveTo(-0.48f, 0.48f).lineTo(0.48f, -0.48f);
    // Built like debelaLinija, with 0.42 under 0.24 leaving W on each side, but done by hand
    // because that helper doesn't return its strokes and the caps are set here. Both strokes need
    // the same cap, or the rim would be uneven at the ends.
    auto& a = potez(r, x, kObrubIkone, 0.42f);
    a.cap = engine::LineCap::Round;
    auto& b = potez(r, x, boja(0xffffff), 0.24f);
    b.cap = engine::LineCap::Round;
}

void zakrivljenaStrelica(ShapeRenderer& r, float cx, float cy, float rad) {
    Path luk;
    // The arc covers 234 degrees, from 27 round to 261, and leaves its gap at the lower right.
    luk.arc(cx, cy, rad, kPi * 0.15f, kPi * 1.45f);
    debelaLinija(r, luk, boja(0xffffff), 0.09f);
    // This must equal the start angle of the arc, because the arrowhead sits on that end. For the
    // outfit icon, with centre (0.62, 0.58) and radius 0.24, the end is at about (0.83, 0.69), and
    // the head points down from there, so the arrow turns clockwise.
    float a = kPi * 0.15f;
    float ex = cx + rad * std::cos(a), ey = cy + rad * std::sin(a);
    obrisan(r, poligon({{ex - 0.17f, ey + 0.02f}, {ex + 0.15f, ey + 0.05f}, {ex + 0.02f, ey - 0.26f}}), boja(0xffffff));
}

}  // namespace

Color bojaDugmeta(Ikona i) {
    // There is no default, so a compiler that checks enum switches can report an icon left out;
    // the return after the switch serves values outside the enumerators.
    switch (i) {
    case Ikona::SobaIgra: return boja(0xff8a7a);
    case Ikona::Garderober: return boja(0xc49be8);
    case Ikona::Kuhinja: return boja(0xffb347);
    case Ikona::Kupatilo: return boja(0x5cc8e0);
    case Ikona::Spavaca: return boja(0x7c83e0);
    case Ikona::MiniIgre: return boja(0x7ed07a);
    case Ikona::Podesavanja: return boja(0x8fa7c4);
    case Ikona::Pesme: return boja(0xf27db8);
    case Ikona::Klavir: return boja(0x4fc1a8);
    case Ikona::Poljubac: return boja(0xff9fc0);
    case Ikona::Poklon: return boja(0xf26b6b);
    case Ikona::Igra: return boja(0xffd25c);
    case Ikona::Klupko: return boja(0xa98cf0);
    case Ikona::Kovceg: return boja(0x53b7e8);
    case Ikona::Napitak: return boja(0x8f7bea);
    // Both states of the bulb share one face colour, so a button that swaps the two pictures keeps
    // its face.
    case Ikona::SvetloUpaljeno:
    case Ikona::SvetloUgaseno: return boja(0x5b66b8);
    case Ikona::Zatvori: return boja(0xf0686a);
    case Ikona::Nazad: return boja(0x5ca8f0);
    case Ikona::Snimanje: return boja(0xff7b5c);
    case Ikona::Naocare: return boja(0x6ec3f5);
    case Ikona::Odelo: return boja(0xff9ec4);
    }
    return boja(0xff8a7a);
}

void nacrtajIkonu(ShapeRenderer& r, Ikona i) {
    // Shapes are painted in call order, later ones on top, so reordering the calls within a case
    // changes the picture. A value without a case draws nothing. A new icon needs a case here and
    // one in bojaDugmeta.
    switch (i) {
    case Ikona::SobaIgra: lopta(r, 0, 0, 0.82f, 0.82f, false); break;
    case Ikona::Garderober: {
        Path kuka;
        // The arc starts at -90 degrees, which is (0, 0.62), exactly where the straight part ends,
        // so the hook is one unbroken line.
        kuka.moveTo(0, 0.5f).lineTo(0, 0.62f).arc(0, 0.76f, 0.14f, -kPi / 2, kPi);
        debelaLinija(r, kuka, boja(0xd9dde6), 0.07f);
        obrisan(r, majica(0.95f), uspravno(-0.78f, boja(0xffc23d), 0.5f, boja(0xffe28a)));
        // At a scale of 0.95 the shirt's sides are at 0.475, so a stripe to 0.47 fills the width
        // without spilling over.
        Path pruga = kutija(-0.47f, -0.38f, 0.47f, -0.22f);
        ispuna(r, pruga, boja(0xff7a7a));
        ispuna(r, srce(0, 0.08f, 0.16f), boja(0xff7a7a));
        Path vesalica = linija({{-0.82f, 0.22f}, {0, 0.52f}, {0.82f, 0.22f}});
        debelaLinija(r, vesalica, boja(0xc98b52), 0.1f);
        break;
    }
    case Ikona::Kuhinja: posuda(r, boja(0xf26b5b), false, true); break;
    case Ikona::Kupatilo: {
        Path patka;
        patka.addEllipse(0.08f, -0.32f, 0.78f, 0.42f);
        patka.addCircle(-0.28f, 0.3f, 0.38f);
        patka.addPath(poligon({{0.6f, -0.2f}, {0.95f, 0.22f}, {0.78f, -0.42f}}));
        obris(r, patka, sjaj(-0.25f, 0.35f, 1.3f, boja(0xfff3a0), boja(0xffc51f)));
        obrisan(r, elipsa(-0.72f, 0.22f, 0.24f, 0.1f), boja(0xff8c2e));
        ispuna(r, krug(-0.36f, 0.4f, 0.075f), kObrubIkone);
        ispuna(r, krug(-0.38f, 0.43f, 0.025f), boja(0xffffff));
        Path krilo;
        krilo.moveTo(-0.05f, -0.2f).quadTo(0.3f, -0.55f, 0.55f, -0.2f);
        potez(r, krilo, boja(0xd9960f), 0.06f);
        ispuna(r, elipsa(-0.5f, 0.16f, 0.08f, 0.05f), boja(0xff9db5, 0.8f));
        Path mehur;
        mehur.addCircle(0.62f, 0.62f, 0.13f).addCircle(0.35f, 0.8f, 0.08f);
        // The bubbles are translucent, so they use oblik: the wide stroke that obris lays
        // underneath would show through them.
        oblik(r, mehur, boja(0xffffff, 0.55f), kObrubIkone, 0.04f);
        break;
    }
    case Ikona::Spavaca: {
        obrisan(r, polumesec(-0.08f, 0, 0.74f, 0.42f, 0.26f, 0.6f), sjaj(-0.3f, 0.2f, 0.9f, boja(0xfff6c8), boja(0xffd24a)));
        Path oko;
        // From 198 to 342 degrees the arc passes through the bottom of its circle, giving a
        // closed, downward-curving eyelid.
        oko.arc(-0.42f, 0.02f, 0.1f, kPi * 1.1f, kPi * 1.9f);
        potez(r, oko, kObrubIkone, 0.05f);
        ispuna(r, elipsa(-0.46f, -0.2f, 0.09f, 0.05f), boja(0xff9db5, 0.8f));
        obrisan(r, zvezda(0.56f, 0.5f, 0.22f), boja(0xfff6c8));
        obrisan(r, zvezda(0.72f, -0.22f, 0.14f), boja(0xfff6c8));
        break;
    }
    case Ikona::MiniIgre: {
        Path t;
        t.addRoundedRect({-0.72f, -0.22f, 1.44f, 0.66f}, 0.3f);
        t.addCircle(-0.56f, -0.3f, 0.32f).addCircle(0.56f, -0.3f, 0.32f);
        // The gradient spans the whole union: the grips end at -0.3 - 0.32 = -0.62, and the body's
        // top is at -0.22 + 0.66 = 0.44.
        obris(r, t, uspravno(-0.62f, boja(0xd9dcf2), 0.44f, boja(0xffffff)));
        Path krst;
        // Both bars are centred on (-0.45, 0.065); to move the cross, shift the two together.
        krst.addRect({-0.64f, 0.0f, 0.38f, 0.13f});
        krst.addRect({-0.515f, -0.125f, 0.13f, 0.38f});
        ispuna(r, krst, boja(0x4a4a5a));
        ispuna(r, krug(0.34f, 0.16f, 0.1f), boja(0xff5c6c));
        ispuna(r, krug(0.56f, -0.02f, 0.1f), boja(0x4fc16c));
        potez(r, krug(0.34f, 0.16f, 0.1f), kObrubIkone, 0.035f);
        potez(r, krug(0.56f, -0.02f, 0.1f), kObrubIkone, 0.035f);
        break;
    }
    case Ikona::Podesavanja: {
        Path z;
        const int n = 8;
        for (int k = 0; k < n; ++k) {
            float c = 2 * kPi * float(k) / float(n);
            // Each tooth is four points given as radius and angle: root, tip, tip, root. Teeth are
            // 0.785 rad apart and 0.6 rad wide at the root, which leaves a valley of about 0.185.
            // With more than ten teeth the roots would overlap.
            float pts[4][2] = {{0.64f, c - 0.3f}, {0.86f, c - 0.17f}, {0.86f, c + 0.17f}, {0.64f, c + 0.3f}};
            for (int j = 0; j < 4; ++j) {
                float x = pts[j][0] * std::cos(pts[j][1]), y = pts[j][0] * std::sin(pts[j][1]);
                // Only the very first point starts a contour; all the others extend it, so the
                // teeth form a single ring that is closed after the loops.
                if (k == 0 && j == 0) z.moveTo(x, y);
                else z.lineTo(x, y);
            }
        }
        z.close();
        z.addCircle(0, 0, 0.28f);
        auto& l = oblik(r, z, sjaj(-0.2f, 0.3f, 1.1f, boja(0xffffff), boja(0xd5dce8)), kObrubIkone, W);
        // Even-odd filling turns the inner circle into a hole whichever way it is wound. The rule
        // is set on the shape that oblik returns, and obrisan gives nothing back to set it on.
        l.rule = engine::FillRule::EvenOdd;
        break;
    }
    case Ikona::Pesme: {
        Path n;
        n.addPath(premesti(elipsa(0, 0, 0.27f, 0.2f), mesto(-0.42f, -0.52f) * okret(20)));
        n.addPath(premesti(elipsa(0, 0, 0.27f, 0.2f), mesto(0.5f, -0.36f) * okret(20)));
        n.addRect({-0.25f, -0.52f, 0.12f, 1.12f});
        n.addRect({0.67f, -0.36f, 0.12f, 1.16f});
        // The beam's corners match the stems: the left one ends at -0.52 + 1.12 = 0.6, the right
        // one at -0.36 + 1.16 = 0.8. Changing a stem means moving the beam too.
        n.addPath(poligon({{-0.25f, 0.6f}, {0.79f, 0.8f}, {0.79f, 0.56f}, {-0.25f, 0.36f}}));
        obris(r, n, boja(0xffffff));
        break;
    }
    case Ikona::Klavir: {
        obrisan(r, kutija(-0.86f, -0.66f, 0.86f, 0.66f, 0.14f), boja(0xffffff));
        Path s;
        // The keyboard is 1.72 wide, so five white keys take 0.344 each, with four dividers
        // between them.
        for (int k = 1; k < 5; ++k) s.moveTo(-0.86f + 0.344f * float(k), -0.66f).lineTo(-0.86f + 0.344f * float(k), 0.66f);
        potez(r, s, kObrubIkone, 0.05f);
        Path c;
        // Black keys sit on dividers 1, 2 and 4. The third has none, as between E and F on a real
        // keyboard.
        for (int k : {1, 2, 4}) {
            float x = -0.86f + 0.344f * float(k);
            c.addRoundedRect({x - 0.11f, -0.06f, 0.22f, 0.72f}, 0.04f);
        }
        ispuna(r, c, uspravno(-0.06f, boja(0x2e2634), 0.66f, boja(0x5a4b66)));
        // The black keys reach the top edge and cover the inner half of the frame there, so the
        // frame is stroked again.
        potez(r, kutija(-0.86f, -0.66f, 0.86f, 0.66f, 0.14f), kObrubIkone, W);
        break;
    }
    case Ikona::Poljubac: {
        obrisan(r, srce(0, -0.02f, 0.92f), sjaj(-0.3f, 0.3f, 1.2f, boja(0xff9ab8), boja(0xf0406e)));
        odsjaj(r, -0.42f, 0.42f, 0.17f, 0.09f, 40);
        obrisan(r, srce(0.72f, 0.66f, 0.22f), boja(0xffffff));
        break;
    }
    case Ikona::Poklon: {
        obrisan(r, kutija(-0.68f, -0.82f, 0.68f, 0.14f, 0.06f), uspravno(-0.82f, boja(0x5bbfe0), 0.14f, boja(0x9be0f5)));
        // The lid starts at 0.1, below the box's top at 0.14, and hides that edge.
        obrisan(r, kutija(-0.8f, 0.1f, 0.8f, 0.4f, 0.07f), boja(0xa9e6f8));
        Path trake;
        trake.addRect({-0.12f, -0.82f, 0.24f, 1.22f});
        ispuna(r, trake, boja(0xff6f9c));
        potez(r, trake, kObrubIkone, 0.05f);
        Path masna;
        masna.addPath(premesti(elipsa(0, 0, 0.3f, 0.17f), mesto(-0.27f, 0.56f) * okret(25)));
        masna.addPath(premesti(elipsa(0, 0, 0.3f, 0.17f), mesto(0.27f, 0.56f) * okret(-25)));
        // The two loops overlap in the middle, so they are outlined as a union; the knot then
        // covers the place where they meet.
        obris(r, masna, boja(0xff6f9c));
        obrisan(r, krug(0, 0.47f, 0.11f), boja(0xff9ab8));
        break;
    }
    case Ikona::Igra: {
        Path rep;
        // The tail is drawn first so that the body covers its root.
        rep.moveTo(0.72f, -0.42f).cubicTo(1.05f, -0.35f, 1.0f, 0.1f, 0.72f, 0.12f).quadTo(0.5f, 0.12f, 0.6f, 0.32f);
        debelaLinija(r, rep, boja(0xff9db5), 0.07f);
        Path telo;
        telo.moveTo(-0.85f, -0.35f);
        telo.cubicTo(-0.6f, 0.25f, 0.45f, 0.38f, 0.8f, -0.45f);
        telo.quadTo(0, -0.62f, -0.85f, -0.35f);
        telo.close();
        obrisan(r, telo, uspravno(-0.6f, boja(0x9ea4b4), 0.3f, boja(0xd8dce6)));
        obrisan(r, krug(-0.1f, 0.22f, 0.27f), boja(0xc6cad6));
        ispuna(r, krug(-0.1f, 0.22f, 0.15f), boja(0xff9db5));
        ispuna(r, krug(-0.45f, -0.1f, 0.06f), kObrubIkone);
        obrisan(r, krug(-0.86f, -0.34f, 0.07f), boja(0xff6f9c));
        Path brk;
        brk.moveTo(-0.7f, -0.25f).lineTo(-0.9f, -0.12f).moveTo(-0.7f, -0.32f).lineTo(-0.95f, -0.3f);
        potez(r, brk, kObrubIkone, 0.03f);
        break;
    }
    case Ikona::Klupko: {
        Path nit;
        nit.moveTo(0.42f, -0.58f).cubicTo(0.6f, -0.95f, 0.95f, -0.6f, 0.82f, -0.9f);
        debelaLinija(r, nit, boja(0xff7fa8), 0.06f);
        obrisan(r, krug(0, 0.06f, 0.72f), kugla(boja(0xff7fa8), 0, 0.06f, 0.72f));
        Path niti;
        // Nothing clips the strands, so their ends are placed by hand about 0.69 to 0.74 from the
        // centre (0, 0.06), on the ball's outline. If the ball is moved or resized, these points
        // must follow.
        niti.moveTo(-0.62f, 0.4f).quadTo(0.05f, 0.1f, 0.3f, -0.6f);
        niti.moveTo(-0.4f, 0.62f).quadTo(0.3f, 0.3f, 0.55f, -0.4f);
        niti.moveTo(-0.08f, 0.77f).quadTo(0.5f, 0.5f, 0.7f, -0.05f);
        niti.moveTo(-0.7f, -0.1f).quadTo(0.0f, 0.05f, 0.55f, 0.55f);
        niti.moveTo(-0.52f, -0.45f).quadTo(0.15f, -0.25f, 0.68f, 0.25f);
        potez(r, niti, boja(0xd04a7a), 0.05f);
        odsjaj(r, -0.32f, 0.42f, 0.14f, 0.07f);
        break;
    }
    case Ikona::Kovceg: {
        Color drvo = boja(0xc4813f), zlato = boja(0xffcf4a);
        obrisan(r, kutija(-0.82f, -0.76f, 0.82f, 0.05f, 0.06f), uspravno(-0.76f, tamnije(drvo, 0.85f), 0.05f, drvo));
        obrisan(r, kutija(-0.82f, 0.02f, 0.82f, 0.6f, 0.42f, 0.42f, 0.02f, 0.02f), uspravno(0.02f, drvo, 0.6f, svetlije(drvo, 0.25f)));
        Path trake;
        // The bands stop at 0.54, short of the lid's top at 0.6, because the lid is rounded there.
        // At x = 0.62 its 0.42 corner has come down to 0.18 + sqrt(0.42² - 0.22²), about 0.54.
        trake.addRect({-0.62f, -0.76f, 0.16f, 1.3f});
        trake.addRect({0.46f, -0.76f, 0.16f, 1.3f});
        oblik(r, trake, zlato, kObrubIkone, 0.04f);
        obrisan(r, kutija(-0.17f, -0.22f, 0.17f, 0.16f, 0.06f), zlato);
        ispuna(r, krug(0, 0.0f, 0.05f), kObrubIkone);
        ispuna(r, kutija(-0.025f, -0.13f, 0.025f, 0.0f), kObrubIkone);
        obrisan(r, zvezda(0.62f, 0.72f, 0.2f, 0.35f, 4), boja(0xfff6c8));
        break;
    }
    case Ikona::Napitak: {
        Path boca;
        boca.addCircle(0, -0.28f, 0.56f);
        boca.addRect({-0.17f, 0.1f, 0.34f, 0.5f});
        obris(r, boca, boja(0xeef6ff));
        // A radius of 0.5 inside the 0.56 bottle leaves a rim of glass around the liquid. The band
        // runs from the bottom of that smaller circle, -0.28 - 0.5 = -0.78, up to -0.12, where the
        // wavy surface line is drawn.
        ispuna(r, pojasKruga(0, -0.28f, 0.5f, -0.78f, -0.12f), sjaj(0, -0.4f, 0.6f, boja(0xd9a6ff), boja(0x9d5cf0)));
        Path povrs;
        povrs.moveTo(-0.48f, -0.12f).quadTo(-0.24f, -0.02f, 0, -0.12f).quadTo(0.24f, -0.22f, 0.48f, -0.12f);
        potez(r, povrs, boja(0x7a3fd0), 0.04f);
        obrisan(r, zvezda(0, -0.42f, 0.22f), boja(0xffe36a));
        obrisan(r, kutija(-0.22f, 0.56f, 0.22f, 0.84f, 0.06f), uspravno(0.56f, boja(0xb07a48), 0.84f, boja(0xd9a56e)));
        odsjaj(r, -0.3f, -0.02f, 0.1f, 0.05f, 40);
        Path iskre;
        iskre.addPath(zvezda(0.55f, 0.42f, 0.14f, 0.3f, 4)).addPath(zvezda(-0.62f, 0.3f, 0.1f, 0.3f, 4));
        ispuna(r, iskre, boja(0xfff6c8));
        break;
    }
    case Ikona::SvetloUpaljeno: sijalica(r, true); break;
    case Ikona::SvetloUgaseno: sijalica(r, false); break;
    case Ikona::Zatvori: iksOks(r); break;
    case Ikona::Nazad: {
        auto& l = oblik(r, poligon({{-0.78f, 0}, {-0.12f, 0.62f}, {-0.12f, 0.26f}, {0.72f, 0.26f}, {0.72f, -0.26f}, {-0.12f, -0.26f},
                                    {-0.12f, -0.62f}}),
                        boja(0xffffff), kObrubIkone, W);
        // The join is set on the returned shape, which is why this uses oblik directly and not
        // obrisan.
        l.join = engine::LineJoin::Round;
        break;
    }
    case Ikona::Snimanje: {
        Path drzac;
        drzac.arc(0, 0.18f, 0.5f, kPi, 2 * kPi);
        // The stem begins at -0.32, the lowest point of the cradle's arc (0.18 - 0.5).
        drzac.moveTo(0, -0.32f).lineTo(0, -0.64f).moveTo(-0.34f, -0.68f).lineTo(0.34f, -0.68f);
        debelaLinija(r, drzac, boja(0xe8ecf4), 0.09f);
        // The corner radius 0.3 is half the width, so the ends of the capsule are full half
        // circles.
        obrisan(r, kutija(-0.3f, -0.12f, 0.3f, 0.82f, 0.3f), uspravno(-0.12f, boja(0x9aa2b4), 0.82f, boja(0xeef1f6)));
        Path resetka;
        for (float y : {0.1f, 0.3f, 0.5f}) resetka.moveTo(-0.3f, y).lineTo(0.3f, y);
        potez(r, resetka, boja(0x6b7285), 0.04f);
        obrisan(r, krug(0.62f, 0.64f, 0.14f), boja(0xff3b4a));
        break;
    }
    case Ikona::Naocare: {
        Path drske;
        drske.moveTo(-0.8f, 0.05f).lineTo(-0.98f, 0.22f).moveTo(0.8f, 0.05f).lineTo(0.98f, 0.22f);
        drske.moveTo(-0.12f, 0.12f).quadTo(0, 0.24f, 0.12f, 0.12f);
        debelaLinija(r, drske, boja(0xff5c8a), 0.08f);
        Path stakla;
        stakla.addCircle(-0.45f, 0, 0.36f).addCircle(0.45f, 0, 0.36f);
        // The translucent lenses go down before the frame, so that they don't tint its rings.
        ispuna(r, stakla, boja(0xd8f1ff, 0.85f));
        debelaLinija(r, stakla, boja(0xff5c8a), 0.1f);
        odsjaj(r, -0.56f, 0.12f, 0.1f, 0.05f, 40, 0.9f);
        odsjaj(r, 0.34f, 0.12f, 0.1f, 0.05f, 40, 0.9f);
        break;
    }
    case Ikona::Odelo: {
        Path haljina;
        haljina.moveTo(-0.22f, 0.62f).lineTo(-0.48f, 0.5f).lineTo(-0.36f, 0.1f).lineTo(-0.72f, -0.72f);
        haljina.quadTo(0, -0.86f, 0.72f, -0.72f).lineTo(0.36f, 0.1f).lineTo(0.48f, 0.5f).lineTo(0.22f, 0.62f);
        haljina.quadTo(0, 0.4f, -0.22f, 0.62f).close();
        obrisan(r, haljina, uspravno(-0.8f, boja(0x9a7cf0), 0.6f, boja(0xc9b6ff)));
        Path tacke;
        tacke.addCircle(-0.3f, -0.4f, 0.07f).addCircle(0.05f, -0.55f, 0.07f).addCircle(0.32f, -0.3f, 0.07f).addCircle(-0.05f, -0.15f, 0.07f);
        ispuna(r, tacke, boja(0xffffff, 0.9f));
        // The belt matches the dress's narrowest point, x = 0.36 at y = 0.1; reshaping the waist
        // means changing both.
        ispuna(r, kutija(-0.36f, 0.04f, 0.36f, 0.16f), boja(0xffd25c));
        zakrivljenaStrelica(r, 0.62f, 0.58f, 0.24f);
        break;
    }
    }
}

void nacrtajPotrebu(ShapeRenderer& r, Potreba p, bool nisko) {
    // nisko swaps in a duller or sadder picture of the same need. As with the icons, the calls
    // paint from back to front, and a value without a case draws nothing.
    switch (p) {
    case Potreba::Spavanje: {
        Color mesec = nisko ? boja(0xe6d9a8) : boja(0xffd84a);
        obrisan(r, polumesec(-0.08f, 0, 0.72f, 0.42f, 0.26f, 0.58f), sjaj(-0.3f, 0.2f, 0.9f, svetlije(mesec, 0.6f), mesec));
        Path oko;
        if (nisko) oko.moveTo(-0.54f, 0.06f).lineTo(-0.3f, 0.06f);
        else oko.arc(-0.42f, 0.04f, 0.1f, kPi * 1.1f, kPi * 1.9f);
        potez(r, oko, kObrubIkone, 0.06f);
        if (nisko) {
            obrisan(r, slovoZ(0.5f, 0.42f, 0.36f), boja(0xffffff));
            obrisan(r, slovoZ(0.72f, -0.08f, 0.24f), boja(0xffffff));
        } else {
            obrisan(r, zvezda(0.56f, 0.5f, 0.2f), boja(0xfff6c8));
            ispuna(r, elipsa(-0.46f, -0.18f, 0.09f, 0.05f), boja(0xff9db5, 0.8f));
        }
        break;
    }
    case Potreba::Igra:
        if (nisko) {
            // The shadow is drawn first and peeks out below the ball, whose bottom is at -0.12 -
            // 0.62 = -0.74 while the shadow reaches -0.82.
            ispuna(r, elipsa(0, -0.72f, 0.7f, 0.1f), boja(0x000000, 0.15f));
            lopta(r, 0, -0.12f, 0.86f, 0.62f, true);
        } else {
            lopta(r, 0, 0, 0.82f, 0.82f, false);
        }
        break;
    case Potreba::Oblacenje: {
        Color c = nisko ? boja(0xc9b8c0) : boja(0xff8fb8);
        obrisan(r, majica(), uspravno(-0.78f, tamnije(c, 0.88f), 0.5f, svetlije(c, 0.25f)));
        if (nisko) {
            auto& rupa = oblik(r, poligon({{-0.2f, -0.1f}, {-0.05f, 0.05f}, {0.05f, -0.12f}, {0.2f, 0.0f}, {0.22f, -0.3f},
                                           {0.05f, -0.22f}, {-0.08f, -0.4f}, {-0.14f, -0.22f}}),
                               boja(0x6a4a50), kObrubIkone, 0.04f);
            // Mitred corners keep the tear jagged.
            rupa.join = engine::LineJoin::Miter;
            Path konac;
            konac.moveTo(-0.4f, -0.62f).lineTo(-0.3f, -0.52f).moveTo(-0.38f, -0.5f).lineTo(-0.28f, -0.6f);
            konac.moveTo(0.3f, 0.28f).lineTo(0.4f, 0.18f).moveTo(0.3f, 0.18f).lineTo(0.4f, 0.28f);
            potez(r, konac, kObrubIkone, 0.04f);
        } else {
            ispuna(r, zvezda(0, -0.15f, 0.28f), boja(0xfff6c8));
            potez(r, zvezda(0, -0.15f, 0.28f), kObrubIkone, 0.04f);
        }
        break;
    }
    // One flag drives both arguments: a low need shows crumbs and no fish, otherwise the bowl is
    // full with a fish on top.
    case Potreba::Hrana: posuda(r, nisko ? boja(0x9aa8b8) : boja(0x6cbf5a), nisko, !nisko); break;
    case Potreba::Cistoca:
        if (nisko) {
            Path let;
            let.moveTo(-0.9f, -0.75f).quadTo(-0.7f, -0.25f, -0.45f, -0.6f).quadTo(-0.3f, -0.8f, -0.2f, -0.45f);
            auto& l = potez(r, let, boja(0x6a5a50, 0.7f), 0.06f);
            l.cap = engine::LineCap::Round;
            Path krila;
            krila.addPath(premesti(elipsa(0, 0, 0.36f, 0.22f), mesto(-0.12f, 0.42f) * okret(35)));
            krila.addPath(premesti(elipsa(0, 0, 0.36f, 0.22f), mesto(0.5f, 0.44f) * okret(-35)));
            // The wings are see-through, hence oblik, and they come before the body so that it
            // covers their roots. The legs are drawn early for the same reason.
            oblik(r, krila, boja(0xe8f6ff, 0.85f), kObrubIkone, 0.05f);
            Path noge;
            noge.moveTo(-0.05f, -0.3f).lineTo(-0.2f, -0.5f).moveTo(0.18f, -0.36f).lineTo(0.18f, -0.58f).moveTo(0.42f, -0.3f).lineTo(0.56f, -0.5f);
            potez(r, noge, kObrubIkone, 0.05f);
            obrisan(r, elipsa(0.18f, -0.02f, 0.4f, 0.32f), sjaj(0.1f, 0.08f, 0.5f, boja(0x6a6a7a), boja(0x2e2a34)));
            ispuna(r, krug(0.38f, 0.1f, 0.1f), boja(0xe0443e));
            ispuna(r, krug(0.02f, 0.1f, 0.1f), boja(0xe0443e));
            ispuna(r, krug(0.36f, 0.13f, 0.03f), boja(0xffffff));
            ispuna(r, krug(0.0f, 0.13f, 0.03f), boja(0xffffff));
        } else {
            // The gradient has the star's own centre and radius, so the colour deepens from white
            // in the middle to blue at the tips.
            obrisan(r, zvezda(-0.12f, 0.02f, 0.7f, 0.3f, 4), sjaj(-0.12f, 0.02f, 0.7f, boja(0xffffff), boja(0x8fe0f5)));
            obrisan(r, zvezda(0.6f, 0.56f, 0.28f, 0.3f, 4), boja(0xffffff));
            oblik(r, krug(0.58f, -0.5f, 0.18f), boja(0xffffff, 0.5f), kObrubIkone, 0.05f);
            oblik(r, krug(-0.66f, 0.62f, 0.11f), boja(0xffffff, 0.5f), kObrubIkone, 0.04f);
        }
        break;
    }
}

}  // namespace scenes

// Cat vs Spikes' art. Outlines are the cat's warm dark brown; light comes from the top left.
#include "scenes/minigames/spikes/SpikesSlike.h"

#include <cmath>

#include "engine/render/ShapeRenderer.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/cat/MackaBoje.h"

namespace scenes::spikes {

using namespace crtez;
namespace p = scenes::paleta;

namespace {

constexpr float kTacaka = 128;  // pixels a unit the pictures are drawn at (the screen shows 96)
// Outline width in the same units as the shapes; at 128 pixels a unit it comes to nearly 4 pixels.
constexpr float kObris = 0.03f;
const Color kLinija = p::kObris;

// Draws `f` into the box from (x0, y0) to (x1, y1), given in the picture's own units. Nothing here
// remembers the result: each caller keeps it in a function static, and that is what limits the
// drawing to once per picture. The box has to leave room for half the outline's width beyond the
// shape.
template <class F>
GotovaSlika jednom(float x0, float y0, float x1, float y1, F&& f, float tacaka = kTacaka) {
    return nacrtajJednom(x0, y0, x1, y1, tacaka, std::forward<F>(f));
}

// An eye centred on (x, y), painted back to front: white, iris, pupil, glint. Iris and pupil are
// shifted right and slightly down, so the cat looks where it flies. The iris reaches 0.15 + 0.72 =
// 0.87 of `rx` and so stays inside the white. The glint sits up and left, towards the light.
void oko(engine::ShapeRenderer& r, float x, float y, float rx, float ry) {
    oblik(r, elipsa(x, y, rx, ry), boja(0xffffff), kLinija, 0.018f);
    ispuna(r, elipsa(x + rx * 0.15f, y - ry * 0.05f, rx * 0.72f, ry * 0.78f), sjaj(x, y, ry, p::kIrisSvetlo, p::kIris));
    ispuna(r, elipsa(x + rx * 0.2f, y - ry * 0.08f, rx * 0.38f, ry * 0.48f), p::kZenica);
    ispuna(r, krug(x - rx * 0.15f, y + ry * 0.32f, rx * 0.26f), boja(0xffffff));
}

// A feathery little wing on the cat's back: raised or swept down.
void krilo(engine::ShapeRenderer& r, bool gore) {
    const float ugao = gore ? 35.0f : -30.0f;
    // The outline starts at the origin, which is the wing's root, and runs out to the left. Keep
    // the root there, because the turn below pivots on it.
    Path k = glatko(std::vector<Point>{{0, 0}, {-0.1f, 0.12f}, {-0.3f, 0.2f}, {-0.42f, 0.16f}, {-0.34f, 0.06f},
                                       {-0.4f, 0.0f}, {-0.3f, -0.06f}, {-0.14f, -0.06f}});
    // The turn acts around the root and the move then seats that root on the back. The feather
    // strokes go through the same `m`, so they stay on the wing in either position.
    const engine::Affine m = mesto(-0.05f, 0.08f) * okret(ugao);
    oblik(r, premesti(k, m), uspravno(-0.1f, boja(0xdfe9f7), 0.25f, boja(0xffffff)), kLinija, kObris);
    for (float d : {-0.18f, -0.28f})
        potez(r, premesti(linija({{d, 0.02f}, {d - 0.06f, 0.12f}}), m), boja(0xb8c8de), 0.02f);
}

// Later shapes cover earlier ones, so the order of the calls is the depth order: tail, lowered
// wing, legs, body, raised wing, ears, head, face. The pose changes just the wing, the height of
// the legs, the eyes and the mouth; the rest stays put, so changing pose does not make the cat
// jump.
void nacrtajMacku(engine::ShapeRenderer& r, Poza poza) {
    const Color krzno = p::kKrzno, tamno = p::kKrznoTamno, krem = p::kKrem;
    auto obrisan = [&](const Path& put, Paint b) { oblik(r, put, b, kLinija, kObris); };
    const bool pao = poza == Poza::Pao;

    // The tail streaming out behind.
    Path rep = linija({{-0.28f, -0.05f}, {-0.42f, 0.0f}, {-0.5f, 0.12f}, {-0.46f, 0.22f}});
    // The tail is an open line, so its outline is made from two strokes: a dark one 0.12 wide and
    // a fur one 0.065 wide over it. That leaves 0.0275 of dark on each side, close to `kObris`.
    potez(r, rep, kLinija, 0.12f);
    potez(r, rep, krzno, 0.065f);
    potez(r, linija({{-0.49f, 0.15f}, {-0.46f, 0.22f}}), tamno, 0.065f);
    // The lowered wing, which the fallen pose shares, goes in before the body so that the body
    // hides its root. The raised wing is drawn after the body instead and lies over the back.
    if (poza != Poza::Gore) krilo(r, false);

    // Legs tucked under in flight, dangling when fallen.
    for (float x : {-0.14f, 0.1f}) {
        // The body is painted later and reaches down to -0.28. Paws centred at -0.24 end at -0.3
        // and barely show under it; at -0.3 they end at -0.36 and hang clear.
        const float y = pao ? -0.3f : -0.24f;
        obrisan(elipsa(x, y, 0.08f, 0.06f), krem);
    }
    // A round body with a cream belly and back stripes.
    obrisan(elipsa(-0.04f, -0.06f, 0.3f, 0.22f), sjaj(-0.12f, 0.04f, 0.36f, svetlije(krzno, 0.18f), krzno));
    ispuna(r, elipsa(0.02f, -0.13f, 0.18f, 0.1f), krem);
    for (float x : {-0.2f, -0.1f}) potez(r, linija({{x, 0.14f}, {x + 0.03f, 0.05f}}), tamno, 0.035f);
    if (poza == Poza::Gore) krilo(r, true);

    // The head, forward and up, with its ears.
    const float hx = 0.2f, hy = 0.12f;
    // The ears come before the head, whose ellipse rises to 0.32 and covers their bases at about
    // 0.25.
    for (float dx : {-0.12f, 0.1f}) {
        obrisan(poligon({{hx + dx - 0.07f, hy + 0.14f}, {hx + dx + 0.01f, hy + 0.32f}, {hx + dx + 0.09f, hy + 0.13f}}), krzno);
        ispuna(r, poligon({{hx + dx - 0.03f, hy + 0.15f}, {hx + dx + 0.01f, hy + 0.26f}, {hx + dx + 0.05f, hy + 0.15f}}),
               p::kUvoUnutra);
    }
    // The highlight is centred up and left of the head's middle, matching the body's, to keep the
    // light at the top left.
    obrisan(elipsa(hx, hy, 0.24f, 0.2f), sjaj(hx - 0.08f, hy + 0.1f, 0.34f, svetlije(krzno, 0.22f), krzno));
    for (float x : {-0.05f, 0.01f}) potez(r, linija({{hx + x, hy + 0.19f}, {hx + x, hy + 0.12f}}), tamno, 0.026f);
    ispuna(r, elipsa(hx + 0.1f, hy - 0.07f, 0.12f, 0.08f), krem);
    ispuna(r, elipsa(hx - 0.08f, hy - 0.05f, 0.045f, 0.028f), p::kRumenilo);

    // Eyes: bright in flight, crossed out once fallen.
    for (float x : {hx - 0.02f, hx + 0.12f}) {
        const float y = hy + 0.04f;
        // Two crossing diagonals, each spanning 0.07 both ways around the eye's centre, replace
        // the whole eye.
        if (pao) {
            potez(r, linija({{x - 0.035f, y + 0.035f}, {x + 0.035f, y - 0.035f}}), kLinija, 0.028f);
            potez(r, linija({{x - 0.035f, y - 0.035f}, {x + 0.035f, y + 0.035f}}), kLinija, 0.028f);
        } else {
            oko(r, x, y, 0.045f, 0.06f);
        }
    }
    // Nose, mouth and whiskers.
    ispuna(r, poligon({{hx + 0.15f, hy - 0.04f}, {hx + 0.21f, hy - 0.04f}, {hx + 0.18f, hy - 0.07f}}), p::kNos);
    // The middle point decides the expression: above the ends it makes the fallen cat's frown,
    // below them the smile of the wings-down pose. With the wings up, the lower half of a small
    // circle makes an open mouth.
    if (pao) {
        potez(r, linija({{hx + 0.11f, hy - 0.12f}, {hx + 0.15f, hy - 0.1f}, {hx + 0.19f, hy - 0.12f}}), kLinija, 0.018f);
    } else if (poza == Poza::Gore) {
        oblik(r, pojasKruga(hx + 0.16f, hy - 0.09f, 0.04f, hy - 0.14f, hy - 0.09f), p::kUstaUnutra, kLinija, 0.014f);
    } else {
        potez(r, linija({{hx + 0.12f, hy - 0.1f}, {hx + 0.16f, hy - 0.12f}, {hx + 0.2f, hy - 0.1f}}), kLinija, 0.016f);
    }
    for (float dy : {-0.06f, -0.1f}) potez(r, linija({{hx + 0.22f, hy + dy}, {hx + 0.34f, hy + dy * 1.3f}}), kLinija, 0.012f);
}

}  // namespace

// The first call draws all three poses, whichever one was asked for; later calls just index the
// table. The entries must stay in the order of `Poza`, since its value is the index: Gore 0, Dole
// 1, Pao 2. The poses share one box, so they line up when one replaces another.
const GotovaSlika& macka(Poza poza) {
    static const GotovaSlika slike[] = {
        jednom(-0.62f, -0.42f, 0.52f, 0.5f, [](engine::ShapeRenderer& r) { nacrtajMacku(r, Poza::Gore); }),
        jednom(-0.62f, -0.42f, 0.52f, 0.5f, [](engine::ShapeRenderer& r) { nacrtajMacku(r, Poza::Dole); }),
        jednom(-0.62f, -0.42f, 0.52f, 0.5f, [](engine::ShapeRenderer& r) { nacrtajMacku(r, Poza::Pao); }),
    };
    return slike[int(poza)];
}

const GotovaSlika& bodlja() {
    // The box adds 0.05 on every side of the spike, which leaves room for the outline's outer
    // half: x runs from -0.47 to 0.05 and y from -0.33 to 0.33.
    static const GotovaSlika s = jednom(-kDubinaBodlje - 0.05f, -kVisinaBodlje / 2 - 0.05f, 0.05f, kVisinaBodlje / 2 + 0.05f,
                                        [](engine::ShapeRenderer& r) {
        const float h = kVisinaBodlje / 2, d = kDubinaBodlje;
        // Two facets, lit and shaded, so the spike reads as a metal point.
        oblik(r, poligon({{0, h}, {-d, 0}, {0, -h}}), boja(0xd8dde6), boja(0x3a3f4a), 0.03f);
        // Both facets stop short of the edge so the dark outline stays visible, and they meet
        // along y = 0. The upper one is lit, so mirroring left to right keeps the light on top.
        ispuna(r, poligon({{0, h - 0.03f}, {-d + 0.05f, 0.0f}, {0, 0.0f}}), boja(0xffffff));
        ispuna(r, poligon({{0, 0}, {-d + 0.05f, 0.0f}, {0, -h + 0.03f}}), boja(0xaab1bf));
    });
    return s;
}

const GotovaSlika& zid() {
    static const GotovaSlika s = jednom(-kSirinaZida / 2, -kVisinaZida / 2, kSirinaZida / 2, kVisinaZida / 2,
                                        [](engine::ShapeRenderer& r) {
        const float w = kSirinaZida / 2, h = kVisinaZida / 2;
        oblik(r, kutija(-w, -h, w, h), vodoravno(-w, boja(0xffffff), w, boja(0xc9ced8)), boja(0x3a3f4a), 0.04f);
        // Stones in staggered rows, and a bright edge on the inner face.
        for (int i = 0; i < 27; ++i) {
            // The rows climb by 0.4 from -5.1, and the 27th lands on the wall's top edge at 5.3. A
            // change to `kVisinaZida` needs a new row count.
            const float y = -h + 0.2f + 0.4f * float(i);
            // Even and odd rows put their upright joint at different x, which gives the staggered
            // look.
            const float x = (i % 2) ? -0.04f : 0.06f;
            potez(r, linija({{-w + 0.06f, y}, {w - 0.06f, y}}), boja(0xa9b0bd), 0.025f);
            potez(r, linija({{x, y}, {x, y + 0.4f}}), boja(0xa9b0bd), 0.025f);
        }
        // Painted last, so it covers the left ends of the row lines, which begin inside this
        // strip.
        ispuna(r, kutija(-w + 0.02f, -h, -w + 0.09f, h), boja(0xffffff, 0.8f));
    }, 64);
    return s;
}

const GotovaSlika& plafon() {
    // The origin is the middle of the strip, not of the whole picture: the box goes 0.25 further
    // down to hold the teeth, whose tips reach 0.24 below the strip.
    static const GotovaSlika s = jednom(-kSirinaPlafona / 2, -kVisinaPlafona / 2 - 0.25f, kSirinaPlafona / 2,
                                        kVisinaPlafona / 2, [](engine::ShapeRenderer& r) {
        const float w = kSirinaPlafona / 2, h = kVisinaPlafona / 2;
        for (int i = 0; i < 15; ++i) {  // the teeth under the strip
            // Fifteen centres, 0.4 apart, run from -2.8 to 2.8. Each tooth is 0.36 wide, so
            // neighbours keep a gap of 0.04.
            const float x = -w + 0.2f + 0.4f * float(i);
            oblik(r, poligon({{x - 0.18f, -h + 0.02f}, {x, -h - 0.24f}, {x + 0.18f, -h + 0.02f}}), boja(0xd8dde6),
                  boja(0x3a3f4a), 0.025f);
            ispuna(r, poligon({{x - 0.14f, -h + 0.0f}, {x, -h - 0.2f}, {x, -h + 0.0f}}), boja(0xffffff));
        }
        // The strip goes over the teeth because their bases reach 0.02 into it; this hides the
        // base outlines. The dots that follow use the same centres as the teeth.
        oblik(r, kutija(-w, -h, w, h), uspravno(-h, boja(0xc9ced8), h, boja(0xffffff)), boja(0x3a3f4a), 0.04f);
        for (int i = 0; i < 15; ++i) ispuna(r, krug(-w + 0.2f + 0.4f * float(i), 0, 0.05f), boja(0xa9b0bd));
    }, 64);
    return s;
}

const GotovaSlika& bombona() {
    static const GotovaSlika s = jednom(-0.34f, -0.2f, 0.34f, 0.2f, [](engine::ShapeRenderer& r) {
        // `sx` mirrors one end into the other. Each starts at 0.12, inside the sweet's half-width
        // of 0.17, so the body painted next covers the join.
        for (float sx : {-1.0f, 1.0f})  // the twisted ends of the wrapper
            oblik(r, poligon({{sx * 0.12f, 0}, {sx * 0.32f, 0.15f}, {sx * 0.28f, 0}, {sx * 0.32f, -0.15f}}),
                  boja(0xff8fc0), kLinija, kObris);
        oblik(r, elipsa(0, 0, 0.17f, 0.14f), sjaj(-0.05f, 0.05f, 0.22f, boja(0xffd1e6), boja(0xf0508a)), kLinija, kObris);
        for (float x : {-0.08f, 0.0f, 0.08f}) potez(r, linija({{x - 0.03f, -0.12f}, {x + 0.04f, 0.12f}}), boja(0xffffff, 0.8f), 0.03f);
        ispuna(r, elipsa(-0.06f, 0.07f, 0.05f, 0.025f), boja(0xffffff, 0.9f));
    });
    return s;
}

const GotovaSlika& mehur() {
    static const GotovaSlika s = jednom(-0.14f, -0.14f, 0.14f, 0.14f, [](engine::ShapeRenderer& r) {
        // The opacity grows from 0.15 inside to 0.6 at the rim, so what lies behind the bubble
        // shows through its middle.
        oblik(r, krug(0, 0, 0.12f), sjaj(0.03f, -0.03f, 0.14f, boja(0xffffff, 0.15f), boja(0xdff3ff, 0.6f)),
              boja(0xffffff, 0.9f), 0.02f);
        ispuna(r, elipsa(-0.04f, 0.05f, 0.035f, 0.02f), boja(0xffffff));
    });
    return s;
}

const GotovaSlika& diskSkora() {
    static const GotovaSlika s = jednom(-1.3f, -1.3f, 1.3f, 1.3f, [](engine::ShapeRenderer& r) {
        ispuna(r, krug(0, 0, 1.25f), boja(0xffffff, 0.22f));
        potez(r, krug(0, 0, 1.15f), boja(0xffffff, 0.35f), 0.05f);
    }, 64);
    return s;
}

const GotovaSlika& pozadina() {
    // Each shape here is partly transparent, so the colour underneath still decides the overall
    // look.
    static const GotovaSlika s = jednom(-3, -5.3f, 3, 5.3f, [](engine::ShapeRenderer& r) {
        // Light from the top fading out towards the floor, puffy clouds and floating circles.
        ispuna(r, kutija(-3, -5.3f, 3, 5.3f), uspravno(-5.3f, boja(0x000000, 0.12f), 5.3f, boja(0xffffff, 0.22f)));
        const float oblaci[][4] = {{-1.6f, 3.2f, 2.2f, 0.8f}, {1.5f, 1.4f, 1.8f, 0.7f}, {-1.2f, -0.8f, 2.0f, 0.7f},
                                   {1.3f, -2.9f, 2.4f, 0.9f}};
        for (auto& o : oblaci) ispuna(r, crtez::oblak(o[0], o[1], o[2], o[3]), boja(0xffffff, 0.16f));
        for (int i = 0; i < 18; ++i) {
            // A repeatable scatter without a random generator: the remainder wraps each step back
            // into range, so x stays within 2.6 and y within 4.9 of the centre. For i = 3, x is
            // 4.51 - 2.6 = 1.91 and y is 6.63 - 4.9 = 1.73. The largest radius is 0.21, so no
            // circle crosses the picture's edge.
            const float x = std::fmod(float(i) * 1.37f + 0.4f, 5.2f) - 2.6f;
            const float y = std::fmod(float(i) * 2.11f + 0.3f, 9.8f) - 4.9f;
            const float rr = 0.06f + 0.05f * float(i % 4);
            potez(r, krug(x, y, rr), boja(0xffffff, 0.25f), 0.025f);
        }
        // A second shade over the lowest 1.5 units, fading to nothing at -3.8, so the floor end is
        // darker than the first gradient alone makes it.
        ispuna(r, kutija(-3, -5.3f, 3, -3.8f), uspravno(-5.3f, boja(0x000000, 0.12f), -3.8f, boja(0x000000, 0)));
    }, 48);
    return s;
}

const GotovaSlika& prst() {
    static const GotovaSlika s = jednom(-0.4f, -0.5f, 0.4f, 0.45f, [](engine::ShapeRenderer& r) {
        // Both rings are centred near the fingertip, and the outer one is fainter, like a ripple
        // dying away.
        for (float rr : {0.3f, 0.2f}) potez(r, krug(0, 0.28f, rr), boja(0xffffff, rr > 0.25f ? 0.5f : 0.8f), 0.03f);
        // A pointing hand: the finger up to the rings, the fist below.
        oblik(r, kutija(-0.06f, -0.05f, 0.06f, 0.3f, 0.06f), boja(0xffe0c4), kLinija, kObris);
        // The fist is drawn after the finger and overlaps its lower end, which hides the outline
        // where they join.
        oblik(r, kutija(-0.17f, -0.42f, 0.17f, 0.02f, 0.1f), boja(0xffe0c4), kLinija, kObris);
        for (float x : {-0.1f, 0.0f, 0.1f}) potez(r, linija({{x, -0.12f}, {x, -0.02f}}), boja(0xd9a98a), 0.02f);
    });
    return s;
}

}  // namespace scenes::spikes

// Cat vs Dog's art. Outlines are the house's warm dark brown; light comes from the top left.
#include "scenes/minigames/watchout/WatchOutSlike.h"

#include <array>
#include <cmath>

#include "engine/render/ShapeRenderer.h"
#include "scenes/draw/Crtez.h"
#include "scenes/minigames/common/DeloviMiniIgara.h"
#include "scenes/main/cat/MackaBoje.h"

namespace scenes::watchout {

using namespace crtez;
using miniigre::jednom;
namespace p = scenes::paleta;

namespace {

// An outline's width in world units. Strokes that fake an outline add it twice, once for each
// side.
constexpr float kObris = 0.03f;
// A colour, though it shares its name with the width above; the p:: prefix keeps the two apart.
const Color kLinija = p::kObris;


// A leg from the hip down to the paw, swung by `ugao` degrees (positive: forward).
void noga(engine::ShapeRenderer& r, Point kuk, float duzina, float ugao, float debljina, Color krzno, Color sapa) {
    // The angle is measured from straight down, so sine gives the step forward and cosine the
    // drop. The dog's near front leg, 0.34 long from (0.26, 0.34) at 28 degrees, ends at about
    // (0.42, 0.04); the paw, set a little higher and 0.055 in half height, then rests on y = 0.
    const float a = radijani(ugao);
    const Point dole{kuk.x + std::sin(a) * duzina, kuk.y - std::cos(a) * duzina};
    // An open line has no edge to outline, so a wider dark stroke goes down first and the fur
    // stroke covers its middle, leaving kObris showing on each side. Swapping the two would hide
    // the fur.
    potez(r, linija({kuk, dole}), kLinija, debljina + 2 * kObris);
    potez(r, linija({kuk, dole}), krzno, debljina);
    oblik(r, elipsa(dole.x + 0.02f, dole.y + 0.01f, debljina * 0.7f, debljina * 0.42f), sapa, kLinija, kObris * 0.8f);
}

// The four legs' swings in a pose: front pair, back pair (the far leg of each is darker).
struct Noge {
    // Degrees as noga takes them: positive swings forward, negative back. "Bliza" is the near leg,
    // "Dalja" the far one.
    float prednjaBliza, prednjaDalja, zadnjaBliza, zadnjaDalja;
};
// The two strides are one pose with near and far legs exchanged in both pairs: the near front leg
// goes from 28 to -18 while the far one goes from -18 to 28. Showing them in turn therefore reads
// as running. In the leap both front legs reach forward and both back legs trail.
Noge nogeZa(Korak k) {
    switch (k) {
        case Korak::Prvi: return {28, -18, -26, 16};
        case Korak::Drugi: return {-18, 28, 16, -26};
        case Korak::Skok: return {48, 40, -50, -42};
    }
    // Reached only by a value outside the three poses; the zero swings would make all four legs
    // hang straight down.
    return {};
}

// Four layers, each painted over the last: white, iris, pupil, glint. Iris and pupil sit right of
// centre, so the eye looks the way the runner faces. The iris reaches 0.2 + 0.72 = 0.92 of rx,
// which keeps a rim of white in front of it.
void oko(engine::ShapeRenderer& r, float x, float y, float rx, float ry, Color iris, Color irisSvetlo) {
    oblik(r, elipsa(x, y, rx, ry), boja(0xffffff), kLinija, 0.016f);
    ispuna(r, elipsa(x + rx * 0.2f, y - ry * 0.05f, rx * 0.72f, ry * 0.8f), sjaj(x, y, ry, irisSvetlo, iris));
    ispuna(r, elipsa(x + rx * 0.25f, y - ry * 0.05f, rx * 0.38f, ry * 0.5f), p::kZenica);
    ispuna(r, krug(x, y + ry * 0.3f, rx * 0.26f), boja(0xffffff));
}

// ---------------------------------------------------------------- the dog

const Color kPas = boja(0xc98b52), kPasSvetlo = boja(0xf2d2a6), kPasTamno = boja(0x8a5530);

// Drawn facing right with the ground at y = 0; the scene flips the sprite for the runner on the
// right. Parts are painted from back to front, so the order of the calls decides what hides what.
void nacrtajPsa(engine::ShapeRenderer& r, Korak k) {
    const Noge n = nogeZa(k);
    // Every part adds this lift, so the whole body rises as one. In the leap the head's circle
    // tops out at 0.78 + 0.06 + 0.25 = 1.09, under the 1.16 where the frame in pas() ends; a
    // bigger lift needs a taller frame.
    const float y = k == Korak::Skok ? 0.06f : 0.0f;  // a leaping dog tucks up a little
    auto obrisan = [&](const Path& put, Paint b) { oblik(r, put, b, kLinija, kObris); };

    // The tail, up and happy.
    Path rep = linija({{-0.42f, 0.58f + y}, {-0.58f, 0.72f + y}, {-0.62f, 0.9f + y}});
    // The widths are written out here: 0.15 is 0.09 plus kObris on both sides, so a change to
    // kObris has to be carried over by hand.
    potez(r, rep, kLinija, 0.15f);
    potez(r, rep, kPas, 0.09f);
    // The far legs, then the body, then the near legs.
    const float noge = 0.34f;
    // The far hips sit 0.04 further left and 0.02 higher than the near ones, and their legs are
    // thinner and darker, which gives the body depth. The body painted next hides where they join.
    noga(r, {0.22f, 0.36f + y}, noge, n.prednjaDalja, 0.12f, kPasTamno, kPasSvetlo);
    noga(r, {-0.32f, 0.36f + y}, noge, n.zadnjaDalja, 0.12f, kPasTamno, kPasSvetlo);
    obrisan(elipsa(-0.05f, 0.5f + y, 0.46f, 0.25f), sjaj(-0.2f, 0.62f + y, 0.6f, svetlije(kPas, 0.18f), kPas));
    ispuna(r, elipsa(-0.02f, 0.4f + y, 0.3f, 0.11f), kPasSvetlo);
    ispuna(r, elipsa(-0.2f, 0.6f + y, 0.14f, 0.09f), kPasTamno);  // a patch
    noga(r, {0.26f, 0.34f + y}, noge, n.prednjaBliza, 0.13f, kPas, kPasSvetlo);
    noga(r, {-0.28f, 0.34f + y}, noge, n.zadnjaBliza, 0.13f, kPas, kPasSvetlo);

    // The head: face, muzzle, nose, the floppy ear, the eye, the tongue, the collar.
    const float hx = 0.38f, hy = 0.78f + y;
    // The rest of the head is placed relative to hx and hy, so moving those two moves it all
    // together.
    obrisan(krug(hx, hy, 0.25f), sjaj(hx - 0.08f, hy + 0.1f, 0.35f, svetlije(kPas, 0.22f), kPas));
    obrisan(elipsa(hx + 0.2f, hy - 0.08f, 0.17f, 0.12f), kPasSvetlo);
    ispuna(r, elipsa(hx + 0.33f, hy - 0.02f, 0.07f, 0.055f), boja(0x3a2218));
    ispuna(r, krug(hx + 0.31f, hy, 0.018f), boja(0xffffff, 0.8f));
    potez(r, linija({{hx + 0.33f, hy - 0.07f}, {hx + 0.3f, hy - 0.14f}, {hx + 0.2f, hy - 0.15f}}), kLinija, 0.02f);
    // The ear comes after the face and muzzle because it hangs over the side of the head.
    obrisan(glatko(std::array<Point, 4>{Point{hx - 0.18f, hy + 0.16f}, {hx - 0.02f, hy + 0.16f}, {hx - 0.06f, hy - 0.2f},
                                        {hx - 0.2f, hy - 0.14f}}),
            kPasTamno);
    oko(r, hx + 0.08f, hy + 0.07f, 0.055f, 0.065f, boja(0x5a3418), boja(0x9a6a3a));
    oblik(r, elipsa(hx + 0.26f, hy - 0.2f, 0.05f, 0.08f), p::kJezik, kLinija, 0.018f);
    oblik(r, kutija(hx - 0.22f, hy - 0.27f, hx + 0.02f, hy - 0.18f, 0.04f), boja(0xe04848), kLinija, 0.02f);
    oblik(r, krug(hx - 0.06f, hy - 0.3f, 0.045f), boja(0xffcf3a), kLinija, 0.016f);
}

// ---------------------------------------------------------------- the cat

void nacrtajMacku(engine::ShapeRenderer& r, Korak k) {
    // The same swings as the dog's serve here; the cat's 0.2 legs turn them into shorter steps,
    // about 0.09 forward at 28 degrees.
    const Noge n = nogeZa(k);
    const float y = k == Korak::Skok ? 0.04f : 0.0f;
    const Color krzno = p::kKrzno, tamno = p::kKrznoTamno, krem = p::kKrem;
    auto obrisan = [&](const Path& put, Paint b) { oblik(r, put, b, kLinija, kObris); };

    // The tail, curling up behind.
    Path rep = linija({{-0.22f, 0.32f + y}, {-0.36f, 0.4f + y}, {-0.38f, 0.58f + y}, {-0.3f, 0.66f + y}});
    potez(r, rep, kLinija, 0.11f);
    potez(r, rep, krzno, 0.06f);
    // Repeats only the end of the tail at the fur's own width, so the tip turns dark while the
    // outline beneath stays as it was.
    potez(r, linija({{-0.36f, 0.6f + y}, {-0.3f, 0.66f + y}}), tamno, 0.06f);
    const float noge = 0.2f;
    noga(r, {0.12f, 0.22f + y}, noge, n.prednjaDalja, 0.075f, tamno, krem);
    noga(r, {-0.16f, 0.22f + y}, noge, n.zadnjaDalja, 0.075f, tamno, krem);
    obrisan(elipsa(-0.02f, 0.3f + y, 0.25f, 0.15f), sjaj(-0.1f, 0.38f + y, 0.35f, svetlije(krzno, 0.15f), krzno));
    ispuna(r, elipsa(0.0f, 0.24f + y, 0.15f, 0.06f), krem);
    for (float x : {-0.14f, -0.05f, 0.04f}) potez(r, linija({{x, 0.44f + y}, {x + 0.02f, 0.36f + y}}), tamno, 0.03f);
    noga(r, {0.14f, 0.21f + y}, noge, n.prednjaBliza, 0.08f, krzno, krem);
    noga(r, {-0.14f, 0.21f + y}, noge, n.zadnjaBliza, 0.08f, krzno, krem);

    // The head, the house cat's face in profile-ish three quarters.
    const float hx = 0.22f, hy = 0.5f + y;
    // The ears go down before the head: their bases lie at about hy + 0.12, under the head's top
    // at hy + 0.15, so the face covers the joins.
    for (float dx : {-0.09f, 0.08f}) {
        obrisan(poligon({{hx + dx - 0.06f, hy + 0.12f}, {hx + dx + 0.01f, hy + 0.27f}, {hx + dx + 0.07f, hy + 0.1f}}), krzno);
        ispuna(r, poligon({{hx + dx - 0.03f, hy + 0.12f}, {hx + dx + 0.01f, hy + 0.21f}, {hx + dx + 0.04f, hy + 0.11f}}),
               p::kUvoUnutra);
    }
    obrisan(elipsa(hx, hy, 0.18f, 0.15f), sjaj(hx - 0.06f, hy + 0.07f, 0.26f, svetlije(krzno, 0.2f), krzno));
    ispuna(r, elipsa(hx + 0.07f, hy - 0.06f, 0.09f, 0.055f), krem);
    oko(r, hx + 0.02f, hy + 0.02f, 0.04f, 0.05f, p::kIris, p::kIrisSvetlo);
    // The eye on the far side is a little narrower and lower than the near one, which turns the
    // face to three quarters.
    oko(r, hx + 0.12f, hy + 0.02f, 0.032f, 0.045f, p::kIris, p::kIrisSvetlo);
    ispuna(r, poligon({{hx + 0.09f, hy - 0.04f}, {hx + 0.14f, hy - 0.04f}, {hx + 0.115f, hy - 0.07f}}), p::kNos);
    ispuna(r, elipsa(hx - 0.08f, hy - 0.05f, 0.035f, 0.02f), p::kRumenilo);
    for (float dy : {-0.01f, -0.05f})
        potez(r, linija({{hx + 0.16f, hy - 0.05f}, {hx + 0.27f, hy + dy}}), kLinija, 0.01f);
}

// Shares the standing cat's origin, ground at y = 0 and head to the right, because the scene puts
// both pictures at the same spot on the runner and flips them alike.
void nacrtajPaluMacku(engine::ShapeRenderer& r) {
    const Color krzno = p::kKrzno, tamno = p::kKrznoTamno, krem = p::kKrem;
    auto obrisan = [&](const Path& put, Paint b) { oblik(r, put, b, kLinija, kObris); };
    // Flat on the ground, paws out, tail limp.
    potez(r, linija({{-0.25f, 0.07f}, {-0.42f, 0.05f}}), kLinija, 0.1f);
    potez(r, linija({{-0.25f, 0.07f}, {-0.42f, 0.05f}}), krzno, 0.055f);
    // The paws touch y = 0 and are painted before the body, which covers their upper parts.
    for (float x : {-0.2f, -0.05f, 0.1f}) obrisan(elipsa(x + 0.05f, 0.03f, 0.06f, 0.03f), krem);
    obrisan(elipsa(-0.02f, 0.1f, 0.26f, 0.09f), krzno);
    for (float x : {-0.12f, -0.03f, 0.06f}) potez(r, linija({{x, 0.18f}, {x + 0.02f, 0.13f}}), tamno, 0.025f);
    obrisan(elipsa(0.24f, 0.13f, 0.16f, 0.11f), krzno);
    for (float sx : {0.18f, 0.28f}) {  // crossed-out eyes
        potez(r, linija({{sx - 0.025f, 0.165f}, {sx + 0.025f, 0.115f}}), kLinija, 0.022f);
        potez(r, linija({{sx - 0.025f, 0.115f}, {sx + 0.025f, 0.165f}}), kLinija, 0.022f);
    }
    ispuna(r, elipsa(0.33f, 0.08f, 0.02f, 0.015f), p::kJezik);
    // Stars going round its head.
    potez(r, elipsa(0.22f, 0.36f, 0.2f, 0.06f), boja(0xffffff, 0.7f), 0.015f);
    // Only the first entry names its type; the loop takes it from there for the bare braces that
    // follow, so the first must keep it.
    for (auto [x, yy, s] : {std::array<float, 3>{0.06f, 0.36f, 0.07f}, {0.3f, 0.41f, 0.06f}, {0.38f, 0.33f, 0.05f}})
        oblik(r, zvezda(x, yy, s), boja(0xffd84a), kLinija, 0.014f);
}

// ---------------------------------------------------------------- backgrounds

constexpr float kSirina = 3.2f;         // half the width backgrounds are drawn to (the screen shows 2.8)
// The sky and the skyline are drawn in world coordinates around this line, but the scene places
// the ground picture by KontrolaWatchOut::kNosac. The two must agree, or the skyline and the
// ground come apart.
constexpr float kTlo = -1.5f;           // the runners' line
constexpr float kNeboTacaka = 48;       // a sky is a soft gradient: fewer pixels do
constexpr float kOsnovaTacaka = 64;

// The sky starts 0.3 below the runners' line, so the ground, drawn over it, leaves no gap. Colour
// stops are fractions of the height from kTlo to 5.2: the day's 0.35 falls at -1.5 + 0.35 * 6.7,
// about y = 0.85.
void nacrtajNebo(engine::ShapeRenderer& r, bool prva) {
    if (prva) {
        ispuna(r, kutija(-kSirina, kTlo - 0.3f, kSirina, 5.2f),
               stopeUspravno(kTlo, 5.2f, {{0, boja(0xfff4d6)}, {0.35f, boja(0xbfe6f7)}, {1, boja(0x73bde8)}}));
        // The glow fades to nothing at radius 1 and lies under the disc, so it shows only as a
        // halo.
        ispuna(r, krug(1.6f, 2.8f, 1.0f), sjaj(1.6f, 2.8f, 1.0f, boja(0xfff6c0, 0.55f), boja(0xfff6c0, 0)));
        oblik(r, krug(1.6f, 2.8f, 0.55f), sjaj(1.45f, 2.95f, 0.7f, boja(0xfffbe0), boja(0xffd04a)), boja(0xf0a830), 0.04f);
        for (auto [x, y, w] : {std::array<float, 3>{-1.6f, 3.4f, 1.5f}, {0.2f, 1.7f, 1.1f}, {-0.4f, 0.7f, 0.8f}}) {
            // Each cloud's shadow goes first, shifted right and down to agree with light from the
            // top left.
            ispuna(r, crtez::oblak(x + 0.05f, y - 0.06f, w, w * 0.45f), boja(0x6aa8d0, 0.25f));
            oblik(r, crtez::oblak(x, y, w, w * 0.45f), boja(0xffffff), boja(0xd6ecf7), 0.03f);
        }
    } else {
        ispuna(r, kutija(-kSirina, kTlo - 0.3f, kSirina, 5.2f),
               stopeUspravno(kTlo, 5.2f, {{0, boja(0xffb27a)}, {0.3f, boja(0xd886a0)}, {0.65f, boja(0x6e5aa8)}, {1, boja(0x2e3470)}}));
        oblik(r, polumesec(-1.5f, 3.1f, 0.45f, 0.2f, 0.12f, 0.4f), boja(0xfff3c4), boja(0xe8d08a), 0.03f);
        const std::array<Point, 14> zvezde{{{-2.3f, 4.3f}, {-0.9f, 4.0f}, {0.4f, 4.5f}, {1.3f, 3.6f}, {2.3f, 4.2f}, {-0.2f, 3.2f},
                                            {0.9f, 2.6f}, {2.1f, 2.9f}, {-2.0f, 2.3f}, {-0.7f, 2.0f}, {1.7f, 1.7f}, {0.1f, 1.4f},
                                            {-2.5f, 3.3f}, {2.6f, 1.2f}}};
        // Size and brightness cycle together by threes: 0.05, 0.085 and 0.12 across with opacity
        // 0.55, 0.7 and 0.85, so the larger stars are also the brighter ones.
        for (size_t i = 0; i < zvezde.size(); ++i) {
            const float s = 0.05f + 0.035f * float(i % 3);
            ispuna(r, iskra(zvezde[i].x, zvezde[i].y, s), boja(0xfff8e0, 0.55f + 0.15f * float(i % 3)));
        }
    }
}

// The skyline, in greys: rolling hills with round trees, or roofs with lit windows.
void nacrtajObrise(engine::ShapeRenderer& r, bool prva) {
    // Greys carry only light and shade, since the scene colours this picture through the sprite's
    // tint. The windows' warm yellow is tinted along with the rest.
    if (prva) {
        ispuna(r, glatko(std::array<Point, 7>{Point{-kSirina, kTlo}, {-kSirina, 0.0f}, {-1.6f, 0.5f}, {-0.2f, -0.2f}, {1.2f, 0.35f},
                                              {kSirina, -0.3f}, {kSirina, kTlo}}),
               boja(0xb4b4b4));
        // The nearer hills are darker and painted second, hiding the feet of the far ones.
        ispuna(r, glatko(std::array<Point, 6>{Point{-kSirina, kTlo}, {-kSirina, -0.7f}, {-0.8f, -0.35f}, {0.9f, -0.8f},
                                              {kSirina, -0.45f}, {kSirina, kTlo}}),
               boja(0x8c8c8c));
        for (auto [x, y, s] : {std::array<float, 3>{-2.3f, -0.55f, 0.42f}, {-1.2f, -0.42f, 0.34f}, {1.7f, -0.5f, 0.4f}, {2.5f, -0.62f, 0.3f}}) {
            // The trunk runs up to the crown's centre, and the crown painted after it covers the
            // top half-hidden join.
            ispuna(r, kutija(x - 0.05f, y - s * 1.6f, x + 0.05f, y, 0.02f), boja(0x5e5e5e));
            oblik(r, krug(x, y, s), sjaj(x - s * 0.3f, y + s * 0.3f, s * 1.3f, boja(0xa8a8a8), boja(0x6e6e6e)), boja(0x4e4e4e), 0.03f);
        }
    } else {
        float x = -kSirina;
        int i = 0;
        const std::array<float, 8> visine{0.9f, 1.5f, 0.7f, 1.9f, 1.1f, 1.4f, 0.8f, 1.6f};
        // Houses are laid from the left edge until one would start past the right edge. Widths
        // repeat every three and heights every eight, so neighbours differ. Nine fit: the last
        // starts at 2.78 and runs to 3.58, beyond the picture's side, so no gap is left there.
        while (x < kSirina) {
            const float w = 0.6f + 0.1f * float(i % 3), h = visine[size_t(i) % visine.size()];
            const float y0 = kTlo, y1 = kTlo + h;
            const Color c = i % 2 ? boja(0x9a9a9a) : boja(0x7a7a7a);
            ispuna(r, kutija(x, y0, x + w, y1, 0.04f, 0.04f, 0, 0), c);
            ispuna(r, poligon({{x - 0.04f, y1}, {x + w / 2, y1 + 0.3f}, {x + w + 0.04f, y1}}), tamnije(c, 0.8f));
            // Rows stop while a window's bottom is still above the ground, and columns stop short
            // of the right wall. The first house, 0.6 wide and 0.9 high, gets two rows of two. A
            // window is dim when the truncated sum divides by 3: at (-3.08, -0.9) it is -24, so
            // dim; at (-2.84, -0.9) it is -22, so lit. Negative remainders count as lit. The
            // pattern is fixed, not random.
            for (float wy = y1 - 0.3f; wy > y0 + 0.2f; wy -= 0.38f)
                for (float wx = x + 0.12f; wx < x + w - 0.15f; wx += 0.24f)
                    ispuna(r, kutija(wx, wy - 0.14f, wx + 0.12f, wy, 0.02f), boja(0xffe9a8, (int(wx * 7 + wy * 3) % 3) ? 0.9f : 0.25f));
            // The gap is 0.06 while roofs overhang by 0.04 on each side, so the eaves of equally
            // high neighbours would overlap slightly.
            x += w + 0.06f;
            ++i;
        }
    }
}

// The ground in white: a light top where the runners run, darker bands and pebbles below.
void nacrtajTlo(engine::ShapeRenderer& r, bool prva) {
    // Heights here count from the ground's own top, not from kTlo, because the scene sets the
    // picture's origin on the carriers' line. The bottom then lands at -1.5 - 3.6 = -5.1.
    const float vrh = 0, dno = -3.6f;
    ispuna(r, kutija(-kSirina, dno, kSirina, vrh), uspravno(dno, boja(0xbdbdbd), vrh, boja(0xf4f4f4)));
    // The band is wider than the ground below it, which keeps its outlined ends well off the
    // screen.
    oblik(r, kutija(-kSirina - 0.1f, -0.28f, kSirina + 0.1f, vrh), boja(0xffffff), boja(0xa0a0a0), 0.03f);
    // Fourteen steps of 0.47 run from x = -2.95 to 3.16, just inside the drawn width.
    for (int i = 0; i < 14; ++i) {
        const float x = -kSirina + 0.25f + 0.47f * float(i);
        if (prva) {
            potez(r, linija({{x, vrh}, {x - 0.04f, vrh + 0.1f}}), boja(0xe0e0e0), 0.035f);
            potez(r, linija({{x + 0.1f, vrh}, {x + 0.14f, vrh + 0.08f}}), boja(0xe0e0e0), 0.035f);
        } else {
            ispuna(r, kutija(x, -0.17f, x + 0.25f, -0.11f, 0.03f), boja(0xd8d8d8));
        }
        // The remainder runs 0, 1, 2, 3 and round again, so the pebbles step down through rows at
        // -0.7, -1.6, -2.5 and -3.4.
        const float py = -0.7f - 0.9f * float((i * 5) % 4);
        ispuna(r, elipsa(x + 0.15f, py, 0.09f, 0.05f), boja(0xa6a6a6));
    }
    for (float y : {-1.2f, -2.3f}) ispuna(r, kutija(-kSirina, y - 0.04f, kSirina, y + 0.04f), boja(0xd0d0d0, 0.7f));
}

// ---------------------------------------------------------------- the tutorial

void nacrtajKarticu(engine::ShapeRenderer& r, float w, float h) {
    // The shadow is narrower than the card and reaches 0.1 below it, so only a strip shows
    // underneath. The frames in karticaSaveta end exactly there: a card 1.6 high needs -0.8 - 0.1
    // = -0.9.
    ispuna(r, kutija(-w / 2 + 0.06f, -h / 2 - 0.1f, w / 2 - 0.06f, h / 2 - 0.06f, 0.3f), boja(0x1e1030, 0.3f));
    oblik(r, kutija(-w / 2, -h / 2, w / 2, h / 2, 0.3f), uspravno(-h / 2, boja(0xfff1de), h / 2, boja(0xfffaf2)), kObrub, 0.05f);
    ispuna(r, kutija(-w / 2 + 0.25f, h / 2 - 0.16f, w / 2 - 0.25f, h / 2 - 0.08f, 0.04f), boja(0xffffff, 0.7f));
}

// The origin is the spot being tapped: the rings are centred on it and the fingertip ends just
// above, at 0.02. Placing the picture therefore means placing the tap.
void nacrtajRuku(engine::ShapeRenderer& r) {
    // Rings where the finger lands, then the hand pointing down at them.
    for (auto [rr, a] : {std::pair{0.34f, 0.35f}, {0.22f, 0.6f}}) potez(r, krug(0, 0, rr), boja(0xffffff, a), 0.05f);
    const Color koza = boja(0xffd9b8);
    oblik(r, kutija(-0.07f, 0.02f, 0.07f, 0.5f, 0.07f), koza, kObrub, 0.03f);
    // The palm covers the finger's upper end, and the cuff painted last covers the palm's.
    oblik(r, kutija(-0.2f, 0.3f, 0.26f, 0.78f, 0.14f), koza, kObrub, 0.03f);
    for (float x : {0.0f, 0.12f}) potez(r, linija({{x + 0.02f, 0.4f}, {x + 0.02f, 0.52f}}), boja(0xd9a27e), 0.025f);
    oblik(r, kutija(-0.24f, 0.74f, 0.3f, 0.92f, 0.05f), boja(0x6fa8e8), kObrub, 0.03f);
}

}  // namespace

// All three poses are drawn on the first call and kept until the program ends, so the references
// stay valid. They share one frame because Trkac holds only the images: frames of different sizes
// would make the dog jump or stretch between strides.
const GotovaSlika& pas(Korak k) {
    static const std::array<GotovaSlika, 3> slike{
        jednom(-0.72f, -0.06f, 0.74f, 1.16f, [](auto& r) { nacrtajPsa(r, Korak::Prvi); }),
        jednom(-0.72f, -0.06f, 0.74f, 1.16f, [](auto& r) { nacrtajPsa(r, Korak::Drugi); }),
        jednom(-0.72f, -0.06f, 0.74f, 1.16f, [](auto& r) { nacrtajPsa(r, Korak::Skok); })};
    // The pose is the index, so the array must follow the order of Korak; nothing checks a value
    // outside it.
    return slike[size_t(k)];
}

// Kept and indexed as in pas(), again with one frame for all the poses; a drawing that grows must
// widen all three alike.
const GotovaSlika& macka(Korak k) {
    static const std::array<GotovaSlika, 3> slike{
        jednom(-0.46f, -0.05f, 0.46f, 0.82f, [](auto& r) { nacrtajMacku(r, Korak::Prvi); }),
        jednom(-0.46f, -0.05f, 0.46f, 0.82f, [](auto& r) { nacrtajMacku(r, Korak::Drugi); }),
        jednom(-0.46f, -0.05f, 0.46f, 0.82f, [](auto& r) { nacrtajMacku(r, Korak::Skok); })};
    return slike[size_t(k)];
}

const GotovaSlika& mackaPala() {
    static const GotovaSlika s = jednom(-0.48f, -0.04f, 0.48f, 0.5f, [](auto& r) { nacrtajPaluMacku(r); });
    return s;
}

const GotovaSlika& udarac() {
    // Centred on its origin, so the pop animation's scaling and turning happen about the middle of
    // the bang.
    static const GotovaSlika s = jednom(-0.75f, -0.75f, 0.75f, 0.75f, [](auto& r) {
        oblik(r, zvezda(0, 0, 0.7f, 0.55f, 12, 8), sjaj(0, 0, 0.7f, boja(0xfff2a0), boja(0xff8a2a)), boja(0xc0431a), 0.04f);
        oblik(r, zvezda(0, 0, 0.42f, 0.6f, 9), sjaj(0, 0, 0.42f, boja(0xffffff), boja(0xffd84a)), boja(0xe08a1a), 0.03f);
        for (int i = 0; i < 6; ++i) {
            // Six sparks at 30, 90 and so on to 330 degrees; they reach 0.62 + 0.05 = 0.67 from
            // the centre, inside the 0.75 frame.
            const float a = radijani(30.f + 60.f * float(i));
            ispuna(r, krug(std::cos(a) * 0.62f, std::sin(a) * 0.62f, 0.05f), boja(0xffffff, 0.85f));
        }
    });
    return s;
}

const GotovaSlika& senka() {
    // The ellipse is exactly 1 unit wide, so a horizontal scale equals the shadow's width in
    // units. The gradient's radius matches the half width, which makes the shadow fade out towards
    // its two ends.
    static const GotovaSlika s = jednom(-0.55f, -0.15f, 0.55f, 0.15f, [](auto& r) {
        ispuna(r, elipsa(0, 0, 0.5f, 0.1f), sjaj(0, 0, 0.5f, boja(0x2a1a10, 0.35f), boja(0x2a1a10, 0.0f)));
    });
    return s;
}

const GotovaSlika& nebo(bool prva) {
    // The first call draws both skies, whichever one is asked for. The frame repeats the box
    // filled in nacrtajNebo, so the two must change together.
    static const std::array<GotovaSlika, 2> s{
        jednom(-kSirina, kTlo - 0.3f, kSirina, 5.2f, [](auto& r) { nacrtajNebo(r, true); }, kNeboTacaka),
        jednom(-kSirina, kTlo - 0.3f, kSirina, 5.2f, [](auto& r) { nacrtajNebo(r, false); }, kNeboTacaka)};
    return s[prva ? 0 : 1];
}

const GotovaSlika& obrisi(bool prva) {
    // The frame's top at 1.0 leaves room for the tallest house: -1.5 + 1.9 + 0.3 for the roof is
    // 0.7.
    static const std::array<GotovaSlika, 2> s{
        jednom(-kSirina, kTlo - 0.05f, kSirina, 1.0f, [](auto& r) { nacrtajObrise(r, true); }, kOsnovaTacaka),
        jednom(-kSirina, kTlo - 0.05f, kSirina, 1.0f, [](auto& r) { nacrtajObrise(r, false); }, kOsnovaTacaka)};
    return s[prva ? 0 : 1];
}

const GotovaSlika& tlo(bool prva) {
    // The extra height above 0 is for the grass, which stands up to 0.1 over the runners' line.
    static const std::array<GotovaSlika, 2> s{
        jednom(-kSirina - 0.15f, -3.65f, kSirina + 0.15f, 0.2f, [](auto& r) { nacrtajTlo(r, true); }, kOsnovaTacaka),
        jednom(-kSirina - 0.15f, -3.65f, kSirina + 0.15f, 0.2f, [](auto& r) { nacrtajTlo(r, false); }, kOsnovaTacaka)};
    return s[prva ? 0 : 1];
}

const GotovaSlika& karticaSaveta(bool siroka) {
    // Two cards are drawn instead of one being stretched, so corners and borders keep the same
    // thickness at both sizes.
    static const GotovaSlika sirokaK = jednom(-2.4f, -0.9f, 2.4f, 0.9f, [](auto& r) { nacrtajKarticu(r, 4.6f, 1.6f); });
    static const GotovaSlika uska = jednom(-1.3f, -1.0f, 1.3f, 1.0f, [](auto& r) { nacrtajKarticu(r, 2.5f, 1.8f); });
    return siroka ? sirokaK : uska;
}

const GotovaSlika& rukaTapa() {
    // The frame reaches 0.42 around the origin for the outer ring and up to 0.98 for the cuff.
    static const GotovaSlika s = jednom(-0.42f, -0.42f, 0.42f, 0.98f, [](auto& r) { nacrtajRuku(r); });
    return s;
}

}  // namespace scenes::watchout

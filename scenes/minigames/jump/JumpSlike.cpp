// The jump game's art. Outlines are the cat's warm dark brown; everything is lit from the top
// left, with a soft shine on top and a darker band underneath, as the house's buttons are.
#include "scenes/minigames/jump/JumpSlike.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "engine/render/ShapeRenderer.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/cat/MackaBoje.h"

namespace scenes::jump {

using namespace crtez;
using miniigre::jednom;
namespace p = scenes::paleta;

namespace {

// Line width, in world units, for the outlines of the large shapes. Small parts such as eyes,
// arrows and bolts pass their own thinner widths, because this one would swallow their fill.
constexpr float kObris = 0.03f;
// The p:: matters: the palette's kObris is a colour, while the plain kObris above is a width.
const Color kLinija = p::kObris;


// A rounded plank 0.86 wide with its top at +0.1: body, a shine along the top, a darker band below.
void daska(engine::ShapeRenderer& r, Color c, float visina = 0.2f) {
    // The top is fixed at 0.1 and visina only moves the bottom edge. The default 0.2 gives y0 =
    // -0.1, while the thin ice's 0.16 gives y0 = -0.06, so things standing on a plank need no
    // adjustment for its thickness.
    const float w = 0.43f, y1 = 0.1f, y0 = y1 - visina;
    // The shadow runs from 0.05 below the plank to 0.02 above its lower edge. It has to be drawn
    // first so that the body covers the overlapping strip.
    ispuna(r, kutija(-w + 0.04f, y0 - 0.05f, w - 0.04f, y0 + 0.02f, 0.04f), boja(0x2a1a40, 0.18f));  // its shadow
    // A corner radius of half the height makes both ends full half circles, whatever visina is.
    oblik(r, kutija(-w, y0, w, y1, visina / 2), uspravno(y0, tamnije(c, 0.78f), y1, svetlije(c, 0.2f)), kLinija, kObris);
    ispuna(r, kutija(-w + 0.07f, y1 - 0.075f, w - 0.07f, y1 - 0.035f, 0.02f), boja(0xffffff, 0.45f));
}

// Draws an arrow whose basic shape points right, with its tip at 0.8 and its tail at -0.5. The
// angle is in degrees, so 0 is right, 90 up, 180 left and -90 down.
void strelica(engine::ShapeRenderer& r, float x, float y, float ugao, float s, Color c) {
    Path a = poligon({{-0.5f, 0.35f}, {0.25f, 0.35f}, {0.25f, 0.7f}, {0.8f, 0}, {0.25f, -0.7f}, {0.25f, -0.35f}, {-0.5f, -0.35f}});
    // The shape is turned about its own origin before being scaled and moved, so x and y stay the
    // arrow's position at any angle. The path is transformed before it is outlined, and the line
    // width 0.018 is passed separately from s.
    oblik(r, premesti(a, mesto(x, y, s) * okret(ugao)), c, kLinija, 0.018f);
}

// Builds an eye from back to front: white, iris, pupil, highlight. The parts are sized as
// fractions of rx and ry, so the whole eye scales together.
void oko(engine::ShapeRenderer& r, float x, float y, float rx, float ry) {
    oblik(r, elipsa(x, y, rx, ry), boja(0xffffff), kLinija, 0.018f);
    ispuna(r, elipsa(x, y - ry * 0.1f, rx * 0.78f, ry * 0.8f), sjaj(x, y, ry, p::kIrisSvetlo, p::kIris));
    ispuna(r, elipsa(x, y - ry * 0.12f, rx * 0.42f, ry * 0.5f), p::kZenica);
    // The highlight sits up and to the left in both eyes and is not mirrored, since the light
    // comes from one side.
    ispuna(r, krug(x - rx * 0.3f, y + ry * 0.3f, rx * 0.28f), boja(0xffffff));
}

// ---------------------------------------------------------------- the cat

void nacrtajMacku(engine::ShapeRenderer& r, Poza poza) {
    // The cat is painted from back to front, with later shapes hiding the joints of earlier ones:
    // tail, legs, body, arms, ears, head, face. Moving a block changes what covers what. The pose
    // alters only the legs, arms, eyes and mouth.
    const Color krzno = p::kKrzno, tamno = p::kKrznoTamno, krem = p::kKrem;
    // Inside this lambda boja is the paint parameter and hides the colour function of the same
    // name.
    auto obrisan = [&](const Path& put, Paint boja) { oblik(r, put, boja, kLinija, kObris); };

    // The tail, curling up behind.
    Path rep = linija({{0.14f, -0.3f}, {0.34f, -0.28f}, {0.42f, -0.1f}, {0.36f, 0.06f}});
    // An open line has no inside to fill, so its outline comes from two strokes on one path: dark
    // at 0.13, then fur at 0.075. That leaves (0.13 - 0.075) / 2 = 0.0275 of dark on each side,
    // close to kObris. The arms do the same with 0.125 and 0.07.
    potez(r, rep, kLinija, 0.13f);
    potez(r, rep, krzno, 0.075f);
    potez(r, linija({{0.4f, -0.04f}, {0.36f, 0.06f}}), tamno, 0.075f);

    // Legs: tucked under a rising cat, reaching down on a falling one.
    const float noge = poza == Poza::Gore ? -0.4f : -0.45f;
    // Mirrored parts are drawn by running sx over -1 and 1 and multiplying the x offsets by it, so
    // a change to one side reaches the other as well.
    for (float sx : {-1.0f, 1.0f}) {
        // A falling cat also spreads its legs, 0.15 from the middle instead of 0.11. The fallen
        // pose shares the falling leg height but keeps the narrow stance.
        const float x = sx * (poza == Poza::Dole ? 0.15f : 0.11f);
        // The leg's top at -0.22 lies inside the body ellipse, which reaches down to -0.39, so the
        // body drawn next hides the joint.
        obrisan(kutija(x - 0.065f, noge + 0.03f, x + 0.065f, -0.22f, 0.06f), krzno);
        obrisan(elipsa(x + sx * 0.01f, noge + 0.04f, 0.085f, 0.05f), krem);
    }
    // Body and belly.
    obrisan(elipsa(0, -0.19f, 0.21f, 0.2f), sjaj(-0.07f, -0.1f, 0.3f, svetlije(krzno, 0.15f), krzno));
    ispuna(r, elipsa(0, -0.23f, 0.12f, 0.13f), krem);
    for (float sx : {-1.0f, 1.0f})
        potez(r, linija({{sx * 0.2f, -0.15f}, {sx * 0.14f, -0.16f}}), tamno, 0.03f);

    // Arms: up and happy while rising, out for balance while falling, limp when fallen.
    for (float sx : {-1.0f, 1.0f}) {
        // The shoulder lies inside the body ellipse. The arm therefore starts on top of the body,
        // and the head, drawn later, covers whatever reaches up behind it.
        Point rame{sx * 0.15f, -0.1f};
        // The fallen pose is the final else here, so a new pose would get hanging arms unless it
        // is given its own case.
        Point sapa = poza == Poza::Gore ? Point{sx * 0.33f, 0.12f}
                     : poza == Poza::Dole ? Point{sx * 0.36f, -0.04f}
                                          : Point{sx * 0.27f, -0.3f};
        potez(r, linija({rame, sapa}), kLinija, 0.125f);
        potez(r, linija({rame, sapa}), krzno, 0.07f);
        obrisan(krug(sapa.x, sapa.y, 0.055f), krem);
    }

    // Head: ears first, then the round face.
    const float gy = 0.17f;
    for (float sx : {-1.0f, 1.0f}) {
        // The ear tip at gy + 0.34 = 0.51 is the highest point of the cat. The frame in macka ends
        // at 0.56, which leaves room for the outline; a taller ear needs a taller frame.
        obrisan(poligon({{sx * 0.1f, gy + 0.2f}, {sx * 0.28f, gy + 0.34f}, {sx * 0.29f, gy + 0.08f}}), krzno);
        ispuna(r, poligon({{sx * 0.15f, gy + 0.19f}, {sx * 0.26f, gy + 0.28f}, {sx * 0.26f, gy + 0.12f}}), p::kUvoUnutra);
    }
    // The face is drawn over the lower part of the ears, which makes them look attached behind it.
    // The light spot is set up and to the left of the centre.
    obrisan(elipsa(0, gy, 0.3f, 0.25f), sjaj(-0.1f, gy + 0.12f, 0.42f, svetlije(krzno, 0.2f), krzno));
    // Stripes on the forehead and cheeks.
    for (float x : {-0.07f, 0.0f, 0.07f}) potez(r, linija({{x, gy + 0.24f}, {x * 0.8f, gy + 0.16f}}), tamno, 0.028f);
    for (float sx : {-1.0f, 1.0f}) {
        potez(r, linija({{sx * 0.3f, gy + 0.02f}, {sx * 0.22f, gy + 0.01f}}), tamno, 0.025f);
        potez(r, linija({{sx * 0.29f, gy - 0.05f}, {sx * 0.22f, gy - 0.04f}}), tamno, 0.025f);
    }
    ispuna(r, elipsa(0, gy - 0.1f, 0.14f, 0.085f), krem);
    for (float sx : {-1.0f, 1.0f}) ispuna(r, elipsa(sx * 0.19f, gy - 0.06f, 0.05f, 0.03f), p::kRumenilo);

    // Eyes: wide while rising, glancing down while falling, crossed out when fallen.
    for (float sx : {-1.0f, 1.0f}) {
        const float x = sx * 0.11f, y = gy + 0.03f;
        // The crosses replace the whole eye, so the fallen pose never calls oko.
        if (poza == Poza::Pao) {
            potez(r, linija({{x - 0.04f, y + 0.04f}, {x + 0.04f, y - 0.04f}}), kLinija, 0.03f);
            potez(r, linija({{x - 0.04f, y - 0.04f}, {x + 0.04f, y + 0.04f}}), kLinija, 0.03f);
        } else {
            oko(r, x, poza == Poza::Dole ? y - 0.005f : y, 0.055f, 0.07f);
        }
    }
    // Nose, mouth, whiskers.
    ispuna(r, poligon({{-0.028f, gy - 0.065f}, {0.028f, gy - 0.065f}, {0, gy - 0.095f}}), p::kNos);
    if (poza == Poza::Gore) {
        // The band's upper limit is the height of the circle's centre, so only the lower half
        // remains: a smile with a flat top. The tongue must follow it to be seen.
        oblik(r, pojasKruga(0, gy - 0.11f, 0.05f, gy - 0.17f, gy - 0.11f), p::kUstaUnutra, kLinija, 0.016f);
        ispuna(r, elipsa(0, gy - 0.15f, 0.025f, 0.012f), p::kJezik);
    } else if (poza == Poza::Dole) {
        oblik(r, elipsa(0, gy - 0.135f, 0.025f, 0.03f), p::kUstaUnutra, kLinija, 0.016f);
    } else {
        potez(r, linija({{-0.05f, gy - 0.125f}, {0, gy - 0.105f}, {0.05f, gy - 0.125f}}), kLinija, 0.018f);
        oblik(r, kutija(0.0f, gy - 0.17f, 0.035f, gy - 0.12f, 0.015f), p::kJezik, kLinija, 0.012f);
    }
    // Two whiskers on each side fan outwards because dy counts double at the outer end. The inner
    // ends are at 0.08 and 0.05, the outer ones at 0.10 and 0.04, so a gap of 0.03 grows to 0.06.
    for (float sx : {-1.0f, 1.0f})
        for (float dy : {0.0f, -0.03f})
            potez(r, linija({{sx * 0.14f, gy - 0.09f + dy}, {sx * 0.33f, gy - 0.07f + dy * 2}}), kLinija.withAlpha(0.7f), 0.01f);
}

// ---------------------------------------------------------------- platforms

void nacrtajPlatformu(engine::ShapeRenderer& r, Platforma k) {
    // Each kind has its own case and there is no default, so a kind added to the enum without one
    // gives an empty picture. Shapes must stay inside the frame passed in platforma.
    switch (k) {
    case Platforma::Obicna: {
        daska(r, boja(0xb07a4a));
        // Grass on top, with a few blades and a flower.
        Path trava;
        trava.moveTo(-0.43f, 0.02f);
        // Thirteen points make a zigzag: even ones are low at 0.09, odd ones are blades at 0.15.
        // For i = 3, x is -0.43 + 0.215 = -0.215 and the point is a tip. Because 12 is even, the
        // edge ends low, just as it began.
        for (int i = 0; i <= 12; ++i) {
            float x = -0.43f + 0.86f * float(i) / 12;
            trava.lineTo(x, (i % 2) ? 0.15f : 0.09f);
        }
        trava.lineTo(0.43f, 0.02f);
        trava.close();
        oblik(r, trava, uspravno(0.0f, boja(0x4ea34a), 0.15f, boja(0x8fd86a)), kLinija, 0.02f);
        ispuna(r, krug(0.22f, 0.11f, 0.03f), boja(0xffe27a));
        ispuna(r, krug(-0.25f, 0.1f, 0.025f), boja(0xff9fb8));
        ispuna(r, elipsa(-0.1f, -0.04f, 0.03f, 0.02f), boja(0x8a5a33, 0.6f));
        ispuna(r, elipsa(0.12f, -0.06f, 0.025f, 0.016f), boja(0x8a5a33, 0.6f));
        break;
    }
    case Platforma::Lazna:
        daska(r, boja(0xe2b36e));
        // The main crack runs from 0.1 to -0.1, the plank's full thickness; the short second line
        // branches off at its first bend.
        potez(r, linija({{-0.02f, 0.1f}, {0.03f, 0.03f}, {-0.03f, -0.03f}, {0.02f, -0.1f}}), kLinija, 0.022f);
        potez(r, linija({{0.03f, 0.03f}, {0.12f, 0.0f}}), kLinija, 0.016f);
        for (Point d : {Point{-0.3f, 0.02f}, Point{-0.18f, -0.04f}, Point{0.22f, 0.03f}, Point{0.32f, -0.03f}})
            ispuna(r, krug(d.x, d.y, 0.018f), boja(0x9c6a35));
        break;
    case Platforma::Prekidac:
        daska(r, boja(0x6d8fb8));
        oblik(r, krug(0, 0, 0.055f), sjaj(-0.02f, 0.02f, 0.07f, boja(0xfff7b0), boja(0xffc21f)), kLinija, 0.018f);
        strelica(r, -0.24f, 0, 180, 0.09f, boja(0xeaf4ff));
        strelica(r, 0.24f, 0, 0, 0.09f, boja(0xeaf4ff));
        break;
    case Platforma::GoreDole:
        daska(r, boja(0xa88be0));
        strelica(r, -0.18f, 0, 90, 0.08f, boja(0xffffff));
        strelica(r, 0.18f, 0, -90, 0.08f, boja(0xffffff));
        break;
    case Platforma::LevoDesno:
        daska(r, boja(0xf29a4a));
        for (float x : {-0.2f, 0.2f}) {
            // Takes the sign of x so that both pairs of chevrons point outwards. On the right the
            // tips are at 0.23 and 0.31, on the left at -0.23 and -0.31.
            const float s = x < 0 ? -1.0f : 1.0f;
            potez(r, linija({{x - s * 0.04f, 0.05f}, {x + s * 0.03f, 0}, {x - s * 0.04f, -0.05f}}), boja(0xffffff), 0.03f);
            potez(r, linija({{x + s * 0.04f, 0.05f}, {x + s * 0.11f, 0}, {x + s * 0.04f, -0.05f}}), boja(0xffffff), 0.03f);
        }
        break;
    // Both cloud platforms share one silhouette and differ in colour and edge: the pink one has a
    // solid outline and a shine, the other dashes and a crack.
    case Platforma::LevoDesno2:
    case Platforma::Lazna2: {
        const bool lazna = k == Platforma::Lazna2;
        Path puf;
        for (Point c : {Point{-0.3f, -0.01f}, Point{-0.12f, 0.03f}, Point{0.08f, 0.04f}, Point{0.28f, 0.0f}}) puf.addCircle(c.x, c.y, 0.12f);
        // The rectangle is given as x, y, width and height, unlike kutija, which takes two
        // corners. This one spans -0.43 to 0.43 and -0.1 to 0.02, joining the puffs at their base.
        puf.addRoundedRect({-0.43f, -0.1f, 0.86f, 0.12f}, 0.06f);
        ispuna(r, premesti(puf, mesto(0.02f, -0.05f)), boja(0x2a1a40, 0.15f));
        const Color c = lazna ? boja(0xf6dcef) : boja(0xff9fcf);
        ispuna(r, puf, uspravno(-0.1f, tamnije(c, 0.85f), 0.16f, svetlije(c, 0.4f)));
        if (lazna) {
            // Nine dashes of 0.05 with gaps of 0.05, the first starting at -0.4 and the last
            // ending at 0.45.
            for (int i = 0; i < 9; ++i) {
                float x = -0.4f + 0.1f * float(i);
                potez(r, linija({{x, -0.1f}, {x + 0.05f, -0.1f}}), kLinija, 0.02f);
            }
            potez(r, linija({{-0.05f, 0.1f}, {0.0f, 0.0f}, {-0.04f, -0.08f}}), kLinija.withAlpha(0.6f), 0.015f);
        } else {
            potez(r, puf, kLinija, 0.02f);
            ispuna(r, elipsa(-0.12f, 0.09f, 0.09f, 0.03f), boja(0xffffff, 0.6f));
        }
        break;
    }
    case Platforma::Pojavljivanje:
        daska(r, boja(0x3cc6b8));
        for (Point d : {Point{-0.25f, 0.0f}, Point{0.0f, 0.02f}, Point{0.25f, -0.01f}})
            ispuna(r, iskra(d.x, d.y, 0.045f), boja(0xffffff, 0.9f));
        break;
    case Platforma::Nestaje:
        // This one does not use daska, because it needs a see-through body without a solid outline
        // or shadow. The dashes along both long edges stand in for the outline.
        ispuna(r, kutija(-0.43f, -0.1f, 0.43f, 0.1f, 0.1f), uspravno(-0.1f, boja(0xdde6ff, 0.55f), 0.1f, boja(0xffffff, 0.85f)));
        for (int i = 0; i < 10; ++i) {
            float x = -0.36f + 0.08f * float(i);
            potez(r, linija({{x, 0.1f}, {x + 0.035f, 0.1f}}), boja(0x7d8bc0), 0.02f);
            potez(r, linija({{x, -0.1f}, {x + 0.035f, -0.1f}}), boja(0x7d8bc0), 0.02f);
        }
        break;
    case Platforma::KadSkocis:
        // With a thickness of 0.16 the lower edge is at -0.06, so the cracks below must stay above
        // that; the lowest one ends at -0.05.
        daska(r, boja(0xbfe8ff), 0.16f);
        potez(r, linija({{-0.15f, 0.1f}, {-0.1f, 0.02f}, {-0.16f, -0.05f}}), boja(0xffffff), 0.02f);
        potez(r, linija({{0.2f, 0.06f}, {0.25f, -0.02f}}), boja(0xffffff), 0.02f);
        break;
    case Platforma::Pomeranje:
        daska(r, boja(0xffd25c));
        // A finger pointing down at the plank.
        oblik(r, kutija(-0.035f, -0.02f, 0.035f, 0.08f, 0.035f), boja(0xfff3e3), kLinija, 0.014f);
        oblik(r, kutija(-0.08f, -0.07f, 0.07f, 0.02f, 0.04f), boja(0xfff3e3), kLinija, 0.014f);
        break;
    }
}

// ---------------------------------------------------------------- items

void opruga(engine::ShapeRenderer& r, float visina) {
    // Both spring states keep this base plate in the same place, so exchanging the two pictures
    // moves only the coil and the cap.
    oblik(r, kutija(-0.16f, -0.02f, 0.16f, 0.04f, 0.02f), boja(0x8c96a8), kLinija, 0.02f);
    Path zavoj;
    const int n = 5;
    // The number of bends is fixed and the height is divided among them, so a pressed spring has
    // tighter coils, not fewer. At 0.22 the bends are 0.044 apart and the cap starts at 0.26; at
    // 0.1 they are 0.02 apart and it starts at 0.14.
    for (int i = 0; i <= n; ++i) {
        float y = 0.04f + visina * float(i) / float(n);
        if (i == 0) zavoj.moveTo(-0.11f, y);
        else zavoj.lineTo(i % 2 ? 0.11f : -0.11f, y);
    }
    potez(r, zavoj, kLinija, 0.06f);
    potez(r, zavoj, boja(0xe5ebf5), 0.03f);
    oblik(r, kutija(-0.17f, 0.04f + visina, 0.17f, 0.11f + visina, 0.035f), uspravno(0.04f + visina, boja(0xd93a3a), 0.11f + visina, boja(0xff7a6b)), kLinija, 0.02f);
}

void nacrtajPredmet(engine::ShapeRenderer& r, Predmet k) {
    // As with the platforms there is no default, and one frame in predmet serves all the items, so
    // a bigger item needs that frame enlarged.
    switch (k) {
    case Predmet::Feder: opruga(r, 0.22f); break;
    case Predmet::FederSabijen: opruga(r, 0.1f); break;
    case Predmet::Trambolina:
        // The legs start at y = 0.05, inside the mat's ellipse, so the mat drawn over them hides
        // their upper ends.
        for (float sx : {-1.0f, 1.0f}) potez(r, linija({{sx * 0.2f, 0.05f}, {sx * 0.26f, -0.12f}}), kLinija, 0.045f);
        oblik(r, elipsa(0, 0.06f, 0.28f, 0.07f), uspravno(0.0f, boja(0x2f6fd0), 0.12f, boja(0x6fb0ff)), kLinija, kObris);
        // The yellow rim follows the same ellipse as the outline but is narrower, 0.02 against
        // 0.03, so a thin dark edge shows on both sides of it.
        potez(r, elipsa(0, 0.06f, 0.28f, 0.07f), boja(0xffd25c), 0.02f);
        break;
    case Predmet::Elisa: {
        // A beanie with a propeller on top.
        oblik(r, pojasKruga(0, -0.08f, 0.2f, -0.08f, 0.12f), sjaj(-0.06f, 0.0f, 0.25f, boja(0xff8a7a), boja(0xe03b3b)), kLinija, kObris);
        ispuna(r, kutija(-0.035f, -0.08f, 0.035f, 0.115f), boja(0xffd25c, 0.9f));
        // The brim spans -0.11 to -0.06 and so covers the flat cut of the dome at -0.08. It must
        // come after the dome and its stripe.
        oblik(r, kutija(-0.22f, -0.11f, 0.22f, -0.06f, 0.025f), boja(0x3a8fe0), kLinija, 0.018f);
        potez(r, linija({{0, 0.12f}, {0, 0.19f}}), kLinija, 0.025f);
        oblik(r, elipsa(-0.12f, 0.2f, 0.12f, 0.03f), boja(0x52c27a), kLinija, 0.016f);
        oblik(r, elipsa(0.12f, 0.2f, 0.12f, 0.03f), boja(0x3a8fe0), kLinija, 0.016f);
        // The two blades meet at x = 0, and the hub is drawn last to cover that point.
        oblik(r, krug(0, 0.2f, 0.025f), boja(0xffd25c), kLinija, 0.012f);
        break;
    }
    case Predmet::Raketa: {
        for (float sx : {-1.0f, 1.0f})
            oblik(r, poligon({{sx * 0.08f, -0.12f}, {sx * 0.19f, -0.22f}, {sx * 0.19f, -0.08f}, {sx * 0.08f, 0.02f}}), boja(0x3a8fe0), kLinija, 0.018f);
        Path telo;
        telo.moveTo(0, 0.3f);
        // The right side is drawn downwards and the left side back up, with the same control
        // points mirrored and in reverse order. Changing one curve means changing the other, or
        // the hull becomes lopsided.
        telo.cubicTo(0.12f, 0.2f, 0.11f, 0.0f, 0.09f, -0.18f);
        telo.lineTo(-0.09f, -0.18f);
        telo.cubicTo(-0.11f, 0.0f, -0.12f, 0.2f, 0, 0.3f);
        telo.close();
        oblik(r, telo, vodoravno(-0.1f, boja(0xff7a6b), 0.1f, boja(0xc92f2f)), kLinija, kObris);
        oblik(r, krug(0, 0.08f, 0.05f), sjaj(-0.015f, 0.095f, 0.06f, boja(0xeaf8ff), boja(0x7cc8ff)), kLinija, 0.018f);
        ispuna(r, poligon({{-0.06f, -0.18f}, {0.06f, -0.18f}, {0.0f, -0.28f}}), boja(0xffb23a));
        break;
    }
    case Predmet::Dupli:
        oblik(r, krug(0, 0, 0.2f), sjaj(-0.06f, 0.06f, 0.26f, boja(0xfff2a0), boja(0xf2b230)), kLinija, kObris);
        potez(r, krug(0, 0, 0.15f), boja(0xd9901c), 0.02f);
        // The two crossed strokes and the bent line after them form an x2 out of plain lines, so
        // no font is involved.
        potez(r, linija({{-0.1f, 0.05f}, {-0.02f, -0.05f}}), boja(0x8a4f10), 0.035f);
        potez(r, linija({{-0.02f, 0.05f}, {-0.1f, -0.05f}}), boja(0x8a4f10), 0.035f);
        potez(r, linija({{0.02f, 0.04f}, {0.05f, 0.06f}, {0.09f, 0.04f}, {0.02f, -0.05f}, {0.1f, -0.05f}}), boja(0x8a4f10), 0.03f);
        break;
    case Predmet::Stit:
        ispuna(r, krug(0, 0, 0.21f), sjaj(-0.05f, 0.05f, 0.22f, boja(0xe8fbff, 0.85f), boja(0x59b8ff, 0.75f)));
        potez(r, krug(0, 0, 0.21f), boja(0x2f6fd0), 0.025f);
        ispuna(r, zvezda(0, -0.01f, 0.1f), boja(0xffd25c));
        ispuna(r, elipsa(-0.08f, 0.1f, 0.06f, 0.03f), boja(0xffffff, 0.85f));
        break;
    case Predmet::Magnet: {
        Path luk;
        luk.moveTo(-0.15f, -0.05f);
        luk.lineTo(-0.15f, 0.05f);
        // The control points at 0.25 are not reached: the middle of the curve is at 0.125 * 0.1 +
        // 0.375 * 0.5 = 0.2, which is the top of the magnet's arch.
        luk.cubicTo(-0.15f, 0.25f, 0.15f, 0.25f, 0.15f, 0.05f);
        luk.lineTo(0.15f, -0.05f);
        potez(r, luk, kLinija, 0.13f);
        potez(r, luk, boja(0xe03b3b), 0.09f);
        // The pale tips are 0.09 wide, the same as the red stroke, and start at y = -0.05 where
        // its path ends, so they continue the arms.
        for (float sx : {-1.0f, 1.0f}) oblik(r, kutija(sx * 0.15f - 0.045f, -0.15f, sx * 0.15f + 0.045f, -0.05f, 0.01f), boja(0xdfe6f0), kLinija, 0.018f);
        break;
    }
    case Predmet::MegaSize:
        oblik(r, kutija(-0.14f, -0.2f, 0.14f, 0.08f, 0.08f), sjaj(-0.04f, -0.04f, 0.2f, boja(0xc9a8ff), boja(0x7a4fd0)), kLinija, kObris);
        oblik(r, kutija(-0.05f, 0.08f, 0.05f, 0.17f, 0.01f), boja(0xdff1ff), kLinija, 0.018f);
        oblik(r, kutija(-0.07f, 0.17f, 0.07f, 0.22f, 0.02f), boja(0xb07a4a), kLinija, 0.016f);
        strelica(r, 0, -0.06f, 90, 0.09f, boja(0xffffff));
        break;
    case Predmet::Koska: {
        // Within this case k names the bone's path and hides the parameter k.
        Path k;
        for (float sx : {-1.0f, 1.0f}) {
            k.addCircle(sx * 0.14f, 0.045f, 0.055f);
            k.addCircle(sx * 0.14f, -0.045f, 0.055f);
        }
        k.addRoundedRect({-0.14f, -0.035f, 0.28f, 0.07f}, 0.02f);
        oblik(r, k, uspravno(-0.1f, boja(0xe8dcc8), 0.1f, boja(0xffffff)), kLinija, 0.022f);
        break;
    }
    case Predmet::Monster: {
        // A grumpy fuzzy blob with one big eye, two horns and little feet.
        for (float sx : {-1.0f, 1.0f}) {
            // Horns and feet are drawn before the body, which then covers their inner ends.
            oblik(r, poligon({{sx * 0.12f, 0.16f}, {sx * 0.24f, 0.34f}, {sx * 0.22f, 0.12f}}), boja(0xfff1c9), kLinija, 0.02f);
            oblik(r, elipsa(sx * 0.13f, -0.24f, 0.08f, 0.045f), boja(0x5a2f8a), kLinija, 0.02f);
        }
        // The points go clockwise from the top, and the left half repeats the right with x
        // negated. Move them in pairs to keep the blob symmetrical.
        Path telo = glatko(std::array<Point, 10>{{{0, 0.26f}, {0.2f, 0.22f}, {0.3f, 0.05f}, {0.28f, -0.12f}, {0.16f, -0.24f},
                                                  {0, -0.23f}, {-0.16f, -0.24f}, {-0.28f, -0.12f}, {-0.3f, 0.05f}, {-0.2f, 0.22f}}});
        oblik(r, telo, sjaj(-0.08f, 0.08f, 0.4f, boja(0xb78cff), boja(0x7442c8)), kLinija, kObris);
        oblik(r, krug(0, 0.05f, 0.11f), boja(0xffffff), kLinija, 0.02f);
        ispuna(r, krug(0.015f, 0.03f, 0.055f), boja(0xd63a3a));
        ispuna(r, krug(0.015f, 0.03f, 0.028f), p::kZenica);
        ispuna(r, krug(-0.01f, 0.06f, 0.016f), boja(0xffffff));
        // The brow dips to 0.13 in the middle while the eye reaches up to 0.16, so it has to be
        // drawn after the eye to cut across its top.
        potez(r, linija({{-0.12f, 0.17f}, {0.0f, 0.13f}, {0.12f, 0.17f}}), kLinija, 0.025f);  // the frown
        oblik(r, pojasKruga(0, -0.07f, 0.12f, -0.16f, -0.09f), boja(0x3a1550), kLinija, 0.016f);
        for (float x : {-0.06f, 0.04f}) ispuna(r, poligon({{x, -0.09f}, {x + 0.03f, -0.09f}, {x + 0.015f, -0.125f}}), boja(0xffffff));
        break;
    }
    }
}

void nacrtajEfekat(engine::ShapeRenderer& r, Efekat k) {
    switch (k) {
    case Efekat::Mehur:
        // The fill is nearly clear in the middle, alpha 0.08, and rises to 0.35 at the rim, so
        // whatever is behind the bubble stays visible.
        ispuna(r, krug(0, 0, 0.62f), sjaj(0.1f, -0.1f, 0.62f, boja(0x9fdcff, 0.08f), boja(0x59b8ff, 0.35f)));
        potez(r, krug(0, 0, 0.62f), boja(0xbfe8ff, 0.9f), 0.03f);
        ispuna(r, elipsa(-0.28f, 0.34f, 0.14f, 0.07f), boja(0xffffff, 0.75f));
        ispuna(r, krug(0.38f, -0.34f, 0.04f), boja(0xffffff, 0.6f));
        break;
    case Efekat::MagnetPolje:
        for (int i = 0; i < 8; ++i) {
            // Each of the eight arcs gets a sector of pi/4 and gives up 0.12 radians at both ends,
            // leaving gaps of 0.24. The first runs from 0.12 to about 0.67. As eight is even, the
            // two colours also alternate where the ring closes.
            const float a0 = float(i) * kPi / 4 + 0.12f, a1 = a0 + kPi / 4 - 0.24f;
            Path luk;
            luk.arc(0, 0, 0.72f, a0, a1);
            potez(r, luk, i % 2 ? boja(0xe03b3b, 0.7f) : boja(0x3a8fe0, 0.7f), 0.05f);
        }
        break;
    case Efekat::Dupli:
        oblik(r, kutija(-0.2f, -0.1f, 0.2f, 0.1f, 0.1f), uspravno(-0.1f, boja(0xf2b230), 0.1f, boja(0xfff2a0)), kLinija, 0.02f);
        potez(r, linija({{-0.11f, 0.05f}, {-0.03f, -0.05f}}), boja(0x8a4f10), 0.03f);
        potez(r, linija({{-0.03f, 0.05f}, {-0.11f, -0.05f}}), boja(0x8a4f10), 0.03f);
        potez(r, linija({{0.01f, 0.04f}, {0.04f, 0.06f}, {0.08f, 0.04f}, {0.01f, -0.05f}, {0.1f, -0.05f}}), boja(0x8a4f10), 0.026f);
        break;
    case Efekat::ElisaKapa:
    case Efekat::ElisaKapa2: {
        const bool druga = k == Efekat::ElisaKapa2;
        oblik(r, pojasKruga(0, 0.3f, 0.2f, 0.3f, 0.45f), boja(0xe03b3b), kLinija, kObris);
        oblik(r, kutija(-0.21f, 0.28f, 0.21f, 0.32f, 0.02f), boja(0x3a8fe0), kLinija, 0.016f);
        potez(r, linija({{0, 0.45f}, {0, 0.52f}}), kLinija, 0.025f);
        // Only the blades differ between the two caps. The same w is used for the offset and the
        // half width, so both blades still meet at the axle, and exchanging the pictures looks
        // like a turn.
        const float w = druga ? 0.07f : 0.16f;
        oblik(r, elipsa(-w, 0.53f, w, 0.028f), boja(0x52c27a), kLinija, 0.014f);
        oblik(r, elipsa(w, 0.53f, w, 0.028f), boja(0xffd25c), kLinija, 0.014f);
        break;
    }
    case Efekat::RaketaLedja:
        // Two rockets strapped on either side, their nozzles at y = -0.28.
        for (float sx : {-1.0f, 1.0f}) {
            // The 0.3 here must match the 0.3 in Plamen, or the flames no longer line up with the
            // nozzles.
            const float x = sx * 0.3f;
            oblik(r, poligon({{x - 0.09f, -0.2f}, {x - 0.16f, -0.3f}, {x - 0.09f, -0.05f}}), boja(0x3a8fe0), kLinija, 0.016f);
            oblik(r, poligon({{x + 0.09f, -0.2f}, {x + 0.16f, -0.3f}, {x + 0.09f, -0.05f}}), boja(0x3a8fe0), kLinija, 0.016f);
            Path telo;
            telo.moveTo(x, 0.25f);
            telo.cubicTo(x + 0.1f, 0.16f, x + 0.095f, 0.0f, x + 0.085f, -0.28f);
            telo.lineTo(x - 0.085f, -0.28f);
            telo.cubicTo(x - 0.095f, 0.0f, x - 0.1f, 0.16f, x, 0.25f);
            telo.close();
            oblik(r, telo, vodoravno(x - 0.09f, boja(0xff7a6b), x + 0.09f, boja(0xc92f2f)), kLinija, 0.022f);
            oblik(r, krug(x, 0.06f, 0.035f), boja(0x9fdcff), kLinija, 0.012f);
        }
        break;
    case Efekat::Plamen:
        // The flames under the nozzles, their tops at y = 0 (so they flicker from there).
        for (float sx : {-1.0f, 1.0f}) {
            const float x = sx * 0.3f;
            // The flame is 0.15 wide and the nozzle 0.17, so it fits within the opening. Its
            // colour fades almost to nothing at the tip.
            ispuna(r, poligon({{x - 0.075f, 0}, {x + 0.075f, 0}, {x, -0.38f}}), uspravno(-0.38f, boja(0xff5a2a, 0.1f), 0, boja(0xffd25c)));
            ispuna(r, poligon({{x - 0.035f, 0}, {x + 0.035f, 0}, {x, -0.2f}}), boja(0xfffbe0, 0.9f));
        }
        break;
    case Efekat::Oreol:
        // The glow goes from fully clear at the centre to half opaque at the rim, so it does not
        // wash out the figure in the middle.
        ispuna(r, krug(0, 0, 0.7f), sjaj(0, 0, 0.7f, boja(0xfff2a0, 0.0f), boja(0xffd25c, 0.5f)));
        potez(r, krug(0, 0, 0.66f), boja(0xfff2a0, 0.8f), 0.03f);
        break;
    }
}

}  // namespace

// ---------------------------------------------------------------- shared pictures

const GotovaSlika& macka(Poza poza) {
    // Each pose is drawn on its first request and then kept. References into a std::map survive
    // later insertions, so the returned reference stays valid; a vector would not promise that.
    // Nothing locks the map, so calls must not overlap across threads.
    static std::map<Poza, GotovaSlika> slike;
    auto it = slike.find(poza);
    if (it == slike.end())
        it = slike.emplace(poza, jednom(-0.5f, -0.52f, 0.5f, 0.56f, [&](engine::ShapeRenderer& r) { nacrtajMacku(r, poza); })).first;
    return it->second;
}

const GotovaSlika& platforma(Platforma k) {
    // Kept in the same way as the cat's poses. The frame is the same for each kind; it leaves room
    // above the plank for the grass tips at 0.15 and below it for the shadow, which ends at -0.15.
    static std::map<Platforma, GotovaSlika> slike;
    auto it = slike.find(k);
    if (it == slike.end())
        it = slike.emplace(k, jednom(-0.46f, -0.17f, 0.46f, 0.18f, [&](engine::ShapeRenderer& r) { nacrtajPlatformu(r, k); })).first;
    return it->second;
}

const GotovaSlika& polaLazne(bool leva) {
    // Both halves are made at the first call, whichever one is asked for. They are centred on
    // themselves, so the caller has to place each half at its own side of the platform.
    static GotovaSlika slike[2] = {
        jednom(-0.24f, -0.17f, 0.24f, 0.18f,
               [](engine::ShapeRenderer& r) {
                   // The large radius goes to the two left corners, the plank's outer end, and the
                   // small one to the right, where the biscuit broke. The other half swaps them.
                   Path pola = kutija(-0.22f, -0.1f, 0.22f, 0.1f, 0.1f, 0.02f, 0.02f, 0.1f);
                   oblik(r, pola, uspravno(-0.1f, boja(0xb98b4f), 0.1f, boja(0xf0c88a)), kLinija, kObris);
               }),
        jednom(-0.24f, -0.17f, 0.24f, 0.18f, [](engine::ShapeRenderer& r) {
            Path pola = kutija(-0.22f, -0.1f, 0.22f, 0.1f, 0.02f, 0.1f, 0.1f, 0.02f);
            oblik(r, pola, uspravno(-0.1f, boja(0xb98b4f), 0.1f, boja(0xf0c88a)), kLinija, kObris);
        })};
    return slike[leva ? 0 : 1];
}

const GotovaSlika& strelicePomeranja() {
    // The two arrows leave the middle free for the platform; their tips reach 0.3 + 0.8 * 0.16 =
    // 0.428, inside the frame of 0.5.
    static GotovaSlika s = jednom(-0.5f, -0.15f, 0.5f, 0.15f, [](engine::ShapeRenderer& r) {
        strelica(r, -0.3f, 0, 180, 0.16f, boja(0xffffff));
        strelica(r, 0.3f, 0, 0, 0.16f, boja(0xffffff));
    });
    return s;
}

const GotovaSlika& tlo() {
    static GotovaSlika s = jednom(-3.6f, -1.2f, 3.6f, 0.3f, [](engine::ShapeRenderer& r) {
        ispuna(r, kutija(-3.6f, -1.2f, 3.6f, -0.05f), uspravno(-1.2f, boja(0x7a4f2e), -0.05f, boja(0xa8733f)));
        for (int i = 0; i < 14; ++i) {
            // The remainder cycles through 0, 1, 2, which puts the spots in three rows at -0.4,
            // -0.7 and -1.0. For i = 5, 35 % 3 is 2, so the spot is at x = -0.9, y = -1.0.
            float x = -3.4f + 0.5f * float(i), y = -0.4f - 0.3f * float((i * 7) % 3);
            ispuna(r, elipsa(x, y, 0.08f, 0.05f), boja(0x6a4226, 0.7f));
        }
        Path trava;
        trava.moveTo(-3.6f, -0.12f);
        // Points are 0.1 apart, so 72 steps cover the full 7.2 width. The blades alternate between
        // 0.02 and 0.12, slightly above the ground line at y = 0.
        for (int i = 0; i <= 72; ++i) trava.lineTo(-3.6f + 0.1f * float(i), (i % 2) ? 0.12f : 0.02f);
        trava.lineTo(3.6f, -0.12f);
        trava.close();
        oblik(r, trava, uspravno(-0.12f, boja(0x4ea34a), 0.12f, boja(0x9fe07a)), kLinija, 0.02f);
        for (int i = 0; i < 7; ++i) {
            float x = -3.1f + 1.03f * float(i);
            Color c = i % 3 == 0 ? boja(0xffe27a) : i % 3 == 1 ? boja(0xff9fb8) : boja(0xffffff);
            potez(r, linija({{x, 0.05f}, {x, 0.2f}}), boja(0x3f8a3c), 0.02f);
            for (int j = 0; j < 5; ++j) {
                // Five petals are spaced 72 degrees apart around the flower's centre at 0.22. They
                // reach about 0.29, just below the frame's top at 0.3, so a longer stem needs a
                // taller frame.
                float a = float(j) * 2 * kPi / 5;
                ispuna(r, krug(x + 0.04f * std::cos(a), 0.22f + 0.04f * std::sin(a), 0.03f), c);
            }
            ispuna(r, krug(x, 0.22f, 0.022f), boja(0xf29a4a));
        }
    });
    return s;
}

const GotovaSlika& predmet(Predmet k) {
    // One frame fits all the items. Its height is set by shapes such as the monster, whose horns
    // end at 0.34 and whose feet go down to -0.285, plus their outlines.
    static std::map<Predmet, GotovaSlika> slike;
    auto it = slike.find(k);
    if (it == slike.end())
        it = slike.emplace(k, jednom(-0.36f, -0.32f, 0.36f, 0.38f, [&](engine::ShapeRenderer& r) { nacrtajPredmet(r, k); })).first;
    return it->second;
}

const GotovaSlika& efekat(Efekat k) {
    // The frame is larger than the cat's because the magnet ring has a radius of 0.72 and half its
    // line width on top of that.
    static std::map<Efekat, GotovaSlika> slike;
    auto it = slike.find(k);
    if (it == slike.end())
        it = slike.emplace(k, jednom(-0.8f, -0.8f, 0.8f, 0.8f, [&](engine::ShapeRenderer& r) { nacrtajEfekat(r, k); })).first;
    return it->second;
}

const GotovaSlika& brda() {
    static GotovaSlika s = jednom(-4.5f, 0, 4.5f, 3.2f, [](engine::ShapeRenderer& r) {
        ispuna(r, glatko(std::array<Point, 7>{{{-4.5f, 0}, {-4.5f, 1.9f}, {-2.6f, 2.9f}, {-0.6f, 2.0f}, {1.4f, 2.7f}, {4.5f, 1.6f}, {4.5f, 0}}}, true, 0.6f),
               uspravno(0, boja(0x8fc7a0), 3, boja(0xb8e0c0)));
        // The nearer hills are lower and darker and are drawn second, so they cover the foot of
        // the far ones and leave only the far ridge showing.
        ispuna(r, glatko(std::array<Point, 7>{{{-4.5f, 0}, {-4.5f, 1.2f}, {-2.0f, 1.9f}, {0.4f, 1.3f}, {2.6f, 2.0f}, {4.5f, 1.1f}, {4.5f, 0}}}, true, 0.6f),
               uspravno(0, boja(0x5faa6a), 2, boja(0x86c98a)));
        // A little house on the far hill.
        oblik(r, kutija(1.1f, 2.2f, 1.5f, 2.55f), boja(0xfff1de), kLinija.withAlpha(0.5f), 0.02f);
        // The house is painted after both hills, so nothing hides its base. It has to stay above
        // the near ridge, which here rises from 1.3 towards 2.0, or it would seem to stand in
        // front.
        ispuna(r, poligon({{1.03f, 2.55f}, {1.57f, 2.55f}, {1.3f, 2.8f}}), boja(0xd9674a));
        ispuna(r, kutija(1.26f, 2.2f, 1.36f, 2.36f), boja(0x8a5a33));
        for (float x : {-3.2f, -2.7f, 0.1f, 3.3f}) {
            potez(r, linija({{x, 1.0f}, {x, 1.35f}}), boja(0x6a4226), 0.05f);
            // The crown reaches down to 1.26 and covers the trunk's upper end at 1.35.
            ispuna(r, krug(x, 1.5f, 0.24f), boja(0x4e9a52));
        }
    });
    return s;
}

const GotovaSlika& oblak(int vrsta) {
    static GotovaSlika slike[3] = {
        jednom(-1.2f, -0.45f, 1.2f, 0.55f, [](engine::ShapeRenderer& r) {
            // The crtez:: prefix is required, because the oblak of this namespace hides the shape
            // function of the same name.
            ispuna(r, crtez::oblak(0, 0.05f, 2.2f, 0.8f), boja(0xffffff, 0.9f));
            ispuna(r, elipsa(0, -0.22f, 0.9f, 0.12f), boja(0xc9dcf5, 0.55f));
        }),
        jednom(-0.9f, -0.4f, 0.9f, 0.45f, [](engine::ShapeRenderer& r) {
            ispuna(r, crtez::oblak(0, 0.03f, 1.6f, 0.65f), boja(0xffffff, 0.85f));
        }),
        jednom(-1.5f, -0.5f, 1.5f, 0.6f, [](engine::ShapeRenderer& r) {
            ispuna(r, crtez::oblak(-0.4f, 0.08f, 1.7f, 0.8f), boja(0xffffff, 0.88f));
            ispuna(r, crtez::oblak(0.6f, -0.05f, 1.4f, 0.6f), boja(0xf4f8ff, 0.9f));
        })};
    // In C++ the remainder of a negative number is negative, so 3 is added before the second
    // remainder. Thus -1 gives 2, and 5 also gives 2; any int picks a valid cloud.
    return slike[((vrsta % 3) + 3) % 3];
}

const GotovaSlika& zvezde() {
    static GotovaSlika s = jednom(-3, -2.5f, 3, 2.5f, [](engine::ShapeRenderer& r) {
        // Scattered by a fixed rule, so every patch looks the same but not regular.
        for (int i = 0; i < 28; ++i) {
            // fmod wraps the steps into a field of 5.6 by 4.6. For i = 3, 7.11 wraps to 1.51,
            // giving x = -1.29, and 5.13 wraps to 0.53, giving y = -1.77. The field stays 0.2
            // inside the frame, enough for the largest sparkle.
            float x = -2.8f + std::fmod(float(i) * 2.37f, 5.6f), y = -2.3f + std::fmod(float(i) * 1.71f, 4.6f);
            // Every fourth star is a sparkle; the others are dots of radius 0.025, 0.035 or 0.045.
            if (i % 4 == 0) ispuna(r, iskra(x, y, 0.09f), boja(0xfff7c9));
            else ispuna(r, krug(x, y, 0.025f + 0.01f * float(i % 3)), boja(0xffffff, 0.9f));
        }
    });
    return s;
}

const GotovaSlika& sunce() {
    static GotovaSlika s = jednom(-1, -1, 1, 1, [](engine::ShapeRenderer& r) {
        // The glow fades to full transparency at 0.95, before the frame ends at 1, so no hard edge
        // shows around the sun.
        ispuna(r, krug(0, 0, 0.95f), sjaj(0, 0, 0.95f, boja(0xfff2a0, 0.6f), boja(0xfff2a0, 0)));
        oblik(r, krug(0, 0, 0.45f), sjaj(-0.12f, 0.12f, 0.55f, boja(0xfffbe0), boja(0xffd25c)), boja(0xf2b230), 0.03f);
    });
    return s;
}

const GotovaSlika& dugmeStrelica() {
    static GotovaSlika s = jednom(-0.62f, -0.62f, 0.62f, 0.62f, [](engine::ShapeRenderer& r) {
        ispuna(r, krug(0, -0.05f, 0.58f), boja(0x2a1a40, 0.18f));
        oblik(r, krug(0, 0, 0.56f), sjaj(-0.15f, 0.2f, 0.8f, boja(0xffffff, 0.75f), boja(0xfff1de, 0.55f)), kKremKuce, 0.04f);
        potez(r, krug(0, 0, 0.58f), kObrub.withAlpha(0.5f), 0.02f);
        // The arrow's tip is further from its origin than its tail, so it is shifted right by
        // 0.05. It then spans about -0.21 to 0.21 and looks centred on the button.
        strelica(r, 0.05f, 0, 180, 0.32f, boja(0xf29a4a));
    });
    return s;
}

}  // namespace scenes::jump

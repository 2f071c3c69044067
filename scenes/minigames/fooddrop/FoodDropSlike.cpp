// The food-drop game's art, lit from the top left like the rest of the house. Good food is
// bright, round and shiny with a sparkle; rotten food is olive and grey, spotted, with a green
// smell and flies, so the two are told apart at a glance even while falling.
#include "scenes/minigames/fooddrop/FoodDropSlike.h"

#include <array>
#include <cmath>

#include "engine/render/ShapeRenderer.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/cat/MackaBoje.h"

namespace scenes::fooddrop {

using namespace crtez;
namespace p = scenes::paleta;

namespace {

// Only jednom() uses this density; the backdrop and the grass pass their own lower ones, 48 and
// 64. At 128 against 96 a picture has a third more pixels than it needs on screen.
constexpr float kTacaka = 128;  // pixels a unit the pictures are drawn at (the screen shows 96)
// Outline width of the food's main shapes; the cat and the small details pass their own.
constexpr float kObris = 0.03f;
// The qualifier matters: p::kObris is the palette's outline colour, while the plain kObris above
// is a width.
const Color kLinija = p::kObris;

// Fixes the density for the small pictures. The box is in the drawing's own units around its
// origin and has to hold everything f paints, raised parts included: the cat's ears reach 0.8, so
// its box goes up to 0.85.
template <class F>
GotovaSlika jednom(float x0, float y0, float x1, float y1, F&& f) {
    return nacrtajJednom(x0, y0, x1, y1, kTacaka, std::forward<F>(f));
}

// The white sparkle that marks good food; nacrtajDobru() adds it last, over whichever kind it
// drew.
void sija(engine::ShapeRenderer& r, float x, float y, float s) {
    ispuna(r, iskra(x, y, s), boja(0xffffff, 0.9f));
}

// ---------------------------------------------------------------- the cat

void oko(engine::ShapeRenderer& r, float x, float y) {
    // Painted from the back forward. Iris and pupil sit above the centre of the white, so the cat
    // looks up at the falling food; the iris ends at 0.03 + 0.085 = 0.115, just inside the white's
    // 0.12.
    oblik(r, elipsa(x, y, 0.1f, 0.12f), boja(0xffffff), kLinija, 0.022f);
    ispuna(r, elipsa(x, y + 0.03f, 0.075f, 0.085f), sjaj(x, y + 0.05f, 0.1f, p::kIrisSvetlo, p::kIris));
    ispuna(r, elipsa(x, y + 0.04f, 0.04f, 0.05f), p::kZenica);
    ispuna(r, krug(x - 0.03f, y + 0.07f, 0.022f), boja(0xffffff));
}

// Paints one pose, back to front, so a later shape covers an earlier one. The two poses differ in
// nothing but the mouth at the end, so when the scene swaps one picture for the other the rest of
// the cat stays still.
void nacrtajMacku(engine::ShapeRenderer& r, bool otvorena) {
    const Color krzno = p::kKrzno, tamno = p::kKrznoTamno, krem = p::kKrem;
    auto obrisan = [&](const Path& put, Paint b) { oblik(r, put, b, kLinija, 0.04f); };
    // A soft shadow on the grass.
    ispuna(r, elipsa(0, -0.78f, 0.6f, 0.1f), boja(0x1e3a10, 0.3f));
    // The tail, curling up on the right.
    Path rep = linija({{0.3f, -0.6f}, {0.62f, -0.55f}, {0.72f, -0.25f}, {0.6f, 0.0f}});
    // Outline by two strokes on the same path: the 0.1 fur over the 0.17 dark line leaves 0.035
    // showing on each side. The tail's root lies inside the body's ellipse, which is drawn later
    // and hides it.
    potez(r, rep, kLinija, 0.17f);
    potez(r, rep, krzno, 0.1f);
    potez(r, linija({{0.66f, -0.1f}, {0.6f, 0.0f}}), tamno, 0.1f);
    // Body, sitting, and its cream belly.
    obrisan(elipsa(0, -0.4f, 0.44f, 0.4f), sjaj(-0.15f, -0.25f, 0.6f, svetlije(krzno, 0.15f), krzno));
    ispuna(r, elipsa(0, -0.45f, 0.26f, 0.28f), krem);
    // Paired parts are written once for the right side and mirrored by sx = -1 or 1.
    for (float sx : {-1.0f, 1.0f}) {
        potez(r, linija({{sx * 0.42f, -0.3f}, {sx * 0.3f, -0.32f}}), tamno, 0.04f);
        potez(r, linija({{sx * 0.42f, -0.45f}, {sx * 0.31f, -0.46f}}), tamno, 0.04f);
        // Front paws, and arms raised as if to catch.
        obrisan(elipsa(sx * 0.17f, -0.76f, 0.13f, 0.07f), krem);
        // Each arm uses the tail's two-stroke outline, and the paw is drawn after it to cover the
        // open end.
        Point rame{sx * 0.32f, -0.2f}, sapa{sx * 0.6f, 0.22f};
        potez(r, linija({rame, sapa}), kLinija, 0.17f);
        potez(r, linija({rame, sapa}), krzno, 0.1f);
        obrisan(krug(sapa.x, sapa.y, 0.08f), krem);
    }
    // The head, tipped back to look up.
    const float gy = 0.3f;
    // The parts of the head are all measured from gy, so changing gy moves the whole face
    // together. The ears come before the head, whose ellipse then covers their inner base.
    for (float sx : {-1.0f, 1.0f}) {
        obrisan(poligon({{sx * 0.14f, gy + 0.28f}, {sx * 0.4f, gy + 0.5f}, {sx * 0.42f, gy + 0.12f}}), krzno);
        ispuna(r, poligon({{sx * 0.21f, gy + 0.27f}, {sx * 0.37f, gy + 0.41f}, {sx * 0.37f, gy + 0.18f}}), p::kUvoUnutra);
    }
    obrisan(elipsa(0, gy, 0.44f, 0.34f), sjaj(-0.15f, gy + 0.15f, 0.6f, svetlije(krzno, 0.2f), krzno));
    // The forehead stripes start just inside the head's edge and lean inwards, since their lower
    // ends are at 0.8 of the upper x.
    for (float x : {-0.1f, 0.0f, 0.1f}) potez(r, linija({{x, gy + 0.33f}, {x * 0.8f, gy + 0.22f}}), tamno, 0.035f);
    for (float sx : {-1.0f, 1.0f}) {
        potez(r, linija({{sx * 0.44f, gy - 0.02f}, {sx * 0.33f, gy - 0.02f}}), tamno, 0.03f);
        ispuna(r, elipsa(sx * 0.27f, gy - 0.08f, 0.07f, 0.04f), p::kRumenilo);
        oko(r, sx * 0.16f, gy + 0.06f);
    }
    // Muzzle, nose, whiskers.
    ispuna(r, elipsa(0, gy - 0.13f, 0.2f, 0.13f), krem);
    ispuna(r, poligon({{-0.04f, gy - 0.04f}, {0.04f, gy - 0.04f}, {0, gy - 0.085f}}), p::kNos);
    // Doubling dy at the outer end makes the whiskers fan out: the upper one rises by 0.03 towards
    // its tip, while the lower one goes from gy - 0.145 down to gy - 0.16.
    for (float sx : {-1.0f, 1.0f})
        for (float dy : {0.0f, -0.045f})
            potez(r, linija({{sx * 0.2f, gy - 0.1f + dy}, {sx * 0.47f, gy - 0.07f + dy * 2}}), kLinija.withAlpha(0.7f), 0.014f);
    // The open mouth spans about -0.02 to 0.22 in the cat's units. The scene's mouth trigger spans
    // 0 to 0.34 there, so moving this drawing means checking kVisinaUsta too.
    if (otvorena) {
        // Wide open, tongue out: ready for the bite.
        oblik(r, elipsa(0, gy - 0.2f, 0.13f, 0.12f), p::kUstaUnutra, kLinija, 0.025f);
        ispuna(r, elipsa(0, gy - 0.26f, 0.08f, 0.05f), p::kJezik);
        for (float sx : {-1.0f, 1.0f})
            ispuna(r, poligon({{sx * 0.09f, gy - 0.1f}, {sx * 0.05f, gy - 0.1f}, {sx * 0.07f, gy - 0.15f}}), boja(0xffffff));
    } else {
        // A happy closed smile.
        potez(r, linija({{-0.1f, gy - 0.13f}, {-0.05f, gy - 0.17f}, {0, gy - 0.12f}, {0.05f, gy - 0.17f}, {0.1f, gy - 0.13f}}),
              kLinija, 0.025f);
    }
}

// ---------------------------------------------------------------- food

void nacrtajDobru(engine::ShapeRenderer& r, int vrsta) {
    // The kind is an index from dobra(). An index without a case of its own falls to the cheese,
    // so a larger kDobrih needs a new case here to get a new picture.
    switch (vrsta) {
    case 0: {  // a red apple with a leaf
        // The outline dips to 0.2 in the middle between shoulders at 0.27, and the stem grows out
        // of that dip.
        oblik(r, glatko(std::array<Point, 8>{{{0, 0.2f}, {0.2f, 0.27f}, {0.3f, 0.05f}, {0.22f, -0.2f},
                                              {0, -0.28f}, {-0.22f, -0.2f}, {-0.3f, 0.05f}, {-0.2f, 0.27f}}}),
              sjaj(-0.1f, 0.1f, 0.4f, boja(0xff6b5a), boja(0xd9262e)), kLinija, kObris);
        potez(r, linija({{0, 0.19f}, {0.03f, 0.34f}}), boja(0x7a4a22), 0.045f);
        // The leaf is built around the origin so that the turn tilts it about its own centre
        // before it is moved beside the stem.
        oblik(r, premesti(elipsa(0, 0, 0.1f, 0.045f), mesto(0.12f, 0.3f) * okret(25)), boja(0x5cc04a), kLinija, 0.018f);
        ispuna(r, elipsa(-0.13f, 0.1f, 0.05f, 0.08f), boja(0xffffff, 0.6f));
        break;
    }
    case 1: {  // a blue fish
        // The tail goes first: its tip at x = 0.16 is under the body, which reaches 0.2.
        oblik(r, poligon({{0.16f, 0}, {0.34f, 0.15f}, {0.34f, -0.15f}}), boja(0x3d8fd6), kLinija, kObris);
        oblik(r, elipsa(-0.04f, 0, 0.24f, 0.15f), uspravno(-0.15f, boja(0x4aa3e8), 0.15f, boja(0x9ad8ff)), kLinija, kObris);
        ispuna(r, elipsa(-0.06f, -0.06f, 0.16f, 0.06f), boja(0xe9f6ff, 0.8f));
        ispuna(r, krug(-0.16f, 0.03f, 0.035f), p::kZenica);
        ispuna(r, krug(-0.17f, 0.045f, 0.012f), boja(0xffffff));
        potez(r, linija({{-0.02f, 0.1f}, {0.03f, 0}, {-0.02f, -0.1f}}), boja(0x2f6fb0), 0.02f);
        break;
    }
    case 2: {  // a strawberry
        oblik(r, glatko(std::array<Point, 6>{{{0, 0.2f}, {0.24f, 0.16f}, {0.18f, -0.08f}, {0, -0.3f},
                                              {-0.18f, -0.08f}, {-0.24f, 0.16f}}}),
              sjaj(-0.08f, 0.08f, 0.35f, boja(0xff7a8a), boja(0xe0213f)), kLinija, kObris);
        for (auto [x, y] : std::array<Point, 7>{{{-0.1f, 0.08f}, {0.08f, 0.1f}, {0, -0.02f}, {-0.1f, -0.1f},
                                                 {0.1f, -0.08f}, {0, -0.18f}, {0.15f, 0.02f}}})
            ispuna(r, elipsa(x, y, 0.016f, 0.024f), boja(0xffe27a));
        // The leafy crown comes after the berry and its seeds, so it lies over the top edge.
        oblik(r, zvezda(0, 0.2f, 0.14f, 0.4f, 5, 0), boja(0x4cb043), kLinija, 0.016f);
        break;
    }
    default: {  // a wedge of cheese
        oblik(r, poligon({{-0.28f, -0.16f}, {0.28f, -0.16f}, {0.28f, 0.06f}, {-0.28f, 0.2f}}),
              uspravno(-0.16f, boja(0xf4b92e), 0.2f, boja(0xffe07a)), kLinija, kObris);
        // A lighter band along the sloping top edge, 0.06 deep at the left and 0.04 at the right,
        // gives the wedge its upper face.
        ispuna(r, poligon({{-0.28f, 0.2f}, {0.28f, 0.06f}, {0.28f, 0.02f}, {-0.28f, 0.14f}}), boja(0xfff2b0));
        // Each hole is x, y and radius.
        for (auto [x, y, rr] : std::array<std::array<float, 3>, 4>{{{-0.12f, -0.04f, 0.05f}, {0.1f, -0.08f, 0.035f},
                                                                    {0.16f, 0.0f, 0.03f}, {-0.02f, 0.06f, 0.025f}}})
            ispuna(r, krug(x, y, rr), boja(0xd9951e));
        break;
    }
    }
    // Outside the switch, so every good kind gets the sparkle.
    sija(r, 0.2f, 0.22f, 0.07f);
}

// Wavy green smell rising, and two flies circling.
void smrdi(engine::ShapeRenderer& r) {
    // The smell rises to 0.46, above the food itself; this is why pokvarena() uses a box up to
    // 0.52 where dobra() stops at 0.38.
    for (float x : {-0.14f, 0.02f, 0.18f})
        potez(r, linija({{x, 0.22f}, {x + 0.05f, 0.3f}, {x - 0.03f, 0.38f}, {x + 0.04f, 0.46f}}), boja(0x7fae2a, 0.85f), 0.03f);
    // Wings before the body, which covers the place where they meet.
    for (auto [x, y] : {Point{-0.3f, 0.3f}, Point{0.3f, 0.18f}}) {
        ispuna(r, elipsa(x - 0.03f, y + 0.035f, 0.035f, 0.02f), boja(0xffffff, 0.8f));
        ispuna(r, elipsa(x + 0.03f, y + 0.035f, 0.035f, 0.02f), boja(0xffffff, 0.8f));
        ispuna(r, krug(x, y, 0.03f), boja(0x222222));
    }
}

// Kind 0 is the apple and any other index the fish bone, so a third kind needs its own branch.
// Both end with the smell and have no sparkle.
void nacrtajPokvarenu(engine::ShapeRenderer& r, int vrsta) {
    if (vrsta == 0) {  // a rotten apple: olive, wrinkled, spotted, with a worm hole
        // The point at (0.2, -0.12) lies further in than its neighbours on the right side, which
        // makes the dent that the good apple lacks.
        oblik(r, glatko(std::array<Point, 9>{{{0, 0.16f}, {0.18f, 0.22f}, {0.28f, 0.03f}, {0.2f, -0.12f}, {0.22f, -0.22f},
                                              {0, -0.27f}, {-0.2f, -0.2f}, {-0.29f, 0.0f}, {-0.18f, 0.22f}}}),
              sjaj(-0.08f, 0.08f, 0.4f, boja(0x9a9a48), boja(0x5f6a2a)), kLinija, kObris);
        for (auto [x, y, rr] : std::array<std::array<float, 3>, 4>{{{-0.12f, -0.05f, 0.07f}, {0.12f, 0.06f, 0.05f},
                                                                    {0.06f, -0.16f, 0.045f}, {-0.05f, 0.1f, 0.035f}}})
            ispuna(r, krug(x, y, rr), boja(0x4a3a22, 0.8f));
        potez(r, linija({{0, 0.15f}, {-0.04f, 0.28f}}), boja(0x4a3a22), 0.04f);
        ispuna(r, krug(0.16f, -0.04f, 0.035f), boja(0x2a1a10));
        // The worm starts at the hole's centre and is drawn after it, so it seems to crawl out.
        potez(r, linija({{0.16f, -0.04f}, {0.22f, 0.0f}, {0.25f, -0.05f}}), boja(0xf2a0b0), 0.03f);
    } else {  // a fish bone, grey, with green drips
        // The spine's ends are covered by the tail fin and the skull, both drawn later; the ribs
        // cross it with their tips leaning 0.04 towards the head.
        potez(r, linija({{-0.24f, 0}, {0.2f, 0}}), boja(0xb9bdb0), 0.05f);
        for (float x : {-0.1f, 0.0f, 0.1f}) potez(r, linija({{x - 0.04f, 0.12f}, {x, 0}, {x - 0.04f, -0.12f}}), boja(0xb9bdb0), 0.035f);
        oblik(r, poligon({{0.18f, 0}, {0.32f, 0.12f}, {0.32f, -0.12f}}), boja(0xa3a897), kLinija, 0.02f);
        oblik(r, elipsa(-0.28f, 0, 0.1f, 0.09f), boja(0xa3a897), kLinija, 0.02f);
        // Crossed-out eye.
        potez(r, linija({{-0.32f, 0.04f}, {-0.26f, -0.02f}}), p::kZenica, 0.018f);
        potez(r, linija({{-0.32f, -0.02f}, {-0.26f, 0.04f}}), p::kZenica, 0.018f);
        for (float x : {-0.05f, 0.12f}) ispuna(r, elipsa(x, -0.16f, 0.025f, 0.04f), boja(0x8fc23a, 0.9f));
    }
    smrdi(r);
}

// ---------------------------------------------------------------- the orchard

void nacrtajPozadinu(engine::ShapeRenderer& r) {
    // The stops are fractions of the height from -5 to 5, so 0.55 falls at y = 0.5; its colour is
    // the one the scene also gives the main camera. The sky stops at 5, and above that the picture
    // holds only tree tops.
    ispuna(r, kutija(-4, -5, 4, 5), stopeUspravno(-5, 5, {{0, boja(0xd9f3ff)}, {0.55f, boja(0xa5dcf5)}, {1, boja(0x6fc0ea)}}));
    ispuna(r, krug(-1.7f, 2.2f, 0.55f), sjaj(-1.7f, 2.2f, 0.7f, boja(0xfff6b0), boja(0xffd75e)));
    // Each cloud is x, y and width, with a height of 0.4 of the width.
    for (auto [x, y, w] : std::array<std::array<float, 3>, 3>{{{1.3f, 2.5f, 1.5f}, {-0.2f, 1.3f, 1.1f}, {2.3f, 0.6f, 0.9f}}})
        ispuna(r, oblak(x, y, w, w * 0.4f), boja(0xffffff, 0.85f));
    // Two rows of hills.
    ispuna(r, glatko(std::array<Point, 7>{{{-4, -5}, {-4, -1.2f}, {-2, -0.4f}, {0.3f, -1.1f}, {2.2f, -0.3f}, {4, -1.0f}, {4, -5}}}),
           uspravno(-3, boja(0x7cc46a), -0.3f, boja(0xa6dc8a)));
    // The nearer row is drawn over the farther one and is darker. Its outline runs down to -5 at
    // both sides, so the fill reaches the bottom of the picture.
    ispuna(r, glatko(std::array<Point, 6>{{{-4, -5}, {-4, -2.1f}, {-1.2f, -1.5f}, {1.6f, -2.2f}, {4, -1.6f}, {4, -5}}}),
           uspravno(-3.5f, boja(0x5aae4e), -1.5f, boja(0x86c86e)));
    // A white picket fence along the garden.
    for (int i = 0; i < 17; ++i) {
        // Seventeen pickets half a unit apart run from -4 to 4, so the first and last are centred
        // on the picture's edges and the fence has no visible end.
        const float x = -4.0f + 0.5f * float(i);
        oblik(r, poligon({{x - 0.14f, -3.6f}, {x + 0.14f, -3.6f}, {x + 0.14f, -2.5f}, {x, -2.35f}, {x - 0.14f, -2.5f}}),
              uspravno(-3.6f, boja(0xe8dccb), -2.4f, boja(0xfffaf0)), kObrub.withAlpha(0.6f), 0.02f);
    }
    for (float y : {-2.75f, -3.3f}) oblik(r, kutija(-4, y - 0.07f, 4, y + 0.07f), boja(0xf3eadb), kObrub.withAlpha(0.6f), 0.02f);
    // The tree tops at the top, with fruit still hanging.
    const Color list = boja(0x3f9a3c), svetao = boja(0x6ccb52);
    // Each crown is x, y and radius. The lit spot is shifted left and down, towards the part that
    // is on screen: the crown at (-3.2, 4.6) with radius 1.2 has it at (-3.56, 4.36). The topmost
    // one reaches 5.4 + 1.2 = 6.6, which sets the top of pozadina()'s box.
    for (auto [x, y, rr] : std::array<std::array<float, 3>, 7>{{{-3.2f, 4.6f, 1.2f}, {-1.9f, 5.0f, 1.1f}, {-0.6f, 4.7f, 1.0f},
                                                                {0.7f, 5.0f, 1.15f}, {2.0f, 4.6f, 1.05f}, {3.2f, 4.9f, 1.2f},
                                                                {0.0f, 5.4f, 1.2f}}})
        oblik(r, krug(x, y, rr), sjaj(x - rr * 0.3f, y - rr * 0.2f, rr * 1.3f, svetao, list), tamnije(list, 0.7f), 0.04f);
    // This fruit is only painted on the backdrop; the food that falls comes from the scene's
    // pools.
    for (auto [x, y] : std::array<Point, 6>{{{-2.6f, 3.75f}, {-1.1f, 4.0f}, {0.3f, 3.85f}, {1.5f, 4.1f}, {2.7f, 3.8f}, {-0.4f, 4.4f}}})
        oblik(r, krug(x, y, 0.09f), boja(0xff5a4a), kObrub.withAlpha(0.6f), 0.015f);
}

// The scene puts this picture at y = -4, so its lower edge at -1.2 lands at -5.2, below the
// screen, and the outline there is not seen.
void nacrtajTravu(engine::ShapeRenderer& r) {
    Path vrh;
    vrh.moveTo(-4, -1.2f);
    vrh.lineTo(-4, 0);
    // A zigzag of 65 points, 0.125 apart: odd ones are tips at 0.12, even ones the gaps at -0.02.
    // With an even last index both ends are gaps, and there are 32 blades between them.
    for (int i = 0; i <= 64; ++i) vrh.lineTo(-4 + 8.0f * float(i) / 64, (i % 2) ? 0.12f : -0.02f);
    vrh.lineTo(4, -1.2f);
    vrh.close();
    oblik(r, vrh, uspravno(-1.2f, boja(0x3f8f34), 0.12f, boja(0x7ccf58)), tamnije(boja(0x3f8f34), 0.7f), 0.03f);
    for (auto [x, c] : std::array<std::pair<float, uint32_t>, 5>{{{-2.4f, 0xffffff}, {-1.0f, 0xffe066}, {0.9f, 0xff9ad0},
                                                                  {2.1f, 0xffffff}, {3.1f, 0xffe066}}}) {
        // Five petals at equal angles, 0.06 from the centre. Neighbours are about 0.07 apart with
        // a radius of 0.045, so they overlap into one flower.
        for (int k = 0; k < 5; ++k) {
            const float a = float(k) * 2 * kPi / 5;
            ispuna(r, krug(x + 0.06f * std::cos(a), -0.35f + 0.06f * std::sin(a), 0.045f), boja(c));
        }
        // Drawn after the petals to cover the spot where they meet.
        ispuna(r, krug(x, -0.35f, 0.035f), boja(0xf2a23a));
    }
}

}  // namespace

// Both statics are set up on the first call, whichever pose it asks for, and the returned
// reference stays valid until the program ends.
const GotovaSlika& macka(bool ustaOtvorena) {
    static const GotovaSlika otvorena = jednom(-0.85f, -0.9f, 0.85f, 0.85f, [](engine::ShapeRenderer& r) { nacrtajMacku(r, true); });
    static const GotovaSlika zatvorena = jednom(-0.85f, -0.9f, 0.85f, 0.85f, [](engine::ShapeRenderer& r) { nacrtajMacku(r, false); });
    return ustaOtvorena ? otvorena : zatvorena;
}

// The first call makes the pictures of all the kinds together; later calls only pick one.
const GotovaSlika& dobra(int vrsta) {
    static const std::array<GotovaSlika, kDobrih> s = [] {
        std::array<GotovaSlika, kDobrih> a;
        for (int i = 0; i < kDobrih; ++i)
            a[size_t(i)] = jednom(-0.38f, -0.38f, 0.38f, 0.38f, [i](engine::ShapeRenderer& r) { nacrtajDobru(r, i); });
        return a;
    }();
    // Wraps any index into range, so the pool can pass 0 to 11 and get the kinds in turn. The
    // second step is for negative values, as % keeps the sign: -1 becomes kDobrih - 1.
    return s[size_t(((vrsta % kDobrih) + kDobrih) % kDobrih)];
}

// Works as dobra() does, but in a wider and taller box that leaves room for the flies and the
// smell.
const GotovaSlika& pokvarena(int vrsta) {
    static const std::array<GotovaSlika, kPokvarenih> s = [] {
        std::array<GotovaSlika, kPokvarenih> a;
        for (int i = 0; i < kPokvarenih; ++i)
            a[size_t(i)] = jednom(-0.4f, -0.38f, 0.4f, 0.52f, [i](engine::ShapeRenderer& r) { nacrtajPokvarenu(r, i); });
        return a;
    }();
    return s[size_t(((vrsta % kPokvarenih) + kPokvarenih) % kPokvarenih)];
}

const GotovaSlika& pozadina() {
    // At 48 pixels a unit the 8 by 11.6 picture is about 384 by 557 pixels; at 128 it would be
    // about 1024 by 1485.
    static const GotovaSlika s = nacrtajJednom(-4, -5, 4, 6.6f, 48, nacrtajPozadinu);
    return s;
}

const GotovaSlika& trava() {
    // The top of the box, 0.15, leaves a little room over the blade tips at 0.12 for their
    // outline.
    static const GotovaSlika s = nacrtajJednom(-4, -1.2f, 4, 0.15f, 64, nacrtajTravu);
    return s;
}

const GotovaSlika& karticaUputstva() {
    static const GotovaSlika s = jednom(-2.25f, -1.45f, 2.25f, 1.9f, [](engine::ShapeRenderer& r) {
        // The shadow is 0.08 narrower on each side and 0.08 lower than the card drawn over it, so
        // it shows only along the bottom.
        ispuna(r, kutija(-2.12f, -1.43f, 2.12f, 1.72f, 0.4f), boja(0x1e1030, 0.3f));
        oblik(r, kutija(-2.2f, -1.35f, 2.2f, 1.8f, 0.4f), uspravno(-1.35f, boja(0xfff1de), 1.8f, boja(0xfffaf2)), kObrub, 0.05f);
        // The two rows the food pictures sit on: a green one for good food, a red one for rotten.
        oblik(r, kutija(-2.0f, -0.05f, 2.0f, 0.75f, 0.3f), boja(0xdff5d2), boja(0x7cc46a), 0.03f);
        // The rows are centred at y = 0.35 and y = -0.6. The scene's uputstvo() places the food
        // and the marks by the same heights, or within 0.05 of them, so the two have to change
        // together.
        oblik(r, kutija(-2.0f, -1.0f, 2.0f, -0.2f, 0.3f), boja(0xf8dcd6), boja(0xe07a6a), 0.03f);
    });
    return s;
}

// The tick stands at the end of the good row and the cross at the end of the rotten one. As with
// macka(), the first call sets up both.
const GotovaSlika& znak(bool dobro) {
    static const GotovaSlika da = jednom(-0.24f, -0.24f, 0.24f, 0.24f, [](engine::ShapeRenderer& r) {
        oblik(r, krug(0, 0, 0.22f), boja(0x4cb043), kKremKuce, 0.035f);
        potez(r, linija({{-0.1f, 0.0f}, {-0.03f, -0.08f}, {0.11f, 0.08f}}), boja(0xffffff), 0.05f);
    });
    static const GotovaSlika ne = jednom(-0.24f, -0.24f, 0.24f, 0.24f, [](engine::ShapeRenderer& r) {
        oblik(r, krug(0, 0, 0.22f), boja(0xe0413a), kKremKuce, 0.035f);
        potez(r, linija({{-0.08f, -0.08f}, {0.08f, 0.08f}}), boja(0xffffff), 0.05f);
        potez(r, linija({{-0.08f, 0.08f}, {0.08f, -0.08f}}), boja(0xffffff), 0.05f);
    });
    return dobro ? da : ne;
}

}  // namespace scenes::fooddrop

// The flying game's art, in the house's manner: warm dark outlines, light from the top left, a
// soft shine on top and a darker band below.
#include "scenes/minigames/flappy/FlappySlike.h"

#include <array>
#include <cmath>

#include "engine/render/ShapeRenderer.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/cat/MackaBoje.h"

namespace scenes::flappy {

using namespace crtez;
namespace p = scenes::paleta;

namespace {

constexpr float kTacaka = 128;      // pixels a unit of the small pictures (the screen shows 96)
constexpr float kTacakaPozadine = 96;  // the big strips, at the screen's own density
constexpr float kObris = 0.03f;
const Color kLinija = p::kObris;

// The bounds are in the painter's own units. Callers keep the result in a static, so each picture
// is asked for once and then shared.
template <class F>
GotovaSlika jednom(float x0, float y0, float x1, float y1, F&& f, float tacaka = kTacaka) {
    return nacrtajJednom(x0, y0, x1, y1, tacaka, std::forward<F>(f));
}

// ---------------------------------------------------------------- the cat

void krilo(engine::ShapeRenderer& r, float x, float y, bool gore) {
    // Three rounded feathers fanned up (the beat) or down (the glide).
    const float smer = gore ? 1.0f : -0.55f;
    // From the shortest feather (0.2) to the longest (0.3), so the longest lies on top.
    for (int i = 2; i >= 0; --i) {
        const float ugao = (gore ? 70.0f : -20.0f) + float(i) * (gore ? 22.0f : 16.0f);
        const float d = 0.3f - 0.05f * float(i);
        // Measured from the left, since the cat faces right: the raised feathers point at 110, 88
        // and 66 degrees, the lowered ones at 200, 184 and 168, all trailing backwards.
        const float a = radijani(180 - ugao);
        const Point vrh{x + std::cos(a) * d, y + std::sin(a) * d * (gore ? 1.0f : 0.8f)};
        // Root, one edge, tip, other edge. The sign of smer moves the edge points to the other
        // side when the wing is down, and its smaller size makes the bend gentler.
        Path pero = glatko(std::array<Point, 4>{{{x - 0.05f, y + 0.02f}, {(x + vrh.x) / 2 - 0.06f * smer, (y + vrh.y) / 2 + 0.05f},
                                                  vrh, {(x + vrh.x) / 2 + 0.05f, (y + vrh.y) / 2 - 0.04f * smer}}});
        oblik(r, pero, uspravno(y - 0.3f, boja(0xdfe9ff), y + 0.3f, boja(0xffffff)), kLinija, 0.022f);
    }
}

// Later shapes cover earlier ones, so the order runs from what lies behind to what lies in front:
// scarf, tail and hind legs, body, paws, near wing, head. The pose changes just the wings and the
// scarf; the rest must stay the same in both, or the cat would twitch at each beat.
void nacrtajMacku(engine::ShapeRenderer& r, Krila k) {
    const Color krzno = p::kKrzno, tamno = p::kKrznoTamno, krem = p::kKrem;
    // The parameter boja hides the function of that name inside the lambda, so colours have to be
    // made by the caller.
    auto obrisan = [&](const Path& put, Paint boja) { oblik(r, put, boja, kLinija, kObris); };
    const bool gore = k == Krila::Gore;

    // The scarf streaming behind.
    Path sal = glatko(std::array<Point, 6>{{{0.05f, 0.06f}, {-0.25f, 0.16f}, {-0.48f, gore ? 0.12f : 0.2f},
                                             {-0.5f, gore ? 0.04f : 0.12f}, {-0.26f, 0.06f}, {0.04f, -0.02f}}});
    // The scarf's free end sits 0.08 lower while the wings are up, which makes it flutter with the
    // beat.
    obrisan(sal, uspravno(-0.02f, boja(0xd9364a), 0.2f, boja(0xff5f6d)));
    // The tail, curling up behind.
    Path rep = linija({{-0.3f, -0.08f}, {-0.45f, -0.05f}, {-0.52f, 0.06f}, {-0.47f, 0.15f}});
    // An open line has no inside to fill, so its outline is a wider dark stroke under the fur one:
    // (0.12 - 0.068) / 2 leaves 0.026 showing on each side.
    potez(r, rep, kLinija, 0.12f);
    potez(r, rep, krzno, 0.068f);
    potez(r, linija({{-0.5f, 0.1f}, {-0.47f, 0.15f}}), tamno, 0.068f);
    // Hind legs trailing.
    for (float dy : {0.0f, -0.06f}) {
        // The second leg is 0.06 lower and drawn later, so it overlaps the first and reads as the
        // nearer one.
        obrisan(kutija(-0.36f, -0.2f + dy, -0.16f, -0.1f + dy, 0.05f), krzno);
        obrisan(elipsa(-0.36f, -0.15f + dy, 0.055f, 0.05f), krem);
    }
    // The far wing, behind the body.
    if (!gore) krilo(r, -0.02f, 0.08f, false);
    // Body and belly.
    obrisan(elipsa(-0.05f, -0.06f, 0.31f, 0.19f), sjaj(-0.12f, 0.04f, 0.4f, svetlije(krzno, 0.18f), krzno));
    // No outline here: the belly ends at -0.22, inside the body's lower edge at -0.25, so the
    // body's own line stays visible.
    ispuna(r, elipsa(-0.02f, -0.14f, 0.2f, 0.08f), krem);
    for (float x : {-0.2f, -0.1f, 0.0f}) potez(r, linija({{x, 0.12f}, {x - 0.03f, 0.03f}}), tamno, 0.035f);
    // Front paws reaching forward.
    for (float dy : {0.0f, -0.07f}) {
        // Scaling dy by 1.2 spreads the arms: 0.07 apart at the shoulder, 0.084 at the paw. The
        // paw's circle below repeats this end point and must change with it.
        Path ruka = linija({{0.12f, -0.08f + dy}, {0.42f, -0.12f + dy * 1.2f}});
        potez(r, ruka, kLinija, 0.115f);
        potez(r, ruka, krzno, 0.062f);
        obrisan(krug(0.44f, -0.12f + dy * 1.2f, 0.05f), krem);
    }
    // The near wing.
    if (gore) krilo(r, -0.04f, 0.1f, true);
    else krilo(r, -0.08f, 0.06f, false);

    // The head: ears, then the round face turned to the right.
    const float gx = 0.26f, gy = 0.13f;
    // Ears come before the face, whose fill and outline then hide their bases.
    for (float dx : {-0.1f, 0.1f}) {
        obrisan(poligon({{gx + dx - 0.09f, gy + 0.14f}, {gx + dx + 0.02f, gy + 0.34f}, {gx + dx + 0.1f, gy + 0.12f}}), krzno);
        ispuna(r, poligon({{gx + dx - 0.04f, gy + 0.15f}, {gx + dx + 0.02f, gy + 0.27f}, {gx + dx + 0.06f, gy + 0.14f}}), p::kUvoUnutra);
    }
    // The light's centre is up and to the left of the face's own, as on the body, so the two look
    // lit from one side.
    obrisan(elipsa(gx, gy, 0.25f, 0.21f), sjaj(gx - 0.08f, gy + 0.1f, 0.36f, svetlije(krzno, 0.2f), krzno));
    // The outer stripes lean inwards as they go down, from 0.06 to 0.048 off the middle, following
    // the round of the forehead.
    for (float x : {-0.06f, 0.0f, 0.06f}) potez(r, linija({{gx + x, gy + 0.2f}, {gx + x * 0.8f, gy + 0.13f}}), tamno, 0.026f);
    // Goggles pushed up on the forehead.
    potez(r, linija({{gx - 0.24f, gy + 0.1f}, {gx + 0.22f, gy + 0.12f}}), boja(0x6a4a3a), 0.035f);
    for (float x : {-0.05f, 0.1f}) oblik(r, krug(gx + x, gy + 0.13f, 0.055f), sjaj(gx + x - 0.02f, gy + 0.15f, 0.07f, boja(0xe8fbff), boja(0x7cc8e8)), kLinija, 0.02f);
    // Muzzle, cheeks, eyes.
    ispuna(r, elipsa(gx + 0.1f, gy - 0.09f, 0.12f, 0.075f), krem);
    // One blushing cheek, on the near side, because the face is turned to the right.
    ispuna(r, elipsa(gx - 0.06f, gy - 0.06f, 0.05f, 0.03f), p::kRumenilo);
    for (float x : {0.02f, 0.16f}) {
        // The far eye is narrower (0.042 against 0.05), which helps turn the face to the right.
        const float ex = gx + x, ey = gy + 0.01f, rx = x > 0.1f ? 0.042f : 0.05f, ry = 0.062f;
        oblik(r, elipsa(ex, ey, rx, ry), boja(0xffffff), kLinija, 0.018f);
        // Iris and pupil are shifted to the right so the cat looks where it flies. In the near eye
        // the iris reaches 0.012 + 0.036 = 0.048, just inside the white's 0.05.
        ispuna(r, elipsa(ex + 0.012f, ey - 0.005f, rx * 0.72f, ry * 0.78f), sjaj(ex, ey, ry, p::kIrisSvetlo, p::kIris));
        ispuna(r, elipsa(ex + 0.016f, ey - 0.008f, rx * 0.38f, ry * 0.48f), p::kZenica);
        ispuna(r, krug(ex - rx * 0.1f, ey + ry * 0.35f, rx * 0.3f), boja(0xffffff));
    }
    ispuna(r, poligon({{gx + 0.17f, gy - 0.05f}, {gx + 0.23f, gy - 0.05f}, {gx + 0.2f, gy - 0.08f}}), p::kNos);
    oblik(r, pojasKruga(gx + 0.16f, gy - 0.1f, 0.045f, gy - 0.15f, gy - 0.1f), p::kUstaUnutra, kLinija, 0.015f);
    // Doubling dy at the far end fans the whiskers out: 0.03 apart at the muzzle, 0.06 at the
    // tips.
    for (float dy : {0.0f, -0.03f})
        potez(r, linija({{gx + 0.2f, gy - 0.08f + dy}, {gx + 0.36f, gy - 0.06f + dy * 2}}), kLinija.withAlpha(0.7f), 0.01f);
}

// ---------------------------------------------------------------- poles and sweets

void nacrtajStub(engine::ShapeRenderer& r) {
    // The column is 0.06 narrower than the cap on each side, so the cap overhangs it.
    const float w = kSirinaStuba / 2 - 0.06f, vrh = kDuzinaStuba;
    const Color crvena = boja(0xf0506a), bela = boja(0xfff6f0);
    // The column: cream with red ribbons winding round it.
    oblik(r, kutija(-w, 0, w, vrh - 0.2f), vodoravno(-w, tamnije(bela, 0.86f), w, bela), kLinija, kObris);
    // Starts below the foot because a ribbon climbs 0.32 on its way across: the first one is at
    // -0.3 on the left but already at 0.02 on the right. Without it the foot would lack a stripe
    // there. The upper ends are covered by the cap, drawn later.
    for (float y = -0.3f; y < vrh - 0.3f; y += 0.5f) {
        ispuna(r, poligon({{-w + 0.015f, y}, {w - 0.015f, y + 0.32f}, {w - 0.015f, y + 0.52f}, {-w + 0.015f, y + 0.2f}}),
               vodoravno(-w, tamnije(crvena, 0.8f), w, svetlije(crvena, 0.15f)));
    }
    ispuna(r, kutija(-w + 0.07f, 0, -w + 0.15f, vrh - 0.25f), boja(0xffffff, 0.35f));  // the shine
    // The cap: a mint ring with a gloss.
    const float c = kSirinaStuba / 2;
    // The cap spans the full kSirinaStuba and ends at kDuzinaStuba, so its top edge is the edge of
    // the gap the scene lays out.
    oblik(r, kutija(-c, vrh - 0.42f, c, vrh, 0.1f), uspravno(vrh - 0.42f, boja(0x3fb58f), vrh, boja(0x8ff0c4)), kLinija, kObris);
    ispuna(r, kutija(-c + 0.08f, vrh - 0.12f, c - 0.08f, vrh - 0.06f, 0.03f), boja(0xffffff, 0.55f));
    for (float x : {-0.22f, 0.0f, 0.22f}) ispuna(r, krug(x, vrh - 0.27f, 0.035f), boja(0xffffff, 0.8f));
}

// Each sweet is drawn about the origin, which the scene puts at the middle of the gap. Any kind
// other than 0 and 1 becomes the doughnut.
void nacrtajBombonu(engine::ShapeRenderer& r, int vrsta) {
    switch (vrsta) {
    case 0: {  // A wrapped candy with twisted ends.
        // The sign mirrors one twisted end into the other. Both begin at 0.12, under the candy's
        // half-width of 0.17, so the candy drawn next hides the joins.
        for (float s : {-1.0f, 1.0f})
            oblik(r, poligon({{s * 0.12f, 0}, {s * 0.3f, 0.13f}, {s * 0.26f, 0}, {s * 0.3f, -0.13f}}), boja(0xffd25c), kLinija, 0.02f);
        oblik(r, elipsa(0, 0, 0.17f, 0.13f), sjaj(-0.05f, 0.05f, 0.2f, boja(0xff9fcf), boja(0xe0508f)), kLinija, 0.025f);
        for (float x : {-0.06f, 0.04f}) potez(r, linija({{x, 0.12f}, {x + 0.05f, -0.12f}}), boja(0xffffff, 0.8f), 0.03f);
        break;
    }
    case 1: {  // A lollipop swirl on a stick.
        // The stick runs up to 0 while the disc's lower edge is at -0.13, so the disc covers its
        // top and no gap can show.
        oblik(r, kutija(-0.025f, -0.32f, 0.025f, 0, 0.02f), boja(0xfff6f0), kLinija, 0.018f);
        oblik(r, krug(0, 0.04f, 0.17f), sjaj(-0.05f, 0.1f, 0.22f, boja(0xb5f0ff), boja(0x4fb5e8)), kLinija, 0.025f);
        Path spirala;
        spirala.moveTo(0, 0.04f);
        for (int i = 1; i <= 24; ++i) {
            // Two full turns in 24 short segments, with the radius growing along: at i = 12 the
            // angle is one turn and the radius 0.075. It ends at 0.15, within the disc's 0.17.
            const float t = float(i) / 24, a = t * 4 * kPi;
            spirala.lineTo(std::cos(a) * 0.15f * t, 0.04f + std::sin(a) * 0.15f * t);
        }
        potez(r, spirala, boja(0xffffff, 0.9f), 0.03f);
        break;
    }
    default: {  // A doughnut with icing and sprinkles.
        // A full disc: the hole is not cut out but painted over the icing later, so the background
        // does not show through it.
        Path prsten;
        prsten.addCircle(0, 0, 0.19f);
        oblik(r, prsten, boja(0xd9a05a), kLinija, 0.025f);
        ispuna(r, glatko(std::array<Point, 8>{{{-0.17f, 0.02f}, {-0.12f, 0.13f}, {0, 0.17f}, {0.13f, 0.12f},
                                               {0.17f, 0.0f}, {0.1f, -0.07f}, {0, -0.04f}, {-0.1f, -0.08f}}}),
               boja(0xff8fb8));
        oblik(r, krug(0, 0, 0.06f), boja(0xfff1de), kLinija, 0.02f);
        const std::array<Color, 4> mrvice{boja(0xffffff), boja(0xffd25c), boja(0x7cc8e8), boja(0x8fd86a)};
        for (int i = 0; i < 8; ++i) {
            // Steps of 0.78 radians, about 45 degrees, go once round the ring, while the distance
            // alternates between 0.11 and 0.13 so the sprinkles do not form a neat circle.
            const float a = float(i) * 0.78f + 0.3f, d = 0.11f + 0.02f * float(i % 2);
            const float x = std::cos(a) * d, y = std::sin(a) * d * 0.8f + 0.02f;
            // Leaves out sprinkles that would land below the icing: i = 5 and 6 fall near -0.07
            // and are skipped, i = 7 at about -0.03 stays.
            if (y < -0.05f) continue;
            potez(r, linija({{x - 0.015f, y - 0.01f}, {x + 0.015f, y + 0.01f}}), mrvice[size_t(i % 4)], 0.022f);
        }
        break;
    }
    }
}

// ---------------------------------------------------------------- the sky, the bank, the sea

// A line of soft hills kSirinaTrake wide that meets itself at both ends. It runs a little past
// them, so the picture's edge pixels are fully covered and strips side by side show no seam.
constexpr float kPreko = 0.05f;
// Each strip's picture reaches this far past its width on both sides, so neighbours overlap by
// a few pixels of the same art instead of leaving a hairline between them.
constexpr float kRub = 0.02f;
// The wave count must be a whole number, or the heights at the two ends would differ and
// neighbouring strips would show a step.
Path brezuljci(float osnova, float visina, float talasa, float faza) {
    // 24 points along the ridge and two for the lower corners.
    std::array<Point, 26> t;
    const float w = kSirinaTrake;
    for (size_t i = 0; i < 24; ++i) {
        // One strip width is one full turn of u, so points a width apart get the same height. x
        // runs from 0 here and is centred when stored.
        const float x = -kPreko + (w + 2 * kPreko) * float(i) / 23, u = x / w * 2 * kPi;
        // The height stays between 0.2 and 1 of visina above osnova: a visina of 2.3 gives hills
        // from 0.46 to 2.3.
        t[i] = {x - w / 2, osnova + visina * (0.6f + 0.4f * std::sin(u * talasa + faza))};
    }
    // The ridge runs left to right, so the right corner comes first; swapped corners would make
    // the outline cross itself.
    t[24] = {w / 2 + kPreko, -0.1f};
    t[25] = {-w / 2 - kPreko, -0.1f};
    Path put;
    put.addPolygon(t);
    return put;
}

// y is the foot of the trunk and s scales the tree but not its line width, so small and large
// trees keep equal outlines. At s = 1 the trunk ends at 0.5 and the crown starts at 0.37, hiding
// its top.
void drvoSlatko(engine::ShapeRenderer& r, float x, float y, float s, Color krosnja) {
    oblik(r, kutija(x - 0.04f * s, y, x + 0.04f * s, y + 0.5f * s, 0.02f), boja(0xb07a4a), kLinija.withAlpha(0.6f), 0.02f);
    oblik(r, krug(x, y + 0.65f * s, 0.28f * s), sjaj(x - 0.08f * s, y + 0.75f * s, 0.35f * s, svetlije(krosnja, 0.35f), krosnja),
          kLinija.withAlpha(0.6f), 0.02f);
    ispuna(r, krug(x - 0.1f * s, y + 0.75f * s, 0.05f * s), boja(0xffffff, 0.6f));
}

// x is the middle and y the foot. The roof begins at 0.48, just under the wall's top at 0.5, so no
// gap opens, and its eaves stick out 0.08 on each side.
void kucica(engine::ShapeRenderer& r, float x, float y, Color zid, Color krov) {
    const Color obris = kLinija.withAlpha(0.6f);
    oblik(r, kutija(x - 0.3f, y, x + 0.3f, y + 0.5f), zid, obris, 0.02f);
    oblik(r, poligon({{x - 0.38f, y + 0.48f}, {x + 0.38f, y + 0.48f}, {x, y + 0.85f}}), krov, obris, 0.02f);
    // Icing dripping off the roof.
    for (float dx : {-0.25f, -0.05f, 0.15f}) ispuna(r, elipsa(x + dx, y + 0.47f, 0.06f, 0.05f), boja(0xffffff, 0.9f));
    oblik(r, kutija(x - 0.07f, y, x + 0.07f, y + 0.22f, 0.07f, 0.07f, 0, 0), boja(0x8a5a33), obris, 0.015f);
    oblik(r, kutija(x + 0.12f, y + 0.24f, x + 0.24f, y + 0.36f), boja(0xfff2a0), obris, 0.015f);
}

}  // namespace

// Both poses are made on the first call, with equal bounds, so LetMacke can swap the image alone
// without the cat shifting.
const GotovaSlika& macka(Krila k) {
    static GotovaSlika slike[2] = {
        jednom(-0.62f, -0.36f, 0.62f, 0.56f, [](engine::ShapeRenderer& r) { nacrtajMacku(r, Krila::Gore); }),
        jednom(-0.62f, -0.36f, 0.62f, 0.56f, [](engine::ShapeRenderer& r) { nacrtajMacku(r, Krila::Dole); })};
    return slike[k == Krila::Gore ? 0 : 1];
}

const GotovaSlika& udarac() {
    static GotovaSlika s = jednom(-0.7f, -0.6f, 0.7f, 0.6f, [](engine::ShapeRenderer& r) {
        ispuna(r, zvezda(0, 0, 0.5f, 0.55f, 9, 10), boja(0xfff2a0, 0.9f));
        ispuna(r, zvezda(0, 0, 0.3f, 0.6f, 7), boja(0xffffff));
        for (int i = 0; i < 5; ++i) {
            // 1.256 radians is a fifth of a turn, so the five stars go evenly round. The ring is
            // flatter than wide (0.42 against 0.5) to suit the picture's shape.
            const float a = float(i) * 1.256f + 0.4f;
            oblik(r, zvezda(std::cos(a) * 0.5f, std::sin(a) * 0.42f, 0.1f), boja(0xffd25c), kLinija, 0.015f);
        }
        for (Point d : {Point{-0.45f, -0.35f}, Point{0.5f, -0.3f}, Point{0.1f, -0.45f}})
            ispuna(r, crtez::oblak(d.x, d.y, 0.35f, 0.18f), boja(0xf4ecff, 0.85f));
    });
    return s;
}

// One picture serves both columns: it stands on y = 0 with the cap on top, and the scene flips it
// for the upper column so that both caps face the gap.
const GotovaSlika& stub() {
    static GotovaSlika s = jednom(-kSirinaStuba / 2, 0, kSirinaStuba / 2, kDuzinaStuba, nacrtajStub, kTacakaPozadine);
    return s;
}

const GotovaSlika& bombona(int vrsta) {
    static GotovaSlika slike[kVrstaBombona] = {
        jednom(-0.34f, -0.36f, 0.34f, 0.26f, [](engine::ShapeRenderer& r) { nacrtajBombonu(r, 0); }),
        jednom(-0.34f, -0.36f, 0.34f, 0.26f, [](engine::ShapeRenderer& r) { nacrtajBombonu(r, 1); }),
        jednom(-0.34f, -0.36f, 0.34f, 0.26f, [](engine::ShapeRenderer& r) { nacrtajBombonu(r, 2); })};
    // The remainder of a negative number is negative in C++, hence the second step: with three
    // kinds, 7 gives 1 and -1 gives 2. A new kind needs its own entry in the list above.
    return slike[((vrsta % kVrstaBombona) + kVrstaBombona) % kVrstaBombona];
}

const GotovaSlika& nebo() {
    // Soft gradients need few pixels: at 32 a unit the sky is 256 by 320.
    static GotovaSlika s = jednom(-4, -5, 4, 5, [](engine::ShapeRenderer& r) {
        ispuna(r, kutija(-4, -5, 4, 5), stopeUspravno(-5, 5, {{0, boja(0xffe3c8)}, {0.35f, boja(0xbfe6f5)}, {1, boja(0x7cc4ec)}}));
        // The glow fades to fully clear at its own radius, so the circle's edge does not show; the
        // sun's disc then goes over it.
        ispuna(r, krug(1.6f, 3.4f, 0.9f), sjaj(1.6f, 3.4f, 0.9f, boja(0xfffbe0, 0.9f), boja(0xfff2b0, 0)));
        ispuna(r, krug(1.6f, 3.4f, 0.42f), sjaj(1.5f, 3.5f, 0.45f, boja(0xfffbe8), boja(0xffe07a)));
    }, 32);
    return s;
}

const GotovaSlika& dalekaTraka() {
    const float w = kSirinaTrake / 2;
    static GotovaSlika s = jednom(-w - kRub, -0.1f, w + kRub, 6.5f, [](engine::ShapeRenderer& r) {
        // Clouds, none crossing the strip's ends, so strips meet without a seam.
        for (auto [x, y, sir] : {std::array<float, 3>{-1.8f, 5.6f, 1.6f}, {0.6f, 4.7f, 2.0f}, {2.1f, 5.9f, 1.2f}, {-0.6f, 3.6f, 1.1f}})
            ispuna(r, crtez::oblak(x, y, sir, sir * 0.38f), boja(0xffffff, 0.85f));
        // The farther ridge goes first and the lower one in front of it. Different wave counts and
        // phases keep their crests from lining up.
        ispuna(r, brezuljci(0.0f, 2.3f, 2, 0.5f), uspravno(0, boja(0xc4b5e8), 2.3f, boja(0xded4f5)));
        ispuna(r, brezuljci(0.0f, 1.5f, 3, 2.0f), uspravno(0, boja(0x9fd3b5), 1.5f, boja(0xc2e8cf)));
    }, kTacakaPozadine);
    return s;
}

const GotovaSlika& bliskaTraka() {
    const float w = kSirinaTrake / 2;
    static GotovaSlika s = jednom(-w - kRub, -0.1f, w + kRub, 1.6f, [](engine::ShapeRenderer& r) {
        ispuna(r, brezuljci(0.0f, 0.55f, 2, 1.2f), uspravno(0, boja(0x6fbf6a), 0.55f, boja(0x9fdc86)));
        // Houses and trees have to stay inside the strip's half-width, since the copy beside it
        // would not continue one cut at the end. The tallest, the tree of size 1.1, reaches about
        // 1.32 of the picture's 1.6.
        kucica(r, -1.9f, 0.3f, boja(0xffe1c2), boja(0xd9674a));
        drvoSlatko(r, -1.1f, 0.25f, 0.9f, boja(0xff9fcf));
        drvoSlatko(r, 0.3f, 0.3f, 1.1f, boja(0x8fd86a));
        kucica(r, 1.3f, 0.28f, boja(0xd8ecff), boja(0x7c6ae0));
        drvoSlatko(r, 2.4f, 0.25f, 0.8f, boja(0xffd25c));
    }, kTacakaPozadine);
    return s;
}

const GotovaSlika& obala() {
    const float w = kSirinaTrake / 2;
    static GotovaSlika s = jednom(-w - kRub, -1.4f, w + kRub, 0.12f, [w](engine::ShapeRenderer& r) {
        ispuna(r, kutija(-w - kPreko, -1.4f, w + kPreko, 0), uspravno(-1.4f, boja(0xd9a868), 0, boja(0xf6d79c)));
        // The grass runs 0.1 past each end with corners of 0.08, so the rounding begins at the
        // picture's edge, 0.02 past the strip, and the side lines fall outside it.
        oblik(r, kutija(-w - 0.1f, -0.08f, w + 0.1f, 0.1f, 0.08f), boja(0x8fd86a), kLinija, 0.025f);
        for (int i = 0; i < 14; ++i) {
            // Fixed steps folded into a range scatter the pieces the same way at each start. For i
            // = 2 the depth is -0.35 - (1.22 - 0.9) = -0.67. The 0.25 margin keeps them off the
            // strip's ends.
            const float x = -w + 0.25f + std::fmod(float(i) * 1.37f, 2 * w - 0.5f), y = -0.35f - std::fmod(float(i) * 0.61f, 0.9f);
            if (i % 3 == 0) oblik(r, zvezda(x, y, 0.08f, 0.5f), boja(0xffb08a), kLinija.withAlpha(0.5f), 0.012f);
            else ispuna(r, elipsa(x, y, 0.06f, 0.035f), boja(0xb98a4e, 0.7f));
        }
    }, kTacakaPozadine);
    return s;
}

const GotovaSlika& more() {
    const float w = kSirinaTrake / 2;
    static GotovaSlika s = jednom(-w - kRub, -1.3f, w + kRub, 0.12f, [w](engine::ShapeRenderer& r) {
        // The body of the water, then its crests stroked alone (not the strip's sides).
        const int talasa = 12;
        // Both paths take the same crest points and must be changed together, or the foam would
        // leave the water's edge.
        Path voda, greben;
        voda.moveTo(-w - kPreko, -1.3f);
        voda.lineTo(-w - kPreko, 0);
        greben.moveTo(-w - kPreko, 0);
        for (int i = 0; i < talasa; ++i) {
            // Twelve equal waves fill the width exactly, so a wave ends where the strip does and
            // the next strip starts a new one.
            const float x0 = -w + 2 * w * float(i) / talasa, x1 = x0 + 2 * w / talasa;
            if (i == 0) {
                voda.lineTo(x0, 0);
                greben.lineTo(x0, 0);
            }
            // A quadratic curve rises to half its control point's height, so crests peak at 0.08;
            // with half the foam's stroke that is 0.105, under the picture's top at 0.12.
            voda.quadTo((x0 + x1) / 2, 0.16f, x1, 0);
            greben.quadTo((x0 + x1) / 2, 0.16f, x1, 0);
        }
        voda.lineTo(w + kPreko, 0);
        greben.lineTo(w + kPreko, 0);
        voda.lineTo(w + kPreko, -1.3f);
        voda.close();
        ispuna(r, voda, uspravno(-1.3f, boja(0x2f7fc0), 0.1f, boja(0x6fd0f0)));
        potez(r, greben, boja(0xffffff, 0.9f), 0.05f);
        for (int i = 0; i < 10; ++i) {
            // Scattered like the bank's pieces; the 0.3 margin is wider than half a glint (0.12),
            // so none is cut at an end.
            const float x = -w + 0.3f + std::fmod(float(i) * 1.73f, 2 * w - 0.6f), y = -0.3f - std::fmod(float(i) * 0.47f, 0.8f);
            potez(r, linija({{x - 0.12f, y}, {x, y + 0.04f}, {x + 0.12f, y}}), boja(0xffffff, 0.45f), 0.025f);
        }
    }, kTacakaPozadine);
    return s;
}

const GotovaSlika& tablaBroja() {
    static GotovaSlika s = jednom(-0.8f, -0.42f, 0.8f, 0.42f, [](engine::ShapeRenderer& r) {
        // The shadow is the plate's own shape moved down by 0.04, drawn first so it shows just
        // along the lower edge.
        ispuna(r, kutija(-0.75f, -0.41f, 0.75f, 0.33f, 0.36f), boja(0x2a1a40, 0.18f));
        oblik(r, kutija(-0.75f, -0.37f, 0.75f, 0.37f, 0.37f), uspravno(-0.37f, boja(0xfff1de, 0.92f), 0.37f, boja(0xfffaf2, 0.95f)),
              kObrub, 0.035f);
        // Set to the sides to leave the middle free for the score, which the scene lays over the
        // plate.
        for (float x : {-0.5f, 0.5f}) ispuna(r, zvezda(x, 0, 0.11f), boja(0xffc93c));
    });
    return s;
}

const GotovaSlika& ruka() {
    static GotovaSlika s = jednom(-0.45f, -0.55f, 0.45f, 0.55f, [](engine::ShapeRenderer& r) {
        // Ripples where the finger taps, and a pointing paw-glove.
        for (float rr : {0.2f, 0.32f}) potez(r, krug(-0.05f, 0.35f, rr * 0.6f), boja(0xffffff, 0.8f), 0.035f);
        // The finger starts at 0, below the palm's top at 0.1, so the palm drawn next hides where
        // they join.
        oblik(r, kutija(-0.1f, 0.0f, 0.04f, 0.36f, 0.07f), boja(0xffffff), kObrub, 0.03f);
        oblik(r, kutija(-0.18f, -0.42f, 0.26f, 0.1f, 0.14f), boja(0xffffff), kObrub, 0.03f);
        for (float x : {0.07f, 0.17f}) potez(r, linija({{x, 0.08f}, {x, -0.05f}}), kObrub.withAlpha(0.6f), 0.02f);
        // The cuff goes last and overlaps the palm's lower edge by 0.02, closing the glove.
        oblik(r, kutija(-0.2f, -0.52f, 0.28f, -0.4f, 0.04f), boja(0xf0506a), kObrub, 0.025f);
    });
    return s;
}

}  // namespace scenes::flappy

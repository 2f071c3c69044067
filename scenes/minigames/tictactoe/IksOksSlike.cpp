/*
 * Builds the tic-tac-toe pictures from filled and outlined paths, listed back to front: shadow,
 * then body, then gloss. The two marks are rendered on first request and kept in function-local
 * statics, while the other pictures add their shapes to the caller's renderer on each call. A
 * theme number selects both a row of mark colours and a branch of the board drawing, so the two
 * must stay in the same order. Positions are relative to the origin, which leaves placing to the
 * caller.
 */
#include "scenes/minigames/tictactoe/IksOksSlike.h"

#include <array>
#include <cmath>

namespace scenes::iksoks {

using namespace crtez;

namespace {

const Color kSivo = boja(0x8f8f98);  // the marks' edge: tinted, it reads as a darker shade

struct Boje {
    Color x, o;
};
// Row order must match the cases in tabla. When kTema grows, a missing row would silently become
// value-initialised colours.
constexpr std::array<Boje, kTema> kBoje{{
    {boja(0x3a6fd8), boja(0xe8524a)},  // paper: ink blue and coral
    {boja(0xfafafa), boja(0xffe066)},  // chalkboard: chalk and yellow chalk
    {boja(0xd9752b), boja(0x8e5bd6)},  // garden: carrot and plum
    {boja(0xff8ad0), boja(0x6fe3ff)},  // night: pink and cyan neon
}};

void pravougaonik(engine::ShapeRenderer& r, float w, float h, float zaobljenje, Paint ispunaP, Color ivica, float debljina) {
    oblik(r, kutija(-w / 2, -h / 2, w / 2, h / 2, zaobljenje), ispunaP, ivica, debljina);
}

}  // namespace

// The lambda runs on the first call only; later calls return the same picture. Whatever is drawn
// must fit within 0.6 of the centre, shadow included.
const GotovaSlika& znakX() {
    static const GotovaSlika s = nacrtajJednom(-0.6f, -0.6f, 0.6f, 0.6f, 160, [](engine::ShapeRenderer& r) {
        // Both shadows go down before either arm, otherwise the second arm's shadow would darken
        // the first arm.
        for (float ugao : {45.0f, -45.0f}) {
            const Path krak = premesti(kutija(-0.5f, -0.12f, 0.5f, 0.12f, 0.12f), okret(ugao));
            // The shift is applied after the turn, so both shadows fall the same way instead of
            // along each arm's own axes.
            ispuna(r, premesti(krak, mesto(0.03f, -0.04f)), boja(0x000000, 0.18f));
        }
        // The gradient is laid over the already turned arms, so both shade from the same bottom to
        // the same top.
        for (float ugao : {45.0f, -45.0f})
            oblik(r, premesti(kutija(-0.5f, -0.12f, 0.5f, 0.12f, 0.12f), okret(ugao)),
                  uspravno(-0.5f, boja(0xdedee4), 0.5f, boja(0xffffff)), kSivo, 0.04f);
        // Uses the -45 turn of the arm drawn last, so the gloss lies along that arm and inside its
        // 0.12 half-width.
        ispuna(r, premesti(kutija(-0.34f, 0.02f, -0.05f, 0.07f, 0.025f), okret(-45)), boja(0xffffff, 0.8f));
    });
    return s;
}

const GotovaSlika& znakO() {
    static const GotovaSlika s = nacrtajJednom(-0.6f, -0.6f, 0.6f, 0.6f, 160, [](engine::ShapeRenderer& r) {
        // Two circles in one path: the band between them is 0.47 - 0.25 = 0.22 wide, close to the
        // X's 0.24 arms.
        Path prsten = krug(0, 0, 0.47f);
        prsten.addPath(krug(0, 0, 0.25f));
        // Even-odd leaves the inner circle open whichever way the circles run. The shadow and the
        // body each need it set.
        ispuna(r, premesti(prsten, mesto(0.03f, -0.04f)), boja(0x000000, 0.18f)).rule = engine::FillRule::EvenOdd;
        oblik(r, prsten, uspravno(-0.47f, boja(0xdedee4), 0.47f, boja(0xffffff)), kSivo, 0.04f).rule = engine::FillRule::EvenOdd;
        // These points lie about 0.36 from the centre, the middle of the band, so the gloss
        // follows the ring.
        potez(r, linija({{-0.3f, 0.2f}, {-0.2f, 0.3f}, {-0.05f, 0.36f}}), boja(0xffffff, 0.85f), 0.05f);
    });
    return s;
}

// Non-negative themes past the last wrap around as they do in tabla: 5 gives row 1, so marks and
// board still match.
Color bojaX(int tema) { return kBoje[size_t(tema) % kBoje.size()].x; }
Color bojaO(int tema) { return kBoje[size_t(tema) % kBoje.size()].o; }

void tabla(engine::ShapeRenderer& r, int tema, float strana) {
    // At the default 4.5, h is 2.25, ram about 0.2, p 1.5 and k 1. The frame lies outside strana,
    // making the whole about 4.9 wide. Decorations multiplied by k follow the board's size; plain
    // insets and line widths do not.
    const float h = strana / 2, ram = strana * 0.045f, p = strana / 3, k = strana / kTabla;
    ispuna(r, kutija(-h - ram + 0.06f, -h - ram - 0.1f, h + ram + 0.06f, h + ram - 0.04f, 0.3f), boja(0x2a1a10, 0.25f));
    // Lines at plus and minus half a cell, 0.75 at the default size, cut the side into thirds.
    // Each theme calls this last so that the grid stays above its decorations.
    auto mreza = [&](Color c, float w) {
        for (float t : {-p / 2, p / 2}) {
            potez(r, linija({{t, -h + 0.12f}, {t, h - 0.12f}}), c, w);
            potez(r, linija({{-h + 0.12f, t}, {h - 0.12f, t}}), c, w);
        }
    };
    switch (tema % kTema) {
    case 0: {  // squared paper on a clipboard
        oblik(r, kutija(-h - ram, -h - ram, h + ram, h + ram, 0.28f), uspravno(-h, boja(0xc48a55), h, boja(0xdba56e)), kObrub, 0.05f);
        oblik(r, kutija(-h, -h, h, h, 0.12f), boja(0xfffdf5), boja(0xd8cbb0), 0.02f);
        for (int i = 1; i < 12; ++i) {
            const float t = -h + strana * float(i) / 12;
            potez(r, linija({{t, -h}, {t, h}}), boja(0x9ec3e6, 0.35f), 0.012f);
            potez(r, linija({{-h, t}, {h, t}}), boja(0x9ec3e6, 0.35f), 0.012f);
        }
        potez(r, linija({{-h + 0.35f, -h}, {-h + 0.35f, h}}), boja(0xf08080, 0.5f), 0.02f);
        // Drawn after the paper, since the clip overlaps its top by 0.05 and rises 0.12 above the
        // frame.
        oblik(r, kutija(-0.45f, h - 0.05f, 0.45f, h + ram + 0.12f, 0.08f), uspravno(h, boja(0x9aa3ad), h + 0.3f, boja(0xdfe5ea)), kObrub, 0.03f);
        mreza(boja(0x4a5a8a), 0.06f);
        break;
    }
    case 1: {  // a chalkboard in a wooden frame
        oblik(r, kutija(-h - ram, -h - ram, h + ram, h + ram, 0.2f), uspravno(-h, boja(0x8a5a33), h, boja(0xb07a4a)), kObrub, 0.05f);
        oblik(r, kutija(-h, -h, h, h, 0.08f), sjaj(-0.6f, 0.8f, strana, boja(0x3f7a56), boja(0x24503a)), boja(0x1b3a2a), 0.03f);
        // Positions are given for the default board and scaled by k.
        for (Point d : {Point{-1.5f, 1.8f}, Point{1.2f, -1.7f}, Point{1.7f, 0.9f}})
            potez(r, linija({{d.x * k, d.y * k}, {(d.x + 0.35f) * k, (d.y + 0.08f) * k}}), boja(0xffffff, 0.12f), 0.08f * k);
        mreza(boja(0xf4f4ec, 0.9f), 0.07f);
        break;
    }
    case 2: {  // a lawn fenced in wood
        oblik(r, kutija(-h - ram, -h - ram, h + ram, h + ram, 0.3f), uspravno(-h, boja(0x4e9a3c), h, boja(0x6cbf4e)), kObrub, 0.05f);
        oblik(r, kutija(-h, -h, h, h, 0.18f), uspravno(-h, boja(0x8fd66a), h, boja(0xb5ea8a)), boja(0x4e9a3c), 0.03f);
        // The fmod steps scatter the tufts without a random generator, so the lawn is the same on
        // every draw. They start at least 0.3 from the edges: at the default size, i = 3 gives
        // 4.11 mod 3.9 = 0.21, so x = -1.74. The side must be more than 0.6.
        for (int i = 0; i < 14; ++i) {
            const float x = -h + 0.3f + std::fmod(float(i) * 1.37f, strana - 0.6f), y = -h + 0.3f + std::fmod(float(i) * 2.11f, strana - 0.6f);
            potez(r, linija({{x - 0.05f, y}, {x, y + 0.1f}, {x + 0.05f, y}}), boja(0x4e9a3c, 0.6f), 0.02f);
        }
        for (Point c : {Point{-1.9f * k, 1.9f * k}, Point{1.85f * k, -1.9f * k}}) {
            for (int k = 0; k < 5; ++k) {
                const float a = radijani(72.0f * float(k));
                ispuna(r, krug(c.x + 0.09f * k * std::cos(a), c.y + 0.09f * k * std::sin(a), 0.07f * k), boja(0xffffff));
            }
            ispuna(r, krug(c.x, c.y, 0.06f * k), boja(0xffd34a));
        }
        // The wider dark pass goes first and leaves a 0.025 rim on both sides of the lighter one.
        mreza(boja(0x8a5a33), 0.11f);
        mreza(boja(0xc48a55), 0.06f);
        break;
    }
    default: {  // the night sky
        oblik(r, kutija(-h - ram, -h - ram, h + ram, h + ram, 0.3f), uspravno(-h, boja(0x2b2f6b), h, boja(0x474fa0)), boja(0x14163a), 0.05f);
        oblik(r, kutija(-h, -h, h, h, 0.18f), uspravno(-h, boja(0x101436), h, boja(0x262b66)), boja(0x0b0d26), 0.03f);
        // The same fixed scatter as the lawn's. Every fourth star is a spark and every third is
        // fully opaque, so 0 and 12 are both.
        for (int i = 0; i < 22; ++i) {
            const float x = -h + 0.2f + std::fmod(float(i) * 1.73f, strana - 0.4f), y = -h + 0.2f + std::fmod(float(i) * 2.57f, strana - 0.4f);
            ispuna(r, i % 4 ? krug(x, y, 0.025f) : iskra(x, y, 0.07f), boja(0xfff6c8, i % 3 ? 0.7f : 1.0f));
        }
        ispuna(r, polumesec(h - 0.45f, h - 0.45f, 0.22f, 0.09f, 0.06f, 0.2f), boja(0xfff2a8));
        // A wide translucent pass under the narrow bright one makes the lines glow.
        mreza(boja(0x9aa8ff, 0.35f), 0.14f);
        mreza(boja(0xd8deff), 0.05f);
        break;
    }
    }
}

void precrta(engine::ShapeRenderer& r, float duzina) {
    const float d = duzina / 2;
    ispuna(r, kutija(-d, -0.13f, d, 0.13f, 0.13f), boja(0x3a1a10, 0.3f));
    oblik(r, kutija(-d, -0.09f, d, 0.09f, 0.09f), vodoravno(-d, boja(0xffb347), d, boja(0xff6f61)), kObrub, 0.03f);
    // Inset by 0.15 at both ends, so duzina must be more than 0.3 or the box turns inside out.
    ispuna(r, kutija(-d + 0.15f, 0.01f, d - 0.15f, 0.05f, 0.02f), boja(0xffffff, 0.5f));
}

void pozadina(engine::ShapeRenderer& r) {
    ispuna(r, kutija(-5, -7, 5, 7), uspravno(-7, boja(0xf6c8a8), 7, boja(0xffeccf)));
    // Prints climb from y -5.2 to 5.0 while x wraps within 6.4: i = 3 gives 6.9 mod 6.4 = 0.5, so
    // x = -2.7.
    for (int i = 0; i < 16; ++i) {
        const float x = -3.2f + std::fmod(float(i) * 2.3f, 6.4f), y = -5.2f + float(i) * 0.68f;
        const float a = float(i % 2 ? 20 : -25);
        const Color c = boja(0xe59a73, 0.22f);
        // Turns the pad about its own centre, then moves it; the reverse order would swing it
        // around the scene's origin. The toes use the same transform to stay attached.
        ispuna(r, premesti(elipsa(0, 0, 0.16f, 0.13f), mesto(x, y) * okret(a)), c);
        for (int k = 0; k < 4; ++k) {
            // Four toes at 50, 77, 104 and 131 degrees, fanned almost evenly about straight up.
            const float u = radijani(float(50 + 27 * k));
            ispuna(r, premesti(krug(0.22f * std::cos(u), 0.22f * std::sin(u) - 0.02f, 0.06f), mesto(x, y) * okret(a)), c);
        }
    }
}

void kartica(engine::ShapeRenderer& r, float w, float h, Color c) {
    // The shadow reaches 0.06 past the right side and 0.1 below the card, so leave room beyond w
    // and h.
    ispuna(r, kutija(-w / 2 + 0.06f, -h / 2 - 0.1f, w / 2 + 0.06f, h / 2 - 0.04f, 0.3f), boja(0x3a1a10, 0.2f));
    pravougaonik(r, w, h, 0.3f, uspravno(-h / 2, tamnije(c, 0.95f), h / 2, svetlije(c, 0.2f)), kObrub, 0.05f);
}

void ikona(engine::ShapeRenderer& r, Ikona i, float r0, Color c) {
    ispuna(r, krug(0.03f, -0.05f, r0), boja(0x3a1a10, 0.25f));
    oblik(r, krug(0, 0, r0), sjaj(-r0 * 0.3f, r0 * 0.35f, r0 * 1.4f, svetlije(c, 0.35f), c), kObrub, 0.045f);
    const Color b = boja(0xffffff);
    // The symbols are sized in shares of s, which keeps them inside the disc at any radius.
    const float s = r0 * 0.55f;
    switch (i) {
    case Ikona::Statistika:
        for (int k = 0; k < 3; ++k) {
            // (k * 2) % 3 gives 0, 2, 1, so the bars are 0.6, 1.5 and 1.05 times s high: low,
            // tall, middle.
            const float x = -s * 0.7f + s * 0.7f * float(k), vrh = -s * 0.7f + s * (0.6f + 0.45f * float((k * 2) % 3));
            oblik(r, kutija(x - s * 0.22f, -s * 0.7f, x + s * 0.22f, vrh, 0.03f), b, tamnije(c, 0.6f), 0.02f);
        }
        break;
    case Ikona::Teme:
        oblik(r, elipsa(0, 0, s, s * 0.8f), boja(0xfff4e0), tamnije(c, 0.6f), 0.025f);
        // Painted in the button's own colour so that it reads as a hole in the palette.
        ispuna(r, krug(s * 0.4f, -s * 0.3f, s * 0.2f), c);
        for (auto [x, y, boj] : {std::tuple{-s * 0.45f, s * 0.2f, 0xe8524a}, {-s * 0.05f, s * 0.45f, 0x3a6fd8},
                                 {s * 0.4f, s * 0.25f, 0x6cbf4e}, {-s * 0.45f, -s * 0.3f, 0xffd34a}})
            ispuna(r, krug(x, y, s * 0.17f), boja(uint32_t(boj)));
        break;
    case Ikona::Zatvori:
        for (float u : {45.0f, -45.0f}) ispuna(r, premesti(kutija(-s, -s * 0.17f, s, s * 0.17f, s * 0.17f), okret(u)), b);
        break;
    case Ikona::Nereseno:
        for (float y : {s * 0.28f, -s * 0.28f}) ispuna(r, kutija(-s * 0.75f, y - s * 0.15f, s * 0.75f, y + s * 0.15f, s * 0.1f), b);
        break;
    }
}

void pilula(engine::ShapeRenderer& r, float w, float h, Color c) {
    const float x = w / 2, y = h / 2;
    ispuna(r, kutija(-x + 0.04f, -y - 0.07f, x + 0.04f, y - 0.04f, y), boja(0x3a1a10, 0.22f));
    // A corner radius of half the height makes the ends semicircles, which needs w to be at least
    // h.
    oblik(r, kutija(-x, -y, x, y, y), uspravno(-y, tamnije(c, 0.85f), y, svetlije(c, 0.3f)), kObrub, 0.04f);
    ispuna(r, kutija(-x + 0.16f, y - 0.16f, x - 0.16f, y - 0.07f, 0.04f), boja(0xffffff, 0.45f));
}

void obelezivac(engine::ShapeRenderer& r, float h) {
    const float y = h / 2, x = kSirinaObelezivaca / 2;
    ispuna(r, kutija(-x, -y, x, y, 0.1f), boja(0xfff2a0, 0.9f));
    potez(r, kutija(-x, -y, x, y, 0.1f), boja(0xff9a3c), 0.04f);
}

void fokus(engine::ShapeRenderer& r) {
    // The ring's half-side is 0.67 and its wider stroke adds 0.05, so it ends at 0.72, inside the
    // cell's 0.75.
    const float h = kPolje / 2 - 0.08f;
    potez(r, kutija(-h, -h, h, h, 0.2f), boja(0xffffff, 0.9f), 0.1f);
    potez(r, kutija(-h, -h, h, h, 0.2f), boja(0xff7a3c), 0.05f);
}

void prstenPoteza(engine::ShapeRenderer& r, float r0) {
    ispuna(r, krug(0, 0, r0), sjaj(0, 0, r0, boja(0xfff6b0, 0.95f), boja(0xffc94a, 0.35f)));
    // Pulled in by 0.03 because half the stroke, 0.025, lies outside the path; the ring then stays
    // within r0.
    potez(r, krug(0, 0, r0 - 0.03f), boja(0xff9a3c), 0.05f);
}

void mackaViri(engine::ShapeRenderer& r) {
    const Color krzno = boja(0xf2a65a), tamno = boja(0xc46f2c), linija_ = boja(0x4a2e25);
    // Ears come before the head, which covers their bases. Multiplying x by sx mirrors each side.
    for (float sx : {-1.0f, 1.0f}) {
        oblik(r, poligon({{sx * 0.18f, 0.3f}, {sx * 0.46f, 0.62f}, {sx * 0.5f, 0.16f}}), krzno, linija_, 0.03f);
        ispuna(r, poligon({{sx * 0.26f, 0.3f}, {sx * 0.43f, 0.5f}, {sx * 0.45f, 0.22f}}), boja(0xf7b6b6));
    }
    oblik(r, pojasKruga(0, 0, 0.56f, 0, 0.56f), sjaj(-0.15f, 0.3f, 0.7f, svetlije(krzno, 0.2f), krzno), linija_, 0.03f);
    for (float x : {-0.08f, 0.0f, 0.08f}) potez(r, linija({{x, 0.53f}, {x * 0.8f, 0.42f}}), tamno, 0.03f);
    for (float sx : {-1.0f, 1.0f}) {
        ispuna(r, elipsa(sx * 0.2f, 0.22f, 0.075f, 0.09f), linija_);
        // The 0.025 shift is not mirrored, so both eyes catch the light on the same side.
        ispuna(r, krug(sx * 0.2f + 0.025f, 0.25f, 0.025f), boja(0xffffff));
        // Paws follow the head to lie over it, centred on y = 0, the edge the cat holds.
        oblik(r, elipsa(sx * 0.42f, 0.0f, 0.16f, 0.09f), krzno, linija_, 0.03f);
        for (float dx : {-0.05f, 0.05f}) potez(r, linija({{sx * 0.42f + dx, -0.06f}, {sx * 0.42f + dx, 0.0f}}), linija_, 0.015f);
    }
    ispuna(r, poligon({{-0.035f, 0.12f}, {0.035f, 0.12f}, {0, 0.08f}}), boja(0xe87b8a));
}

}  // namespace scenes::iksoks

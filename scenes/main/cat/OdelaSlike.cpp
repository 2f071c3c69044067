/*
 * Paints the cat's outfit textures in code, one square picture per outfit number. The caller asks
 * for a number, a table picks the painter, and the painter draws on a canvas over a fresh image.
 * Each painter first covers the whole square with its base, then lays shapes on top, so the order
 * of the fills decides what hides what. Small helpers build hearts, stars, stripes, buttons and
 * stitches. A second table gives the names and must keep the same order as the painters.
 */
#include "scenes/main/cat/OdelaSlike.h"

#include <cmath>
#include <numbers>

#include "engine/render/Canvas.h"

namespace scenes::odela {

namespace {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Path;
using engine::Point;
using engine::RectF;

// Bases and repeated bands follow this size, but the emblems use fixed coordinates centred on x =
// 128, so changing kVelicina alone would move them off the middle.
constexpr float S = float(kVelicina);
constexpr float kPi = std::numbers::pi_v<float>;

Color c(uint32_t rgb, float a = 1) { return Color::hex(rgb, a); }

// The picture is stretched over the shirt with its top at the shoulders: the head hides the top
// eighth and the arms hang over the sides, so emblems sit in the middle of the chest.

Path srce(float cx, float cy, float s) {
    // Starts at the bottom tip, 0.35 s below the centre, goes up the left side to the notch and
    // mirrors back down the right. The curves stay inside their control points, so the heart is
    // about 0.79 s wide, not 1.1 s.
    Path p;
    p.moveTo(cx, cy + 0.35f * s)
        .cubicTo(cx - 0.55f * s, cy - 0.05f * s, cx - 0.5f * s, cy - 0.55f * s, cx, cy - 0.25f * s)
        .cubicTo(cx + 0.5f * s, cy - 0.55f * s, cx + 0.55f * s, cy - 0.05f * s, cx, cy + 0.35f * s)
        .close();
    return p;
}

Path zvezda(float cx, float cy, float r, float ugao = -kPi / 2) {
    Path p;
    p.addStar(cx, cy, 5, r, r * 0.45f, ugao);
    return p;
}

void vodoravnePruge(Canvas& k, float visina, float korak, float pomak, Color boja) {
    Path p;
    // pomak is the top of the first band and korak runs from top to top, so 14, 30, 8 gives bands
    // at 8 to 22, 38 to 52 and so on. korak must be above 0 or the loop never ends.
    for (float y = pomak; y < S; y += korak) p.addRect({0, y, S, visina});
    k.fill(p, boja);
}

void dugme(Canvas& k, float x, float y, float r, Color boja) {
    Path p;
    p.addCircle(x, y, r);
    k.fill(p, boja);
    // Rim and holes are see-through black, so they shade whatever colour the button has, and all
    // their sizes scale with r.
    k.stroke(p, c(0x000000, 0.35f), r * 0.25f);
    Path rupe;
    rupe.addCircle(x - r * 0.3f, y, r * 0.16f).addCircle(x + r * 0.3f, y, r * 0.16f);
    k.fill(rupe, c(0x000000, 0.4f));
}

// A row of stitches along a path: short dashes.
void stepovi(Canvas& k, Point a, Point b, Color boja, float sirina) {
    const float d = std::hypot(b.x - a.x, b.y - a.y);
    const int n = int(d / 9);
    Path p;
    for (int i = 0; i < n; ++i) {
        float t0 = (float(i) + 0.2f) / float(n), t1 = (float(i) + 0.7f) / float(n);
        p.moveTo(a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0).lineTo(a.x + (b.x - a.x) * t1, a.y + (b.y - a.y) * t1);
    }
    k.stroke(p, boja, sirina, engine::LineJoin::Round, engine::LineCap::Round);
}

// 0: a sailor's top, navy and white stripes and a red neckerchief.
void mornar(Canvas& k) {
    k.fillRect({0, 0, S, S}, c(0xfdfcf7));
    vodoravnePruge(k, 14, 30, 8, c(0x23407a));
    Path kragna;
    kragna.moveTo(40, 0).lineTo(128, 86).lineTo(216, 0).close();
    k.fill(kragna, c(0x23407a));
    Path ivica;
    // Runs inside the collar's edge, so a strip of navy stays visible outside the white line.
    ivica.moveTo(56, 0).lineTo(128, 70).lineTo(200, 0);
    k.stroke(ivica, c(0xfdfcf7), 5);
    Path marama;
    marama.moveTo(104, 70).lineTo(152, 70).lineTo(128, 100).close();
    marama.moveTo(118, 96).lineTo(100, 150).lineTo(122, 140).close();
    marama.moveTo(138, 96).lineTo(156, 150).lineTo(134, 140).close();
    k.fill(marama, c(0xe23b3b));
    Path cvor;
    // Drawn last to cover the place where the band's tip and the two tails meet.
    cvor.addCircle(128, 96, 10);
    k.fill(cvor, c(0xc42a2a));
}

// 1: red with white polka dots and a round white collar.
void tufne(Canvas& k) {
    k.fillRect({0, 0, S, S}, c(0xe8413c));
    Path t;
    for (int red = 0; red < 9; ++red)
        for (int kol = 0; kol < 9; ++kol) t.addCircle(float(kol) * 32 + (red % 2 ? 16 : 0), float(red) * 32 + 10, 8);
    k.fill(t, c(0xffffff));
    Path kragna;
    // The halves overlap between x = 122 and 134; stroking both outlines keeps them readable as
    // two pieces.
    kragna.addEllipse(100, 34, 34, 24).addEllipse(156, 34, 34, 24);
    k.fill(kragna, c(0xffffff));
    k.stroke(kragna, c(0xc22c2c), 3);
}

// 2: a green tartan with yellow and red threads.
void karo(Canvas& k) {
    k.fillRect({0, 0, S, S}, c(0x2f7d4a));
    Path siroke;
    // Within each 64-unit cell red takes 4 to 7, the wide band 16 to 44 and yellow 54 to 58, so
    // parallel bands never touch. Red is filled last and lies over yellow where they cross.
    for (float v = 0; v < S; v += 64) {
        siroke.addRect({v + 16, 0, 28, S});
        siroke.addRect({0, v + 16, S, 28});
    }
    k.fill(siroke, c(0x1c4f33, 0.65f));
    Path zute, crvene;
    for (float v = 0; v < S; v += 64) {
        zute.addRect({v + 54, 0, 4, S}).addRect({0, v + 54, S, 4});
        crvene.addRect({v + 4, 0, 3, S}).addRect({0, v + 4, S, 3});
    }
    k.fill(zute, c(0xf5d142));
    k.fill(crvene, c(0xd8412f, 0.9f));
}

// 3: blue denim dungarees: a bib with a pocket, two gold buttons, stitching.
void teksas(Canvas& k) {
    k.fillRect({0, 0, S, S}, c(0x4d7fc4));
    Path tkanje;
    // Starts a full width to the left because the lines slant: from x = 0 they would leave the
    // upper left half without weave.
    for (float x = -S; x < S; x += 6) tkanje.moveTo(x, S).lineTo(x + S, 0);
    k.stroke(tkanje, c(0xffffff, 0.06f), 2);
    Path naramenice;
    // The straps reach down to 110 while the bib begins at 96, so the bib, filled later, covers
    // their inner lower corners. The buttons at x = 75 and 181 sit on the straps' centre lines.
    naramenice.addRect({62, 0, 26, 110}).addRect({168, 0, 26, 110});
    k.fill(naramenice, c(0x3b67a8));
    Path porter;
    porter.addRoundedRect({80, 96, 96, 84}, 10);
    k.fill(porter, c(0x3f6fb5));
    k.stroke(porter, c(0x2c5290), 3);
    stepovi(k, {88, 104}, {168, 104}, c(0xf2b441), 3);
    stepovi(k, {88, 172}, {168, 172}, c(0xf2b441), 3);
    Path dzep;
    dzep.addRoundedRect({104, 120, 48, 36}, 6);
    k.stroke(dzep, c(0xf2b441), 3);
    dugme(k, 75, 108, 11, c(0xf2c04a));
    dugme(k, 181, 108, 11, c(0xf2c04a));
    stepovi(k, {0, 232}, {S, 232}, c(0xf2b441), 3);
}

// 4: soft pink with little hearts.
void srca(Canvas& k) {
    k.fillRect({0, 0, S, S}, c(0xffb3cc));
    Path velika, mala;
    for (int red = 0; red < 7; ++red)
        for (int kol = 0; kol < 6; ++kol) {
            // Odd rows shift by half a step, so the small white hearts fall between the large pink
            // ones. There are two paths because each is filled with a single colour.
            float x = float(kol) * 44 + (red % 2 ? 22 : 0), y = float(red) * 40 + 14;
            (red % 2 ? mala : velika).addPath(srce(x, y, red % 2 ? 18 : 24));
        }
    k.fill(velika, c(0xff4f86));
    k.fill(mala, c(0xffffff));
}

// 5: night-blue pyjamas with stars and a moon.
void pidzama(Canvas& k) {
    k.fillRect({0, 0, S, S}, Paint::linear({0, 0}, {0, S}, {{0, c(0x2b2f7a)}, {1, c(0x4a3f9c)}}));
    Path zvezde;
    const float m[][3] = {{30, 40, 9},  {92, 24, 6},  {200, 36, 10}, {60, 110, 7}, {230, 120, 8}, {20, 180, 8},
                          {110, 200, 10}, {180, 180, 7}, {240, 220, 6}, {150, 240, 6}, {70, 245, 7}};
    for (auto& z : m) zvezde.addPath(zvezda(z[0], z[1], z[2]));
    k.fill(zvezde, c(0xffe46b));
    Path mesec;
    mesec.addCircle(128, 130, 26);
    k.fill(mesec, c(0xfff2b0));
    Path senka;
    // This disc cuts the moon to a crescent and also sticks out about 10 units past its edge. Its
    // flat colour lies between the two gradient colours so that the extra part blends in; change
    // them together.
    senka.addCircle(140, 122, 22);
    k.fill(senka, c(0x34368a));
    Path tackice;
    // Fixed steps wrapped at the picture's size scatter the dots without random numbers, so the
    // picture comes out the same each time.
    for (int i = 0; i < 40; ++i) tackice.addCircle(std::fmod(float(i) * 67.3f, S), std::fmod(float(i) * 41.7f + 13, S), 1.6f);
    k.fill(tackice, c(0xffffff, 0.7f));
}

// 6: a hero's suit: red, a yellow badge with a lightning bolt, a blue belt.
void heroj(Canvas& k) {
    k.fillRect({0, 0, S, S}, c(0xd8262f));
    k.fillRect({0, 206, S, 22}, c(0x1f4fb3));
    Path kopca;
    kopca.addRoundedRect({112, 204, 32, 26}, 5);
    k.fill(kopca, c(0xf7d236));
    Path znak;
    znak.addCircle(128, 128, 46);
    k.fill(znak, c(0xf7d236));
    k.stroke(znak, c(0x1f4fb3), 6);
    Path munja;
    // Every corner lies within 40 units of the badge's centre, clear of the blue ring, which
    // begins at 43.
    munja.moveTo(138, 92).lineTo(106, 134).lineTo(126, 134).lineTo(116, 166).lineTo(152, 120).lineTo(132, 120).close();
    k.fill(munja, c(0xd8262f));
}

// 7: rainbow bands.
void duga(Canvas& k) {
    const uint32_t boje[] = {0xff5a5a, 0xff9f43, 0xffe15a, 0x6fd66f, 0x4fb7ff, 0x8d6bff, 0xe56bd9};
    const float h = S / 7;
    // Each band is one unit too tall and the next one paints over the excess, so no base shows
    // through where a seventh of the size is not a whole number.
    for (int i = 0; i < 7; ++i) k.fillRect({0, float(i) * h, S, h + 1}, c(boje[i]));
    Path oblaci;
    oblaci.addCircle(40, 150, 16).addCircle(62, 142, 20).addCircle(84, 152, 15);
    oblaci.addCircle(176, 86, 14).addCircle(196, 78, 18).addCircle(216, 88, 14);
    k.fill(oblaci, c(0xffffff, 0.95f));
}

// 8: mint with daisies.
void cvece(Canvas& k) {
    k.fillRect({0, 0, S, S}, c(0x9be3c6));
    const float m[][2] = {{36, 34}, {130, 20}, {222, 44}, {80, 100}, {180, 110}, {28, 170},
                          {128, 170}, {228, 176}, {76, 236}, {182, 240}};
    Path latice, sredine, listici;
    // Three paths collect all the flowers first, so the fills below can put every leaf under every
    // petal and every centre on top. Petals begin 3.5 units from the middle, and the centre of
    // radius 6.5 closes that gap.
    for (auto& p : m) {
        for (int i = 0; i < 6; ++i) {
            float a = float(i) * kPi / 3;
            latice.addCircle(p[0] + 12 * std::cos(a), p[1] + 12 * std::sin(a), 8.5f);
        }
        sredine.addCircle(p[0], p[1], 6.5f);
        listici.addEllipse(p[0] + 22, p[1] + 14, 7, 4);
    }
    k.fill(listici, c(0x3fa36b));
    k.fill(latice, c(0xffffff));
    k.fill(sredine, c(0xffc933));
}

// 9: a dinner jacket: black lapels, a white shirt front, a red bow tie.
void smoking(Canvas& k) {
    k.fillRect({0, 0, S, S}, c(0x24232b));
    Path kosulja;
    kosulja.moveTo(84, 0).lineTo(172, 0).lineTo(142, 190).lineTo(128, 206).lineTo(114, 190).close();
    k.fill(kosulja, c(0xfafafa));
    Path revers;
    // The lapel's tip at x = 114 lies about 6 units inside the shirt's edge at that height, so the
    // lapel overlaps the shirt and leaves no gap.
    revers.moveTo(84, 0).lineTo(114, 150).lineTo(70, 70).close();
    revers.moveTo(172, 0).lineTo(142, 150).lineTo(186, 70).close();
    k.fill(revers, c(0x3b3a46));
    Path leptir;
    leptir.moveTo(128, 58).lineTo(98, 42).lineTo(98, 78).close();
    leptir.moveTo(128, 58).lineTo(158, 42).lineTo(158, 78).close();
    k.fill(leptir, c(0xd92b3a));
    Path cvor;
    // Hides the point where the two wings of the bow meet.
    cvor.addRoundedRect({120, 50, 16, 16}, 4);
    k.fill(cvor, c(0xb01f2c));
    for (float y : {104.f, 134.f, 164.f}) dugme(k, 128, y, 6, c(0x24232b));
}

// 10: a mustard winter jumper with a cream zigzag band and snowflakes.
void dzemper(Canvas& k) {
    k.fillRect({0, 0, S, S}, c(0xe3a132));
    // Knitted rows.
    Path petlje;
    for (float y = 4; y < S; y += 10)
        for (float x = 0; x < S; x += 10) petlje.moveTo(x, y).lineTo(x + 5, y + 5).lineTo(x + 10, y);
    k.stroke(petlje, c(0x000000, 0.1f), 1.5f);
    k.fillRect({0, 120, S, 44}, c(0xfdf6ec));
    Path cikcak;
    cikcak.moveTo(0, 132);
    // Each pass adds one tooth and ends where the next begins, 16 units on. The loop includes x =
    // S, so the line runs past the right edge instead of stopping at it.
    for (float x = 0; x <= S; x += 16) cikcak.lineTo(x + 8, 152).lineTo(x + 16, 132);
    k.stroke(cikcak, c(0x2a8f8a), 6, engine::LineJoin::Round);
    Path pahulje;
    const float m[][2] = {{44, 56}, {128, 70}, {212, 56}, {70, 210}, {186, 214}};
    for (auto& p : m)
        for (int i = 0; i < 3; ++i) {
            // Three lines through the centre, 60 degrees apart, make the six arms.
            float a = float(i) * kPi / 3;
            float dx = 16 * std::cos(a), dy = 16 * std::sin(a);
            pahulje.moveTo(p[0] - dx, p[1] - dy).lineTo(p[0] + dx, p[1] + dy);
        }
    k.stroke(pahulje, c(0xfdf6ec), 4, engine::LineJoin::Round, engine::LineCap::Round);
    k.fillRect({0, 236, S, 20}, c(0xb87a1e));
    Path rebra;
    for (float x = 2; x < S; x += 8) rebra.addRect({x, 236, 3, 20});
    k.fill(rebra, c(0x000000, 0.15f));
}

}  // namespace

engine::Image slika(int broj) {
    using Crtac = void (*)(Canvas&);
    // The position in this table is the outfit number. When kBroj grows, add a painter here and a
    // name in ime at the same place; a slot left out would hold a null pointer.
    static constexpr Crtac crtaci[kBroj] = {mornar, tufne, karo, teksas, srca, pidzama, heroj, duga, cvece, smoking, dzemper};
    // Checked before the table is read; a number out of range gives a default-constructed image.
    if (broj < 0 || broj >= kBroj) return {};
    engine::Image img(kVelicina, kVelicina);
    Canvas k(img);
    crtaci[broj](k);
    return img;
}

const char* ime(int broj) {
    static constexpr const char* imena[kBroj] = {"mornar", "tufne", "karo",    "teksas",  "srca",   "pidzama",
                                                "heroj",  "duga",  "cvece",   "smoking", "dzemper"};
    // Out of range gives an empty string, never null. The names are string literals, so callers
    // may keep the pointer and must not free it.
    return broj >= 0 && broj < kBroj ? imena[broj] : "";
}

}  // namespace scenes::odela

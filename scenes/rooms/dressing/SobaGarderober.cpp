// The dressing room: rosy striped wallpaper, a cream wardrobe with a hat on top, a vanity mirror
// ringed with bulbs above the cat, a clothes rail with three outfits, a round rug and shoes.
#include <cmath>

#include "scenes/rooms/Sobe.h"

namespace scenes {

using namespace crtez;

namespace {

// (x, y) is the point on the rail. The arms end 0.3 below it, so a hanger on the rail at 1.45 has
// its tips at 1.15, just under the 1.17 where the clothes begin.
void vesalica(engine::ShapeRenderer& r, float x, float y) {
    Path k;
    k.moveTo(x, y).lineTo(x, y - 0.1f).moveTo(x - 0.32f, y - 0.3f).lineTo(x, y - 0.12f).lineTo(x + 0.32f, y - 0.3f);
    potez(r, k, boja(0x8a6a5a), 0.035f);
}

}  // namespace

// Each part gets its own depth, and a larger z lies further back: wallpaper 3, mirror 2.5,
// furniture 2, rug 1, shoes 0.9. Within one part, later calls paint over earlier ones. The wall,
// stripes, skirting and boards share pod as the floor line, so they move together.
void sobaGarderober(Soba& s) {
    const float pod = -1.85f;
    zidIPod(s, {boja(0xf3b9c6), boja(0xfcdfe5), boja(0xd9a98a), boja(0xeec2a2), pod});

    auto& tap = s.deo("Tapeta", {0, 0, 3});
    Path pruge;
    // Rectangles are given as x, y, width and height, so the height 5.2 - pod puts the top of the
    // stripes at 5.2 wherever the floor line is.
    for (int k = -10; k <= 10; ++k) pruge.addRect({0.5f * float(k) - 0.1f, pod, 0.2f, 5.2f - pod});
    ispuna(tap, pruge, boja(0xffeef2, 0.55f));
    Path tackice;
    // The dots sit midway between stripes, 0.25 past each stripe's centre. Odd columns are raised
    // 0.27, about half the 0.55 row step, to stagger them. For negative odd k, k % 2 is -1, which
    // still counts as true.
    for (int k = -10; k <= 10; ++k)
        for (int row = 0; row < 9; ++row) tackice.addCircle(0.5f * float(k) + 0.25f, -1.3f + 0.55f * float(row) + (k % 2 ? 0.27f : 0), 0.035f);
    ispuna(tap, tackice, boja(0xffffff, 0.5f));
    lajsna(s, boja(0xfff4f6), pod);
    daske(s, boja(0xb07a5a, 0.4f), pod);

    // Vanity mirror with a ring of bulbs, above the cat.
    auto& og = s.deo("Ogledalo", {0, 0, 2.5f});
    Color zlato = boja(0xf0c058);
    ispuna(og, elipsa(0, 2.42f, 1.35f, 1.15f), sjaj(0, 2.42f, 1.35f, boja(0xfff3c8, 0.55f), boja(0xfff3c8, 0)));
    oblik(og, elipsa(0, 2.42f, 1.02f, 0.92f), uspravno(1.5f, tamnije(zlato, 0.85f), 3.34f, svetlije(zlato, 0.3f)), tamnije(zlato, 0.55f), 0.035f);
    // The gradient ends are the glass's own bottom and top, 2.42 - 0.75 and 2.42 + 0.75. The gold
    // frame above follows the same rule with 0.92, so resizing either ellipse means updating its
    // gradient.
    oblik(og, elipsa(0, 2.42f, 0.84f, 0.75f), uspravno(1.67f, boja(0xbfe3ef), 3.17f, boja(0xeaf8fc)), tamnije(zlato, 0.6f), 0.025f);
    Path odsjaj;
    odsjaj.addPath(poligon({{-0.55f, 1.95f}, {-0.38f, 1.95f}, {0.05f, 3.0f}, {-0.12f, 3.02f}}));
    odsjaj.addPath(poligon({{-0.22f, 1.85f}, {-0.14f, 1.85f}, {0.3f, 2.95f}, {0.22f, 2.97f}}));
    ispuna(og, odsjaj, boja(0xffffff, 0.55f));
    Path sijalice;
    for (int k = 0; k < 12; ++k) {
        // The half-step of 15 degrees puts bulbs at 75 and 105 degrees and none at 90, which
        // leaves room at the top for the heart.
        float a = 2 * kPi * float(k) / 12.f + kPi / 12.f;
        // The ring runs along the middle of the frame: 0.93 is halfway between the outer 1.02 and
        // the glass 0.84.
        sijalice.addCircle(0.93f * std::cos(a), 2.42f + 0.84f * std::sin(a), 0.075f);
    }
    // One gradient, centred on the mirror, colours all twelve bulbs by their distance from that
    // centre, so they come out close to the pale yellow end rather than shaded one by one.
    oblik(og, sijalice, sjaj(0, 2.42f, 1.0f, boja(0xffffff), boja(0xfff0a8)), tamnije(zlato, 0.55f), 0.02f);
    oblik(og, srce(0, 3.42f, 0.15f), boja(0xff8fb1), tamnije(zlato, 0.55f), 0.025f);

    // The wardrobe on the left, with a straw hat on top.
    auto& orm = s.deo("Orman", {0, 0, 2.0f});
    Color krem = boja(0xfff3e8), ruza = boja(0xe99ab6);
    ispuna(orm, kutija(-2.95f, -2.5f, -1.1f, -2.32f, 0.08f), boja(0x2a1408, 0.16f));
    oblik(orm, kutija(-2.9f, -2.42f, -1.2f, 2.45f, 0.12f), uspravno(-2.42f, tamnije(krem, 0.92f), 2.45f, krem), tamnije(ruza, 0.6f), 0.035f);
    oblik(orm, kutija(-3.0f, 2.4f, -1.1f, 2.68f, 0.08f), uspravno(2.4f, ruza, 2.68f, svetlije(ruza, 0.25f)), tamnije(ruza, 0.6f), 0.03f);
    Path vrata;
    // The doors span -2.78 to -2.08 and -2.02 to -1.32, leaving a 0.06 gap. The panels, hearts and
    // handles below are placed by hand to match: panels 0.1 in from the door sides, hearts in the
    // middle of the upper panels.
    vrata.addRoundedRect({-2.78f, -2.1f, 0.7f, 4.35f}, 0.08f).addRoundedRect({-2.02f, -2.1f, 0.7f, 4.35f}, 0.08f);
    oblik(orm, vrata, uspravno(-2.1f, boja(0xfbe6ea), 2.25f, boja(0xfff8f8)), tamnije(ruza, 0.65f), 0.03f);
    Path panoi;
    panoi.addRoundedRect({-2.68f, 0.5f, 0.5f, 1.55f}, 0.18f).addRoundedRect({-1.92f, 0.5f, 0.5f, 1.55f}, 0.18f);
    panoi.addRoundedRect({-2.68f, -1.95f, 0.5f, 2.15f}, 0.12f).addRoundedRect({-1.92f, -1.95f, 0.5f, 2.15f}, 0.12f);
    potez(orm, panoi, boja(0xefb3c8), 0.03f);
    Path srca;
    srca.addPath(srce(-2.43f, 1.28f, 0.13f)).addPath(srce(-1.67f, 1.28f, 0.13f));
    ispuna(orm, srca, boja(0xffa8c4));
    Path rucke;
    rucke.addCircle(-2.14f, 0.25f, 0.05f).addCircle(-1.96f, 0.25f, 0.05f);
    oblik(orm, rucke, zlato, tamnije(zlato, 0.55f), 0.02f);
    ispuna(orm, kutija(-2.85f, -2.42f, -2.65f, -2.2f), tamnije(ruza, 0.8f));
    ispuna(orm, kutija(-1.45f, -2.42f, -1.25f, -2.2f), tamnije(ruza, 0.8f));
    Color slama = boja(0xf3d27a);
    oblik(orm, elipsa(-2.0f, 2.78f, 0.62f, 0.11f), uspravno(2.67f, tamnije(slama, 0.85f), 2.89f, slama), tamnije(slama, 0.55f), 0.025f);
    // The four radii go top pair first, then bottom pair, so the crown is round above and nearly
    // square where it meets the brim. The ribbon then uses the same left and right edges.
    oblik(orm, kutija(-2.32f, 2.76f, -1.68f, 3.12f, 0.18f, 0.18f, 0.02f, 0.02f), uspravno(2.76f, tamnije(slama, 0.9f), 3.12f, svetlije(slama, 0.2f)),
          tamnije(slama, 0.55f), 0.025f);
    ispuna(orm, kutija(-2.32f, 2.78f, -1.68f, 2.9f), boja(0xff7fa8));
    oblik(orm, krug(-1.75f, 2.86f, 0.07f), boja(0xffd25c), tamnije(slama, 0.55f), 0.02f);

    // A clothes rail on the right with three outfits.
    auto& st = s.deo("Vesalice", {0, 0, 2.0f});
    Color metal = boja(0xb8a3a8);
    Path stalak;
    stalak.moveTo(1.35f, -2.4f).lineTo(1.35f, 1.45f).lineTo(2.95f, 1.45f).moveTo(1.2f, -2.4f).lineTo(1.55f, -2.4f);
    // Stroking the stand twice, 0.09 dark and then 0.05 light, leaves a 0.02 outline along both
    // sides.
    potez(st, stalak, tamnije(metal, 0.6f), 0.09f);
    potez(st, stalak, metal, 0.05f);
    // The hangers go in before the clothes, which cover the lower ends of the arms. The dress is
    // centred on 1.78 and the jacket on 2.42, so a hanger and its garment must move together.
    vesalica(st, 1.78f, 1.45f);
    vesalica(st, 2.42f, 1.45f);
    Path haljina;
    haljina.moveTo(1.6f, 1.17f).lineTo(1.96f, 1.17f).lineTo(2.02f, 0.7f).lineTo(2.22f, -0.45f).quadTo(1.78f, -0.55f, 1.34f, -0.45f)
        .lineTo(1.54f, 0.7f).close();
    oblik(st, haljina, uspravno(-0.5f, boja(0x8fd6c4), 1.17f, boja(0xc2ecdf)), tamnije(boja(0x8fd6c4), 0.55f), 0.03f);
    ispuna(st, kutija(1.53f, 0.62f, 2.03f, 0.74f), boja(0xffd25c));
    Path tufne;
    tufne.addCircle(1.62f, 0.1f, 0.05f).addCircle(1.9f, -0.15f, 0.05f).addCircle(1.82f, 0.35f, 0.05f).addCircle(1.55f, -0.25f, 0.05f);
    ispuna(st, tufne, boja(0xffffff, 0.85f));
    Path jakna;
    jakna.moveTo(2.17f, 1.17f).lineTo(2.67f, 1.17f).lineTo(2.9f, 0.95f).lineTo(2.95f, -0.2f).lineTo(2.15f, -0.2f).lineTo(2.2f, 0.95f).close();
    oblik(st, jakna, uspravno(-0.2f, boja(0xff9f86), 1.17f, boja(0xffc2ae)), tamnije(boja(0xff9f86), 0.55f), 0.03f);
    Path dugmici;
    dugmici.addCircle(2.42f, 0.7f, 0.04f).addCircle(2.42f, 0.4f, 0.04f).addCircle(2.42f, 0.1f, 0.04f);
    ispuna(st, dugmici, boja(0xfff3e8));

    // Round rug and a pair of shoes.
    auto& tepih = s.deo("Tepih", {0, 0, 1.0f});
    ispuna(tepih, elipsa(0, -3.42f, 2.25f, 0.62f), boja(0x2a1408, 0.15f));
    oblik(tepih, elipsa(0, -3.35f, 2.2f, 0.58f), boja(0xc49be8), tamnije(boja(0xc49be8), 0.6f), 0.03f);
    ispuna(tepih, elipsa(0, -3.35f, 1.86f, 0.46f), boja(0xf3e6ff));
    Path cvetici;
    for (int k = 0; k < 12; ++k) {
        float a = 2 * kPi * float(k) / 12.f;
        // The dots run midway along the rug's border: 2.03 is halfway between 2.2 and 1.86, and
        // 0.52 halfway between 0.58 and 0.46.
        cvetici.addCircle(2.03f * std::cos(a), -3.35f + 0.52f * std::sin(a), 0.045f);
    }
    ispuna(tepih, cvetici, boja(0xffffff, 0.9f));
    potez(tepih, elipsa(0, -3.35f, 1.5f, 0.36f), boja(0xd9c0f5), 0.03f);

    auto& cipele = s.deo("Cipele", {0, 0, 0.9f});
    // Both shoes are the same shape drawn relative to x. Each is 0.4 wide and the centres are 0.45
    // apart, so 0.05 of floor shows between them.
    for (float x : {-1.95f, -1.5f}) {
        Path c;
        c.moveTo(x - 0.2f, -2.78f).quadTo(x - 0.2f, -2.6f, x - 0.05f, -2.62f).lineTo(x + 0.05f, -2.7f).quadTo(x + 0.2f, -2.74f, x + 0.2f, -2.82f)
            .lineTo(x - 0.2f, -2.82f).close();
        oblik(cipele, c, boja(0xff6f9c), kObrub, 0.025f);
        ispuna(cipele, krug(x - 0.05f, -2.66f, 0.04f), boja(0xffd25c));
    }
}

}  // namespace scenes

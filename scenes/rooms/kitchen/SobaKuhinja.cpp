// The kitchen: mint tiles under a buttery wall, a checked floor, a sunny window with gingham
// café curtains and a flower pot, a pale blue fridge with magnets, a utensil rail and a table
// with a checked cloth and a fruit bowl.
#include <cmath>

#include "scenes/rooms/Sobe.h"

namespace scenes {

using namespace crtez;

namespace {

// Gingham: crossing translucent stripes over a base.
void karirano(engine::ShapeRenderer& r, const Path& oblikPlatna, float x0, float y0, float x1, float y1, Color c) {
    // The white base goes down first with an outline in the darkened stripe colour; the stripes
    // then tint it. They are plain rectangles laid over the given box, not cut to the cloth's
    // shape, so the box has to be chosen to match that shape.
    oblik(r, oblikPlatna, boja(0xffffff), tamnije(c, 0.6f), 0.03f);
    Path v, h;
    const float k = 0.16f;
    // Stepping by two stripe widths leaves gaps as wide as the stripes: 0.16 of colour, 0.16 of
    // white.
    for (float x = x0 + 0.04f; x < x1 - 0.04f; x += 2 * k) v.addRect({x, y0 + 0.02f, k, y1 - y0 - 0.04f});
    for (float y = y0 + 0.06f; y < y1 - 0.06f; y += 2 * k) h.addRect({x0 + 0.02f, y, x1 - x0 - 0.04f, k});
    // Two separate fills, so the crossings blend twice: 0.45 over 0.45 covers about 0.7, which
    // gives the darker squares of the weave. With both directions in one path the crossings would
    // stay as pale as the stripes.
    ispuna(r, v, c.withAlpha(0.45f));
    ispuna(r, h, c.withAlpha(0.45f));
}

Path zavesicaRub(float x0, float x1, float yGore, float yDole, int talasa) {
    Path p;
    p.moveTo(x0, yGore).lineTo(x1, yGore).lineTo(x1, yDole);
    float w = (x1 - x0) / float(talasa);
    for (int k = 0; k < talasa; ++k) p.quadTo(x1 - w * (float(k) + 0.5f), yDole - 0.12f, x1 - w * float(k + 1), yDole);
    return p.close();
}

}  // namespace

// The parts are layered by z, and a smaller z is nearer the viewer: tiles 3, window 2.5, curtains
// 2.4, utensils 2.3, fridge 2.0, table 1.8. Inside a part the call order decides what covers what.
void sobaKuhinja(Soba& s) {
    const float pod = -1.85f;
    zidIPod(s, {boja(0xffe9ad), boja(0xfff4d2), boja(0xefdcbf), boja(0xfff3e0), pod});

    // Checked floor in perspective.
    auto& plocice = s.deo("PodPlocice", {0, 0, 3});
    Path tamne;
    // Edges of six tile rows, each taller than the one before (0.35 up to 0.83) to suggest depth.
    // The first must be `pod` so the tiles meet the wall; the 7 in the loop is this array's
    // length.
    const float redovi[] = {pod, -2.2f, -2.62f, -3.12f, -3.72f, -4.42f, -5.25f};
    for (int row = 0; row + 1 < 7; ++row) {
        float ya = redovi[row], yb = redovi[row + 1];
        // Tile width grows linearly from 0.5 at the wall to 0.92 at y = -5.2. Since a seam's x is
        // k times this width, seams run straight through all rows.
        auto sirina = [&](float y) { return 0.5f + 0.42f * (pod - y) / (pod + 5.2f); };
        for (int k = -9; k < 9; ++k) {
            // Comparing with 0 also works for negative k, where an odd sum gives -1.
            if ((k + row) % 2 == 0) continue;
            tamne.addPath(poligon({{float(k) * sirina(ya), ya}, {float(k + 1) * sirina(ya), ya}, {float(k + 1) * sirina(yb), yb},
                                   {float(k) * sirina(yb), yb}}));
        }
    }
    // All dark tiles share one path, so the gradient spans the whole floor instead of restarting
    // in each tile.
    ispuna(plocice, tamne, uspravno(-5.2f, boja(0xf6b59c), pod, boja(0xe7a088)));

    // Tiles behind the counter line, with white grout.
    auto& zid = s.deo("Plocice", {0, 0, 3});
    ispuna(zid, kutija(-5, pod, 5, 0.42f), uspravno(pod, boja(0xbfe8d8), 0.42f, boja(0xd3f1e5)));
    Path fuge;
    // -4.83 is 11.5 tiles of 0.42 left of the middle, so seams fall at -0.21 and 0.21 and a tile
    // is centred on x = 0.
    for (float x = -4.83f; x < 5; x += 0.42f) fuge.moveTo(x, pod).lineTo(x, 0.42f);
    for (float y = pod + 0.42f; y < 0.42f; y += 0.42f) fuge.moveTo(-5, y).lineTo(5, y);
    potez(zid, fuge, boja(0xffffff, 0.85f), 0.035f);
    // Starts 0.02 below the tiles' top edge, covering it and the ends of the vertical grout lines.
    oblik(zid, kutija(-5, 0.4f, 5, 0.54f), uspravno(0.4f, boja(0x6fc7b0), 0.54f, boja(0x8fd6c4)), boja(0x4f9c88), 0.022f);
    lajsna(s, boja(0xfffaf0), pod);

    // Window with gingham café curtains and a flower pot.
    auto& pr = s.deo("Prozor", {0, 0, 2.5f});
    const float x0 = -1.05f, y0 = 1.55f, x1 = 1.05f, y1 = 3.4f;
    prozor(pr, x0, y0, x1, y1, uspravno(y0, boja(0xd8f3ff), y1, boja(0x8fd0f5)), boja(0xfffaf0));
    oblik(pr, krug(0.5f, 2.95f, 0.22f), boja(0xffd84a), boja(0xf0a030), 0.02f);
    Path oblak;
    oblak.addCircle(-0.45f, 2.9f, 0.13f).addCircle(-0.28f, 2.97f, 0.17f).addCircle(-0.1f, 2.9f, 0.12f);
    oblak.addRoundedRect({-0.5f, 2.78f, 0.45f, 0.14f}, 0.07f);
    ispuna(pr, oblak, boja(0xffffff, 0.95f));
    // Drawn after the sun and cloud so the bars pass in front of them; it takes the same corners
    // as the window itself.
    prozorPrecke(pr, x0, y0, x1, y1, boja(0xfffaf0));
    auto& zav = s.deo("Zavesice", {0, 0, 2.4f});
    // The box's lower edge is the hem less 0.12, the height of the scallops' control points: 1.86
    // - 0.12 = 1.74.
    karirano(zav, zavesicaRub(x0 - 0.05f, x1 + 0.05f, 2.45f, 1.86f, 6), x0 - 0.05f, 1.74f, x1 + 0.05f, 2.45f, boja(0xf26b6b));
    karirano(zav, zavesicaRub(x0 - 0.12f, x1 + 0.12f, 3.48f, 3.2f, 7), x0 - 0.12f, 3.08f, x1 + 0.12f, 3.48f, boja(0xf26b6b));
    Path stabljika;
    stabljika.moveTo(0.62f, 1.6f).quadTo(0.6f, 1.8f, 0.66f, 1.98f);
    potez(zav, stabljika, boja(0x4f9c48), 0.04f);
    // The leaf is built around the origin, turned, then moved; turning it after the move would
    // swing it away from the stem.
    oblik(zav, premesti(elipsa(0, 0, 0.1f, 0.05f), mesto(0.52f, 1.78f) * okret(30)), boja(0x7cc76a), boja(0x4f9c48), 0.015f);
    Path cvet;
    for (int k = 0; k < 5; ++k) {
        float a = 2 * kPi * float(k) / 5.f;
        // Petal centres sit 72 degrees apart on a circle of 0.08. With a radius of 0.07 neighbours
        // overlap, and the yellow disc covers the small gap left in the middle.
        cvet.addCircle(0.66f + 0.08f * std::cos(a), 2.02f + 0.08f * std::sin(a), 0.07f);
    }
    oblik(zav, cvet, boja(0xff8fb1), tamnije(boja(0xff8fb1), 0.6f), 0.015f);
    ispuna(zav, krug(0.66f, 2.02f, 0.05f), boja(0xffd25c));
    // The pot comes last, hiding the foot of the stem, which starts at 1.6, just under the rim at
    // 1.62.
    oblik(zav, poligon({{0.47f, 1.62f}, {0.79f, 1.62f}, {0.74f, 1.42f}, {0.52f, 1.42f}}), boja(0xe0805a), kObrub, 0.02f);

    // Utensil rail between the window and the right edge.
    auto& pribor = s.deo("Pribor", {0, 0, 2.3f});
    Color metal = boja(0xc9ccd6);
    potez(pribor, linija({{1.22f, 3.05f}, {1.78f, 3.05f}}), tamnije(metal, 0.55f), 0.06f);
    Path kuke;
    // Each hook ends at y = 2.92, where the handle with the same x begins, so a hook and its
    // utensil have to be moved together.
    for (float x : {1.32f, 1.5f, 1.68f}) kuke.moveTo(x, 3.05f).lineTo(x, 2.92f);
    potez(pribor, kuke, tamnije(metal, 0.55f), 0.025f);
    potez(pribor, linija({{1.32f, 2.92f}, {1.32f, 2.35f}}), boja(0xc98b5e), 0.06f);
    oblik(pribor, elipsa(1.32f, 2.25f, 0.1f, 0.12f), boja(0xc98b5e), kObrub, 0.02f);
    potez(pribor, linija({{1.5f, 2.92f}, {1.5f, 2.45f}}), tamnije(metal, 0.8f), 0.05f);
    oblik(pribor, krug(1.5f, 2.3f, 0.13f), metal, kObrub, 0.02f);
    ispuna(pribor, pojasKruga(1.5f, 2.3f, 0.1f, 2.18f, 2.3f), tamnije(metal, 0.85f));
    potez(pribor, linija({{1.68f, 2.92f}, {1.68f, 2.4f}}), boja(0xff8a7a), 0.06f);
    oblik(pribor, kutija(1.6f, 2.05f, 1.76f, 2.4f, 0.04f), boja(0xff8a7a), kObrub, 0.02f);

    // The fridge, with magnets and a drawing.
    auto& fr = s.deo("Frizider", {0, 0, 2.0f});
    Color plava = boja(0xbfe4f5);
    // The shadow is drawn before the body, which covers its upper part and leaves a strip 0.1 high
    // showing below.
    ispuna(fr, kutija(-2.95f, -2.52f, -1.2f, -2.34f, 0.08f), boja(0x2a1408, 0.16f));
    oblik(fr, kutija(-2.9f, -2.42f, -1.28f, 2.62f, 0.22f), uspravno(-2.42f, tamnije(plava, 0.9f), 2.62f, svetlije(plava, 0.35f)),
          tamnije(plava, 0.5f), 0.035f);
    potez(fr, linija({{-2.9f, 1.05f}, {-1.28f, 1.05f}}), tamnije(plava, 0.55f), 0.03f);
    Path rucke;
    // These rectangles take a corner, width and height, while kutija takes two opposite corners.
    // The handles lie on either side of the door line at 1.05: 1.35 to 2.2 above, -0.55 to 0.65
    // below.
    rucke.addRoundedRect({-1.58f, 1.35f, 0.1f, 0.85f}, 0.05f).addRoundedRect({-1.58f, -0.55f, 0.1f, 1.2f}, 0.05f);
    oblik(fr, rucke, uspravno(-0.55f, boja(0xdfe3ea), 2.2f, boja(0xffffff)), kObrub, 0.02f);
    ispuna(fr, kutija(-2.75f, -2.42f, -2.55f, -2.3f), tamnije(plava, 0.6f));
    oblik(fr, srce(-2.4f, 1.82f, 0.16f), boja(0xf26b6b), kObrub, 0.02f);
    oblik(fr, zvezda(-1.98f, 2.22f, 0.15f), boja(0xffd25c), kObrub, 0.02f);
    oblik(fr, kutija(-2.55f, -0.55f, -1.85f, 0.3f, 0.03f), boja(0xffffff), boja(0xb0b8c8), 0.02f);
    oblik(fr, krug(-2.2f, -0.02f, 0.13f), boja(0xffd84a), boja(0xf0a030), 0.015f);
    potez(fr, linija({{-2.45f, -0.4f}, {-2.25f, -0.28f}, {-2.05f, -0.42f}, {-1.93f, -0.32f}}), boja(0x7cc76a), 0.03f);
    // The magnet is centred on the paper's top edge and drawn after it, so it seems to hold the
    // drawing up.
    oblik(fr, krug(-2.2f, 0.3f, 0.06f), boja(0x5ca8f0), kObrub, 0.015f);
    Path magnet;
    for (int k = 0; k < 5; ++k) {
        float a = 2 * kPi * float(k) / 5.f;
        magnet.addCircle(-2.45f + 0.07f * std::cos(a), 0.75f + 0.07f * std::sin(a), 0.06f);
    }
    oblik(fr, magnet, boja(0xc49be8), kObrub, 0.015f);

    // Table with a checked cloth and a fruit bowl.
    auto& sto = s.deo("Sto", {0, 0, 1.8f});
    Color drvo = boja(0xc98b5e);
    ispuna(sto, kutija(1.15f, -2.55f, 3.1f, -2.4f, 0.08f), boja(0x2a1408, 0.16f));
    Path noge;
    // The legs reach up to -1.58, and the cloth drawn next hangs to -1.62 or lower, hiding their
    // tops. A shorter cloth would expose them.
    noge.addRect({1.42f, -2.48f, 0.12f, 0.9f}).addRect({2.8f, -2.48f, 0.12f, 0.9f});
    oblik(sto, noge, uspravno(-2.48f, tamnije(drvo, 0.8f), -1.6f, drvo), tamnije(drvo, 0.55f), 0.025f);
    karirano(sto, zavesicaRub(1.12f, 3.2f, -1.0f, -1.62f, 5), 1.12f, -1.72f, 3.2f, -1.0f, boja(0x5ca8f0));
    Color posuda = boja(0xfff3e8);
    // The fruits come before the bowl, whose front then hides their lower parts. Each highlight is
    // set up and to the left of its fruit's centre, so the light falls from one side.
    oblik(sto, krug(1.78f, -0.72f, 0.16f), sjaj(1.72f, -0.66f, 0.2f, boja(0xff9a8a), boja(0xe0443e)), kObrub, 0.02f);
    potez(sto, linija({{1.78f, -0.56f}, {1.8f, -0.46f}}), boja(0x7a4e32), 0.03f);
    oblik(sto, premesti(elipsa(0, 0, 0.08f, 0.04f), mesto(1.87f, -0.5f) * okret(25)), boja(0x7cc76a), kObrub, 0.012f);
    oblik(sto, krug(2.08f, -0.7f, 0.15f), sjaj(2.03f, -0.64f, 0.2f, boja(0xffd08a), boja(0xffa23d)), kObrub, 0.02f);
    oblik(sto, krug(2.34f, -0.74f, 0.13f), sjaj(2.3f, -0.69f, 0.18f, boja(0xd6f08a), boja(0x8fc74a)), kObrub, 0.02f);
    Path cinija;
    // The bottom at -1.02 lies just below the cloth's top edge at -1.0, so the bowl rests on the
    // table without a gap.
    cinija.moveTo(1.55f, -0.78f).quadTo(1.6f, -1.02f, 2.05f, -1.02f).quadTo(2.5f, -1.02f, 2.55f, -0.78f).close();
    oblik(sto, cinija, uspravno(-1.02f, tamnije(posuda, 0.88f), -0.78f, posuda), kObrub, 0.025f);
    potez(sto, linija({{1.62f, -0.86f}, {2.48f, -0.86f}}), boja(0x5ca8f0), 0.03f);
}

}  // namespace scenes

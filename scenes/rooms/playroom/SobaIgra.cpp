// The play room: apricot dotted wallpaper, a sunny window with mint curtains, a braided rug
// under the cat, a toy box with a teddy peeking out, stacked blocks and a ball.
#include "scenes/main/buttons/Dugme.h"
#include "scenes/rooms/Sobe.h"

namespace scenes {

using namespace crtez;

// The parts named here are layered by z, from 3 for the wallpaper to 1.2 for the ball, with the
// smaller z nearer the viewer. Within one part, later shapes cover earlier ones, so the order of
// the calls matters.
void sobaIgra(Soba& s) {
    // The line where wall meets floor. The wainscot, skirting and planks all start from it, but
    // the chair rail's height is fixed separately.
    const float pod = -1.85f;
    zidIPod(s, {boja(0xf7c39b), boja(0xffe4c9), boja(0xcf925e), boja(0xe8b482), pod});

    auto& tap = s.deo("Tapeta", {0, 0, 3});
    Path tacke;
    for (int row = 0; row < 9; ++row) {
        float y = -0.35f + 0.5f * float(row);
        for (int col = -6; col <= 6; ++col) {
            // Odd rows shift by half the 0.56 step, which staggers the dots: column -6 starts at
            // -3.36 in row 0 and at -3.08 in row 1.
            float x = 0.56f * float(col) + (row % 2 ? 0.28f : 0.f);
            tacke.addCircle(x, y, 0.055f);
        }
    }
    ispuna(tap, tacke, boja(0xfff3e6, 0.75f));
    // Wainscot with a cream chair rail.
    ispuna(tap, kutija(-5, pod, 5, -0.62f), uspravno(pod, boja(0xeea57a), -0.62f, boja(0xf6b78e)));
    Path letve;
    // Nineteen grooves, from x = -4.5 to 4.5. Their upper ends at -0.62 are hidden by the rail
    // drawn next, which spans -0.7 to -0.56.
    for (int k = -9; k <= 9; ++k) letve.moveTo(0.5f * float(k), pod).lineTo(0.5f * float(k), -0.62f);
    potez(tap, letve, boja(0xd98a5e, 0.55f), 0.025f);
    oblik(tap, kutija(-5, -0.7f, 5, -0.56f), uspravno(-0.7f, boja(0xf3dcc4), -0.56f, boja(0xfff6ea)), boja(0xc9835a), 0.022f);
    lajsna(s, boja(0xfff1e0), pod);
    daske(s, boja(0xa9683c, 0.45f), pod);

    // The window, with sky, sun, clouds and a far green hill.
    auto& pr = s.deo("Prozor", {0, 0, 2.5f});
    const float x0 = -1.12f, y0 = 1.55f, x1 = 1.12f, y1 = 3.42f, t = 0.11f;
    prozor(pr, x0, y0, x1, y1, uspravno(y0, boja(0xd8f3ff), y1, boja(0x86cdf5)), boja(0xfffaf2));
    // The glow fades to zero alpha exactly at the circle's 0.42 radius, so it has no visible rim.
    ispuna(pr, krug(-0.55f, 2.95f, 0.42f), sjaj(-0.55f, 2.95f, 0.42f, boja(0xfff6b0, 0.9f), boja(0xfff6b0, 0)));
    oblik(pr, krug(-0.55f, 2.95f, 0.2f), boja(0xffd84a), boja(0xf0a030), 0.02f);
    Path brdo;
    // The hill is inset by t to stay inside the frame: its base runs from x = -1.01 to 1.01 at y =
    // 1.66.
    brdo.moveTo(x0 + t, y0 + t).lineTo(x0 + t, y0 + t + 0.42f).quadTo(-0.35f, y0 + 0.75f, 0.25f, y0 + t + 0.3f)
        .quadTo(0.65f, y0 + 0.28f, x1 - t, y0 + t + 0.36f).lineTo(x1 - t, y0 + t).close();
    ispuna(pr, brdo, uspravno(y0, boja(0x7cc76a), y0 + 0.7f, boja(0xa8df8c)));
    Path oblak;
    oblak.addCircle(0.35f, 2.62f, 0.16f).addCircle(0.55f, 2.7f, 0.2f).addCircle(0.76f, 2.62f, 0.15f);
    oblak.addRoundedRect({0.3f, 2.48f, 0.56f, 0.18f}, 0.09f);
    oblak.addCircle(-0.2f, 3.18f, 0.09f).addCircle(-0.07f, 3.23f, 0.12f).addCircle(0.07f, 3.18f, 0.09f);
    ispuna(pr, oblak, boja(0xffffff, 0.95f));
    // The bars come last so that they cross in front of the sun, hill and clouds.
    prozorPrecke(pr, x0, y0, x1, y1, boja(0xfffaf2));

    auto& zav = s.deo("Zavese", {0, 0, 2.4f});
    oblik(zav, kutija(-1.78f, 3.5f, 1.78f, 3.6f, 0.05f), boja(0xc98b5e), tamnije(boja(0xc98b5e), 0.6f), 0.025f);
    // The two curtains mirror each other about x = 0: only the signs of x and of the side argument
    // differ, so change both calls together.
    zavesa(zav, -1.62f, 3.52f, 1.32f, 0.82f, -1, boja(0x8fd6c4));
    zavesa(zav, 1.62f, 3.52f, 1.32f, 0.82f, 1, boja(0x8fd6c4));
    Path kugle;
    kugle.addCircle(-1.8f, 3.55f, 0.08f).addCircle(1.8f, 3.55f, 0.08f);
    oblik(zav, kugle, boja(0xe0a870), tamnije(boja(0xc98b5e), 0.6f), 0.02f);

    // A braided round rug under the cat: it grounds the cat on the floor.
    auto& tepih = s.deo("Tepih", {0, 0, 1.5f});
    // The shadow goes first, lower and slightly wider than the rug, so about 0.11 of it shows
    // below the front edge and none above the back.
    ispuna(tepih, elipsa(0, -3.42f, 2.35f, 0.66f), boja(0x5a3010, 0.16f));
    oblik(tepih, elipsa(0, -3.35f, 2.3f, 0.62f), boja(0x6fbfae), tamnije(boja(0x6fbfae), 0.65f), 0.03f);
    // Each smaller ellipse covers the middle of the one before and leaves a ring: at the sides the
    // mint band is 2.3 - 1.92 = 0.38 wide.
    ispuna(tepih, elipsa(0, -3.35f, 1.92f, 0.5f), boja(0xfff1c9));
    ispuna(tepih, elipsa(0, -3.35f, 1.52f, 0.38f), boja(0xff9f86));
    ispuna(tepih, elipsa(0, -3.35f, 1.1f, 0.26f), boja(0xfff1c9));
    Path sav;
    // Each seam runs near the middle of its band, such as 2.12 between the radii 2.3 and 1.92;
    // resize them with the rings.
    sav.addEllipse(0, -3.35f, 2.12f, 0.56f).addEllipse(0, -3.35f, 1.72f, 0.44f).addEllipse(0, -3.35f, 1.31f, 0.32f);
    potez(tepih, sav, boja(0xffffff, 0.45f), 0.022f);

    // Toy box on the left with a teddy peeking out.
    auto& kov = s.deo("KutijaIgracke", {0, 0, 1.8f});
    Color med = boja(0xc98a55);
    Path medo;
    // The head reaches down to -1.62, below the box's top edge at -1.45. The box is drawn later
    // and hides that part, which makes the teddy peek out.
    medo.addCircle(-2.1f, -1.3f, 0.32f).addCircle(-2.36f, -1.02f, 0.12f).addCircle(-1.84f, -1.02f, 0.12f);
    oblik(kov, medo, uspravno(-1.6f, med, -0.9f, svetlije(med, 0.2f)), tamnije(med, 0.55f), 0.03f);
    ispuna(kov, elipsa(-2.1f, -1.4f, 0.13f, 0.09f), boja(0xf3d2a8));
    Path oci;
    oci.addCircle(-2.22f, -1.26f, 0.035f).addCircle(-1.98f, -1.26f, 0.035f).addCircle(-2.1f, -1.37f, 0.04f);
    ispuna(kov, oci, kObrub);
    oblik(kov, kutija(-1.62f, -1.75f, -1.35f, -0.95f, 0.05f), boja(0x7fb6f0), tamnije(boja(0x7fb6f0), 0.6f), 0.03f);
    oblik(kov, kutija(-2.85f, -2.55f, -1.3f, -1.45f, 0.08f), uspravno(-2.55f, boja(0xe0705a), -1.45f, boja(0xf58f6e)),
          tamnije(boja(0xe0705a), 0.6f), 0.035f);
    oblik(kov, kutija(-2.92f, -1.58f, -1.24f, -1.4f, 0.06f), boja(0xffc36b), tamnije(boja(0xe0705a), 0.6f), 0.03f);
    oblik(kov, zvezda(-2.08f, -2.02f, 0.28f), boja(0xffe28a), tamnije(boja(0xe0705a), 0.55f), 0.03f);

    // Stacked blocks and a ball on the right.
    auto& koc = s.deo("Kocke", {0, 0, 1.8f});
    struct Kocka { float x, y; uint32_t c; };
    // x and y are a block's lower left corner and its side is 0.54. The upper block starts at
    // -1.96, just above the lower tops at -1.98, and straddles the gap between them.
    for (Kocka k : {Kocka{1.72f, -2.52f, 0x7fb6f0}, Kocka{2.28f, -2.52f, 0xff8fa3}, Kocka{2.0f, -1.96f, 0xffd25c}}) {
        Color c = boja(k.c);
        oblik(koc, kutija(k.x, k.y, k.x + 0.54f, k.y + 0.54f, 0.06f), uspravno(k.y, tamnije(c, 0.88f), k.y + 0.54f, svetlije(c, 0.15f)),
              tamnije(c, 0.58f), 0.03f);
    }
    // The emblems are placed by hand at the block centres, here 1.72 + 0.27 and -2.52 + 0.27, so
    // they must be moved along with the blocks.
    ispuna(koc, srce(1.99f, -2.25f, 0.16f), boja(0xffffff, 0.9f));
    ispuna(koc, krug(2.55f, -2.25f, 0.14f), boja(0xffffff, 0.9f));
    ispuna(koc, zvezda(2.27f, -1.69f, 0.17f), boja(0xffffff, 0.9f));
    ispuna(koc, elipsa(-1.9f, -3.22f, 0.34f, 0.08f), boja(0x5a3010, 0.18f));
    auto& lopta = s.deo("Lopta", {-1.9f, -2.92f, 1.2f});
    // The ball is the room's own icon, shrunk to about a third in x and y.
    lopta.gameObject().setLocalScale({0.34f, 0.34f, 1});
    nacrtajIkonu(lopta, Ikona::SobaIgra);
}

}  // namespace scenes

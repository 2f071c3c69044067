// The bedroom: lavender wallpaper with little sparkles, a night window with the moon and stars,
// a wooden bed with a pillow and a quilt (the bed's object "Krevet" carries its collider), a
// wall lamp, a fluffy rug and a pair of bunny slippers.
#include <cmath>

#include "engine/physics/Collider.h"
#include "scenes/rooms/Sobe.h"

namespace scenes {

using namespace crtez;

// Builds the room from back to front: each part taken from s.deo has a smaller z than the one
// before, from 3 for the wallpaper to 0.8 for the slippers, and so lies nearer the viewer. Within
// a part, later shapes cover earlier ones, so the order of the drawing calls matters.
void sobaSpavaca(Soba& s) {
    // The height where wall meets floor. The panelling, skirting and boards follow it, but the
    // rail, bed, rug and slippers have fixed heights and would not move with it.
    const float pod = -1.85f;
    zidIPod(s, {boja(0xb3afe4), boja(0xd8d4f4), boja(0xac7c58), boja(0xc89870), pod});

    auto& tap = s.deo("Tapeta", {0, 0, 3});
    Path iskre, tacke;
    for (int row = 0; row < 9; ++row) {
        float y = -0.3f + 0.5f * float(row);
        for (int col = -6; col <= 6; ++col) {
            float x = 0.6f * float(col) + (row % 2 ? 0.3f : 0.f);
            // Sparkles and dots alternate like a chessboard: row 0, column 0 gives a sparkle at
            // (0, -0.3) and column 1 a dot at (0.6, -0.3). Testing against 0 also works for
            // negative columns, where an odd sum leaves -1.
            if ((row + col) % 2 == 0) iskre.addPath(zvezda(x, y, 0.09f, 0.32f, 4));
            else tacke.addCircle(x, y, 0.04f);
        }
    }
    ispuna(tap, iskre, boja(0xf4f1ff, 0.7f));
    ispuna(tap, tacke, boja(0xf4f1ff, 0.55f));
    ispuna(tap, kutija(-5, pod, 5, -0.62f), uspravno(pod, boja(0x9d97d3), -0.62f, boja(0xaaa5de)));
    Path pano;
    // Ten panels 0.71 wide at a step of 0.95 leave gaps of 0.24. The 0.12 offset centres the row:
    // it runs from -4.63 to 4.63.
    for (int k = -5; k <= 4; ++k) pano.addRoundedRect({0.95f * float(k) + 0.12f, pod + 0.3f, 0.71f, 0.7f}, 0.06f);
    potez(tap, pano, boja(0xc4c0ec, 0.8f), 0.03f);
    // The rail spans -0.7 to -0.56 and so hides the seam at -0.62 between the wallpaper and the
    // lower wall.
    oblik(tap, kutija(-5, -0.7f, 5, -0.56f), uspravno(-0.7f, boja(0xe9e6fa), -0.56f, boja(0xfbfaff)), boja(0x8a84c4), 0.022f);
    lajsna(s, boja(0xf4f1ff), pod);
    daske(s, boja(0x7a4e32, 0.45f), pod);

    // Night window: deep blue sky, a crescent moon with its glow, a few stars.
    auto& pr = s.deo("Prozor", {0, 0, 2.5f});
    const float x0 = -1.0f, y0 = 1.52f, x1 = 1.0f, y1 = 3.45f;
    prozor(pr, x0, y0, x1, y1, uspravno(y0, boja(0x3a4c8c), y1, boja(0x172052)), boja(0xfff6e8), true);
    // The outer colour is the same yellow at zero alpha, and the gradient's radius equals the
    // circle's, so the glow melts into the sky without a visible edge.
    ispuna(pr, krug(0.4f, 2.85f, 0.52f), sjaj(0.4f, 2.85f, 0.52f, boja(0xfff3c0, 0.5f), boja(0xfff3c0, 0)));
    oblik(pr, polumesec(0.4f, 2.85f, 0.27f, 0.15f, 0.11f, 0.23f), sjaj(0.3f, 2.9f, 0.35f, boja(0xfffbe6), boja(0xffe38a)),
          boja(0xd9a83a), 0.02f);
    Path zv;
    zv.addPath(zvezda(-0.5f, 2.95f, 0.08f)).addPath(zvezda(-0.18f, 2.42f, 0.06f)).addPath(zvezda(0.0f, 3.12f, 0.05f));
    zv.addPath(zvezda(-0.62f, 2.05f, 0.05f)).addPath(zvezda(0.62f, 2.05f, 0.06f)).addPath(zvezda(0.2f, 1.95f, 0.04f));
    ispuna(pr, zv, boja(0xfff6c8));
    // Comes after the moon and stars so that they stay behind it, and takes the same corners as
    // prozor() to line up with the window.
    prozorPrecke(pr, x0, y0, x1, y1, boja(0xfff6e8), true);

    auto& zav = s.deo("Zavese", {0, 0, 2.4f});
    oblik(zav, kutija(-1.7f, 3.5f, 1.7f, 3.6f, 0.05f), boja(0xe8c07a), tamnije(boja(0xe8c07a), 0.6f), 0.025f);
    zavesa(zav, -1.55f, 3.52f, 1.3f, 0.78f, -1, boja(0x7077cc));
    zavesa(zav, 1.55f, 3.52f, 1.3f, 0.78f, 1, boja(0x7077cc));
    Path zvezdice;
    zvezdice.addPath(zvezda(-1.32f, 3.05f, 0.06f)).addPath(zvezda(-1.12f, 2.62f, 0.05f)).addPath(zvezda(1.3f, 3.0f, 0.06f));
    zvezdice.addPath(zvezda(1.12f, 2.55f, 0.05f)).addPath(zvezda(-1.25f, 1.72f, 0.05f)).addPath(zvezda(1.27f, 1.75f, 0.05f));
    ispuna(zav, zvezdice, boja(0xfff6c8, 0.85f));

    // Wall lamp above the headboard, with its warm glow.
    auto& lampa = s.deo("Lampa", {0, 0, 2.3f});
    ispuna(lampa, krug(-1.52f, 0.85f, 0.75f), sjaj(-1.52f, 0.85f, 0.75f, boja(0xfff0b0, 0.55f), boja(0xfff0b0, 0)));
    Color polica = boja(0xd79a66);
    // The lamp's brackets, shelf, stem and shade are all centred on x = -1.52, but each holds its
    // own numbers, so moving the lamp means shifting every x in this part.
    oblik(lampa, poligon({{-1.72f, 0.3f}, {-1.62f, 0.3f}, {-1.72f, 0.12f}}), tamnije(polica, 0.85f), tamnije(polica, 0.55f), 0.02f);
    oblik(lampa, poligon({{-1.32f, 0.3f}, {-1.42f, 0.3f}, {-1.32f, 0.12f}}), tamnije(polica, 0.85f), tamnije(polica, 0.55f), 0.02f);
    oblik(lampa, kutija(-1.86f, 0.28f, -1.18f, 0.36f, 0.03f), polica, tamnije(polica, 0.55f), 0.022f);
    oblik(lampa, kutija(-1.57f, 0.36f, -1.47f, 0.75f, 0.03f), boja(0xe8c07a), kObrub, 0.02f);
    oblik(lampa, elipsa(-1.52f, 0.39f, 0.14f, 0.05f), boja(0xe8c07a), kObrub, 0.02f);
    // Kept by reference because the join is set on the shape after it has been added to the part;
    // a copy would leave the drawn outline unchanged.
    auto& sen = oblik(lampa, poligon({{-1.78f, 0.7f}, {-1.26f, 0.7f}, {-1.36f, 1.12f}, {-1.68f, 1.12f}}),
                      uspravno(0.7f, boja(0xff9fbf), 1.12f, boja(0xffc8da)), kObrub, 0.025f);
    sen.join = engine::LineJoin::Round;
    Path resa;
    for (int k = 0; k < 6; ++k) resa.addCircle(-1.72f + 0.088f * float(k), 0.68f, 0.03f);
    ispuna(lampa, resa, boja(0xfff6e8));

    // The bed, side on: headboard left, footboard right, pillow and quilt.
    auto& krevet = s.deo("Krevet", {0, 0, 1.0f});
    auto& col = krevet.gameObject().addComponent<engine::BoxCollider>();
    // With the size below, the box spans x from -2.57 to 2.33 and y from -2.5 to 0.4, just
    // enclosing the headboard, footboard and legs. Resize it along with the bed.
    col.center = {-0.12f, -1.05f, 0};
    col.size = {4.9f, 2.9f, 0.5f};
    Color drvo = boja(0xd79a66);
    ispuna(krevet, kutija(-2.6f, -2.52f, 2.35f, -2.3f, 0.1f), boja(0x2a1408, 0.18f));
    oblik(krevet, kutija(-2.55f, -2.42f, -1.95f, 0.35f, 0.3f, 0.3f, 0.04f, 0.04f), uspravno(-2.42f, tamnije(drvo, 0.85f), 0.35f, svetlije(drvo, 0.15f)),
          tamnije(drvo, 0.55f), 0.035f);
    oblik(krevet, srce(-2.25f, -0.25f, 0.18f), boja(0xffc8da), tamnije(drvo, 0.55f), 0.025f);
    oblik(krevet, kutija(-2.02f, -2.2f, 1.82f, -1.52f, 0.06f), uspravno(-2.2f, tamnije(drvo, 0.78f), -1.52f, tamnije(drvo, 0.92f)),
          tamnije(drvo, 0.55f), 0.035f);
    oblik(krevet, kutija(-2.0f, -1.6f, 1.8f, -1.2f, 0.14f), uspravno(-1.6f, boja(0xeee6f2), -1.2f, boja(0xfffaf6)), boja(0x9a8ab0), 0.03f);
    // The pillow is outlined round the origin, so it tilts 6 degrees about its own middle before
    // moving into place. Turning it after the move would swing it away from the headboard.
    auto& jastuk = oblik(krevet, premesti(kutija(-0.46f, -0.23f, 0.46f, 0.23f, 0.2f), mesto(-1.5f, -1.02f) * okret(6)),
                         uspravno(-1.25f, boja(0xf2ecf8), -0.8f, boja(0xffffff)), boja(0x9a8ab0), 0.03f);
    jastuk.join = engine::LineJoin::Round;
    Path pokrivac;
    pokrivac.moveTo(-1.02f, -1.13f).quadTo(0.45f, -1.05f, 1.9f, -1.13f).lineTo(1.93f, -1.95f);
    for (int k = 0; k < 6; ++k) {
        // Six scallops of 0.49 run right to left along the hem, from 1.93 to -1.01, almost at the
        // quilt's left edge of -1.02. Change the count or the width only together.
        float xa = 1.93f - 0.49f * float(k), xb = xa - 0.49f;
        pokrivac.quadTo((xa + xb) / 2, -2.1f, xb, -1.97f);
    }
    pokrivac.lineTo(-1.02f, -1.13f).close();
    Color roze = boja(0xf4a3c2);
    oblik(krevet, pokrivac, uspravno(-2.05f, tamnije(roze, 0.9f), -1.1f, svetlije(roze, 0.15f)), tamnije(roze, 0.6f), 0.035f);
    Path stepovi;
    for (float x = -0.6f; x < 1.9f; x += 0.5f) stepovi.moveTo(x, -1.28f).lineTo(x + 0.02f, -1.9f);
    for (float y : {-1.55f, -1.8f}) stepovi.moveTo(-0.98f, y).lineTo(1.88f, y);
    potez(krevet, stepovi, boja(0xffffff, 0.55f), 0.02f);
    Path srca;
    // The upper hearts sit midway between the upright stitches, such as -0.35 between -0.6 and
    // -0.1; the lower row is shifted by 0.25 onto the stitches, between the two level seams.
    for (float x = -0.35f; x < 1.8f; x += 0.5f) srca.addPath(srce(x, -1.43f, 0.07f)).addPath(srce(x + 0.25f, -1.68f, 0.07f));
    ispuna(krevet, srca, boja(0xffffff, 0.8f));
    // The turned-down sheet is drawn after the quilt to cover the upper ends of the stitches,
    // which start at -1.28.
    oblik(krevet, kutija(-1.04f, -1.3f, 1.92f, -1.1f, 0.08f), uspravno(-1.3f, boja(0xf0eaf6), -1.1f, boja(0xffffff)), boja(0x9a8ab0),
          0.025f);
    // Drawn last but for its knob, so the footboard hides the right ends of the mattress, quilt
    // and sheet, along with any heart that reaches past the quilt's edge.
    oblik(krevet, kutija(1.72f, -2.42f, 2.3f, -0.72f, 0.22f, 0.22f, 0.04f, 0.04f), uspravno(-2.42f, tamnije(drvo, 0.85f), -0.72f, svetlije(drvo, 0.15f)),
          tamnije(drvo, 0.55f), 0.035f);
    ispuna(krevet, krug(2.01f, -1.05f, 0.1f), boja(0xffc8da));

    // Fluffy rug and a pair of bunny slippers.
    auto& tepih = s.deo("Tepih", {0, 0, 0.9f});
    ispuna(tepih, elipsa(0, -3.42f, 2.2f, 0.62f), boja(0x2a1408, 0.15f));
    Path kraj;
    for (int k = 0; k < 22; ++k) {
        float a = 2 * kPi * float(k) / 22.f;
        // The tufts are centred on the rug's rim, so about half of each sticks out. They are 0.32
        // wide: near the left and right ends they overlap, while along the front and back they
        // stand about 0.57 apart and show as separate bumps.
        kraj.addCircle(2.0f * std::cos(a), -3.35f + 0.52f * std::sin(a), 0.16f);
    }
    kraj.addEllipse(0, -3.35f, 2.0f, 0.52f);
    ispuna(tepih, kraj, boja(0xf7d9e8));
    ispuna(tepih, elipsa(0, -3.35f, 1.7f, 0.42f), boja(0xfbe6f0));
    potez(tepih, elipsa(0, -3.35f, 1.3f, 0.3f), boja(0xf0c2d8), 0.03f);

    auto& papuce = s.deo("Papuce", {0, 0, 0.8f});
    for (float x : {1.55f, 2.05f}) {
        Path usi;
        usi.addEllipse(x - 0.08f, -2.62f, 0.05f, 0.14f).addEllipse(x + 0.06f, -2.6f, 0.05f, 0.14f);
        // The ears go first so that the slipper's body, whose top is at -2.69, covers their lower
        // ends at about -2.76.
        oblik(papuce, usi, boja(0xffc8da), kObrub, 0.02f);
        oblik(papuce, elipsa(x, -2.85f, 0.21f, 0.16f), uspravno(-3.0f, boja(0xf7b3cc), -2.7f, boja(0xffd9e6)), kObrub, 0.025f);
        Path lice;
        lice.addCircle(x - 0.06f, -2.8f, 0.02f).addCircle(x + 0.06f, -2.8f, 0.02f);
        ispuna(papuce, lice, kObrub);
        ispuna(papuce, krug(x, -2.86f, 0.025f), boja(0xff7f9e));
    }
}

}  // namespace scenes

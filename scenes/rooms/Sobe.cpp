// Room backgrounds: one root per room, painted by the room's own painter over the pieces every
// room's background shares (wall and floor, planks, skirting, windows, curtains).
#include <algorithm>

#include "engine/core/Log.h"
#include "scenes/rooms/Sobe.h"

namespace scenes {

using namespace crtez;

engine::GameObject& pozadinaSobe(engine::Engine& e, int soba, engine::GameObject* parent) {
    engine::GameObject& koren = object(e, imeSaBrojem("PozadinaSoba", soba), {}, parent);
    // Lives only for this call, while the pieces hang under the root, so a painter must not keep a
    // reference to it.
    Soba s(e, koren);
    // Room 5 has no case, so it takes the default branch: a warning is logged and the caller still
    // gets a valid, empty root.
    switch (soba) {
    case 0: sobaIgra(s); break;
    case 1: sobaSpavaca(s); break;
    case 2: sobaGarderober(s); break;
    case 3: sobaKuhinja(s); break;
    case 4: sobaKupatilo(s); break;
    case 6: sobaPesme(s); break;
    case 7: sobaKlavir(s); break;
    default: e.log().warning(imeSaBrojem("There is no art for room ", soba) + "; its background stays empty"); break;
    }
    return koren;
}

engine::ShapeRenderer& Soba::deo(const std::string& name, engine::Vec3 at, int sloj) {
    // The counter goes up with each piece whatever its sorting layer, so the order of calls is the
    // order of painting.
    return noviCrtez(e_, name, &koren_, at, sloj, red_++);
}

void zidIPod(Soba& s, const ZidIPod& z) {
    auto& r = s.deo("ZidIPod", {0, 0, 3});
    const float y = z.linijaPoda;
    // The wall darkens a little towards the ceiling so the needs bar reads against it.
    ispuna(r, kutija(-5, y, 5, 5.2f),
           stopeUspravno(y, 5.2f, {{0, z.zidDole}, {0.72f, z.zidGore}, {1, tamnije(z.zidGore, 0.88f)}}));
    ispuna(r, kutija(-5, -5.2f, 5, y), uspravno(-5.2f, z.podBlizu, y, z.podDaleko));
    // Soft shadow where the floor meets the wall: it sets the floor back.
    ispuna(r, kutija(-5, y - 0.45f, 5, y), uspravno(y - 0.45f, boja(0x000000, 0), y, boja(0x3a2010, 0.16f)));
}

// The long seams fan out from 0.78 apart at the wall to 1.45 apart at the bottom edge, y = -5.2.
// The floor line must lie above that edge, since the joints divide by the distance between them.
void daske(Soba& s, Color linije, float y, int broj) {
    auto& r = s.deo("Daske", {0, 0, 3});
    Path p;
    const float back = 0.78f, front = 1.45f;
    for (int k = -broj; k <= broj; ++k) {
        p.moveTo(k * back, y);
        p.lineTo(k * front, -5.2f);
    }
    // Staggered butt joints, one row nearer than the other.
    const float rows[] = {y - 0.55f, y - 1.45f, y - 2.6f};
    for (int row = 0; row < 3; ++row) {
        // The share of the way from the wall to the bottom edge gives the seam spacing at this
        // row, so joints end exactly on the slanted seams. With y = -1.85 the first row has t =
        // 0.55 / 3.35, about 0.16, and w about 0.89.
        float t = (y - rows[row]) / (y + 5.2f);
        float w = back + (front - back) * t;
        for (int k = -broj; k < broj; ++k) {
            // Skips every other plank, shifted by one on the next row. A negative odd sum leaves
            // -1, so the test must be against 0, not for 1.
            if ((k + row) % 2 != 0) continue;
            p.moveTo(k * w, rows[row]);
            p.lineTo((k + 1) * w, rows[row]);
        }
    }
    potez(r, p, linije, 0.025f);
}

void lajsna(Soba& s, Color c, float y) {
    auto& r = s.deo("Lajsna", {0, 0, 3});
    oblik(r, kutija(-5, y - 0.03f, 5, y + 0.17f), uspravno(y, tamnije(c, 0.9f), y + 0.17f, c), tamnije(c, 0.7f), 0.025f);
}

void zavesa(engine::ShapeRenderer& r, float x, float yGore, float yDole, float sirina, int strana, Color c) {
    // With strana -1 this is +1, so X(t) runs right from the outer edge; with +1 it runs left. One
    // outline in fractions of the width thus serves both sides.
    const float dir = -float(strana);  // towards the window's middle
    const float yVez = yDole + (yGore - yDole) * 0.38f;
    auto X = [&](float t) { return x + dir * sirina * t; };
    Path p;
    p.moveTo(X(0), yGore);
    p.lineTo(X(1.0f), yGore);
    // Narrows from the full width at the rail to 0.38 of it at the tie; the next curve flares out
    // again to 0.72 at the hem.
    p.cubicTo(X(1.0f), yGore - 0.6f, X(0.42f), yVez + 0.45f, X(0.38f), yVez);
    p.cubicTo(X(0.45f), yVez - 0.4f, X(0.7f), yDole + 0.25f, X(0.72f), yDole);
    p.quadTo(X(0.55f), yDole - 0.08f, X(0.38f), yDole);
    p.quadTo(X(0.2f), yDole - 0.08f, X(0), yDole);
    p.close();
    oblik(r, p, vodoravno(X(0), tamnije(c, 0.86f), X(0.9f), svetlije(c, 0.18f)), tamnije(c, 0.62f), 0.03f);
    // Folds.
    Path f;
    // The upper folds stop just above the tie and the lower ones start just below it; the
    // tie-back, drawn last, covers the break.
    f.moveTo(X(0.3f), yGore - 0.05f);
    f.quadTo(X(0.32f), yVez + 0.4f, X(0.3f), yVez + 0.05f);
    f.moveTo(X(0.62f), yGore - 0.05f);
    f.quadTo(X(0.5f), yVez + 0.5f, X(0.36f), yVez + 0.1f);
    f.moveTo(X(0.3f), yVez - 0.1f);
    f.quadTo(X(0.35f), yDole + 0.5f, X(0.28f), yDole + 0.05f);
    f.moveTo(X(0.45f), yVez - 0.12f);
    f.quadTo(X(0.58f), yDole + 0.5f, X(0.56f), yDole + 0.05f);
    potez(r, f, tamnije(c, 0.7f), 0.025f);
    // The tie-back.
    oblik(r, kutija(X(0) - dir * 0.02f, yVez - 0.09f, X(0.44f), yVez + 0.09f, 0.08f), svetlije(c, 0.55f), tamnije(c, 0.6f), 0.025f);
}

void prozor(engine::ShapeRenderer& r, float x0, float y0, float x1, float y1, Paint staklo, Color ram, bool luk) {
    const float t = 0.11f;  // frame thickness
    // Half the width makes the top a full semicircle. The glass radius is smaller by the frame
    // thickness, which keeps the frame even round the arch: a window 2 wide has radii 1 and 0.89.
    float arch = luk ? (x1 - x0) / 2 : 0.08f;
    oblik(r, kutija(x0, y0, x1, y1, arch, arch, 0.06f, 0.06f), ram, tamnije(ram, 0.6f), 0.03f);
    // Clamped because an arched window narrower than 0.22 would give a negative radius.
    float ia = luk ? std::max(0.f, arch - t) : 0.03f;
    oblik(r, kutija(x0 + t, y0 + t, x1 - t, y1 - t, ia, ia, 0.02f, 0.02f), std::move(staklo), tamnije(ram, 0.7f), 0.02f);
}

// Takes the same corners and luk as prozor(), and its t repeats the frame thickness there, so
// change the two together.
void prozorPrecke(engine::ShapeRenderer& r, float x0, float y0, float x1, float y1, Color ram, bool luk) {
    const float t = 0.11f, m = 0.045f;
    // An arched window gets its crossbar lower, at 42% of the height: 1.26 up instead of 1.5 when
    // it is 3 tall.
    float cx = (x0 + x1) / 2, cy = luk ? y0 + (y1 - y0) * 0.42f : (y0 + y1) / 2;
    Path sh;
    // Two slanted streaks of light on the glass.
    sh.addPath(poligon({{x0 + t + 0.12f, y0 + t + 0.25f}, {x0 + t + 0.32f, y0 + t + 0.25f}, {x0 + t + 0.62f, y1 - t - 0.35f},
                        {x0 + t + 0.42f, y1 - t - 0.35f}}));
    sh.addPath(poligon({{x0 + t + 0.42f, y0 + t + 0.25f}, {x0 + t + 0.5f, y0 + t + 0.25f}, {x0 + t + 0.8f, y1 - t - 0.35f},
                        {x0 + t + 0.72f, y1 - t - 0.35f}}));
    ispuna(r, sh, boja(0xffffff, 0.22f));
    Path pr;
    // The bars start halfway into the frame, so no glass shows between their ends and the frame.
    pr.addPath(kutija(cx - m, y0 + t * 0.5f, cx + m, y1 - t * 0.5f));
    pr.addPath(kutija(x0 + t * 0.5f, cy - m, x1 - t * 0.5f, cy + m));
    oblik(r, pr, ram, tamnije(ram, 0.7f), 0.02f);
    // The sill comes last, so it covers the lower end of the upright bar and the frame's bottom
    // edge.
    oblik(r, kutija(x0 - 0.16f, y0 - 0.13f, x1 + 0.16f, y0 + 0.05f, 0.05f), uspravno(y0 - 0.13f, tamnije(ram, 0.88f), y0 + 0.05f, ram),
          tamnije(ram, 0.6f), 0.03f);
}

}  // namespace scenes

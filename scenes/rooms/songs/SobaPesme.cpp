// The songs room: a little stage with a plum backdrop, red velvet curtains and a scalloped
// valance, two spotlights whose beams meet on the cat, gold music notes and footlights.
#include <cmath>

#include "scenes/rooms/Sobe.h"

namespace scenes {

using namespace crtez;

void sobaPesme(Soba& s) {
    const float pod = -2.05f;
    auto& zid = s.deo("Zavesa", {0, 0, 3});
    // A velvet backdrop in soft vertical folds (one repeating gradient, cheap to fill); the
    // spotlights' glow below lights its middle.
    ispuna(zid, kutija(-5, pod, 5, 5.2f),
           Paint::linear({-0.3f, 0}, {0.3f, 0}, {{0, boja(0x6a3066)}, {0.5f, boja(0x8a4a84)}, {1, boja(0x6a3066)}},
                         Paint::Spread::Repeat));
    Path iskre;
    for (int row = 0; row < 8; ++row)
        for (int col = -5; col <= 5; ++col) {
            float x = 0.62f * float(col) + (row % 2 ? 0.31f : 0), y = -1.4f + 0.62f * float(row);
            if ((row * 7 + col * 3) % 4 == 0) iskre.addPath(zvezda(x, y, 0.07f, 0.35f, 4));
            else iskre.addCircle(x, y, 0.025f);
        }
    ispuna(zid, iskre, boja(0xffe9a8, 0.55f));
    // The stage: planks, a lip at the front and a velvet skirt with footlights.
    ispuna(zid, kutija(-5, -5.2f, 5, pod), uspravno(-3.75f, boja(0xd99558), pod, boja(0xb06a3c)));
    ispuna(zid, kutija(-5, pod - 0.4f, 5, pod), uspravno(pod - 0.4f, boja(0x000000, 0), pod, boja(0x2a1008, 0.25f)));
    daske(s, boja(0x7a4424, 0.5f), pod, 7);
    auto& ivica = s.deo("Pozornica", {0, 0, 2.9f});
    ispuna(ivica, kutija(-5, -5.2f, 5, -3.82f), uspravno(-5.2f, boja(0x6e1a2c), -3.82f, boja(0x9e2a40)));
    Path skute;
    for (float x = -5; x < 5; x += 0.5f) skute.addRect({x + 0.2f, -5.2f, 0.1f, 1.38f});
    ispuna(ivica, skute, boja(0x000000, 0.15f));
    oblik(ivica, kutija(-5, -3.88f, 5, -3.7f), uspravno(-3.88f, boja(0xc98450), -3.7f, boja(0xe8a868)), boja(0x7a4424), 0.025f);
    Path sijalice, sjajevi;
    for (float x = -2.45f; x <= 2.5f; x += 0.7f) {
        sijalice.addEllipse(x, -3.66f, 0.09f, 0.07f);
        sjajevi.addCircle(x, -3.62f, 0.22f);
    }
    ispuna(ivica, sjajevi, boja(0xfff0a8, 0.3f));
    oblik(ivica, sijalice, boja(0xfff6c8), boja(0xc98450), 0.02f);

    // Spotlight beams from two lamps under the valance, and the pool of light on the stage.
    auto& svetlo = s.deo("Reflektori", {0, 0, 2.5f});
    ispuna(svetlo, elipsa(0, -3.3f, 1.9f, 0.55f), sjaj(0, -3.3f, 1.9f, boja(0xfff3c0, 0.55f), boja(0xfff3c0, 0)));
    ispuna(svetlo, elipsa(0, -0.7f, 1.9f, 2.5f), sjaj(0, -0.7f, 2.1f, boja(0xffd8f0, 0.3f), boja(0xffd8f0, 0)));
    for (int strana : {-1, 1}) {
        float lx = 1.55f * float(strana), ly = 3.0f;
        Path zrak = poligon({{lx - 0.12f, ly}, {lx + 0.12f, ly}, {-0.25f * float(strana) + 1.15f, -3.3f}, {-0.25f * float(strana) - 1.15f, -3.3f}});
        ispuna(svetlo, zrak, Paint::linear({lx, ly}, {0, -3.3f}, {{0, boja(0xfff6d0, 0.4f)}, {1, boja(0xfff6d0, 0.06f)}}));
    }
    for (int strana : {-1, 1}) {
        float lx = 1.55f * float(strana), ly = 3.0f;
        auto m = mesto(lx, ly) * okret(float(strana) * 28.f);
        oblik(svetlo, premesti(kutija(-0.16f, -0.12f, 0.16f, 0.3f, 0.06f), m), uspravno(ly - 0.2f, boja(0x3a3440), ly + 0.3f, boja(0x6a6274)),
              kObrub, 0.025f);
        oblik(svetlo, premesti(elipsa(0, -0.12f, 0.17f, 0.07f), m), boja(0xfff6c8), kObrub, 0.02f);
        ispuna(svetlo, premesti(krug(0, -0.16f, 0.3f), m), sjaj(0, 0, 0.3f, boja(0xffffff, 0.6f), boja(0xfff6c8, 0)));
        potez(svetlo, linija({{lx, ly + 0.15f}, {lx, 3.3f}}), boja(0x3a3440), 0.04f);
    }

    // Gold notes floating above the cat.
    auto& note = s.deo("Note", {0, 0, 2.4f});
    Path n;
    n.addPath(osmina(-0.95f, 2.05f, 0.6f)).addPath(osmina(0.78f, 2.45f, 0.5f)).addPath(osmina(-0.35f, 2.75f, 0.42f));
    n.addPath(osmina(1.05f, 1.45f, 0.38f)).addPath(osmina(-1.2f, 1.2f, 0.34f));
    potez(note, n, boja(0x4a2350), 0.07f);
    ispuna(note, n, uspravno(1.1f, boja(0xf0b030), 3.4f, boja(0xffe58a)));

    // Red velvet curtains, tied back, and the scalloped valance with a gold fringe.
    auto& zav = s.deo("Zavese", {0, 0, 2.2f});
    Color crvena = boja(0xc8324a);
    zavesa(zav, -3.0f, 3.6f, pod - 0.05f, 1.35f, -1, crvena);
    zavesa(zav, 3.0f, 3.6f, pod - 0.05f, 1.35f, 1, crvena);
    Path valanse;
    valanse.moveTo(-5, 3.8f).lineTo(5, 3.8f).lineTo(5, 3.3f);
    for (float x = 5; x > -5; x -= 0.7f) valanse.quadTo(x - 0.35f, 2.95f, x - 0.7f, 3.3f);
    valanse.close();
    oblik(zav, valanse, uspravno(3.0f, tamnije(crvena, 0.8f), 3.8f, svetlije(crvena, 0.1f)), tamnije(crvena, 0.55f), 0.03f);
    Path resa;
    for (float x = 5; x > -5; x -= 0.7f) resa.moveTo(x, 3.3f).quadTo(x - 0.35f, 2.95f, x - 0.7f, 3.3f);
    potez(zav, resa, boja(0xf0c058), 0.06f);
    Path kicanke;
    for (float x = 5; x > -5; x -= 0.7f) kicanke.addPath(poligon({{x - 0.05f, 3.3f}, {x + 0.05f, 3.3f}, {x + 0.08f, 3.08f}, {x - 0.08f, 3.08f}}));
    oblik(zav, kicanke, boja(0xf0c058), tamnije(boja(0xf0c058), 0.6f), 0.015f);
}

}  // namespace scenes

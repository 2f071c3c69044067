// The piano room: honey walls with a faint note pattern, wooden panelling, a gilded cameo of a
// cat between two candle sconces, a tall plant, and a cherry grand piano: its
// raised lid behind the cat, its body in front of it, just above the big keyboard.
#include <array>
#include <cmath>

#include "scenes/rooms/Sobe.h"

namespace scenes {

using namespace crtez;

namespace {

void svecnjak(engine::ShapeRenderer& r, float x, float y) {
    Color zlato = boja(0xe8b84a);
    ispuna(r, krug(x, y + 0.35f, 0.55f), sjaj(x, y + 0.35f, 0.55f, boja(0xfff0b0, 0.5f), boja(0xfff0b0, 0)));
    Path ruka;
    ruka.moveTo(x, y - 0.25f).quadTo(x, y - 0.02f, x + 0.0f, y + 0.05f);
    potez(r, ruka, tamnije(zlato, 0.55f), 0.07f);
    potez(r, ruka, zlato, 0.035f);
    oblik(r, kutija(x - 0.09f, y - 0.38f, x + 0.09f, y - 0.22f, 0.04f), zlato, kObrub, 0.02f);
    oblik(r, elipsa(x, y + 0.05f, 0.13f, 0.04f), zlato, kObrub, 0.02f);
    oblik(r, kutija(x - 0.05f, y + 0.06f, x + 0.05f, y + 0.32f, 0.02f), boja(0xfffaf0), kObrub, 0.018f);
    oblik(r, elipsa(x, y + 0.42f, 0.045f, 0.09f), uspravno(y + 0.33f, boja(0xff9a3c), y + 0.51f, boja(0xffe36a)), boja(0xd9702a), 0.012f);
}

}  // namespace

void sobaKlavir(Soba& s) {
    const float pod = -1.85f;
    zidIPod(s, {boja(0xf1c98a), boja(0xfbe3b6), boja(0x9a6240), boja(0xb87a4e), pod});

    auto& tap = s.deo("Tapeta", {0, 0, 3});
    Path note;
    for (int row = 0; row < 5; ++row)
        for (int col = -4; col <= 4; ++col) note.addPath(osmina(0.9f * float(col) + (row % 2 ? 0.45f : 0) - 0.1f, -0.25f + 0.82f * float(row), 0.3f));
    ispuna(tap, note, boja(0xd99a50, 0.28f));
    ispuna(tap, kutija(-5, pod, 5, -0.55f), uspravno(pod, boja(0xb9794c), -0.55f, boja(0xcf915f)));
    Path panoi;
    for (int k = -5; k <= 4; ++k) panoi.addRoundedRect({0.95f * float(k) + 0.1f, pod + 0.25f, 0.75f, 0.85f}, 0.05f);
    potez(tap, panoi, boja(0xe3aa74, 0.85f), 0.035f);
    oblik(tap, kutija(-5, -0.62f, 5, -0.48f), uspravno(-0.62f, boja(0xa86a40), -0.48f, boja(0xd99a66)), boja(0x7a4a2e), 0.022f);
    lajsna(s, boja(0xe8c9a0), pod);
    daske(s, boja(0x6a3e24, 0.5f), pod);

    // A gilded cameo of a cat between two candle sconces.
    auto& slika = s.deo("Slika", {0, 0, 2.5f});
    Color zlato = boja(0xe8b84a);
    oblik(slika, elipsa(0, 2.5f, 0.86f, 1.0f), uspravno(1.5f, tamnije(zlato, 0.8f), 3.5f, svetlije(zlato, 0.3f)), tamnije(zlato, 0.5f), 0.035f);
    Path ukras;
    for (int k = 0; k < 16; ++k) {
        float a = 2 * kPi * float(k) / 16.f;
        ukras.addCircle(0.78f * std::cos(a), 2.5f + 0.92f * std::sin(a), 0.035f);
    }
    ispuna(slika, ukras, svetlije(zlato, 0.5f));
    oblik(slika, elipsa(0, 2.5f, 0.66f, 0.8f), uspravno(1.7f, boja(0xbfe0e8), 3.3f, boja(0xf4fbfc)), tamnije(zlato, 0.55f), 0.025f);
    Path silueta;
    silueta.addEllipse(0, 2.55f, 0.3f, 0.26f);
    silueta.addPath(poligon({{-0.28f, 2.62f}, {-0.24f, 2.98f}, {-0.06f, 2.78f}}));
    silueta.addPath(poligon({{0.28f, 2.62f}, {0.24f, 2.98f}, {0.06f, 2.78f}}));
    // The bust ends on the glass's own curve, so it stays inside the frame.
    const float a0 = radijani(235.f), a1 = radijani(305.f), ox = 0.64f, oy = 0.78f;
    silueta.moveTo(ox * std::cos(a1), 2.5f + oy * std::sin(a1)).quadTo(0.42f, 2.3f, 0, 2.32f)
        .quadTo(-0.42f, 2.3f, ox * std::cos(a0), 2.5f + oy * std::sin(a0)).ellipseArc(0, 2.5f, ox, oy, a0, a1).close();
    ispuna(slika, silueta, boja(0xd97a3c));
    ispuna(slika, elipsa(0, 2.0f, 0.15f, 0.13f), boja(0xfff3e3, 0.9f));
    oblik(slika, srce(0, 2.24f, 0.08f), boja(0xff8fb1), boja(0xb85a3a), 0.012f);
    oblik(slika, srce(0, 3.62f, 0.13f), boja(0xff8fb1), tamnije(zlato, 0.5f), 0.02f);
    svecnjak(slika, -1.45f, 2.25f);
    svecnjak(slika, 1.45f, 2.25f);

    // A tall plant on the left.
    auto& biljka = s.deo("Biljka", {0, 0, 2.2f});
    Color list = boja(0x6cbf5a);
    for (auto l : {std::array<float, 4>{-2.2f, -0.4f, 30, 0.55f}, {-1.85f, -0.2f, -35, 0.5f}, {-2.3f, 0.35f, 15, 0.5f},
                   {-1.95f, 0.55f, -20, 0.45f}, {-2.1f, 1.0f, 5, 0.42f}}) {
        auto m = mesto(l[0], l[1]) * okret(l[2]);
        oblik(biljka, premesti(elipsa(0, 0, l[3] * 0.5f, l[3]), m), uspravno(l[1] - l[3], tamnije(list, 0.85f), l[1] + l[3], svetlije(list, 0.2f)),
              tamnije(list, 0.5f), 0.025f);
        potez(biljka, premesti(linija({{0, -l[3] * 0.8f}, {0, l[3] * 0.8f}}), m), tamnije(list, 0.6f), 0.02f);
    }
    oblik(biljka, poligon({{-2.5f, -1.1f}, {-1.6f, -1.1f}, {-1.72f, -2.42f}, {-2.38f, -2.42f}}),
          uspravno(-2.42f, boja(0xc96a4a), -1.1f, boja(0xe88a66)), kObrub, 0.03f);
    oblik(biljka, kutija(-2.58f, -1.25f, -1.52f, -1.05f, 0.05f), boja(0xf0a07a), kObrub, 0.025f);

    // The piano's raised lid and its prop, behind the cat.
    auto& poklopac = s.deo("KlavirPoklopac", {0, 0, 1.5f});
    Color tresnja = boja(0xb8434c);
    Path lid;
    lid.moveTo(-2.45f, -1.7f).lineTo(2.55f, -1.7f).lineTo(2.3f, 0.75f).quadTo(0.75f, 0.55f, -0.45f, -0.6f).close();
    oblik(poklopac, lid,
          Paint::linear({-1, -1.7f}, {2.3f, 0.75f}, {{0, tamnije(tresnja, 0.7f)}, {0.6f, tresnja}, {1, svetlije(tresnja, 0.25f)}}),
          tamnije(tresnja, 0.45f), 0.035f);
    ispuna(poklopac, poligon({{0.5f, -1.1f}, {0.8f, -1.0f}, {2.1f, 0.45f}, {1.95f, 0.5f}}), boja(0xffffff, 0.22f));
    Path ivica;
    ivica.moveTo(2.3f, 0.75f).quadTo(0.75f, 0.55f, -0.45f, -0.6f);
    potez(poklopac, ivica, svetlije(tresnja, 0.45f), 0.05f);
    potez(poklopac, linija({{1.2f, -1.7f}, {1.62f, 0.12f}}), tamnije(tresnja, 0.45f), 0.08f);
    potez(poklopac, linija({{1.2f, -1.7f}, {1.62f, 0.12f}}), boja(0xe8b84a), 0.04f);

    // The piano's body, in front of the cat, above the keyboard.
    auto& klavir = s.deo("KlavirPrednji", {0, 0, -0.5f}, kSlojIspred);
    // It reaches well below the keyboard's top, so taller screens (whose keyboard sits lower)
    // show more piano rather than floor.
    oblik(klavir, kutija(-3.2f, -4.2f, 3.2f, -1.62f, 0.1f, 0.1f, 0, 0),
          uspravno(-2.7f, tamnije(tresnja, 0.65f), -1.62f, svetlije(tresnja, 0.15f)), tamnije(tresnja, 0.45f), 0.035f);
    ispuna(klavir, kutija(-3.2f, -1.78f, 3.2f, -1.69f), boja(0xffffff, 0.2f));
    potez(klavir, linija({{-3.2f, -2.3f}, {3.2f, -2.3f}}), boja(0xe8b84a), 0.035f);
    Path ukrasi;
    for (float x : {-1.6f, 0.0f, 1.6f}) ukrasi.addPath(srce(x, -2.02f, 0.12f));
    oblik(klavir, ukrasi, boja(0xe8b84a), tamnije(boja(0xe8b84a), 0.55f), 0.02f);
    Path svitak;
    for (float x : {-0.8f, 0.8f}) svitak.addPath(zvezda(x, -2.02f, 0.08f, 0.45f));
    ispuna(klavir, svitak, boja(0xffe9a8));
}

}  // namespace scenes

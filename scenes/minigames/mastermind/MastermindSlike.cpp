// The code-breaking game's art: a warm wooden board lit from the top left, glossy balls with a
// white sign each, and buttons with the house's soft shine on top.
#include "scenes/minigames/mastermind/MastermindSlike.h"

#include <array>
#include <cmath>
#include <map>

#include "engine/render/ShapeRenderer.h"
#include "scenes/draw/Crtez.h"
#include "scenes/minigames/mastermind/Mastermind.h"

namespace scenes::mastermind {

using namespace crtez;

namespace {

constexpr float kTacaka = 96;  // pixels a unit the pictures are drawn at (the board shows about 45)
const Color kDrvo = boja(0xc98a52), kDrvoTamno = boja(0x8a5630), kRupa = boja(0x5e3a22);

// Fixes the scale for the board's pictures: the rectangle is in world units and `f` draws inside
// it, so a ball's 1.4 by 1.55 units become about 134 by 149 pixels.
template <class F>
GotovaSlika jednom(float x0, float y0, float x1, float y1, F&& f) {
    return nacrtajJednom(x0, y0, x1, y1, kTacaka, std::forward<F>(f));
}

// The sign of colour `c` centred on (x, y), about 2 r across.
Path znak(int c, float x, float y, float r) {
    // Anything outside 0 to 4 takes the diamond, and bojaLopte holds larger numbers at 5, so
    // colour 7 would look just like colour 5: an orange diamond.
    switch (c) {
    case 0: return zvezda(x, y + 0.04f * r, r * 1.05f);
    case 1: return krug(x, y, r * 0.62f);
    case 2: return poligon({{x, y + r * 0.85f}, {x + r * 0.85f, y - r * 0.6f}, {x - r * 0.85f, y - r * 0.6f}});
    case 3: return kutija(x - r * 0.6f, y - r * 0.6f, x + r * 0.6f, y + r * 0.6f, r * 0.12f);
    case 4: return mekoSrce(x, y + 0.02f * r, r * 1.5f);
    default: return poligon({{x, y + r * 0.9f}, {x + r * 0.65f, y}, {x, y - r * 0.9f}, {x - r * 0.65f, y}});
    }
}

// Painted back to front around (0, 0): the shadow, the ball, the sign and the glint on top. Sizes
// follow `r`, but the outline widths are fixed, so a much smaller ball would look heavily
// outlined.
void nacrtajLoptu(engine::ShapeRenderer& s, int c, float r) {
    const Color b = bojaLopte(c);
    ispuna(s, elipsa(0.05f * r, -0.92f * r, 0.8f * r, 0.2f * r), boja(0x2a1a10, 0.25f));  // its shadow
    oblik(s, krug(0, 0, r), sjaj(-0.35f * r, 0.4f * r, 1.5f * r, svetlije(b, 0.45f), tamnije(b, 0.8f)), kObrub, 0.04f);
    oblik(s, znak(c, 0, -0.02f * r, 0.5f * r), boja(0xffffff, 0.95f), tamnije(b, 0.55f), 0.035f);
    ispuna(s, elipsa(-0.38f * r, 0.5f * r, 0.26f * r, 0.15f * r), boja(0xffffff, 0.55f));
}

}  // namespace

Color bojaLopte(int c) {
    static constexpr std::array<uint32_t, 6> boje{0xe84a4a, 0xf5c02e, 0x4fb34d, 0x3f86e0, 0x9b62d6, 0xf0853a};
    // The clamp comes before the cast, so -1 gives entry 0 and 9 gives entry 5; a negative number
    // cast first would become a huge index.
    return boja(boje[size_t(std::clamp(c, 0, 5))]);
}

const GotovaSlika& lopta(int c) {
    static std::map<int, GotovaSlika> sve;
    // try_emplace adds an empty picture only when the colour is new, and `novo` tells so: a colour
    // is drawn at its first request and looked up after that. A map's entries stay where they are
    // as others are added, so references handed out earlier remain good.
    auto [it, novo] = sve.try_emplace(c);
    if (novo) {
        // The extra 0.15 below makes room for the shadow: with r = 0.6 the picture runs from -0.85
        // to 0.7 in y, and the shadow is centred at -0.552.
        const float r = kPolupLopte, m = r + 0.1f;
        it->second = jednom(-m, -m - 0.15f, m, m, [&](engine::ShapeRenderer& s) { nacrtajLoptu(s, c, r); });
    }
    return it->second;
}

const GotovaSlika& tackica(bool crna) {
    // Both pegs are drawn at the first call, whichever is asked for, since both statics come
    // before the choice at the end; `c` is the black one and `b` the white.
    static const GotovaSlika c = jednom(-0.3f, -0.3f, 0.3f, 0.3f, [](engine::ShapeRenderer& s) {
        const float r = kPolupTacke;
        oblik(s, krug(0, 0, r), sjaj(-0.08f, 0.08f, 0.35f, boja(0x6a6470), boja(0x17121c)), boja(0x0c0810), 0.03f);
        ispuna(s, krug(-0.07f, 0.08f, 0.06f), boja(0xffffff, 0.45f));
    });
    static const GotovaSlika b = jednom(-0.3f, -0.3f, 0.3f, 0.3f, [](engine::ShapeRenderer& s) {
        const float r = kPolupTacke;
        oblik(s, krug(0, 0, r), sjaj(-0.08f, 0.08f, 0.35f, boja(0xffffff), boja(0xd8d2c8)), kObrub, 0.03f);
        // A small dot in the middle, so a white peg never reads as an empty hole.
        ispuna(s, krug(0, 0, 0.06f), boja(0x9a8a7a));
    });
    return crna ? c : b;
}

const GotovaSlika& tabla() {
    static const GotovaSlika t = jednom(kTablaX0 - 0.2f, kTablaY0 - 0.25f, kTablaX1 + 0.2f, kTablaY1 + 0.1f, [](engine::ShapeRenderer& s) {
        ispuna(s, kutija(kTablaX0 + 0.1f, kTablaY0 - 0.2f, kTablaX1 + 0.1f, kTablaY1 - 0.1f, 0.5f), boja(0x2a1a10, 0.3f));
        oblik(s, kutija(kTablaX0, kTablaY0, kTablaX1, kTablaY1, 0.5f), uspravno(kTablaY0, kDrvoTamno, kTablaY1, kDrvo), kObrub, 0.06f);
        // The grain of the wood.
        for (int i = 0; i < 9; ++i) {
            const float x = kTablaX0 + 0.5f + 0.92f * float(i);
            potez(s, linija({{x, kTablaY0 + 0.4f}, {x + 0.12f, 0}, {x - 0.05f, kTablaY1 - 0.4f}}), boja(0x7a4a28, 0.18f), 0.05f);
        }
        for (int k = 0; k < kLinija; ++k) {
            const float y = kLinijaY0 + kLinijaKorak * float(k);
            // The groove of the line, the four holes, the peg holes and the line's number.
            oblik(s, kutija(-2.55f, y - 0.78f, 3.82f, y + 0.78f, 0.78f), uspravno(y - 0.78f, boja(0xb27444), y + 0.78f, boja(0x9a6036)),
                  boja(0x6a4028), 0.03f);
            for (float x : kMestaX) {
                ispuna(s, krug(x, y, 0.36f), kRupa);
                ispuna(s, krug(x + 0.05f, y - 0.06f, 0.3f), boja(0x4a2c18));
            }
            // The panel of the pegs covers the groove's left end, from -2.55 to -2.08, so it must
            // come after the groove and before its own holes.
            oblik(s, kutija(-3.62f, y - 0.78f, -2.08f, y + 0.78f, 0.3f), boja(0xa86a3c), boja(0x6a4028), 0.03f);
            // t % 2 picks the column and t < 2 the upper row, so holes 0 and 1 are on top, and t =
            // 2 is the first one below.
            for (int t = 0; t < 4; ++t)
                ispuna(s, krug(kTackeX + kTackeKorakX * float(t % 2), y + (t < 2 ? 0.375f : -0.375f), 0.12f), kRupa);
        }
    });
    return t;
}

const GotovaSlika& ladica() {
    static const GotovaSlika t = jednom(-1.5f, -0.95f, 4.9f, 0.95f, [](engine::ShapeRenderer& s) {
        ispuna(s, kutija(-1.3f, -0.9f, 4.8f, 0.75f, 0.5f), boja(0x2a1a10, 0.3f));
        oblik(s, kutija(-1.4f, -0.82f, 4.7f, 0.82f, 0.5f), uspravno(-0.82f, kDrvoTamno, 0.82f, kDrvo), kObrub, 0.05f);
        for (int i = 0; i < 4; ++i) ispuna(s, krug(kKodKorak * float(i) + kKodX0, 0, 0.68f), kRupa);
    });
    return t;
}

// Larger than the tray by 0.1 at the sides and 0.06 above and below, so it hides the tray's body
// when both stand at the same point. If one changes size, the other must follow.
const GotovaSlika& poklopac() {
    static const GotovaSlika t = jednom(-1.55f, -0.95f, 4.85f, 0.95f, [](engine::ShapeRenderer& s) {
        oblik(s, kutija(-1.5f, -0.88f, 4.8f, 0.88f, 0.5f), uspravno(-0.88f, boja(0x4a3a6a), 0.88f, boja(0x7a66a8)), kObrub, 0.05f);
        ispuna(s, kutija(-1.2f, 0.5f, 4.5f, 0.68f, 0.08f), boja(0xffffff, 0.25f));
        // Four question marks: a code to crack.
        for (int i = 0; i < 4; ++i) {
            // The same spacing as the tray's holes, so that a question mark sits over each hole.
            const float x = kKodKorak * float(i) + kKodX0;
            oblik(s, krug(x, 0, 0.55f), sjaj(x - 0.2f, 0.2f, 0.8f, boja(0x9a88c8), boja(0x5a4a80)), boja(0x3a2c58), 0.03f);
            Path kuka = linija({{x - 0.18f, 0.16f}, {x - 0.1f, 0.3f}, {x + 0.08f, 0.32f}, {x + 0.2f, 0.18f}, {x + 0.1f, 0.02f}, {x, -0.06f}, {x, -0.14f}});
            potez(s, kuka, boja(0xfff1de), 0.1f);
            ispuna(s, krug(x, -0.3f, 0.065f), boja(0xfff1de));
        }
    });
    return t;
}

// Kept apart from lopta's pictures, because here base and ball are painted into one; the ball's
// 0.62 on the base's 0.8 leaves a rim of 0.18.
const GotovaSlika& dugmeBoje(int c) {
    static std::map<int, GotovaSlika> sve;
    auto [it, novo] = sve.try_emplace(c);
    if (novo)
        it->second = jednom(-0.9f, -0.95f, 0.9f, 0.9f, [c](engine::ShapeRenderer& s) {
            ispuna(s, krug(0.05f, -0.08f, 0.82f), boja(0x2a1a10, 0.3f));
            oblik(s, krug(0, 0, 0.8f), uspravno(-0.8f, boja(0xe8d2b4), 0.8f, boja(0xfff8ec)), kObrub, 0.05f);
            nacrtajLoptu(s, c, 0.62f);
        });
    return it->second;
}

const GotovaSlika& dugmeOK() {
    static const GotovaSlika t = jednom(-0.8f, -0.6f, 0.8f, 0.6f, [](engine::ShapeRenderer& s) {
        const Color z = boja(0x6cc46a);
        ispuna(s, kutija(-0.64f, -0.56f, 0.72f, 0.46f, 0.45f), boja(0x2a1a10, 0.3f));
        oblik(s, kutija(-0.69f, -0.5f, 0.69f, 0.5f, 0.45f), uspravno(-0.5f, tamnije(z, 0.8f), 0.5f, svetlije(z, 0.3f)), kObrub, 0.05f);
        ispuna(s, kutija(-0.47f, 0.26f, 0.47f, 0.38f, 0.06f), boja(0xffffff, 0.45f));
    });
    return t;
}

const GotovaSlika& dugmePauze() {
    static const GotovaSlika t = jednom(-0.7f, -0.75f, 0.7f, 0.7f, [](engine::ShapeRenderer& s) {
        const Color c = boja(0x6fa8e8);
        ispuna(s, krug(0.05f, -0.07f, 0.62f), boja(0x2a1a10, 0.3f));
        oblik(s, krug(0, 0, 0.6f), sjaj(-0.2f, 0.25f, 0.9f, svetlije(c, 0.4f), tamnije(c, 0.85f)), kKremKuce, 0.06f);
        for (float x : {-0.16f, 0.16f}) oblik(s, kutija(x - 0.08f, -0.26f, x + 0.08f, 0.26f, 0.05f), boja(0xffffff), kObrub, 0.025f);
    });
    return t;
}

// Pictures are kept by the exact float, so pass a few fixed radii: one that changes from frame to
// frame would draw and keep a new picture each time.
const GotovaSlika& fokus(float r) {
    static std::map<float, GotovaSlika> sve;
    auto [it, novo] = sve.try_emplace(r);
    if (novo)
        it->second = jednom(-r - 0.2f, -r - 0.2f, r + 0.2f, r + 0.2f, [r](engine::ShapeRenderer& s) {
            // The dark stroke goes first and is wider, so (0.2 - 0.11) / 2 = 0.045 of it shows on
            // either side of the yellow.
            potez(s, krug(0, 0, r), boja(0x3a2010, 0.5f), 0.2f);
            potez(s, krug(0, 0, r), boja(0xfff36a), 0.11f);
        });
    return it->second;
}

const GotovaSlika& pozadinaMenija() {
    // Half the scale of the other pictures: 8 by 14 units make 384 by 672 pixels, a quarter of
    // what kTacaka would need.
    static const GotovaSlika t = nacrtajJednom(-4, -7, 4, 7, 48, [](engine::ShapeRenderer& s) {
        ispuna(s, kutija(-4, -7, 4, 7), stopeUspravno(-7, 7, {{0, boja(0xf6c89a)}, {0.55f, boja(0xfbe3c4)}, {1, boja(0xbfe3f2)}}));
        // Balls strewn about, faint, in every colour.
        const std::array<std::array<float, 3>, 9> mesta{{{-2.3f, 3.8f, 0.5f}, {2.2f, 4.1f, 0.42f}, {-2.5f, -3.6f, 0.45f},
                                                        {2.4f, -3.2f, 0.55f}, {-1.2f, 4.7f, 0.3f}, {1.1f, -4.5f, 0.35f},
                                                        {2.6f, 1.2f, 0.3f}, {-2.6f, 0.6f, 0.32f}, {0.1f, 5.2f, 0.28f}}};
        for (size_t i = 0; i < mesta.size(); ++i) {
            const auto [x, y, r] = mesta[i];
            // Balls 0 to 5 use each colour once, and 6, 7 and 8 start again with red, yellow and
            // green. The sign below takes the same index, so the two match.
            const Color b = bojaLopte(int(i % 6));
            ispuna(s, krug(x, y, r), sjaj(x - r * 0.3f, y + r * 0.3f, r * 1.4f, svetlije(b, 0.6f).withAlpha(0.7f), b.withAlpha(0.55f)));
            ispuna(s, znak(int(i % 6), x, y, r * 0.5f), boja(0xffffff, 0.6f));
        }
    });
    return t;
}

}  // namespace scenes::mastermind

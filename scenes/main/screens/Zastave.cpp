// The settings' language emblems: one small flag-like picture a language, drawn from stripes,
// crosses, discs and stars in the colours the language's speakers know.
#include "scenes/draw/Crtez.h"
#include "scenes/main/screens/Ekrani.h"

namespace scenes::glavna {

using namespace crtez;

namespace {

constexpr Color kBela = boja(0xffffff), kCrvena = boja(0xd8343c), kPlava = boja(0x2a4fa8), kZuta = boja(0xf5c33b),
                kZelena = boja(0x1f8a4c), kCrna = boja(0x2a2a2a), kSvetloPlava = boja(0x3d7cc9);

// Stripes across (vodoravne) or down, equal unless `delovi` gives their shares.
void pruge(engine::ShapeRenderer& s, float w, float h, std::initializer_list<Color> boje, bool vodoravne,
           std::initializer_list<float> delovi = {}) {
    float ukupno = 0;
    for (float d : delovi) ukupno += d;
    const size_t n = boje.size();
    float pos = 0;
    size_t i = 0;
    for (Color c : boje) {
        const float deo = delovi.size() == n ? *(delovi.begin() + i) / ukupno : 1.0f / float(n);
        if (vodoravne) ispuna(s, kutija(-w / 2, h / 2 - (pos + deo) * h, w / 2, h / 2 - pos * h), c);
        else ispuna(s, kutija(-w / 2 + pos * w, -h / 2, -w / 2 + (pos + deo) * w, h / 2), c);
        pos += deo;
        ++i;
    }
}

// A cross through (x, 0): arms `d` thick.
void krst(engine::ShapeRenderer& s, float w, float h, float x, float d, Color c) {
    ispuna(s, kutija(x - d / 2, -h / 2, x + d / 2, h / 2), c);
    ispuna(s, kutija(-w / 2, -d / 2, w / 2, d / 2), c);
}

// A crescent opening to the right with a star beside it.
void mesec(engine::ShapeRenderer& s, float x, float r, Color c, bool sazvezdom) {
    ispuna(s, polumesec(x, 0, r, r * 0.32f, 0, r * 0.8f), c);
    if (sazvezdom) ispuna(s, zvezda(x + r * 0.95f, 0, r * 0.42f, 0.45f, 5, -18), c);
}

}  // namespace

void zastava(engine::ShapeRenderer& s, int i, float w, float h) {
    const float x0 = -w / 2, y1 = h / 2;
    switch (i) {
    case 0:  // English: a red cross edged in white on blue
        ispuna(s, kutija(-w / 2, -h / 2, w / 2, h / 2), kPlava);
        krst(s, w, h, 0, h * 0.34f, kBela);
        krst(s, w, h, 0, h * 0.18f, kCrvena);
        break;
    case 1: pruge(s, w, h, {kPlava, kBela, kCrvena}, false); break;  // French
    case 2: pruge(s, w, h, {kCrvena, kZuta, kCrvena}, true, {1, 2, 1}); break;  // Spanish
    case 3: pruge(s, w, h, {kBela, kPlava, kCrvena}, true); break;  // Russian
    case 4: pruge(s, w, h, {kCrna, kCrvena, kZuta}, true); break;  // German
    case 5:  // Portuguese: green and red, a gold disc where they meet
        pruge(s, w, h, {kZelena, kCrvena}, false, {2, 3});
        oblik(s, krug(x0 + w * 0.4f, 0, h * 0.22f), kZuta, kBela, 0.02f);
        break;
    case 6:  // Arabic: a white crescent and star on green
        ispuna(s, kutija(-w / 2, -h / 2, w / 2, h / 2), kZelena);
        mesec(s, -w * 0.08f, h * 0.27f, kBela, true);
        break;
    case 7: pruge(s, w, h, {kCrvena, kBela, kPlava}, true); break;  // Dutch
    case 8:  // Serbian: red, blue and white with a small shield
        pruge(s, w, h, {kCrvena, kPlava, kBela}, true);
        oblik(s, kutija(x0 + w * 0.22f, -h * 0.22f, x0 + w * 0.4f, h * 0.24f, 0, 0, h * 0.09f, h * 0.09f), kCrvena, kZuta, 0.02f);
        break;
    case 9: {  // Croatian: red, white and blue with a checked shield
        pruge(s, w, h, {kCrvena, kBela, kPlava}, true);
        const float k = h * 0.09f, sx = -2 * k, sy = h * 0.18f;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                ispuna(s, kutija(sx + float(c) * k, sy - float(r + 1) * k, sx + float(c + 1) * k, sy - float(r) * k),
                       (r + c) % 2 ? kBela : kCrvena);
        potez(s, kutija(sx, sy - 4 * k, sx + 4 * k, sy), kPlava, 0.015f);
        break;
    }
    case 10: {  // Malay: red and white stripes, a blue corner with a gold moon and star
        for (int r = 0; r < 7; ++r)
            ispuna(s, kutija(-w / 2, y1 - float(r + 1) * h / 7, w / 2, y1 - float(r) * h / 7), r % 2 ? kBela : kCrvena);
        ispuna(s, kutija(x0, y1 - h * 4 / 7, x0 + w * 0.5f, y1), kPlava);
        ispuna(s, polumesec(x0 + w * 0.18f, y1 - h * 2 / 7, h * 0.17f, h * 0.05f, 0, h * 0.14f), kZuta);
        ispuna(s, zvezda(x0 + w * 0.34f, y1 - h * 2 / 7, h * 0.11f, 0.45f, 7), kZuta);
        break;
    }
    case 11:  // Turkish: a white crescent and star on red
        ispuna(s, kutija(-w / 2, -h / 2, w / 2, h / 2), kCrvena);
        mesec(s, -w * 0.12f, h * 0.26f, kBela, true);
        break;
    case 12: pruge(s, w, h, {kZelena, kBela, kCrvena}, false); break;  // Italian
    case 13: pruge(s, w, h, {kCrvena, kBela}, true); break;             // Indonesian
    case 14:  // Vietnamese: a gold star on red
        ispuna(s, kutija(-w / 2, -h / 2, w / 2, h / 2), kCrvena);
        ispuna(s, zvezda(0, -h * 0.02f, h * 0.3f), kZuta);
        break;
    case 15: {  // Greek: blue and white stripes, a white cross in the blue corner
        for (int r = 0; r < 9; ++r)
            ispuna(s, kutija(-w / 2, y1 - float(r + 1) * h / 9, w / 2, y1 - float(r) * h / 9), r % 2 ? kBela : kSvetloPlava);
        const float c = h * 5 / 9;
        ispuna(s, kutija(x0, y1 - c, x0 + c, y1), kSvetloPlava);
        ispuna(s, kutija(x0 + c * 0.4f, y1 - c, x0 + c * 0.6f, y1), kBela);
        ispuna(s, kutija(x0, y1 - c * 0.6f, x0 + c, y1 - c * 0.4f), kBela);
        break;
    }
    case 16:  // Danish: a white cross set to the left, on red
        ispuna(s, kutija(-w / 2, -h / 2, w / 2, h / 2), kCrvena);
        krst(s, w, h, -w * 0.14f, h * 0.16f, kBela);
        break;
    case 17: pruge(s, w, h, {kCrvena, kBela, kPlava, kBela, kCrvena}, true, {1, 1, 2, 1, 1}); break;  // Thai
    case 18: pruge(s, w, h, {kBela, kCrvena}, true); break;                                           // Polish
    default: ispuna(s, kutija(-w / 2, -h / 2, w / 2, h / 2), boja(0xcccccc)); break;
    }
    // A soft shine and the frame, the same for all.
    ispuna(s, kutija(-w / 2, 0, w / 2, h / 2), uspravno(0, boja(0xffffff, 0), h / 2, boja(0xffffff, 0.25f)));
    potez(s, kutija(-w / 2, -h / 2, w / 2, h / 2, h * 0.1f), kObrub, 0.035f);
}

}  // namespace scenes::glavna

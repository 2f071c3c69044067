/*
 * Formats numbers and breaks text into lines measured in letters, not bytes. prelomi gathers a
 * word, slova measures it, and the word joins the current line or opens a new one.
 */
#include "game/helpers/Tekst.h"

#include <cstdio>

namespace Tekst {

std::string broj(float v) {
    char buf[32];
    // Seven significant digits hide float noise: 0.1f gives 0.1, not 0.100000001.
    std::snprintf(buf, sizeof buf, "%.7g", double(v));
    return buf;
}

std::string broj(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

namespace {

// Combining marks: drawn on the letter before them, so they take no room of their own.
bool znakNaSlovu(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
           (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

// Letters in a UTF-8 word, marks left out.
int slova(const std::string& rec) {
    int n = 0;
    for (size_t i = 0; i < rec.size();) {
        const unsigned char b = static_cast<unsigned char>(rec[i]);
        const int duz = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        // Keeps the lead byte's payload bits: E0 B8 B1 becomes 0x0E31, a mark, and is not counted.
        char32_t c = duz == 1 ? b : char32_t(b & (0x7F >> duz));
        for (int k = 1; k < duz && i + size_t(k) < rec.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(rec[i + size_t(k)]) & 0x3F);
        if (!znakNaSlovu(c)) ++n;
        i += size_t(duz);
    }
    return n;
}

}  // namespace

std::string prelomi(const std::string& tekst, int znakova) {
    std::string out, red, rec;
    int duzinaReda = 0;
    auto zavrsiRec = [&] {
        // Nothing is gathered between two spaces, so a run of spaces shrinks to one.
        if (rec.empty()) return;
        const int d = slova(rec);
        // The 1 is the joining space: with znakova 10, a line of 5 takes a word of 4 but not one
        // of 5. An empty line takes any word.
        if (duzinaReda > 0 && duzinaReda + 1 + d > znakova) {
            out += red + "\n";
            red.clear();
            duzinaReda = 0;
        }
        if (duzinaReda > 0) {
            red += ' ';
            ++duzinaReda;
        }
        red += rec;
        duzinaReda += d;
        rec.clear();
    };
    for (char c : tekst) {
        if (c == ' ') {
            zavrsiRec();
        } else if (c == '\n') {
            zavrsiRec();
            out += red + "\n";
            red.clear();
            duzinaReda = 0;
        } else {
            rec += c;
        }
    }
    // The last word has no space after it to finish it.
    zavrsiRec();
    return out + red;
}

}  // namespace Tekst

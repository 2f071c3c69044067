/*
 * Converts UTF-8 text in logical order into joined Arabic letter forms in visual order, using
 * FriBidi. Both shaping entry points end in shapeLine, which decodes a line to code points, shapes
 * and reorders them, and encodes the result; they differ in whether line breaks are kept or become
 * spaces. A line without Arabic comes back byte for byte. No state is kept between calls.
 */
#include "engine/text/ArabicShaper.h"

#include <climits>
#include <vector>

#include <fribidi.h>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decides whether a line is shaped at all; text in another right-to-left script alone, such as
// Hebrew, does not count and stays in logical order.
bool isArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF)      // Arabic
           || (c >= 0x0750 && c <= 0x077F)   // Arabic Supplement
           || (c >= 0x0870 && c <= 0x08FF)   // Arabic Extended-A/B
           || (c >= 0xFB50 && c <= 0xFDFF)   // Presentation Forms-A
           || (c >= 0xFE70 && c <= 0xFEFC);  // Presentation Forms-B (FEFF is not a letter)
}

// Strict UTF-8 reading: overlong forms, surrogates, values past U+10FFFF, stray continuation
// bytes and cut-off sequences each turn their first byte into U+FFFD and reading resumes at the
// next byte.
std::vector<FriBidiChar> decode(std::string_view s) {
    std::vector<FriBidiChar> out;
    // Each code point uses up at least one byte, so the byte count is an upper bound.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        // extra is the number of continuation bytes, cp starts with the payload bits of the lead
        // byte, and min is the smallest value that really needs this length.
        int extra = 0;
        char32_t cp = 0, min = 0;
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1, cp = b0 & 0x1F, min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2, cp = b0 & 0x0F, min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3, cp = b0 & 0x07, min = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // The last continuation byte must lie inside the text: a three-byte lead at index 5 of 7
        // bytes would need index 7, so it is cut off.
        bool valid = i + static_cast<size_t>(extra) < s.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) valid = false;
            else cp = (cp << 6) | (b & 0x3F);
        }
        // The bytes C0 AF decode to 0x2F, below the two-byte minimum 0x80, so C0 is replaced; AF
        // is then read alone and replaced too.
        if (valid && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) valid = false;
        if (!valid) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

void encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+0628 becomes D8 A8: 0x628 >> 6 is 0x18, and its low six bits are 0x28.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool anyArabic(const std::vector<FriBidiChar>& text) {
    for (FriBidiChar c : text)
        if (isArabic(c)) return true;
    return false;
}

// One line: resolve the bidi levels with a right-to-left paragraph (an Arabic text is laid out
// from the right even when it starts with a Latin word), join and shape, then reorder to visual.
std::string shapeLine(std::string_view line) {
    std::vector<FriBidiChar> text = decode(line);
    // Returning the input rather than re-encoding it keeps malformed bytes as they were. The size
    // limit protects the cast below, since FriBidi indexes with int.
    if (!anyArabic(text) || text.size() > static_cast<size_t>(INT_MAX)) return std::string(line);

    const auto len = static_cast<FriBidiStrIndex>(text.size());
    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size());
    std::vector<FriBidiArabicProp> joining(text.size());

    // The order matters from here on: brackets need the types, and the levels need both.
    fribidi_get_bidi_types(text.data(), len, types.data());
    fribidi_get_bracket_types(text.data(), len, types.data(), brackets.data());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &base,
                                             levels.data()))
        return std::string(line);  // only on allocation failure inside the library

    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
    fribidi_get_joining_types(text.data(), len, joining.data());
    // Joining is settled from the neighbours in logical order, so it must come before the
    // reordering. It refines the joining types in place, and fribidi_shape then uses them to
    // rewrite text with the chosen forms.
    fribidi_join_arabic(types.data(), len, levels.data(), joining.data());
    fribidi_shape(flags, levels.data(), len, joining.data(), text.data());
    if (!fribidi_reorder_line(flags, types.data(), len, 0, base, levels.data(), text.data(),
                              nullptr))
        return std::string(line);

    std::string out;
    out.reserve(line.size() + 8);
    // A ligature takes one slot and leaves a fill character in the other so that the array keeps
    // its length; the fill must not reach the output.
    for (FriBidiChar c : text)
        if (c != FRIBIDI_CHAR_FILL) encode(c, out);
    return out;
}

}  // namespace

std::string ArabicShaper::shape(std::string_view logicalUtf8) {
    std::string out;
    out.reserve(logicalUtf8.size());
    size_t start = 0;
    // With <=, a text ending in a break gets one more turn on an empty line, which then leaves
    // through the break below.
    while (start <= logicalUtf8.size()) {
        const size_t brk = logicalUtf8.find_first_of("\r\n", start);
        const size_t end = brk == std::string_view::npos ? logicalUtf8.size() : brk;
        out += shapeLine(logicalUtf8.substr(start, end - start));
        if (brk == std::string_view::npos) break;
        // "\r\n" is copied as one unit: in "a\r\nb" the break is at 1, its length is 2, and the
        // next line starts at 3.
        const size_t breakLen =
            (logicalUtf8[brk] == '\r' && brk + 1 < logicalUtf8.size() && logicalUtf8[brk + 1] == '\n')
                ? 2
                : 1;
        out += logicalUtf8.substr(brk, breakLen);
        start = brk + breakLen;
    }
    return out;
}

std::string ArabicShaper::shapeOneLine(std::string_view logicalUtf8) {
    std::string joined;
    joined.reserve(logicalUtf8.size());
    for (size_t i = 0; i < logicalUtf8.size(); ++i) {
        const char c = logicalUtf8[i];
        // Skipping the '\n' here makes a "\r\n" pair yield one space, so "a\r\nb" becomes "a b"; c
        // still holds the '\r'.
        if (c == '\r' && i + 1 < logicalUtf8.size() && logicalUtf8[i + 1] == '\n') ++i;
        joined += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return shapeLine(joined);
}

// Malformed bytes cannot give a false yes, because U+FFFD lies outside the ranges of isArabic.
bool ArabicShaper::containsArabic(std::string_view utf8) { return anyArabic(decode(utf8)); }

}  // namespace engine

#include "engine/text/ArabicShaper.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using engine::ArabicShaper;

namespace {

// "U+FEE1 U+FEFC ..." so a failure shows which glyph is off. Bytes that do not decode show as
// "?xx"; the shaper must never produce them.
std::string codes(const std::string& s) {
    std::string out;
    char buf[16];
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        char32_t c = b;
        size_t n = 1;
        if (b >= 0xF0) c = b & 0x07, n = 4;
        else if (b >= 0xE0) c = b & 0x0F, n = 3;
        else if (b >= 0xC0) c = b & 0x1F, n = 2;
        bool ok = b < 0x80 || (b >= 0xC0 && i + n <= s.size());
        for (size_t k = 1; ok && k < n; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + k]);
            ok = (cb & 0xC0) == 0x80;
            c = (c << 6) | (cb & 0x3F);
        }
        if (ok) std::snprintf(buf, sizeof buf, "%sU+%04X", out.empty() ? "" : " ", unsigned(c));
        else std::snprintf(buf, sizeof buf, "%s?%02X", out.empty() ? "" : " ", unsigned(b)), n = 1;
        out += buf;
        i += n;
    }
    return out;
}

struct ShapeCase {
    const char* name;
    const char* logical;
    const char* visual;  // expected code points, left to right
};

}  // namespace

// Contextual forms and the visual order of whole words, checked glyph by glyph.
TEST(ArabicShaperTest, WordsBecomePresentationFormsInVisualOrder) {
    const ShapeCase cases[] = {
        // seen + lam-alef (final, joined to the seen) + meem isolated (alef does not join on)
        {"salam", "سلام", "U+FEE1 U+FEFC U+FEB3"},
        {"lam-alef alone", "لا", "U+FEFB"},
        {"lam-alef with hamza above", "لأ", "U+FEF7"},
        // beh initial, yeh medial, teh final
        {"initial medial final", "بيت", "U+FE96 U+FEF4 U+FE91"},
        // meem initial, hah medial, meem medial, dal final
        {"two medials", "محمد", "U+FEAA U+FEE4 U+FEA4 U+FEE3"},
        {"single letter", "ب", "U+FE8F"},
        // each word shaped on its own; the first word ends up on the right
        {"two words", "بيت لا", "U+FEFB U+0020 U+FE96 U+FEF4 U+FE91"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codes(ArabicShaper::shape(c.logical)), c.visual) << c.name;
}

TEST(ArabicShaperTest, DigitsAndLatinKeepTheirOwnOrder) {
    // ain initial, dal final, dal isolated; the number sits left of the word, still "123"
    EXPECT_EQ(codes(ArabicShaper::shape("عدد 123")),
              "U+0031 U+0032 U+0033 U+0020 U+FEA9 U+FEAA U+FECB");
    EXPECT_EQ(codes(ArabicShaper::shape("لا 2024 لا")), "U+FEFB U+0020 U+0032 U+0030 U+0032 U+0034 U+0020 U+FEFB");

    // A Latin word inside stays readable, and an Arabic line is laid out from the right even
    // when it starts with the Latin word.
    const std::string mixed = ArabicShaper::shape("لا Cat");
    EXPECT_EQ(mixed, "Cat \uFEFB");
    EXPECT_EQ(ArabicShaper::shape("Cat لا"), "\uFEFB Cat");
}

TEST(ArabicShaperTest, ShapeKeepsLinesApartAndInOrder) {
    EXPECT_EQ(codes(ArabicShaper::shape("لا\nبيت")), "U+FEFB U+000A U+FE96 U+FEF4 U+FE91");
    // each break is kept as written, a non-Arabic line is left alone, empty lines survive
    EXPECT_EQ(ArabicShaper::shape("لا\r\nCat 1\r\rب\n"), "\uFEFB\r\nCat 1\r\r\uFE8F\n");
}

TEST(ArabicShaperTest, ShapeOneLineJoinsLinesWithSpaces) {
    // as one line the first line's word ends up on the right
    EXPECT_EQ(codes(ArabicShaper::shapeOneLine("بيت\nلا")), "U+FEFB U+0020 U+FE96 U+FEF4 U+FE91");
    EXPECT_EQ(ArabicShaper::shapeOneLine("لا\r\nلا\rلا"), "\uFEFB \uFEFB \uFEFB");
    EXPECT_EQ(ArabicShaper::shapeOneLine("Tap\r\nto\nplay\r"), "Tap to play ");
}

TEST(ArabicShaperTest, TextWithoutArabicPassesThrough) {
    const char* texts[] = {"", "Hello, World! 123", "ภาษาไทย แมว", "Pусский кот", "Eλληνικά",
                           "(a) [b] {c}", "broken \xFF\xC3 bytes"};
    for (const char* t : texts) {
        EXPECT_EQ(ArabicShaper::shape(t), t);
        EXPECT_EQ(ArabicShaper::shapeOneLine(t), t);
        EXPECT_FALSE(ArabicShaper::containsArabic(t)) << t;
    }
    EXPECT_TRUE(ArabicShaper::containsArabic("Cat لا"));
    EXPECT_TRUE(ArabicShaper::containsArabic("\uFEFB"));  // already shaped text is still Arabic
    EXPECT_FALSE(ArabicShaper::containsArabic("\uFEFF"));  // a byte-order mark is not
}

TEST(ArabicShaperTest, InvalidUtf8InArabicTextBecomesReplacementCharacters) {
    // a stray byte, a cut-off sequence at the end, an overlong form and an encoded surrogate
    EXPECT_EQ(codes(ArabicShaper::shape("لا\xFF")), "U+FFFD U+FEFB");
    EXPECT_EQ(codes(ArabicShaper::shape("لا\xD9")), "U+FFFD U+FEFB");
    EXPECT_EQ(codes(ArabicShaper::shape("\xC0\xAF" "لا")), "U+FEFB U+FFFD U+FFFD");
    EXPECT_EQ(codes(ArabicShaper::shape("لا \xED\xA0\x80")), "U+FFFD U+FFFD U+FFFD U+0020 U+FEFB");
}

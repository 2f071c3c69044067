#pragma once
// Turns logical-order Arabic into what a plain left-to-right glyph renderer can draw: letters
// become their contextual presentation forms (isolated, initial, medial, final, the lam-alef
// ligatures) and each line is put in visual order, laid out right to left. Digits and Latin
// words inside keep their own left-to-right order.
//
// A line without Arabic letters comes back byte for byte as given (even if it is not valid UTF-8).
// In text with Arabic, every byte that does not start a valid UTF-8 sequence becomes U+FFFD.
// U+FEFF (zero-width no-break space) is dropped from shaped lines: the ligatures leave it behind
// as a filler and it draws nothing anyway.
#include <string>
#include <string_view>

namespace engine {

class ArabicShaper {
public:
    // Shapes each line on its own; the line breaks (\r\n, \n or \r) and the order of the lines are
    // kept as they were. A line without Arabic is left unchanged.
    static std::string shape(std::string_view logicalUtf8);

    // Turns every line break (\r\n, \n, \r) into one space, then shapes the whole as one line.
    // The breaks become spaces whether or not the text holds Arabic.
    static std::string shapeOneLine(std::string_view logicalUtf8);

    // True when the text holds at least one character of the Arabic blocks.
    static bool containsArabic(std::string_view utf8);
};

}  // namespace engine

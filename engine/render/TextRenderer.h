#pragma once
// Measures and draws UTF-8 text with the fonts of a FontLibrary.
//
// Text is split into runs: stretches of one line that one face can show, in one script. Each
// run is shaped and rasterized whole by the font engine, so marks (Vietnamese stacked accents,
// Thai vowels and tone marks) are placed on their base by the font's own positioning rules and
// kerning applies, which per-glyph placement cannot do. A character the chosen font lacks
// starts a run in the first fallback font that has it. Rasterized runs are cached per face,
// pixel size, outline and text, and whole laid-out texts are cached too, so a label drawn
// every frame costs a lookup and a copy of its pixels.
//
// Right-to-left text must arrive in visual order (Arabic already shaped and reversed).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace engine {

class Canvas;
class FontLibrary;
class Log;

enum class HAlign { Left, Center, Right };
// Where the anchor point sits on the text block: its top, its middle, its bottom, or the
// first line's baseline.
enum class VAlign { Top, Middle, Bottom, Baseline };

struct TextStyle {
    std::string font = "normal";
    float size = 16.f;  // em size in user units (pixels when the canvas is not scaled)
    Color color = Color::white();
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    float lineSpacing = 1.f;   // multiplies the font's line height
    float outlineWidth = 0.f;  // user units; 0 draws no outline
    Color outlineColor = Color::black();
};

// Sizes in user units at the style's size.
struct TextMetrics {
    float width = 0.f;       // widest line
    float height = 0.f;      // top of the first line to the bottom of the last
    float ascent = 0.f;      // top of the block to the first baseline
    float lineHeight = 0.f;  // baseline to baseline
    int lines = 0;
    std::vector<float> lineWidths;
};

class TextRenderer {
public:
    // Rendered sizes are capped here; bigger text is drawn from this size, scaled.
    static constexpr int kMaxPixelSize = 400;

    // `fonts` must outlive the renderer. Messages go to `log`, or else to the library's log.
    explicit TextRenderer(FontLibrary& fonts, Log* log = nullptr);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Size of `utf8` laid out with `style` (lines split at '\n'). All zero when the font is
    // missing.
    TextMetrics measure(std::string_view utf8, const TextStyle& style);
    // Draws `utf8` with its anchor (chosen by align / valign) at `at` in the canvas's user
    // space. Text is rasterized at its size on the target, so it stays sharp when scaled.
    // Returns false when the style's font is missing (logged once per font name).
    bool draw(Canvas& canvas, std::string_view utf8, Point at, const TextStyle& style);

    void clearCache();
    // Bytes of glyph pixels held by the cache.
    size_t cacheBytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine

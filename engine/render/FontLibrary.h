#pragma once
// The game's fonts: finds them among the installed system fonts, opens them at pixel sizes and
// rasterizes runs of text (shaped: kerning, ligatures, marks placed on their bases).
// Names the game uses: "normal" (Latin with all its marks, Cyrillic, Greek, Arabic
// presentation forms), "bold", "thai" (a Thai face), "arabic" (a fallback for Arabic
// glyphs the normal face lacks) and "cjk" (Chinese characters, as the kitchen's countdown shows). Each name has a fallback list tried, character by character,
// for glyphs the face lacks.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class Log;

// Vertical metrics of a face at a pixel size, in whole pixels.
struct FontMetrics {
    int ascent = 0;    // baseline to top, positive
    int descent = 0;   // baseline to bottom, positive
    int height = 0;    // ascent + descent
    int lineSkip = 0;  // baseline to next baseline
};

class FontLibrary {
public:
    using FaceId = int;
    static constexpr FaceId kNoFace = -1;

    // Folders searched by loadDefaults(), in order (sub-folders too, as a last resort).
    static std::vector<std::filesystem::path> defaultSearchDirs();

    // Messages (missing or broken fonts) go to `log` when given.
    explicit FontLibrary(Log* log = nullptr);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Registers the standard fonts found in `dirs` and their fallback lists. A missing face
    // is logged as an error naming the files looked for; a missing bold face falls back to
    // the normal one. Returns true when every standard face was found. The files are read
    // when a text first needs them (see addFontLater).
    bool loadDefaults(const std::vector<std::filesystem::path>& dirs = defaultSearchDirs());
    // Adds (or replaces) the font called `name`. False, with an error logged, when the file
    // cannot be read or is not a font.
    bool addFont(const std::string& name, const std::filesystem::path& file);
    bool addFont(const std::string& name, std::vector<uint8_t> bytes, const std::string& origin);
    // The same, the file read only when a text first needs the face: a file that turns out
    // unreadable or not a font is logged then, and the face draws nothing.
    void addFontLater(const std::string& name, const std::filesystem::path& file);
    // Fonts tried in order for characters `name` lacks (they may be added later).
    void setFallbacks(const std::string& name, std::vector<std::string> fallbacks);

    bool has(std::string_view name) const { return find(name) != kNoFace; }
    // The file (or origin) a name is served from; empty when unknown.
    std::string source(std::string_view name) const;
    Log* log() const { return log_; }

    // --- Used by the text renderer -----------------------------------------------------
    FaceId find(std::string_view name) const;
    // `name`'s face followed by its fallbacks' faces (registered ones only, no repeats); empty
    // when `name` itself is not registered.
    std::vector<FaceId> chain(std::string_view name) const;
    // The first face of `name`'s chain that has a glyph for `cp`; the name of its font.
    std::string resolve(std::string_view name, char32_t cp) const;
    bool provides(FaceId face, char32_t cp) const;
    FontMetrics metrics(FaceId face, int pixelSize) const;
    // Advance width in pixels of a run shaped in `script` (ISO 15924, e.g. "Latn", "Thai").
    int measure(FaceId face, int pixelSize, std::string_view utf8, const char* script) const;
    // The run as white pixels whose alpha is the glyph coverage, `metrics(...).height` tall.
    // With outline > 0, the ring of that many pixels around the glyphs instead, grown by
    // `outline` on every side. Empty when there is nothing to draw or rendering failed.
    std::optional<Image> render(FaceId face, int pixelSize, int outline, std::string_view utf8,
                                const char* script) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Log* log_ = nullptr;
};

}  // namespace engine

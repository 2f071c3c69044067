/*
 * Turns UTF-8 text into images of shaped runs and draws them on a canvas. A string is decoded, cut
 * into lines at newlines, and each line into runs that share a face and a script; run images and
 * finished layouts sit in two least-recently-used caches. Measuring and drawing share that layout
 * step, the first at the style's own size, the second at the size the canvas transform gives, and
 * both convert pixel positions back to the caller's units. Colour and alignment are applied while
 * drawing, so one layout serves them all.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <set>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"

namespace engine {

namespace {

// Decodes UTF-8; malformed bytes become U+FFFD so one bad byte never hides a whole text.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b = uint8_t(s[i]);
        char32_t cp;
        int extra;
        if (b < 0x80) {
            cp = b;
            extra = 0;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            // The length test comes first, so a sequence cut off by the end of the text is never
            // read past it.
            if (i + size_t(k) >= s.size() || (uint8_t(s[i + size_t(k)]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (uint8_t(s[i + size_t(k)]) & 0x3F);
        }
        // The smallest code point each length may encode, by count of extra bytes; anything lower
        // is an overlong form. C0 80 decodes to 0, below 0x80, and is rejected.
        static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            // Skip only the lead byte, so a valid character right after a broken sequence is still
            // decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

// Marks that attach to the character before them (they must stay in its run).
bool isMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0483 && c <= 0x0489) || (c >= 0x0591 && c <= 0x05C7) ||
           (c >= 0x064B && c <= 0x065F) || c == 0x0670 || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200C || c == 0x200D;
}

// The script a character is shaped in; "Zyyy" (common) for spaces, digits and punctuation,
// which join whatever run they are in.
const char* scriptOf(char32_t c) {
    // Setting bit 0x20 folds capitals onto small letters: 'A' (0x41) becomes 'a' (0x61).
    if (c < 0x80) return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') ? "Latn" : "Zyyy";
    if (c <= 0x024F || (c >= 0x1E00 && c <= 0x1EFF) || (c >= 0x2C60 && c <= 0x2C7F) || (c >= 0xA720 && c <= 0xA7FF))
        return (c >= 0xC0 && c != 0xD7 && c != 0xF7) || c >= 0x100 ? "Latn" : "Zyyy";
    if ((c >= 0x0370 && c <= 0x03FF) || (c >= 0x1F00 && c <= 0x1FFF)) return "Grek";
    if (c >= 0x0400 && c <= 0x052F) return "Cyrl";
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFDFF) ||
        (c >= 0xFE70 && c <= 0xFEFF))
        return "Arab";
    if (c >= 0x0E00 && c <= 0x0E7F) return "Thai";
    return "Zyyy";
}

bool isCommon(const char* script) { return script[0] == 'Z'; }

}  // namespace

struct TextRenderer::Impl {
    // x counts from the line's left edge and y from the line's top; the line's own place in the
    // block is added when drawing.
    struct Run {
        std::shared_ptr<const Image> fill, outline;
        int x = 0, y = 0;  // top-left of the fill image within the block, in rendered pixels
    };
    struct Line {
        int width = 0;
        std::vector<Run> runs;
    };
    // A finished text block in whole pixels at one pixel size. It is shared through pointers to
    // const, so nothing may change it once it is cached.
    struct Layout {
        int pixelSize = 0;
        int outline = 0;
        FontMetrics metrics;  // of the primary face
        int lineSkip = 0;     // with the line spacing applied
        int width = 0;
        int height = 0;
        std::vector<Line> lines;
        size_t bytes = 0;
    };
    struct RunImage {
        std::shared_ptr<const Image> image;
        int width = 0;
    };

    // A least-recently-used map with a byte budget.
    template <class V>
    struct Lru {
        // The front of the order list is the newest key. Each map entry holds the iterator of its
        // key in that list, so the two must be changed together.
        size_t budget;
        size_t bytes = 0;
        std::list<std::string> order;
        std::unordered_map<std::string, std::pair<V, std::list<std::string>::iterator>> map;
        size_t (*sizeOf)(const V&);

        const V* get(const std::string& key) {
            auto it = map.find(key);
            if (it == map.end()) return nullptr;
            // Splicing moves the node without invalidating the iterator stored in the map.
            order.splice(order.begin(), order, it->second.second);
            return &it->second.first;
        }
        void put(const std::string& key, V value) {
            if (auto old = map.find(key); old != map.end()) {
                // An entry is charged its own size, its key's length and a flat 64 bytes. Adding,
                // replacing and evicting must use the same sum or the total drifts; the min keeps
                // the unsigned total from wrapping below zero.
                bytes -= std::min(bytes, sizeOf(old->second.first) + key.size() + 64);
                order.erase(old->second.second);
                map.erase(old);
            }
            size_t sz = sizeOf(value) + key.size() + 64;
            order.push_front(key);
            map[key] = {std::move(value), order.begin()};
            bytes += sz;
            // The newest entry always stays, even when it exceeds the budget by itself.
            while (bytes > budget && order.size() > 1) {
                auto victim = map.find(order.back());
                bytes -= std::min(bytes, sizeOf(victim->second.first) + victim->first.size() + 64);
                map.erase(victim);
                order.pop_back();
            }
        }
        void clear() {
            map.clear();
            order.clear();
            bytes = 0;
        }
    };

    FontLibrary& fonts;
    Log* log;
    std::set<std::string, std::less<>> reportedMissing;
    Lru<RunImage> runs{24u << 20, 0, {}, {}, [](const RunImage& r) {
                           return r.image ? size_t(r.image->width()) * size_t(r.image->height()) * 4 : 0;
                       }};
    // A layout is charged for the images it points to. It keeps them alive even after the run
    // cache has dropped them.
    Lru<std::shared_ptr<const Layout>> layouts{4u << 20, 0, {}, {},
                                               [](const std::shared_ptr<const Layout>& l) { return l->bytes; }};

    Impl(FontLibrary& f, Log* l) : fonts(f), log(l ? l : f.log()) {}

    // The width is measured for the fill only; an outline image leaves it at 0, since layoutLine
    // advances by the fill's width. A run that renders to nothing is cached too, so it is not
    // rendered again on each call.
    RunImage runImage(FontLibrary::FaceId face, int px, int outline, const char* script, const std::string& text) {
        std::string key = std::to_string(face) + '/' + std::to_string(px) + '/' + std::to_string(outline) + '/' +
                          script + '/' + text;
        if (const RunImage* hit = runs.get(key)) return *hit;
        RunImage r;
        if (outline == 0) r.width = fonts.measure(face, px, text, script);
        if (auto img = fonts.render(face, px, outline, text, script)) r.image = std::make_shared<const Image>(std::move(*img));
        runs.put(key, r);
        return r;
    }

    std::shared_ptr<const Layout> layout(std::string_view utf8, const TextStyle& style, int px, int outline) {
        // The key must hold everything that changes the layout. Colour, alignment and the
        // unrounded size are left out because they are applied afterwards.
        std::string key = style.font + '\x1f' + std::to_string(px) + '/' + std::to_string(outline) + '/' +
                          std::to_string(style.lineSpacing) + '\x1f' + std::string(utf8);
        if (const auto* hit = layouts.get(key)) return *hit;

        std::vector<FontLibrary::FaceId> chain = fonts.chain(style.font);
        // This result is not cached, so the font is looked up again on the next call.
        if (chain.empty()) {
            logMissingOnce(style.font);
            return nullptr;
        }
        auto out = std::make_shared<Layout>();
        out->pixelSize = px;
        out->outline = outline;
        out->metrics = fonts.metrics(chain[0], px);
        // A spacing that is not finite counts as 1; clamp would let a NaN through to lround.
        float spacing = std::isfinite(style.lineSpacing) ? std::clamp(style.lineSpacing, 0.f, 10.f) : 1.f;
        out->lineSkip = int(std::lround(float(out->metrics.lineSkip) * spacing));

        std::u32string text = decodeUtf8(utf8);
        size_t start = 0;
        // The comparison includes the end, so empty text gives one empty line and "a\n" gives two:
        // after the newline start is 2, equal to the size, and one more pass runs.
        while (start <= text.size()) {
            size_t end = text.find(U'\n', start);
            if (end == std::u32string::npos) end = text.size();
            out->lines.push_back(layoutLine(std::u32string_view(text).substr(start, end - start), chain, px, outline,
                                            out->metrics.ascent));
            start = end + 1;
        }
        for (const Line& l : out->lines) {
            out->width = std::max(out->width, l.width);
            for (const Run& r : l.runs) {
                if (r.fill) out->bytes += size_t(r.fill->width()) * size_t(r.fill->height()) * 4;
                if (r.outline) out->bytes += size_t(r.outline->width()) * size_t(r.outline->height()) * 4;
            }
        }
        out->bytes += utf8.size() + sizeof(Layout);
        int n = int(out->lines.size());
        // The last line takes its full height instead of a skip: three lines with a skip of 20 and
        // a height of 24 make 64.
        out->height = (n - 1) * out->lineSkip + out->metrics.height;
        std::shared_ptr<const Layout> done = out;
        layouts.put(key, done);
        return done;
    }

    // Splits a line into runs greedily. The open run grows while the next character fits its face
    // and script; otherwise flush turns it into images and a new run starts where it ended.
    Line layoutLine(std::u32string_view line, const std::vector<FontLibrary::FaceId>& chain, int px, int outline,
                    int ascent) {
        Line out;
        FontLibrary::FaceId runFace = FontLibrary::kNoFace;
        const char* runScript = "Zyyy";
        std::string runText;
        auto flush = [&] {
            if (runText.empty()) return;
            RunImage fill = runImage(runFace, px, 0, runScript, runText);
            Run r;
            r.fill = fill.image;
            r.x = out.width;
            // Runs in different faces share the line's baseline.
            r.y = ascent - fonts.metrics(runFace, px).ascent;
            if (outline > 0) r.outline = runImage(runFace, px, outline, runScript, runText).image;
            out.width += fill.width;
            // A run without images is dropped, but its width has already been added, so blank text
            // still moves what follows.
            if (r.fill || r.outline) out.runs.push_back(std::move(r));
            runText.clear();
        };
        for (char32_t cp : line) {
            if (cp < 0x20 || cp == 0x7F) continue;  // tabs, returns and other controls draw nothing
            const char* script = scriptOf(cp);
            bool attach = isMark(cp) || isCommon(script);
            // Marks and common characters stay in the open run whenever its face has them, even if
            // an earlier face in the chain has them too. This keeps a mark with its base letter
            // and avoids splitting at every space.
            if (runFace != FontLibrary::kNoFace && attach && fonts.provides(runFace, cp)) {
                appendUtf8(runText, cp);
                continue;
            }
            // When no face has the character, the primary one draws it.
            FontLibrary::FaceId face = chain[0];
            for (FontLibrary::FaceId f : chain)
                if (fonts.provides(f, cp)) {
                    face = f;
                    break;
                }
            if (face == runFace && (std::string_view(script) == runScript || isCommon(script) || isCommon(runScript))) {
                // A run opened by common characters takes the script of the first real letter: in
                // "12 ab" the run starts as Zyyy and becomes Latn at the 'a'.
                if (isCommon(runScript)) runScript = script;
                appendUtf8(runText, cp);
                continue;
            }
            flush();
            runFace = face;
            // A mark that opens a run leaves the script undecided, so the next letter can set it.
            runScript = isMark(cp) ? "Zyyy" : script;
            appendUtf8(runText, cp);
        }
        flush();
        return out;
    }

    void logMissingOnce(const std::string& font) {
        // Measuring and drawing both report through this set, so a missing font is logged once
        // rather than every frame.
        if (reportedMissing.insert(font).second && log)
            log->error("Text: font '" + font + "' is not loaded; texts in it are not drawn");
    }
};

TextRenderer::TextRenderer(FontLibrary& fonts, Log* log) : impl_(std::make_unique<Impl>(fonts, log)) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
TextRenderer::~TextRenderer() = default;

namespace {
// Returns 0 for a size that cannot be drawn, otherwise at least 1. The size is capped before
// rounding so that the conversion to int cannot overflow.
int pixelSizeFor(float size) {
    if (!std::isfinite(size) || size <= 0.f) return 0;
    return std::clamp(int(std::lround(std::min(size, 1e6f))), 1, TextRenderer::kMaxPixelSize);
}
}  // namespace

// Lays the text out at the rounded pixel size and scales the result back: a size of 10.4 uses 10
// pixels and k = 1.04. The outline is passed as 0, so it adds nothing to the metrics.
TextMetrics TextRenderer::measure(std::string_view utf8, const TextStyle& style) {
    TextMetrics m;
    int px = pixelSizeFor(style.size);
    if (px == 0) return m;
    auto lay = impl_->layout(utf8, style, px, 0);
    if (!lay) return m;
    float k = style.size / float(px);
    m.width = float(lay->width) * k;
    m.height = float(lay->height) * k;
    m.ascent = float(lay->metrics.ascent) * k;
    m.lineHeight = float(lay->lineSkip) * k;
    m.lines = int(lay->lines.size());
    for (const auto& l : lay->lines) m.lineWidths.push_back(float(l.width) * k);
    return m;
}

bool TextRenderer::draw(Canvas& canvas, std::string_view utf8, Point at, const TextStyle& style) {
    // Checked before the early returns below, so a missing font gives false even for empty or
    // invisible text.
    if (!impl_->fonts.has(style.font)) {
        impl_->logMissingOnce(style.font);
        return false;
    }
    if (utf8.empty() || (style.color.a <= 0.f && (style.outlineWidth <= 0.f || style.outlineColor.a <= 0.f)))
        return true;
    const Affine ctm = canvas.transform();
    float scale = ctm.meanScale();
    float deviceSize = style.size * scale;
    // Written as a negated comparison so that a NaN size also stops here.
    if (!(deviceSize >= 0.5f)) return true;  // too small to see
    int px = pixelSizeFor(deviceSize);
    int outline = 0;
    // Any visible outline gets at least one pixel: a width of 0.2 at scale 2 is 0.4, which rounds
    // to 0 and is raised to 1. It is never wider than the pixel size.
    if (style.outlineWidth > 0.f && std::isfinite(style.outlineWidth))
        outline = std::clamp(int(std::lround(std::min(style.outlineWidth * scale, 1e6f))), 1, px);
    auto lay = impl_->layout(utf8, style, px, outline);
    if (!lay) return false;

    // User units per rendered pixel.
    float k = style.size / float(px);
    // y grows downwards here, so moving the block up means subtracting. Baseline puts the first
    // line's baseline at the given point.
    float top = at.y;
    switch (style.valign) {
    case VAlign::Top: break;
    case VAlign::Middle: top -= float(lay->height) * k * 0.5f; break;
    case VAlign::Bottom: top -= float(lay->height) * k; break;
    case VAlign::Baseline: top -= float(lay->metrics.ascent) * k; break;
    }
    // Unrotated, unskewed and rendered at (nearly) its size on the target: place glyph pixels
    // on whole target pixels so text stays crisp. Otherwise the glyph images are resampled.
    bool aligned = ctm.isUniformScaleTranslate(1e-4f) && std::abs(deviceSize / float(px) - 1.f) <= 0.05f;
    auto put = [&](const Image& img, Point userTopLeft, Color tint) {
        if (aligned) {
            Point d = ctm.apply(userTopLeft);
            canvas.save();
            // With the position already in target pixels, dropping the transform draws each image
            // pixel on exactly one target pixel.
            canvas.resetTransform();
            canvas.drawImage(img, Affine::translation(std::round(d.x), std::round(d.y)), tint);
            canvas.restore();
        } else {
            // The image is scaled by k first and then moved; the canvas transform brings it to the
            // target size.
            canvas.drawImage(img, Affine::translation(userTopLeft.x, userTopLeft.y) * Affine::scaling(k, k), tint);
        }
    };
    // All outlines are drawn before any fill, so the outline of one run cannot cover the letters
    // of its neighbour.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0 && (outline == 0 || style.outlineColor.a <= 0.f)) continue;
        if (pass == 1 && style.color.a <= 0.f) continue;
        for (size_t i = 0; i < lay->lines.size(); ++i) {
            const auto& line = lay->lines[i];
            float left = at.x;
            // Each line is aligned by its own width around the given x, not within the widest
            // line.
            if (style.align == HAlign::Center) left -= float(line.width) * k * 0.5f;
            else if (style.align == HAlign::Right) left -= float(line.width) * k;
            float lineTop = top + float(int(i) * lay->lineSkip) * k;
            for (const auto& run : line.runs) {
                if (pass == 0 && run.outline) {
                    // The outline image starts that many pixels further up and left than the fill,
                    // so its border surrounds the letters.
                    Point p{left + float(run.x - outline) * k, lineTop + float(run.y - outline) * k};
                    put(*run.outline, p, style.outlineColor);
                } else if (pass == 1 && run.fill) {
                    Point p{left + float(run.x) * k, lineTop + float(run.y) * k};
                    put(*run.fill, p, style.color);
                }
            }
        }
    }
    return true;
}

// Both caches have to go: layouts share ownership of the run images and would keep them in memory.
// Fonts already reported as missing stay on record.
void TextRenderer::clearCache() {
    impl_->runs.clear();
    impl_->layouts.clear();
}

// Counts the run images only; the layouts' own total charges for the same images again.
size_t TextRenderer::cacheBytes() const { return impl_->runs.bytes; }

}  // namespace engine

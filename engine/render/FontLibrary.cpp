#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <list>
#include <map>
#include <system_error>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct FontCloser {
    void operator()(TTF_Font* f) const {
        if (f) TTF_CloseFont(f);
    }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

struct Face {
    std::string name;
    std::string origin;
    std::vector<uint8_t> bytes;  // SDL_ttf reads glyphs from here for as long as the face is open
    FontPtr probe;               // opened once to answer "has this glyph?"
};

// Sizes and outlines in use at once stay few (a handful of text sizes per screen), so a small
// least-recently-used set of open fonts is enough.
constexpr size_t kMaxOpenFonts = 48;

struct StandardFont {
    const char* name;
    std::vector<const char*> files;  // first found wins
};

const std::vector<StandardFont>& standardFonts() {
    static const std::vector<StandardFont> fonts = {
        {"normal", {"DejaVuSans.ttf"}},
        {"bold", {"DejaVuSans-Bold.ttf"}},
        {"thai", {"Garuda.ttf", "Loma.ttf", "Norasi.ttf"}},
        {"arabic", {"KacstOne.ttf", "KacstBook.ttf", "KacstOffice.ttf", "KacstNaskh.ttf"}},
        {"cjk", {"wqy-microhei.ttc"}},
    };
    return fonts;
}

}  // namespace

struct FontLibrary::Impl {
    bool ttfReady = false;
    std::vector<std::unique_ptr<Face>> faces;
    std::map<std::string, FaceId, std::less<>> names;
    std::map<std::string, std::vector<std::string>, std::less<>> fallbacks;

    struct OpenKey {
        FaceId face;
        int size;
        int outline;
        bool operator<(const OpenKey& o) const {
            return std::tie(face, size, outline) < std::tie(o.face, o.size, o.outline);
        }
    };
    std::list<OpenKey> order;  // most recently used first
    std::map<OpenKey, std::pair<FontPtr, std::list<OpenKey>::iterator>> open;

    FontPtr openFace(const Face& f, int size) const {
        SDL_RWops* rw = SDL_RWFromConstMem(f.bytes.data(), int(f.bytes.size()));
        if (!rw) return nullptr;
        return FontPtr(TTF_OpenFontRW(rw, 1, size));
    }

    TTF_Font* font(FaceId id, int size, int outline) {
        if (id < 0 || size_t(id) >= faces.size()) return nullptr;
        OpenKey key{id, size, outline};
        auto it = open.find(key);
        if (it != open.end()) {
            order.splice(order.begin(), order, it->second.second);
            return it->second.first.get();
        }
        FontPtr f = openFace(*faces[size_t(id)], size);
        if (!f) return nullptr;
        TTF_SetFontHinting(f.get(), TTF_HINTING_LIGHT);
        TTF_SetFontKerning(f.get(), 1);
        TTF_SetFontDirection(f.get(), TTF_DIRECTION_LTR);
        if (outline > 0) TTF_SetFontOutline(f.get(), outline);
        if (open.size() >= kMaxOpenFonts) {
            open.erase(order.back());
            order.pop_back();
        }
        order.push_front(key);
        TTF_Font* raw = f.get();
        open.emplace(key, std::make_pair(std::move(f), order.begin()));
        return raw;
    }
};

std::vector<std::filesystem::path> FontLibrary::defaultSearchDirs() {
    return {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/tlwg", "/usr/share/fonts/truetype/kacst",
            "/usr/share/fonts", "/usr/local/share/fonts"};
}

FontLibrary::FontLibrary(Log* log) : impl_(std::make_unique<Impl>()), log_(log) {
    // Only the font engine is started: no window or video system is needed to draw text.
    if (TTF_Init() == 0) {
        impl_->ttfReady = true;
    } else if (log_) {
        log_->error(std::string("Fonts: the font engine did not start: ") + TTF_GetError());
    }
}

FontLibrary::~FontLibrary() {
    impl_->open.clear();
    impl_->faces.clear();
    if (impl_->ttfReady) TTF_Quit();
}

bool FontLibrary::addFont(const std::string& name, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (log_) log_->error("Fonts: cannot read font file " + file.string() + " for '" + name + "'");
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return addFont(name, std::move(bytes), file.string());
}

bool FontLibrary::addFont(const std::string& name, std::vector<uint8_t> bytes, const std::string& origin) {
    if (!impl_->ttfReady) {
        if (log_) log_->error("Fonts: cannot add '" + name + "': the font engine is not running");
        return false;
    }
    auto face = std::make_unique<Face>();
    face->name = name;
    face->origin = origin;
    face->bytes = std::move(bytes);
    if (face->bytes.empty()) {
        if (log_) log_->error("Fonts: " + origin + " is empty, not a font (wanted for '" + name + "')");
        return false;
    }
    face->probe = impl_->openFace(*face, 16);
    if (!face->probe) {
        if (log_) log_->error("Fonts: " + origin + " is not a usable font (wanted for '" + name + "'): " + TTF_GetError());
        return false;
    }
    impl_->faces.push_back(std::move(face));
    impl_->names[name] = FaceId(impl_->faces.size() - 1);
    return true;
}

void FontLibrary::setFallbacks(const std::string& name, std::vector<std::string> fallbacks) {
    impl_->fallbacks[name] = std::move(fallbacks);
}

bool FontLibrary::loadDefaults(const std::vector<std::filesystem::path>& dirs) {
    auto locate = [&](const char* file) -> std::optional<std::filesystem::path> {
        std::error_code ec;
        for (const auto& d : dirs) {
            auto p = d / file;
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
        for (const auto& d : dirs) {
            if (!std::filesystem::is_directory(d, ec)) continue;
            auto it = std::filesystem::recursive_directory_iterator(
                d, std::filesystem::directory_options::skip_permission_denied, ec);
            for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
                if (it->path().filename() == file && it->is_regular_file(ec)) return it->path();
        }
        return std::nullopt;
    };
    std::string where;
    for (const auto& d : dirs) where += (where.empty() ? "" : ", ") + d.string();

    bool all = true;
    for (const StandardFont& sf : standardFonts()) {
        bool found = false;
        std::string tried;
        for (const char* file : sf.files) {
            tried += (tried.empty() ? "" : ", ") + std::string(file);
            if (auto p = locate(file)) {
                if (addFont(sf.name, *p)) {
                    found = true;
                    break;
                }
            }
        }
        if (found) continue;
        all = false;
        std::string msg = std::string("Fonts: no font for '") + sf.name + "': looked for " + tried + " in " +
                          (where.empty() ? "(no folders)" : where);
        if (std::string_view(sf.name) == "bold" && has("normal")) {
            impl_->names["bold"] = find("normal");
            if (log_) log_->error(msg + "; bold texts use the normal font");
        } else if (log_) {
            log_->error(msg + "; texts in it are not drawn" +
                        (std::string_view(sf.name) == "arabic" ? " where the other fonts lack the letters" : ""));
        }
    }
    setFallbacks("normal", {"arabic", "thai", "cjk"});
    setFallbacks("bold", {"normal", "arabic", "thai", "cjk"});
    setFallbacks("thai", {"normal", "arabic", "cjk"});
    setFallbacks("arabic", {"normal", "thai", "cjk"});
    return all;
}

FontLibrary::FaceId FontLibrary::find(std::string_view name) const {
    auto it = impl_->names.find(name);
    return it == impl_->names.end() ? kNoFace : it->second;
}

std::string FontLibrary::source(std::string_view name) const {
    FaceId id = find(name);
    return id == kNoFace ? std::string() : impl_->faces[size_t(id)]->origin;
}

std::vector<FontLibrary::FaceId> FontLibrary::chain(std::string_view name) const {
    std::vector<FaceId> out;
    FaceId first = find(name);
    if (first == kNoFace) return out;
    out.push_back(first);
    auto fb = impl_->fallbacks.find(name);
    if (fb == impl_->fallbacks.end()) return out;
    for (const std::string& n : fb->second) {
        FaceId id = find(n);
        if (id != kNoFace && std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    }
    return out;
}

std::string FontLibrary::resolve(std::string_view name, char32_t cp) const {
    for (FaceId id : chain(name))
        if (provides(id, cp)) return impl_->faces[size_t(id)]->name;
    return {};
}

bool FontLibrary::provides(FaceId face, char32_t cp) const {
    if (face < 0 || size_t(face) >= impl_->faces.size()) return false;
    return TTF_GlyphIsProvided32(impl_->faces[size_t(face)]->probe.get(), Uint32(cp)) != 0;
}

FontMetrics FontLibrary::metrics(FaceId face, int pixelSize) const {
    TTF_Font* f = impl_->font(face, pixelSize, 0);
    if (!f) return {};
    FontMetrics m;
    m.ascent = TTF_FontAscent(f);
    m.descent = -TTF_FontDescent(f);
    m.height = TTF_FontHeight(f);
    m.lineSkip = TTF_FontLineSkip(f);
    return m;
}

int FontLibrary::measure(FaceId face, int pixelSize, std::string_view utf8, const char* script) const {
    TTF_Font* f = impl_->font(face, pixelSize, 0);
    if (!f || utf8.empty()) return 0;
    TTF_SetFontScriptName(f, script);
    std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::optional<Image> FontLibrary::render(FaceId face, int pixelSize, int outline, std::string_view utf8,
                                         const char* script) const {
    TTF_Font* f = impl_->font(face, pixelSize, std::max(0, outline));
    if (!f || utf8.empty()) return std::nullopt;
    TTF_SetFontScriptName(f, script);
    std::string text(utf8);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return std::nullopt;
    std::optional<Image> out;
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888 && s->w > 0 && s->h > 0) {
        Image img(s->w, s->h, {255, 255, 255, 0});
        if (!img.empty()) {
            for (int y = 0; y < s->h; ++y) {
                const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                                    size_t(y) * size_t(s->pitch));
                uint8_t* dst = img.row(y);
                for (int x = 0; x < s->w; ++x) dst[x * 4 + 3] = uint8_t(src[x] >> 24);
            }
            out = std::move(img);
        }
    }
    SDL_FreeSurface(s);
    return out;
}

}  // namespace engine

/*
 * Keeps font faces under names and draws or measures text with them through SDL_ttf. A name leads
 * to a FaceId, an index into a list of faces that only grows; ready() maps a face's file when it
 * is first needed, and font() hands out that face opened at one size and outline from a bounded
 * cache. Text first goes through chain() or resolve() to pick a face, then through metrics(),
 * measure() or render(). SDL_ttf reads straight from a face's bytes, so open fonts have to be
 * closed before their face goes, and both before TTF_Quit. The const methods also load files and
 * reorder the cache, so calls from several threads need a lock outside.
 */
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <iterator>
#include <list>
#include <map>
#include <system_error>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Runs TTF_CloseFont, so each FontPtr has to be gone before TTF_Quit is called.
struct FontCloser {
    void operator()(TTF_Font* f) const {
        if (f) TTF_CloseFont(f);
    }
};
using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

// A font file mapped into memory, read-only: only the parts the font engine reads take memory
// (a large face of which a few glyphs are drawn costs those glyphs' pages, not the whole file).
class MappedFile {
public:
    MappedFile() = default;
    // A copy would unmap the same pages a second time, so the mapping has exactly one owner.
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile() {
        if (data_) munmap(data_, size_);
    }
    // False with the reason in `why` when the file cannot be opened or mapped (an empty file
    // maps to nothing, with no reason).
    bool open(const std::filesystem::path& file, std::string& why) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            why = std::generic_category().message(errno);
            return false;
        }
        struct stat st {};
        // A folder can be opened read-only too, so success of the open alone does not prove there
        // is a file to map.
        bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
        if (!ok) why = "not a regular file";
        // mmap refuses a length of 0, so an empty file keeps the null data and size 0 while this
        // still returns true; probe() reports it later.
        if (ok && st.st_size > 0) {
            void* p = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p == MAP_FAILED) {
                why = std::generic_category().message(errno);
                ok = false;
            } else {
                data_ = p;
                size_ = size_t(st.st_size);
            }
        }
        ::close(fd);
        // The mapping stays valid after the descriptor is closed, so no descriptor is held per
        // font.
        return ok;
    }
    const uint8_t* data() const { return static_cast<const uint8_t*>(data_); }
    size_t size() const { return size_; }

private:
    void* data_ = nullptr;
    size_t size_ = 0;
};

// One registered font and the memory it is read from. It is held by pointer, so its address stays
// the same when the list of faces grows.
struct Face {
    std::string name;
    std::string origin;
    // SDL_ttf reads glyphs from one of these for as long as the face is open: the bytes it
    // was given, or its file mapped.
    std::vector<uint8_t> bytes;
    MappedFile mapped;
    std::filesystem::path file;  // a face opened on first use: its file
    bool opened = false;         // its file was looked at (with or without success)
    // Declared after `bytes` and `mapped` so that it is destroyed first: it still reads from them
    // while it closes.
    FontPtr probe;               // opened once to answer "has this glyph?"

    // Bytes given by the caller win over the mapping; a face has one or the other, so size() has
    // to choose in the same way.
    const uint8_t* data() const { return bytes.empty() ? mapped.data() : bytes.data(); }
    size_t size() const { return bytes.empty() ? mapped.size() : bytes.size(); }
};

// Sizes and outlines in use at once stay few (a handful of text sizes per screen), so a small
// least-recently-used set of open fonts is enough.
constexpr size_t kMaxOpenFonts = 48;

struct StandardFont {
    const char* name;
    std::vector<const char*> files;  // first found wins
};

// The order matters: "normal" stands before "bold" because loadDefaults() may point a missing bold
// at the normal face, which must be registered by then.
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

// The faces with their names, and the cache of fonts opened from them.
struct FontLibrary::Impl {
    bool ttfReady = false;
    // Indexed by FaceId. Nothing is removed before the destructor, so an id once given out keeps
    // meaning the same face.
    std::vector<std::unique_ptr<Face>> faces;
    // The transparent comparison lets a string_view be looked up without building a string. Two
    // names may share one id.
    std::map<std::string, FaceId, std::less<>> names;
    std::map<std::string, std::vector<std::string>, std::less<>> fallbacks;

    // Outline is part of the key because it is a setting of the open font: the same face at size
    // 20 with outlines 0 and 2 takes two entries.
    struct OpenKey {
        FaceId face;
        int size;
        int outline;
        bool operator<(const OpenKey& o) const {
            return std::tie(face, size, outline) < std::tie(o.face, o.size, o.outline);
        }
    };
    std::list<OpenKey> order;  // most recently used first
    // Each entry holds the position of its key in `order`, so a hit moves to the front without a
    // search. Both containers hold the same keys and must be changed together.
    std::map<OpenKey, std::pair<FontPtr, std::list<OpenKey>::iterator>> open;

    // The font reads from the face's memory without a copy, so the face has to outlive the result.
    // SDL takes the length as an int, hence the upper limit on the size.
    FontPtr openFace(const Face& f, int size) const {
        if (f.size() == 0 || f.size() > size_t(INT32_MAX)) return nullptr;
        SDL_RWops* rw = SDL_RWFromConstMem(f.data(), int(f.size()));
        if (!rw) return nullptr;
        // The 1 hands `rw` over to SDL_ttf, which closes it with the font and also when opening
        // fails, so it is not freed here.
        return FontPtr(TTF_OpenFontRW(rw, 1, size));
    }

    // Maps a face's file and opens its probe; false (with the reason logged) when that fails.
    bool load(Face& f, Log* log) const {
        std::string why;
        if (!f.mapped.open(f.file, why)) {
            if (log) log->error("Fonts: cannot read font file " + f.file.string() + " for '" + f.name + "': " + why);
            return false;
        }
        return probe(f, log);
    }

    // Opens the probe of a face whose bytes are at hand; false (with the reason logged) when
    // they are not a font.
    bool probe(Face& f, Log* log) const {
        if (f.size() == 0) {
            if (log) log->error("Fonts: " + f.origin + " is empty, not a font (wanted for '" + f.name + "')");
            return false;
        }
        f.probe = openFace(f, 16);
        if (!f.probe) {
            if (log) log->error("Fonts: " + f.origin + " is not a usable font (wanted for '" + f.name + "'): " + TTF_GetError());
            return false;
        }
        return true;
    }

    // A name already in use moves to the new face, while the old face stays in the list; ids and
    // cached fonts that refer to it remain valid. With two faces present the new one gets id 2.
    void add(std::unique_ptr<Face> f) {
        names[f->name] = FaceId(faces.size());
        faces.push_back(std::move(f));
    }

    // The face, its file read on first use; null when it cannot be used.
    Face* ready(FaceId id, Log* log) {
        if (id < 0 || size_t(id) >= faces.size()) return nullptr;
        Face& f = *faces[size_t(id)];
        if (!f.opened) {
            // Set before loading, so a bad file is tried and logged once and not again for each
            // text that wants it.
            f.opened = true;
            if (!load(f, log)) f.probe.reset();
        }
        return f.probe ? &f : nullptr;
    }

    // The result belongs to the cache and is good only until a later call closes it to make room,
    // so callers use it at once and do not keep it.
    TTF_Font* font(FaceId id, int size, int outline, Log* log) {
        if (!ready(id, log)) return nullptr;
        OpenKey key{id, size, outline};
        auto it = open.find(key);
        if (it != open.end()) {
            // splice relinks the list node without copying it, so the position stored in the map
            // stays valid.
            order.splice(order.begin(), order, it->second.second);
            return it->second.first.get();
        }
        FontPtr f = openFace(*faces[size_t(id)], size);
        if (!f) return nullptr;
        TTF_SetFontHinting(f.get(), TTF_HINTING_LIGHT);
        TTF_SetFontKerning(f.get(), 1);
        // The direction is the same for all scripts: the characters of a run are laid out left to
        // right in the order given.
        TTF_SetFontDirection(f.get(), TTF_DIRECTION_LTR);
        if (outline > 0) TTF_SetFontOutline(f.get(), outline);
        // With 48 fonts open, a new key first closes the one unused for longest. The map entry
        // goes first because its key is read from the list node that is then popped.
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
            "/usr/share/fonts/truetype/wqy", "/usr/share/fonts", "/usr/local/share/fonts"};
}

FontLibrary::FontLibrary(Log* log) : impl_(std::make_unique<Impl>()), log_(log) {
    // Only the font engine is started: no window or video system is needed to draw text.
    if (TTF_Init() == 0) {
        impl_->ttfReady = true;
    } else if (log_) {
        log_->error(std::string("Fonts: the font engine did not start: ") + TTF_GetError());
    }
}

// Cached fonts go first since they read the faces' memory, then the faces with their probes, and
// SDL_ttf stops last. TTF_Quit is called only to match a TTF_Init that succeeded.
FontLibrary::~FontLibrary() {
    impl_->open.clear();
    impl_->faces.clear();
    if (impl_->ttfReady) TTF_Quit();
}

bool FontLibrary::addFont(const std::string& name, const std::filesystem::path& file) {
    if (!impl_->ttfReady) {
        if (log_) log_->error("Fonts: cannot add '" + name + "': the font engine is not running");
        return false;
    }
    auto face = std::make_unique<Face>();
    face->name = name;
    face->origin = file.string();
    face->file = file;
    // The file is loaded right below, so ready() must not map it again. The face is registered
    // only after that succeeds, which leaves an earlier font of this name in place on failure.
    face->opened = true;
    if (!impl_->load(*face, log_)) return false;
    impl_->add(std::move(face));
    return true;
}

// The name is taken over at once, before it is known whether the file is usable.
void FontLibrary::addFontLater(const std::string& name, const std::filesystem::path& file) {
    auto face = std::make_unique<Face>();
    face->name = name;
    face->origin = file.string();
    face->file = file;
    face->opened = !impl_->ttfReady;  // without the font engine it is never opened
    impl_->add(std::move(face));
}

bool FontLibrary::addFont(const std::string& name, std::vector<uint8_t> bytes, const std::string& origin) {
    if (!impl_->ttfReady) {
        if (log_) log_->error("Fonts: cannot add '" + name + "': the font engine is not running");
        return false;
    }
    auto face = std::make_unique<Face>();
    face->name = name;
    face->origin = origin;
    // SDL_ttf reads from this vector as long as the face is open, so the face has to own it.
    face->bytes = std::move(bytes);
    face->opened = true;
    if (!impl_->probe(*face, log_)) return false;
    impl_->add(std::move(face));
    return true;
}

void FontLibrary::setFallbacks(const std::string& name, std::vector<std::string> fallbacks) {
    impl_->fallbacks[name] = std::move(fallbacks);
}

bool FontLibrary::loadDefaults(const std::vector<std::filesystem::path>& dirs) {
    // Looks directly in each folder first and walks the sub-folders only when that finds nothing.
    // Errors go to `ec`, so a missing or unreadable folder is passed over instead of throwing.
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
        // Each file name is searched in all folders before the next is tried: Garuda.ttf deep in a
        // sub-folder wins over Loma.ttf at the top of the first folder.
        for (const char* file : sf.files) {
            tried += (tried.empty() ? "" : ", ") + std::string(file);
            if (auto p = locate(file)) {
                // Read when a text first needs it: a face no text on screen uses costs nothing.
                addFontLater(sf.name, *p);
                found = true;
                break;
            }
        }
        if (found) continue;
        all = false;
        std::string msg = std::string("Fonts: no font for '") + sf.name + "': looked for " + tried + " in " +
                          (where.empty() ? "(no folders)" : where);
        if (std::string_view(sf.name) == "bold" && has("normal")) {
            // Bold becomes a second name for the normal face's id, so source("bold") then gives
            // the normal font's file.
            impl_->names["bold"] = find("normal");
            if (log_) log_->error(msg + "; bold texts use the normal font");
        } else if (log_) {
            log_->error(msg + "; texts in it are not drawn" +
                        (std::string_view(sf.name) == "arabic" ? " where the other fonts lack the letters" : ""));
        }
    }
    // Names without a registered face may stand here, as chain() skips them. "cjk" gets no list
    // and is served by its own face alone.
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

// Repeats are dropped by id, not by name: when bold shares id 0 with normal, the "normal" in
// bold's list adds nothing and the chain goes on with the next fallback.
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

// Stops at the first match, so the files of later fallbacks stay unread until a character needs
// them. The name returned is the face's own, which for a bold served by the normal face is
// "normal".
std::string FontLibrary::resolve(std::string_view name, char32_t cp) const {
    for (FaceId id : chain(name))
        if (provides(id, cp)) return impl_->faces[size_t(id)]->name;
    return {};
}

bool FontLibrary::provides(FaceId face, char32_t cp) const {
    // Asks the probe rather than font(), so checking characters never pushes a sized font out of
    // the cache.
    const Face* f = impl_->ready(face, log_);
    return f && TTF_GlyphIsProvided32(f->probe.get(), Uint32(cp)) != 0;
}

FontMetrics FontLibrary::metrics(FaceId face, int pixelSize) const {
    TTF_Font* f = impl_->font(face, pixelSize, 0, log_);
    if (!f) return {};
    FontMetrics m;
    m.ascent = TTF_FontAscent(f);
    // SDL_ttf gives the descent as a negative number below the baseline; -5 becomes 5 here.
    m.descent = -TTF_FontDescent(f);
    m.height = TTF_FontHeight(f);
    m.lineSkip = TTF_FontLineSkip(f);
    return m;
}

int FontLibrary::measure(FaceId face, int pixelSize, std::string_view utf8, const char* script) const {
    TTF_Font* f = impl_->font(face, pixelSize, 0, log_);
    if (!f || utf8.empty()) return 0;
    // The open font is shared by runs in different scripts, so the script is set before each use.
    TTF_SetFontScriptName(f, script);
    // A string_view need not end in a zero byte, which SDL_ttf expects, so the run is copied.
    std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::optional<Image> FontLibrary::render(FaceId face, int pixelSize, int outline, std::string_view utf8,
                                         const char* script) const {
    // Negative outlines count as 0 and so share the cache entry that metrics() and measure() use.
    TTF_Font* f = impl_->font(face, pixelSize, std::max(0, outline), log_);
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
                // Rows are stepped by pitch because SDL may pad them beyond width * 4 bytes.
                const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                                    size_t(y) * size_t(s->pitch));
                uint8_t* dst = img.row(y);
                // Only the coverage is copied, the colour staying white throughout. The shift
                // works on the packed 32-bit value whatever the byte order: 0x80FFFFFF gives alpha
                // 128.
                for (int x = 0; x < s->w; ++x) dst[x * 4 + 3] = uint8_t(src[x] >> 24);
            }
            out = std::move(img);
        }
    }
    SDL_FreeSurface(s);
    return out;
}

}  // namespace engine

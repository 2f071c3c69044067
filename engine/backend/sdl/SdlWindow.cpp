/*
 * Shows images held in memory in a resizable SDL window, letterboxed. open() builds the video
 * subsystem, the window and the renderer in that order, and close() takes them down in reverse. A
 * frame goes from presentFrame() through uploadTexture() into one streaming texture, then draw()
 * paints bars and texture, and SDL presents the result. hasFrame_ and textureSize_ say what the
 * texture holds between frames, which decides whether a partial upload is allowed and lets
 * screenshot() draw the same picture again.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Image.h"

namespace engine {

namespace {
constexpr Rgba8 kBars{16, 14, 22, 255};  // a dark night blue behind the portrait image
constexpr int kMinWidth = 180, kMinHeight = 320;

// Callers may pass a null `error` when they don't want the text.
void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}
}  // namespace

struct SdlWindow::Video {
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // SDL counts each subsystem's starts, so a quit must match a start that succeeded. Quitting
    // after a failed one would take away a count held by other code.
    ~Video() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

void SdlWindow::Destroy::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
void SdlWindow::Destroy::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
void SdlWindow::Destroy::operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }

// Constructor and destructor are defined here because Video is incomplete in the header, and
// unique_ptr needs the full type to delete it.
SdlWindow::SdlWindow() = default;
SdlWindow::~SdlWindow() { close(); }

bool SdlWindow::open(const Settings& s, std::string* error) {
    // Opening twice is allowed: the old window goes first, along with its hold on the video
    // subsystem.
    close();
    // Hints only count before the video subsystem starts. Real pixels on scaled Windows
    // displays, and the Android back button as a key instead of leaving the activity.
#ifdef SDL_HINT_WINDOWS_DPI_AWARENESS
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
#endif
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");

    video_ = std::make_unique<Video>();
    if (!video_->ok) {
        setError(error, std::string("cannot start SDL video: ") + SDL_GetError());
        video_.reset();
        return false;
    }

    // Keep the portrait shape but never open taller than the screen (small laptop displays).
    int w = std::max(s.width, kMinWidth), h = std::max(s.height, kMinHeight);
    SDL_Rect usable;
    // Example: 540x960 on a display with 1000 usable units of height. 960 exceeds 900, so h
    // becomes 900 and w becomes 540 * 900 / 960 = 506. The product is taken in 64 bits so that
    // large settings cannot overflow. The minimum size wins over the 9/10 limit on very small
    // displays.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && h > usable.h * 9 / 10) {
        int maxH = std::max(kMinHeight, usable.h * 9 / 10);
        w = std::max(kMinWidth, int(int64_t(w) * maxH / h));
        h = maxH;
    }

    window_.reset(SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN));
    if (!window_) {
        // The message is built before close(), whose own SDL calls could replace the error text.
        setError(error, std::string("cannot open the window: ") + SDL_GetError());
        close();
        return false;
    }
    SDL_SetWindowMinimumSize(window_.get(), kMinWidth, kMinHeight);

    Uint32 flags = SDL_RENDERER_ACCELERATED | (s.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // Index -1 lets SDL take the first driver that supports the flags. If there is none, the next
    // line asks for the software renderer, without vsync.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, flags));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) {
        setError(error, std::string("cannot create a renderer for the window: ") + SDL_GetError());
        close();
        return false;
    }
    // Zeroed first, so a failed query reads as no vsync, not software and no name. The fields
    // below record what SDL really gave, which may differ from what the settings asked for.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // SDL's software renderer cannot wait for the display, whatever its flags say.
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && !software_;
    rendererName_ = info.name ? info.name : "";
    return true;
}

void SdlWindow::close() {
    // The texture must go before the renderer: destroying a renderer frees its textures too, and
    // texture_ would then free its own a second time.
    texture_.reset();
    renderer_.reset();
    window_.reset();
    video_.reset();
    textureSize_ = {};
    hasFrame_ = false;
    vsync_ = software_ = false;
    rendererName_.clear();
}

PixelSize SdlWindow::windowSize() const {
    if (!window_) return {};
    PixelSize s;
    SDL_GetWindowSize(window_.get(), &s.width, &s.height);
    return s;
}

PixelSize SdlWindow::drawableSize() const {
    if (!renderer_) return {};
    PixelSize s;
    // A failed query reads as an empty size, the same as a closed window.
    if (SDL_GetRendererOutputSize(renderer_.get(), &s.width, &s.height) != 0) return {};
    return s;
}

PixelSize SdlWindow::gameSize() const {
    // An empty size tells the caller there is nothing to render for, whether the window is closed
    // or minimised.
    if (!window_ || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED)) return {};
    return Letterbox::fit(drawableSize());
}

Letterbox SdlWindow::letterbox(PixelSize content) const { return Letterbox(windowSize(), drawableSize(), content); }

uint32_t SdlWindow::windowId() const { return window_ ? SDL_GetWindowID(window_.get()) : 0; }

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode{};
    // SDL returns a negative index on error, which the clamp below turns into display 0. A refresh
    // rate of 0 means SDL doesn't know it, so that case falls through to 60.
    int display = window_ ? SDL_GetWindowDisplayIndex(window_.get()) : 0;
    if (SDL_GetCurrentDisplayMode(std::max(display, 0), &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

void SdlWindow::renderDeviceReset() {
    texture_.reset();
    textureSize_ = {};
    // With hasFrame_ cleared, the next present() ignores its `changed` rectangle and uploads the
    // whole image into a new texture.
    hasFrame_ = false;
}

// Returns whether the texture now holds `image`. A null `changed`, a missing texture or a new
// image size each lead to a full upload.
bool SdlWindow::uploadTexture(const Image& image, const IntRect* changed) {
    PixelSize size{image.width(), image.height()};
    lastUpload_ = 0;
    if (texture_ && textureSize_ == size && changed) {
        // The texture still holds the last picture: only what changed goes up.
        IntRect r = changed->intersect({0, 0, size.width, size.height});
        // Nothing inside the image changed, so the texture is already right: success with 0 bytes
        // uploaded.
        if (r.empty()) return true;
        SDL_Rect part{r.x, r.y, r.w, r.h};
        lastUpload_ = size_t(r.w) * size_t(r.h) * 4;
        // The pointer is the part's first pixel, 4 bytes per pixel: for x 10, y 20 it is row 20
        // plus 40 bytes. The pitch stays that of the whole image, so SDL steps from one image row
        // to the next.
        return SDL_UpdateTexture(texture_.get(), &part, image.row(r.y) + size_t(r.x) * 4, image.stride()) == 0;
    }
    if (!texture_ || textureSize_ != size) {
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                         size.width, size.height));
        // A failed creation leaves an empty size, so textureSize_ never describes a texture that
        // isn't there.
        textureSize_ = texture_ ? size : PixelSize{};
        if (!texture_) return false;
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
        // The game's image is the whole screen: show it as is, whatever its alpha says.
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    }
    lastUpload_ = size_t(image.stride()) * size_t(image.height());
    return SDL_UpdateTexture(texture_.get(), nullptr, image.data(), image.stride()) == 0;
}

void SdlWindow::draw() {
    SDL_SetRenderDrawColor(renderer_.get(), kBars.r, kBars.g, kBars.b, kBars.a);
    SDL_RenderClear(renderer_.get());
    if (!hasFrame_ || !texture_) return;
    // Placed by the texture's size and the current drawable, so after a window resize the last
    // frame is fitted anew.
    IntRect r = Letterbox::contentRect(drawableSize(), textureSize_);
    if (r.empty()) return;
    SDL_Rect dst{r.x, r.y, r.w, r.h};
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &dst);
}

bool SdlWindow::present(const Image& image, std::string* error) { return presentFrame(image, nullptr, error); }

bool SdlWindow::present(const Image& image, const IntRect& changed, std::string* error) {
    // After a frame that could not be shown the texture may hold anything: all of it goes up.
    return presentFrame(image, hasFrame_ ? &changed : nullptr, error);
}

bool SdlWindow::presentFrame(const Image& image, const IntRect* changed, std::string* error) {
    if (!renderer_) {
        setError(error, "the window is not open");
        return false;
    }
    bool ok = true;
    if (image.empty()) {
        // Not an error, but the texture no longer counts as shown, so the next image goes up
        // whole.
        hasFrame_ = false;
    } else {
        hasFrame_ = uploadTexture(image, changed);
        if (!hasFrame_) {
            setError(error, std::string("cannot show the frame: ") + SDL_GetError());
            ok = false;
        }
    }
    // Runs after a failed upload too: the window then shows only its bars, and the false result
    // still reaches the caller.
    draw();
    SDL_RenderPresent(renderer_.get());
    return ok;
}

bool SdlWindow::screenshot(const std::filesystem::path& file, std::string* error) {
    if (!renderer_) {
        setError(error, "the window is not open");
        return false;
    }
    // Drawable pixels, not window units, because the renderer's output is read back 1:1.
    PixelSize size = drawableSize();
    Image shot(size.width, size.height);
    if (shot.empty()) {
        setError(error, "the window has no pixels to capture");
        return false;
    }
    // The back buffer is undefined after a present, so draw the last frame again and read it.
    draw();
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.data(), shot.stride()) != 0) {
        setError(error, std::string("cannot read the window's pixels: ") + SDL_GetError());
        return false;
    }
    for (int y = 0; y < shot.height(); ++y) {
        uint8_t* px = shot.row(y);
        for (int x = 0; x < shot.width(); ++x) px[x * 4 + 3] = 255;  // some renderers leave alpha 0
    }
    std::string why;
    if (!shot.savePng(file, &why)) {
        setError(error, "cannot save the screenshot '" + file.string() + "': " + why);
        return false;
    }
    return true;
}

}  // namespace engine

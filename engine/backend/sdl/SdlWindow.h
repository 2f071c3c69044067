#pragma once
// The desktop window: a resizable portrait window that shows the game's image letterboxed,
// scaled smoothly, in step with the display. SDL stays out of this header.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/Letterbox.h"
#include "engine/render/Geometry.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Image;

class SdlWindow {
public:
    struct Settings {
        std::string title = "Purrhouse";
        int width = 540;  // window units; 9:16
        int height = 960;
        bool vsync = true;
    };

    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Initialises SDL's video (counted, so the audio device and others are not disturbed),
    // opens the window and its renderer: accelerated with vsync when there is one, else
    // software. On failure returns false with *error set and leaves nothing open.
    bool open(const Settings& settings, std::string* error = nullptr);
    bool open(std::string* error = nullptr) { return open(Settings{}, error); }
    void close();
    bool isOpen() const { return window_ != nullptr; }

    // Window units (what SDL's mouse reports) and drawable pixels (differ on high-DPI).
    PixelSize windowSize() const;
    PixelSize drawableSize() const;
    // The size the game should render at now: the largest 9:16 size in the drawable, so the
    // image maps 1:1 to screen pixels. Empty while minimised.
    PixelSize gameSize() const;
    // Where the image of `content` size is shown, for mapping window points to game points.
    Letterbox letterbox(PixelSize content) const;
    Letterbox letterbox() const { return letterbox(gameSize()); }

    // Shows `image` letterboxed between dark bars and waits for the display (with vsync).
    // An empty image shows just the bars. False (with *error) when the frame cannot be shown.
    // The picture goes to a streaming texture made once per size; given `changed`, the part
    // of the image that differs from the last one shown, only that part is uploaded.
    bool present(const Image& image, std::string* error = nullptr);
    bool present(const Image& image, const IntRect& changed, std::string* error = nullptr);
    // Bytes the last present() uploaded (tests, the frame-time overlay).
    size_t lastUpload() const { return lastUpload_; }
    // Whether present() is paced by the display (else the caller paces the frames).
    bool vsync() const { return vsync_; }
    // The display's refresh rate in Hz (60 when SDL cannot tell).
    int refreshRate() const;
    // Whether the renderer is SDL's software one (no accelerated renderer was available).
    bool softwareRenderer() const { return software_; }
    const std::string& rendererName() const { return rendererName_; }

    // After SDL reports the render device lost (it drops every texture): the next frame
    // makes its texture again.
    void renderDeviceReset();

    // What the window shows now (the last presented image and its bars) as a PNG.
    bool screenshot(const std::filesystem::path& file, std::string* error = nullptr);

    SDL_Window* sdlWindow() const { return window_.get(); }
    uint32_t windowId() const;

private:
    bool uploadTexture(const Image& image, const IntRect* changed);
    bool presentFrame(const Image& image, const IntRect* changed, std::string* error);
    void draw();

    struct Destroy {
        void operator()(SDL_Window* w) const;
        void operator()(SDL_Renderer* r) const;
        void operator()(SDL_Texture* t) const;
    };
    // Declared in the order of making, so they go in reverse: texture, renderer, window, video.
    struct Video;  // keeps SDL's video subsystem initialised while the window lives
    std::unique_ptr<Video> video_;
    std::unique_ptr<SDL_Window, Destroy> window_;
    std::unique_ptr<SDL_Renderer, Destroy> renderer_;
    std::unique_ptr<SDL_Texture, Destroy> texture_;
    PixelSize textureSize_;
    bool hasFrame_ = false;
    size_t lastUpload_ = 0;
    bool vsync_ = false;
    bool software_ = false;
    std::string rendererName_;
};

}  // namespace engine

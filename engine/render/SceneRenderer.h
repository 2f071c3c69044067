#pragma once
// Draws what the cameras see into an image, then the interface pass's labels on top, and
// keeps every renderer's visibility (with onBecameVisible / onBecameInvisible) up to date
// each frame, also in runs that draw nothing. Both walk the world's list of renderers (each
// renderer joins it once, when it is added) and the list of cameras.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Affine.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Image.h"
#include "engine/render/TextRenderer.h"

namespace engine {

class Engine;
class Camera;
class Renderer;
class Canvas;

class SceneRenderer {
public:
    explicit SceneRenderer(Engine& e);
    ~SceneRenderer();

    // Install on the engine: visibility is then updated at the end of every frame, and the
    // engine's screen capture draws through this renderer (until it goes).
    void attach();
    void updateVisibility();
    // Draws the current frame at the engine's screen size (or the image's size when given).
    void render(Image& target);
    bool screenshot(const std::filesystem::path& file, std::string* error = nullptr);
    // The same picture drawn at `scale` times the screen's size (scale 1 to 8).
    bool screenshot(const std::filesystem::path& file, int scale, std::string* error);
    TextRenderer& text() { return *text_; }
    FontLibrary& fonts() { return *fonts_; }
    // Renderers drawn by the last render() (tests, benchmarks).
    int lastDrawCount() const { return lastDrawn_; }

private:
    Affine localToImage(const Camera& cam, const Renderer& r, float w, float h, float& pixelsPerUnit) const;
    void draw(Image& target, int scale);
    void drawLabels(Canvas& c);
    Engine& engine_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextRenderer> text_;
    int lastDrawn_ = 0;
    bool attached_ = false;
};

}  // namespace engine

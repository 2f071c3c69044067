#pragma once
// Draws what the cameras see into an image, then the interface pass's labels on top, and
// keeps every renderer's visibility (with onBecameVisible / onBecameInvisible) up to date
// each frame, also in runs that draw nothing. Both walk the world's list of renderers (each
// renderer joins it once, when it is added) and the list of cameras.
//
// The picture is kept from frame to frame. Each thing drawn (a camera's clear, a renderer
// as one camera sees it, a label) has a key of everything its pixels depend on (see
// Renderer::drawKey) and the pixels it reached when last drawn. A frame redraws only where
// something came, went, changed or moved, and there it draws everything as a whole frame
// would. The things at the bottom of the drawing order that have not changed for a while
// (room backgrounds, furniture) are also kept as a finished image of their own, which such a
// redraw copies instead of drawing them again. So a frame where only the cat moves costs
// about what drawing the cat costs, and a frame where nothing changes costs next to nothing.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Affine.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Geometry.h"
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
    // Draws the current frame at the engine's screen size into `target` (a whole picture,
    // whatever the target held before).
    void render(Image& target);
    // Draws the current frame into the kept picture and returns it (valid until the next
    // call); changedRect() tells which part of it this call changed.
    const Image& renderFrame();
    // The part of the picture the last renderFrame() or render() changed (empty: none).
    IntRect changedRect() const { return changed_; }
    bool screenshot(const std::filesystem::path& file, std::string* error = nullptr);
    // The same picture drawn at `scale` times the screen's size (scale 1 to 8; above 1 it is
    // drawn whole, the kept picture left as it is).
    bool screenshot(const std::filesystem::path& file, int scale, std::string* error);
    TextRenderer& text() { return *text_; }
    FontLibrary& fonts() { return *fonts_; }
    // Off: every frame is drawn whole, as if nothing were kept (to compare, and to measure).
    void setRetained(bool on);
    bool retained() const { return retained_; }
    // Renderers in the last picture (tests, benchmarks).
    int lastDrawCount() const { return lastDrawn_; }
    // Of those, how many the last frame drew again (the rest were kept).
    int lastRedrawCount() const { return lastRedrawn_; }
    // Drawing calls that the last frame made: pieces drawn in each region redrawn.
    int lastDrawCalls() const { return lastCalls_; }

    // How many frames in a row a piece must stay the same before it joins the kept background.
    static constexpr int kStillFrames = 8;

private:
    // One thing drawn in the frame, in drawing order.
    struct Piece {
        enum class Kind : uint8_t { Clear, Renderer, Label } kind = Kind::Clear;
        Renderer* renderer = nullptr;
        size_t label = 0;  // index into the interface pass's labels
        Color clearColor;
        Affine m;
        float ppu = 1;
        uint64_t id = 0;    // the same thing from frame to frame
        uint64_t key = 0;   // what its pixels depend on
        bool keyed = false;  // false: it cannot tell, so it is always drawn
        bool clean = false;  // this frame: the same as last frame, in the same order
        bool measured = false;  // `reach` is known
        IntRect reach;      // target pixels it touched when last drawn
        RectF predicted;    // where it should land now, before it is drawn
        int still = 0;      // frames in a row with this key
    };

    // The pieces of this frame in drawing order, with their keys, for an image of W x H
    // (`scale` times the screen's size).
    void gatherPieces(int W, int H, int scale, std::vector<Piece>& out);
    // Marks which of `now[0, count)` are as in `before` and adds to `dirty` the pixels where the
    // two may differ.
    static void compare(const std::vector<Piece>& before, std::vector<Piece>& now, size_t count, bool mark,
                        std::vector<IntRect>& dirty, std::unordered_map<uint64_t, size_t>& scratch);
    // Draws pieces [first, last) of the frame into `img` within `regions` (each piece only
    // where it reaches, except those not yet measured), after copying `under` there when given.
    void redraw(Image& img, const Image* under, size_t first, size_t last, const std::vector<IntRect>& regions,
                bool measureAll);
    void drawPiece(Canvas& c, Piece& p, bool measure);
    void drawLabel(Canvas& c, size_t index);
    void drawFrame();
    Engine& engine_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<TextRenderer> text_;
    bool attached_ = false;
    bool retained_ = true;

    Image frame_;                 // the kept picture
    Image base_;                  // the kept background: pieces [0, baseCount) of basePieces_
    std::vector<Piece> pieces_;   // this frame's
    std::vector<Piece> previous_;  // last frame's
    std::vector<Piece> basePieces_;  // what base_ shows
    bool frameValid_ = false, baseValid_ = false;
    std::unordered_map<uint64_t, size_t> matchScratch_;
    std::unique_ptr<Canvas> canvas_;  // kept for its scratch buffers: redraws start it over
    std::vector<IntRect> dirty_, baseDirty_;
    IntRect changed_;
    uint64_t unkeyed_ = 0;  // a fresh key for every piece that cannot tell its own
    int lastDrawn_ = 0, lastRedrawn_ = 0, lastCalls_ = 0;
};

}  // namespace engine

#pragma once
// Where the game's image sits in a window and how window points become game points. Used by
// the desktop backend; it needs no SDL, so it sits beside the backends and its test runs with
// the engine's.
// The game is portrait: it renders at the largest 9:16 size that fits the window's drawable
// pixels (1:1, crisp on high-DPI screens), and the rest of the window is dark bars. Window
// points arrive top-left origin, y down, in window units (which differ from drawable pixels on
// high-DPI screens); the game wants pixels of its own image, origin bottom-left, y up.
#include "engine/math/Vec.h"
#include "engine/render/Geometry.h"

namespace engine {

struct PixelSize {
    int width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelSize&) const = default;
};

class Letterbox {
public:
    static constexpr int kAspectWidth = 9, kAspectHeight = 16;

    // The largest rectangle of aspect aspectWidth:aspectHeight that fits in `area` (the free side
    // rounded to whole pixels, at least 1). Empty when the area or the aspect is.
    static PixelSize fit(PixelSize area, int aspectWidth = kAspectWidth, int aspectHeight = kAspectHeight);

    // The image `content` scaled to fit `drawable` keeping its aspect, centred (drawable pixels,
    // top-left origin). An image already of fit() size maps 1:1.
    static IntRect contentRect(PixelSize drawable, PixelSize content);

    Letterbox() = default;
    // `window` in window units, `drawable` in pixels (equal without high-DPI), `content` the
    // size of the game's image.
    Letterbox(PixelSize window, PixelSize drawable, PixelSize content);

    const IntRect& rect() const { return rect_; }
    PixelSize window() const { return window_; }
    PixelSize content() const { return content_; }
    bool valid() const { return !window_.empty() && !drawable_.empty() && !content_.empty() && !rect_.empty(); }

    // A window point in game pixels (bottom-left origin, y up). Points in the bars land outside
    // [0, width) x [0, height). An invalid letterbox gives (0, 0).
    Vec2 toGame(Vec2 windowPoint) const;
    // Back from game pixels to window units (tools and tests aim clicks with it).
    Vec2 toWindow(Vec2 gamePoint) const;
    // Whether a game point is on the image (not in a bar).
    bool inside(Vec2 gamePoint) const;
    // The nearest point on the image: a drag that leaves the image stays on its edge, as a
    // finger at the edge of a phone screen would.
    Vec2 clamp(Vec2 gamePoint) const;

private:
    PixelSize window_, drawable_, content_;
    IntRect rect_;
};

}  // namespace engine

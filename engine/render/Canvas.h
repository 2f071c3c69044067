#pragma once
// The software 2D canvas everything on screen is drawn with: anti-aliased vector fills and
// strokes, gradients, images and text, composited source-over into an RGBA8 Image.
//
// Coordinates are pixels of the target, y down, unless the transform says otherwise: every
// drawing call (and every gradient or pattern in its paint) is in user space, which the current
// transform maps to the target. save() / restore() keep the transform, the clip and the global
// alpha. The clip is an axis-aligned rectangle of whole target pixels.
//
// Fills get exact-area anti-aliasing. A stroke is turned into the outline of what it covers and
// filled the same way; only rows where that outline crosses itself are sampled per sub-row so
// its overlapping parts unite cleanly (see Rasterizer, Stroker).
// A canvas and its target are used from one thread at a time.
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Affine.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/Paint.h"
#include "engine/render/Path.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Stroker.h"

namespace engine {

class TextRenderer;
struct TextStyle;

class Canvas {
public:
    // How far (in target pixels) a flattened curve may stray from the true one: fine enough
    // that even a circle a few pixels across keeps its area within 1%.
    static constexpr float kCurveTolerance = 0.025f;

    // Draws into `target`, which must outlive the canvas. The target may be resized between
    // draws; the clip always stays within it.
    explicit Canvas(Image& target);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Starts over on `target` (which must outlive the canvas) as a new canvas would: no
    // transform, clip, fade, saves, region or footprint recording. The scratch buffers stay, so
    // a canvas kept from frame to frame does not allocate for its shapes again.
    void restart(Image& target);

    Image& target() { return *target_; }
    const Image& target() const { return *target_; }
    int width() const { return target_->width(); }
    int height() const { return target_->height(); }

    // --- State --------------------------------------------------------------------------
    void save();
    // Returns false (and changes nothing) when there is no matching save().
    bool restore();
    size_t saveDepth() const { return stack_.size(); }

    // Each of these applies before the current transform (to user coordinates), as
    // translate-then-draw reads in code.
    void translate(float dx, float dy);
    void scale(float sx, float sy);
    void scale(float s) { scale(s, s); }
    // Radians; positive turns clockwise on screen (y points down).
    void rotate(float radians);
    void concat(const Affine& m);
    void setTransform(const Affine& m);
    void resetTransform() { setTransform({}); }
    const Affine& transform() const { return state_.transform; }

    // Multiplies the opacity of everything drawn (0..1).
    void setGlobalAlpha(float alpha);
    float globalAlpha() const { return state_.alpha; }

    // Narrows the clip to `rect` (in user space). Under rotation or skew the clip is the
    // rectangle's device-space bounding box; edges are rounded to whole pixels.
    void clipRect(const RectF& rect);
    void resetClip();
    // The pixels drawing may touch now.
    IntRect clipBounds() const;

    // --- Partial redraws ------------------------------------------------------------------
    // Limits every drawing call (clear() too) to `region` of the target, under whatever the
    // clip says, without the drawing code seeing it: the clip, the transform and save/restore
    // work as without one, and the pixels inside come out as a whole-target draw would make
    // them. An empty optional lifts the limit.
    void setRegion(std::optional<IntRect> region) { region_ = region; }
    const std::optional<IntRect>& region() const { return region_; }
    // While recording, every drawing call widens the footprint by the target pixels it could
    // change with no region set (within the clip): what a caller must redraw once the same
    // drawing moves or goes. Recording starts empty.
    void recordFootprint(bool on) {
        recording_ = on;
        footprint_ = {};
    }
    const IntRect& footprint() const { return footprint_; }

    // --- Drawing ------------------------------------------------------------------------
    // Sets every pixel of the target to `color`, ignoring transform, clip and global alpha.
    void clear(Color color = Color::transparent());
    void fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
    void fillRect(const RectF& rect, const Paint& paint);
    // Width is in user units. A stroke thinner than one target pixel is drawn one pixel wide
    // and faded in proportion, so hairlines neither vanish nor shimmer.
    void stroke(const Path& path, const Paint& paint, const StrokeStyle& style);
    void stroke(const Path& path, const Paint& paint, float width, LineJoin join = LineJoin::Miter,
                LineCap cap = LineCap::Butt);

    // Draws `source` (default: the whole image) of `image`, with its top-left at user (0, 0)
    // and one user unit per pixel, mapped by `placement` and then the current transform.
    // Sampled bilinearly (texels never bleed in from outside `source`); each texel is
    // multiplied by `tint` and faded by `alpha`. Exact pixel-aligned placements are copied
    // texel for texel.
    void drawImage(const Image& image, const Affine& placement, Color tint = Color::white(), float alpha = 1.f,
                   std::optional<RectF> source = std::nullopt);
    // The same, stretched to fill `dest` (user space).
    void drawImage(const Image& image, const RectF& dest, Color tint = Color::white(), float alpha = 1.f,
                   std::optional<RectF> source = std::nullopt);

    // Text goes through a TextRenderer, which the owner of the canvas sets once (not owned;
    // nullptr detaches it). drawText returns false when nothing could be drawn: no renderer,
    // or the style's font is missing (the renderer logs why).
    void setTextRenderer(TextRenderer* renderer) { text_ = renderer; }
    TextRenderer* textRenderer() const { return text_; }
    bool drawText(std::string_view utf8, Point at, const TextStyle& style);

private:
    struct State {
        Affine transform;
        std::optional<IntRect> clip;  // empty: the whole target
        float alpha = 1.f;
    };
    struct Shader;  // per-pixel colour source, built from a Paint or an image draw
    float localTolerance() const;
    // False when a shape within `bounds` (user space) grown by `pad` user units surely leaves
    // every pixel of `clip` alone (its device bounds miss the clip by more than a pixel).
    bool mayTouch(const RectF& bounds, float pad, const IntRect& clip) const;
    // The clip within the target, and that within the region (what is drawn).
    IntRect ownClip() const;
    IntRect deviceClip() const;
    void widenFootprint(const IntRect& r, const IntRect& own);
    // `path` flattened at `tolerance` (user space): made once per path content (its stamp) and
    // tolerance, then kept until the next draw of another shape needs the room.
    std::span<const Contour> flatten(const Path& path, float tolerance);
    // Lets every kept contour and outline go once they hold too many points.
    void makeRoom();
    void rasterizeContours(std::span<const Contour> contours);
    void rasterizeOutline(const StrokeOutline& outline);
    // The outline of `path` stroked with `style` at `tolerance` (user space): made once per
    // path content (its stamp) and style, then kept, since it does not depend on the transform.
    const StrokeOutline& strokeOutline(const Path& path, const StrokeStyle& style, float tolerance);
    void paintCoverage(const Paint& paint, FillRule rule);
    void shadeCoverage(Shader& shader, FillRule rule);
    void blitAligned(const Image& image, int dx, int dy, const IntRect& src, Color tint, float alpha);

    Image* target_;
    State state_;
    std::vector<State> stack_;
    TextRenderer* text_ = nullptr;
    std::optional<IntRect> region_;
    bool recording_ = false;
    IntRect footprint_;
    // Scratch kept between calls so a frame of many shapes does not allocate per shape.
    Rasterizer raster_;
    Stroker stroker_;
    StrokeOutline outline_;
    struct OutlineKey {
        uint64_t stamp;
        uint32_t tolerance, width, miterLimit;  // the floats' bits
        LineJoin join;
        LineCap cap;
        bool operator==(const OutlineKey&) const = default;
    };
    struct OutlineKeyHash {
        size_t operator()(const OutlineKey& k) const;
    };
    std::unordered_map<OutlineKey, StrokeOutline, OutlineKeyHash> outlines_;
    size_t keptPoints_ = 0;  // held by flats_ and outlines_
    struct FlatKey {
        uint64_t stamp;
        uint32_t tolerance;  // the float's bits
        bool operator==(const FlatKey&) const = default;
    };
    struct FlatKeyHash {
        size_t operator()(const FlatKey& k) const;
    };
    std::unordered_map<FlatKey, std::vector<Contour>, FlatKeyHash> flats_;
    std::vector<Contour> contours_;  // a path with no stamp, flattened afresh
    std::vector<uint32_t> rowColors_;
};

}  // namespace engine

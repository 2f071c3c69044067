#pragma once
// What a fill or a stroke is painted with: one colour, a linear or radial gradient, or an
// image pattern. Gradient and pattern geometry is given in the user space of the draw call
// (the canvas transform at the time of drawing applies to it, like to the shape).
#include <memory>
#include <vector>

#include "engine/render/Affine.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace engine {

class DrawKey;
class Image;

struct ColorStop {
    float offset = 0.f;  // 0..1 along the gradient
    Color color;
};

class Paint {
public:
    enum class Kind { Solid, Linear, Radial, Pattern };
    // What a gradient does past its ends; patterns clamp to their edge or tile.
    enum class Spread { Pad, Repeat, Reflect };

    Paint() = default;
    // Implicit on purpose: canvas.fill(path, Color::hex(0xFF0000)) reads well.
    Paint(Color c) : color_(c) {}  // NOLINT(google-explicit-constructor)

    static Paint solid(Color c) { return Paint(c); }
    // Colour runs from `stops` at p0 to the last stop at p1, constant across the axis.
    static Paint linear(Point p0, Point p1, std::vector<ColorStop> stops, Spread spread = Spread::Pad);
    // Colour runs from the first stop at `innerRadius` to the last at `outerRadius` around `center`.
    static Paint radial(Point center, float outerRadius, std::vector<ColorStop> stops, float innerRadius = 0.f,
                        Spread spread = Spread::Pad);
    // `imageToUser` maps the image's pixel coordinates into user space; sampled bilinearly.
    static Paint pattern(std::shared_ptr<const Image> image, const Affine& imageToUser = {}, bool repeat = true);

    // Multiplies the paint's opacity (on top of the colours' own alpha).
    Paint& setAlpha(float alpha);

    Kind kind() const { return kind_; }
    Spread spread() const { return spread_; }
    const Color& color() const { return color_; }
    float alpha() const { return alpha_; }
    const std::vector<ColorStop>& stops() const { return stops_; }
    Point start() const { return p0_; }
    Point end() const { return p1_; }
    float innerRadius() const { return r0_; }
    float outerRadius() const { return r1_; }
    const std::shared_ptr<const Image>& image() const { return image_; }
    const Affine& imageTransform() const { return imageToUser_; }
    bool repeats() const { return spread_ == Spread::Repeat; }

    // The gradient's colours at 256 evenly spaced offsets, premultiplied, opacity applied,
    // packed as R, G, B, A bytes. Interpolation happens in premultiplied space so that a stop
    // fading to transparent does not darken the colours next to it.
    void gradientTable(uint8_t (&table)[256][4]) const;
    // True when nothing this paint draws can be seen.
    bool invisible() const;
    // Everything that decides what this paint draws goes into `key` (an image by identity:
    // images are shared as const).
    void addTo(DrawKey& key) const;

private:
    Kind kind_ = Kind::Solid;
    Spread spread_ = Spread::Pad;
    Color color_ = Color::black();
    float alpha_ = 1.f;
    std::vector<ColorStop> stops_;
    Point p0_{}, p1_{};
    float r0_ = 0.f, r1_ = 0.f;
    std::shared_ptr<const Image> image_;
    Affine imageToUser_;
};

}  // namespace engine

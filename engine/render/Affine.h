#pragma once
// A 2D affine transform:  x' = a*x + c*y + e,  y' = b*x + d*y + f.
// Products read right to left: (A * B).apply(p) == A.apply(B.apply(p)).
#include <optional>

#include "engine/render/Geometry.h"

namespace engine {

class Affine {
public:
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, e = 0.f, f = 0.f;

    constexpr Affine() = default;
    constexpr Affine(float a_, float b_, float c_, float d_, float e_, float f_)
        : a(a_), b(b_), c(c_), d(d_), e(e_), f(f_) {}

    static constexpr Affine identity() { return {}; }
    static constexpr Affine translation(float tx, float ty) { return {1.f, 0.f, 0.f, 1.f, tx, ty}; }
    static constexpr Affine scaling(float sx, float sy) { return {sx, 0.f, 0.f, sy, 0.f, 0.f}; }
    // Rotation by `radians`; with y pointing down a positive angle turns clockwise on screen.
    static Affine rotation(float radians);
    // Maps the unit square's corners (0,0), (1,0), (0,1) onto the three given points.
    static constexpr Affine fromPoints(Point origin, Point xEnd, Point yEnd) {
        return {xEnd.x - origin.x, xEnd.y - origin.y, yEnd.x - origin.x, yEnd.y - origin.y, origin.x, origin.y};
    }

    constexpr Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // Applies only the linear part (for directions and sizes).
    constexpr Point applyVector(Point v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    constexpr float determinant() const { return a * d - b * c; }
    // Empty when the transform squashes everything onto a line or a point.
    std::optional<Affine> inverted() const;
    // The largest factor by which the transform stretches a length.
    float maxScale() const;
    // The geometric mean scale, sqrt(|det|): what a uniform size (a font, a stroke) becomes.
    float meanScale() const;
    bool isTranslationOnly(float eps = 1e-5f) const;
    // Translation plus the same positive scale on both axes, no rotation or skew.
    bool isUniformScaleTranslate(float eps = 1e-5f) const;
    // The bounding box of `r` once transformed.
    RectF mapRect(const RectF& r) const;

    bool operator==(const Affine&) const = default;
};

}  // namespace engine

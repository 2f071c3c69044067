#pragma once
// Small value types shared by the drawing code: a point and two kinds of rectangle.
#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
    float x = 0.f, y = 0.f;
    constexpr Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Point&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

// A rectangle in floating point: left, top, width, height (y grows downwards).
struct RectF {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;
    constexpr float right() const { return x + w; }
    constexpr float bottom() const { return y + h; }
    constexpr bool empty() const { return !(w > 0.f) || !(h > 0.f); }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool operator==(const RectF&) const = default;
};

// A rectangle of whole pixels: [x, x + w) by [y, y + h).
struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr int right() const { return x + w; }
    constexpr int bottom() const { return y + h; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }
    constexpr IntRect intersect(const IntRect& o) const {
        int l = std::max(x, o.x), t = std::max(y, o.y);
        int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        return {l, t, std::max(0, r - l), std::max(0, b - t)};
    }
    bool operator==(const IntRect&) const = default;
};

}  // namespace engine

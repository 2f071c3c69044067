#pragma once
// A colour as the drawing code takes it: straight (not premultiplied) RGBA, each 0..1.
#include <algorithm>
#include <cstdint>

namespace engine {

// One stored pixel: straight RGBA, 8 bits a channel.
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color transparent() { return {0.f, 0.f, 0.f, 0.f}; }
    // 0xRRGGBB, e.g. Color::hex(0xFF8800).
    static constexpr Color hex(uint32_t rgb, float alpha = 1.f) {
        return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    static constexpr Color fromRgba8(Rgba8 p) { return {p.r / 255.f, p.g / 255.f, p.b / 255.f, p.a / 255.f}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Component-wise product (tinting).
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    Rgba8 toRgba8() const {
        auto q = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
        return {q(r), q(g), q(b), q(a)};
    }
    // Linear mix: t = 0 gives *this, t = 1 gives `o`.
    constexpr Color lerp(const Color& o, float t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
};

}  // namespace engine

#include "engine/render/Canvas.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/render/TextRenderer.h"

namespace engine {

namespace {

// Pixels are handled as 32-bit words with R in the low byte.
static_assert(std::endian::native == std::endian::little, "pixel packing assumes a little-endian machine");

inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// A pixel's four bytes in 16-bit lanes of one 64-bit word (R, B, G, A from the bottom), so one
// multiply scales them all without carries between lanes.
inline uint64_t spread(uint32_t p) { return (p & 0x00FF00FFu) | (uint64_t(p & 0xFF00FF00u) << 24); }
inline uint32_t unspread(uint64_t x) { return uint32_t(x) | (uint32_t(x >> 24) & 0xFF00FF00u); }

// Every lane (each 0..255) times k / 255, rounded (k in 0..255).
inline uint64_t scaleLanes(uint64_t x, uint32_t k) {
    x = x * k + 0x0080008000800080ull;
    return ((x + ((x >> 8) & 0x00FF00FF00FF00FFull)) >> 8) & 0x00FF00FF00FF00FFull;
}

// Every byte of p times k / 255 (k in 0..255).
inline uint32_t scaleBytes(uint32_t p, uint32_t k) { return unspread(scaleLanes(spread(p), k)); }

inline uint32_t pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | (g << 8) | (b << 16) | (a << 24); }

inline uint32_t to255(float v) { return uint32_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

// Source-over of a premultiplied source onto a straight-alpha pixel.
inline void blendOver(uint8_t* d, uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    if (a == 0) return;
    uint32_t da = d[3];
    if (a >= 255 || da == 0) {
        if (a >= 255) {
            d[0] = uint8_t(r);
            d[1] = uint8_t(g);
            d[2] = uint8_t(b);
            d[3] = 255;
        } else {
            // Onto nothing: the result is the source itself, stored straight.
            d[0] = uint8_t(std::min<uint32_t>(255, (r * 255 + a / 2) / a));
            d[1] = uint8_t(std::min<uint32_t>(255, (g * 255 + a / 2) / a));
            d[2] = uint8_t(std::min<uint32_t>(255, (b * 255 + a / 2) / a));
            d[3] = uint8_t(a);
        }
        return;
    }
    uint32_t inv = 255 - a;
    if (da == 255) {
        d[0] = uint8_t(r + div255(d[0] * inv));
        d[1] = uint8_t(g + div255(d[1] * inv));
        d[2] = uint8_t(b + div255(d[2] * inv));
        return;
    }
    // General case: what remains of the destination weighs da * (1 - a).
    uint32_t dw = div255(da * inv);
    uint32_t outA = a + dw;
    d[0] = uint8_t(std::min<uint32_t>(255, (r * 255 + d[0] * dw + outA / 2) / outA));
    d[1] = uint8_t(std::min<uint32_t>(255, (g * 255 + d[1] * dw + outA / 2) / outA));
    d[2] = uint8_t(std::min<uint32_t>(255, (b * 255 + d[2] * dw + outA / 2) / outA));
    d[3] = uint8_t(outA);
}

inline float spreadT(float t, Paint::Spread spread) {
    switch (spread) {
    case Paint::Spread::Pad: return std::clamp(t, 0.f, 1.f);
    case Paint::Spread::Repeat: return t - std::floor(t);
    case Paint::Spread::Reflect: {
        float m = t - 2.f * std::floor(t * 0.5f);  // 0..2
        return m > 1.f ? 2.f - m : m;
    }
    }
    return t;
}

// Gradient table slot for position t; safe for infinite or undefined t far off the gradient.
inline int lutIndex(float t, Paint::Spread spread) {
    float u = spreadT(t, spread);
    if (!(u >= 0.f)) u = 0.f;
    if (u > 1.f) u = 1.f;
    return int(u * 255.f + 0.5f);
}

// n pixels set to p, four a store.
void fillPixels(uint8_t* d, int n, uint32_t p) {
    const uint32_t four[4] = {p, p, p, p};
    int i = 0;
    for (; i + 4 <= n; i += 4) std::memcpy(d + i * 4, four, 16);
    for (; i < n; ++i) std::memcpy(d + i * 4, &p, 4);
}

// Gradient positions this close to the gradient convert to slots without overflow.
inline bool inRange(float t) { return std::abs(t) < 1e6f; }

// lutIndex for Pad and t in range, clamped after the conversion so that loops of it vectorise
// (the compiler keeps float compares as branches).
inline int padSlot(float t) {
    int s = int(t * 255.f + 0.5f);
    s = s < 0 ? 0 : s;
    return s > 255 ? 255 : s;
}

// Source-over of a packed premultiplied source (R, G, B, A bytes in memory order) onto a
// straight-alpha pixel; the common opaque-destination case in one multiply.
inline void blendPacked(uint8_t* d, uint32_t src) {
    uint32_t sa = src >> 24;
    if (sa == 0) return;
    if (sa == 255) {
        std::memcpy(d, &src, 4);
        return;
    }
    uint32_t dst;
    std::memcpy(&dst, d, 4);
    if ((dst >> 24) == 255) {
        dst = src + scaleBytes(dst, 255 - sa);
        std::memcpy(d, &dst, 4);
        return;
    }
    blendOver(d, src & 0xFF, (src >> 8) & 0xFF, (src >> 16) & 0xFF, sa);
}

// Mostly the target is opaque (a cleared screen): then blending needs no division and no
// branches, and the loops below vectorise.
bool opaqueTarget(const uint8_t* d, int n) {
    uint32_t all = ~0u;
    for (int i = 0; i < n; ++i) {
        uint32_t p;
        std::memcpy(&p, d + i * 4, 4);
        all &= p;
    }
    return (all >> 24) == 0xFF;
}

// Source-over of premultiplied colour s onto n opaque pixels: blendPacked's arithmetic, byte by
// byte in 16-bit steps so the compiler can do 16 bytes at once.
void overConstant(uint8_t* d, int n, uint32_t s) {
    const uint32_t inv = 255 - (s >> 24);
    uint8_t pattern[16];
    for (int k = 0; k < 16; ++k) pattern[k] = uint8_t(s >> (8 * (k & 3)));
    const int bytes = n * 4;
    int j = 0;
    for (; j + 16 <= bytes; j += 16)
        for (int k = 0; k < 16; ++k) {
            uint16_t t = uint16_t(d[j + k] * inv + 128);
            d[j + k] = uint8_t(pattern[k] + ((t + (t >> 8)) >> 8));
        }
    for (; j < bytes; ++j) {
        uint16_t t = uint16_t(d[j] * inv + 128);
        d[j] = uint8_t(pattern[j & 15] + ((t + (t >> 8)) >> 8));
    }
}

// The same for n premultiplied colours of their own.
void overRun(uint8_t* d, const uint8_t* s, int n) {
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 4; ++k) {
            uint16_t inv = uint16_t(255 - s[4 * i + 3]);
            uint16_t t = uint16_t(d[4 * i + k] * inv + 128);
            d[4 * i + k] = uint8_t(s[4 * i + k] + ((t + (t >> 8)) >> 8));
        }
}

}  // namespace

// Produces premultiplied RGBA for the pixels of a row.
struct Canvas::Shader {
    enum class Kind { Solid, Linear, Radial, Image } kind = Kind::Solid;
    uint32_t solid[4] = {0, 0, 0, 0};
    uint8_t lut[256][4];
    // Every colour it produces has alpha 255: whole-coverage pixels just take it.
    bool opaque = false;
    // Gradient rows are worked out this many pixels at a time.
    static constexpr int kChunk = 64;
    Paint::Spread spread = Paint::Spread::Pad;
    // Device pixel -> paint space (gradient user space, or image texel space).
    Affine inverse;
    // Linear gradient: t = tx * X + ty * Y + t0.
    float tx = 0.f, ty = 0.f, t0 = 0.f;
    // Radial gradient.
    Point center{};
    float r0 = 0.f, invSpan = 0.f;
    // Image sampling.
    const engine::Image* image = nullptr;
    bool repeat = false;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;  // inclusive texel range
    uint32_t tint[4] = {256, 256, 256, 256};     // 0..256 multipliers on premultiplied texels

    // Bilinear samples for pixels [x0, x0 + n) of a row whose texel-space position at x = 0 is
    // (u, v), stepping (du, dv) a pixel. 32.32 fixed point counted from the row's start, so a
    // pixel samples the same wherever its span starts (a partial redraw matches the whole
    // draw); 8 bits of the fraction weigh the filter; texel centres sit at +0.5.
    void sampleRow(double u, double v, double du, double dv, int x0, int n, uint8_t* out) const {
        constexpr double kOne = 4294967296.0;
        // Far-off (or undefined) coordinates only need to stay far off, not exact; the limits
        // keep every sum below in 64 bits.
        auto tame = [](double f, double limit) { return f >= -limit && f <= limit ? f : (f > 0 ? limit : -limit); };
        u = tame(u, 1 << 28);
        v = tame(v, 1 << 28);
        du = tame(du, 1 << 16);
        dv = tame(dv, 1 << 16);
        const int64_t fdu = int64_t(std::llround(du * kOne)), fdv = int64_t(std::llround(dv * kOne));
        int64_t fu = int64_t(std::floor((u - 0.5) * kOne)) + int64_t(x0) * fdu;
        int64_t fv = int64_t(std::floor((v - 0.5) * kOne)) + int64_t(x0) * fdv;
        const int w = maxX - minX + 1, h = maxY - minY + 1;
        const bool plainTint = tint[0] == 256 && tint[1] == 256 && tint[2] == 256 && tint[3] == 256;
        // A repeating texel index is wrapped once at the row's start; after that it moves by the
        // step from the last pixel, which wraps with one correction while under a tile.
        int64_t lastU = fu >> 32, lastV = fv >> 32;
        int wrapU = repeat ? minX + int(((lastU - minX) % w + w) % w) : 0;
        int wrapV = repeat ? minY + int(((lastV - minY) % h + h) % h) : 0;
        auto wrap = [](int64_t i, int64_t& last, int& wrapped, int lo, int hi, int size) {
            const int64_t d = i - last;
            last = i;
            if (d > -size && d < size) {
                int c = wrapped + int(d);
                wrapped = c > hi ? c - size : c < lo ? c + size : c;
            } else {
                wrapped = lo + int(((i - lo) % size + size) % size);
            }
            return wrapped;
        };
        // Along one axis, the two texels a sample at index i reads: tiled or clamped to [lo, hi].
        auto texels = [this, &wrap](int64_t i, int64_t& last, int& wrapped, int lo, int hi, int size) {
            if (repeat) {
                const int a = wrap(i, last, wrapped, lo, hi, size);
                return std::pair{a, a + 1 > hi ? lo : a + 1};
            }
            return std::pair{int(std::clamp<int64_t>(i, lo, hi)), int(std::clamp<int64_t>(i + 1, lo, hi))};
        };
        // The two texel rows a pixel reads, and its weight between them.
        struct Rows {
            const uint8_t *r0, *r1;
            uint32_t wy;
        };
        auto rowsAt = [&](int64_t fvAt) {
            const auto [y0, y1] = texels(fvAt >> 32, lastV, wrapV, minY, maxY, h);
            return Rows{image->row(y0), image->row(y1), uint32_t((fvAt >> 24) & 0xFF)};
        };
        auto run = [&](auto levelRow) {
            // Level rows (no turn or skew) read the same two texel rows at every pixel.
            constexpr bool kLevel = decltype(levelRow)::value;
            Rows rows{};
            if constexpr (kLevel) rows = rowsAt(fv);
            for (int i = 0; i < n; ++i, out += 4, fu += fdu, fv += fdv) {
                const uint32_t wx = uint32_t((fu >> 24) & 0xFF);
                const auto [c0, c1] = texels(fu >> 32, lastU, wrapU, minX, maxX, w);
                if constexpr (!kLevel) rows = rowsAt(fv);
                uint32_t p[4];
                std::memcpy(&p[0], rows.r0 + c0 * 4, 4);
                std::memcpy(&p[1], rows.r0 + c1 * 4, 4);
                std::memcpy(&p[2], rows.r1 + c0 * 4, 4);
                std::memcpy(&p[3], rows.r1 + c1 * 4, 4);
                if (((p[0] & p[1] & p[2] & p[3]) >> 24) != 255) {
                    // Filter premultiplied colours, or transparent texels would darken their neighbours.
                    for (uint32_t& t : p) t = (scaleBytes(t, t >> 24) & 0x00FFFFFFu) | (t & 0xFF000000u);
                }
                // Across, then down; each step's weights sum to exactly 256 so no byte overflows.
                auto lerp = [](uint32_t a, uint32_t b, uint32_t t) {
                    uint32_t rb = (a & 0x00FF00FFu) * (256 - t) + (b & 0x00FF00FFu) * t;
                    uint32_t ag = ((a >> 8) & 0x00FF00FFu) * (256 - t) + ((b >> 8) & 0x00FF00FFu) * t;
                    return ((rb >> 8) & 0x00FF00FFu) | (ag & 0xFF00FF00u);
                };
                uint32_t px = lerp(lerp(p[0], p[1], wx), lerp(p[2], p[3], wx), rows.wy);
                if (plainTint) {
                    std::memcpy(out, &px, 4);
                } else {
                    out[0] = uint8_t((px & 0xFF) * tint[0] >> 8);
                    out[1] = uint8_t(((px >> 8) & 0xFF) * tint[1] >> 8);
                    out[2] = uint8_t(((px >> 16) & 0xFF) * tint[2] >> 8);
                    out[3] = uint8_t((px >> 24) * tint[3] >> 8);
                }
            }
        };
        if (fdv == 0) run(std::true_type{});
        else run(std::false_type{});
    }

    void shadeRow(int y, int x0, int x1, uint8_t* out) const {
        float Y = float(y) + 0.5f;
        switch (kind) {
        case Kind::Solid: {
            uint32_t c = pack(solid[0], solid[1], solid[2], solid[3]);
            for (int x = x0; x < x1; ++x, out += 4) std::memcpy(out, &c, 4);
            break;
        }
        case Kind::Linear: {
            const float ta = tx * (float(x0) + 0.5f) + ty * Y + t0;
            if (x1 - x0 < 8) {
                // Edge pixels come a few at a time.
                for (int i = 0; i < x1 - x0; ++i, out += 4)
                    std::memcpy(out, lut[lutIndex(ta + float(i) * tx, spread)], 4);
                break;
            }
            int slots[kChunk];
            for (int x = x0; x < x1; x += kChunk) {
                const int n = std::min(kChunk, x1 - x);
                const float t1 = ta + float(x - x0) * tx;
                // Linear along the row: in range at both ends means in range throughout.
                const float tn = t1 + float(n - 1) * tx;
                if (spread == Paint::Spread::Pad && inRange(t1) && inRange(tn)) {
                    // Slots only ever grow (or shrink) along a row: one slot at both ends is one
                    // colour throughout (across a gradient, or past its ends).
                    if (padSlot(t1) == padSlot(tn)) {
                        uint32_t c;
                        std::memcpy(&c, lut[padSlot(t1)], 4);
                        fillPixels(out, n, c);
                        out += 4 * n;
                        continue;
                    }
                    for (int i = 0; i < n; ++i) slots[i] = padSlot(t1 + float(i) * tx);
                } else {
                    for (int i = 0; i < n; ++i) slots[i] = lutIndex(t1 + float(i) * tx, spread);
                }
                for (int i = 0; i < n; ++i, out += 4) std::memcpy(out, lut[slots[i]], 4);
            }
            break;
        }
        case Kind::Radial: {
            const Point qa = inverse.apply({float(x0) + 0.5f, Y});
            int slots[kChunk];
            float t[kChunk];
            for (int x = x0; x < x1; x += kChunk) {
                const int n = std::min(kChunk, x1 - x);
                const float qx = qa.x + float(x - x0) * inverse.a - center.x;
                const float qy = qa.y + float(x - x0) * inverse.b - center.y;
                for (int i = 0; i < n; ++i) {
                    float dx = qx + float(i) * inverse.a, dy = qy + float(i) * inverse.b;
                    t[i] = (std::sqrt(dx * dx + dy * dy) - r0) * invSpan;
                }
                // The distance along a row is convex: its largest values are at the ends.
                if (spread == Paint::Spread::Pad && inRange(t[0]) && inRange(t[n - 1]) && inRange(r0 * invSpan)) {
                    for (int i = 0; i < n; ++i) slots[i] = padSlot(t[i]);
                } else {
                    for (int i = 0; i < n; ++i) slots[i] = lutIndex(t[i], spread);
                }
                for (int i = 0; i < n; ++i, out += 4) std::memcpy(out, lut[slots[i]], 4);
            }
            break;
        }
        case Kind::Image: {
            const double yc = double(y) + 0.5;
            const double u = double(inverse.a) * 0.5 + double(inverse.c) * yc + double(inverse.e);
            const double v = double(inverse.b) * 0.5 + double(inverse.d) * yc + double(inverse.f);
            sampleRow(u, v, inverse.a, inverse.b, x0, x1 - x0, out);
            break;
        }
        }
    }
};

Canvas::Canvas(Image& target) : target_(&target) {}

void Canvas::restart(Image& target) {
    target_ = &target;
    state_ = State{};
    stack_.clear();
    region_.reset();
    recording_ = false;
    footprint_ = {};
}

void Canvas::save() { stack_.push_back(state_); }

bool Canvas::restore() {
    if (stack_.empty()) return false;
    state_ = stack_.back();
    stack_.pop_back();
    return true;
}

void Canvas::translate(float dx, float dy) { state_.transform = state_.transform * Affine::translation(dx, dy); }
void Canvas::scale(float sx, float sy) { state_.transform = state_.transform * Affine::scaling(sx, sy); }
void Canvas::rotate(float radians) { state_.transform = state_.transform * Affine::rotation(radians); }
void Canvas::concat(const Affine& m) { state_.transform = state_.transform * m; }
void Canvas::setTransform(const Affine& m) { state_.transform = m; }

void Canvas::setGlobalAlpha(float alpha) { state_.alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.f, 1.f) : 0.f; }

void Canvas::clipRect(const RectF& rect) {
    RectF d = state_.transform.mapRect(rect);
    IntRect r;
    if (std::isfinite(d.x) && std::isfinite(d.y) && std::isfinite(d.w) && std::isfinite(d.h) && !d.empty()) {
        auto px = [](float v) { return int(std::clamp(std::round(v), -1e9f, 1e9f)); };
        int x0 = px(d.x), y0 = px(d.y), x1 = px(d.right()), y1 = px(d.bottom());
        r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    state_.clip = state_.clip ? state_.clip->intersect(r) : r;
}

void Canvas::resetClip() { state_.clip.reset(); }

IntRect Canvas::ownClip() const {
    IntRect all{0, 0, width(), height()};
    return state_.clip ? state_.clip->intersect(all) : all;
}

IntRect Canvas::deviceClip() const {
    IntRect own = ownClip();
    return region_ ? own.intersect(*region_) : own;
}

void Canvas::widenFootprint(const IntRect& r, const IntRect& own) {
    IntRect d = r.intersect(own);
    if (d.empty()) return;
    if (footprint_.empty()) {
        footprint_ = d;
        return;
    }
    int x0 = std::min(footprint_.x, d.x), y0 = std::min(footprint_.y, d.y);
    int x1 = std::max(footprint_.right(), d.right()), y1 = std::max(footprint_.bottom(), d.bottom());
    footprint_ = {x0, y0, x1 - x0, y1 - y0};
}

IntRect Canvas::clipBounds() const { return ownClip(); }

float Canvas::localTolerance() const {
    float s = state_.transform.maxScale();
    return kCurveTolerance / std::max(s, 1e-6f);
}

bool Canvas::mayTouch(const RectF& bounds, float pad, const IntRect& clip) const {
    const RectF b{bounds.x - pad, bounds.y - pad, bounds.w + 2.f * pad, bounds.h + 2.f * pad};
    const RectF d = state_.transform.mapRect(b);
    if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.w) || !std::isfinite(d.h)) return true;
    // Covered pixels lie within a pixel of the outline's points, which the bounds hold; the
    // slack grows with the coordinates for the rounding in mapping them.
    const float slack = 2.f + 1e-5f * std::max({std::abs(d.x), std::abs(d.y), std::abs(d.right()), std::abs(d.bottom())});
    return d.x - slack < float(clip.right()) && d.right() + slack > float(clip.x) &&
           d.y - slack < float(clip.bottom()) && d.bottom() + slack > float(clip.y);
}

void Canvas::clear(Color color) {
    if (target_->empty()) return;
    Rgba8 c = color.toRgba8();
    IntRect all{0, 0, width(), height()};
    if (recording_) widenFootprint(all, all);
    if (region_) {
        IntRect r = region_->intersect(all);
        if (r.empty()) return;
        const uint32_t v = pack(c.r, c.g, c.b, c.a);
        for (int y = r.y; y < r.bottom(); ++y) fillPixels(target_->row(y) + size_t(r.x) * 4, r.w, v);
        return;
    }
    uint8_t* p = target_->data();
    const size_t rowBytes = size_t(target_->stride());
    if (c.r == c.g && c.g == c.b && c.b == c.a) {
        std::memset(p, c.r, rowBytes * size_t(target_->height()));
        return;
    }
    // One row pixel by pixel, the others copied from it.
    const uint32_t v = pack(c.r, c.g, c.b, c.a);
    for (int x = 0; x < target_->width(); ++x) std::memcpy(p + x * 4, &v, 4);
    for (int y = 1; y < target_->height(); ++y) std::memcpy(p + size_t(y) * rowBytes, p, rowBytes);
}

size_t Canvas::FlatKeyHash::operator()(const FlatKey& k) const {
    const uint64_t h = (k.stamp * 0x9E3779B97F4A7C15ull ^ k.tolerance) * 0x100000001B3ull;
    return size_t(h ^ (h >> 29));
}

void Canvas::makeRoom() {
    // About 2 MB of points: the house's pieces at any size fit with room to spare, and a scene that
    // keeps making new shapes starts over rather than grow (a bound of four times this held the
    // frames no faster and cost the window 9 MB).
    constexpr size_t kMaxPoints = size_t(1) << 18;
    if (keptPoints_ < kMaxPoints) return;
    flats_.clear();
    outlines_.clear();
    keptPoints_ = 0;
}

std::span<const Contour> Canvas::flatten(const Path& path, float tolerance) {
    if (path.stamp() == 0) return {contours_.data(), path.flattenInto(tolerance, contours_)};
    const FlatKey key{path.stamp(), std::bit_cast<uint32_t>(tolerance)};
    if (auto it = flats_.find(key); it != flats_.end()) return it->second;
    makeRoom();
    std::vector<Contour>& out = flats_[key];
    path.flatten(tolerance, out);
    for (const Contour& c : out) keptPoints_ += c.points.size() + 1;
    return out;
}

void Canvas::rasterizeContours(std::span<const Contour> contours) {
    for (const Contour& c : contours) raster_.addPolygon(c.points.data(), c.points.size(), state_.transform);
}

size_t Canvas::OutlineKeyHash::operator()(const OutlineKey& k) const {
    uint64_t h = k.stamp * 0x9E3779B97F4A7C15ull;
    for (uint64_t v : {uint64_t(k.tolerance), uint64_t(k.width), uint64_t(k.miterLimit),
                       uint64_t(k.join) << 8 | uint64_t(k.cap)})
        h = (h ^ v) * 0x100000001B3ull;
    return size_t(h ^ (h >> 29));
}

const StrokeOutline& Canvas::strokeOutline(const Path& path, const StrokeStyle& style, float tolerance) {
    if (path.stamp() == 0) {
        stroker_.stroke(flatten(path, tolerance), style, tolerance, outline_);
        return outline_;
    }
    const OutlineKey key{path.stamp(),     std::bit_cast<uint32_t>(tolerance), std::bit_cast<uint32_t>(style.width),
                         std::bit_cast<uint32_t>(style.miterLimit), style.join, style.cap};
    if (auto it = outlines_.find(key); it != outlines_.end()) return it->second;
    // Room first: the contours flattened next stay until the outline is made.
    makeRoom();
    const std::span<const Contour> contours = flatten(path, tolerance);
    StrokeOutline& out = outlines_[key];
    stroker_.stroke(contours, style, tolerance, out);
    keptPoints_ += out.points.size() + 1;
    return out;
}

void Canvas::rasterizeOutline(const StrokeOutline& outline) {
    const Point* p = outline.points.data();
    for (uint32_t n : outline.loopSizes) {
        raster_.addPolygon(p, n, state_.transform);
        p += n;
    }
}

void Canvas::fill(const Path& path, const Paint& paint, FillRule rule) {
    if (path.empty() || paint.invisible() || state_.alpha <= 0.f) return;
    IntRect own = ownClip();
    IntRect clip = deviceClip();
    if (own.empty() || (clip.empty() && !recording_)) return;
    // Outside the part being redrawn, and its reach not wanted: nothing to do.
    if (!recording_ && !mayTouch(path.bounds(), 0.f, clip)) return;
    const std::span<const Contour> contours = flatten(path, localTolerance());
    raster_.reset(clip, own);
    rasterizeContours(contours);
    if (recording_) widenFootprint(raster_.reach(), own);
    if (clip.empty()) return;
    paintCoverage(paint, rule);
}

void Canvas::fillRect(const RectF& rect, const Paint& paint) {
    Path p;
    p.addRect(rect);
    fill(p, paint);
}

void Canvas::stroke(const Path& path, const Paint& paint, const StrokeStyle& style) {
    if (path.empty() || paint.invisible() || state_.alpha <= 0.f) return;
    if (!(style.width > 0.f) || !std::isfinite(style.width)) return;
    IntRect own = ownClip();
    IntRect clip = deviceClip();
    if (own.empty() || (clip.empty() && !recording_)) return;
    StrokeStyle s = style;
    float fade = 1.f;
    float scale = state_.transform.meanScale();
    if (scale <= 0.f) return;
    float deviceWidth = s.width * scale;
    if (deviceWidth < 1.f) {
        fade = deviceWidth;
        s.width = 1.f / scale;
    }
    if (!recording_) {
        // How far the outline can stray from the path's points (as the stroker bounds it).
        const float miter = std::max(1.f, s.miterLimit);
        const float reach = 0.5f * s.width * (s.join == LineJoin::Miter ? std::max(1.5f, miter) : 1.5f);
        if (!mayTouch(path.bounds(), reach, clip)) return;
    }
    float tol = localTolerance();
    const StrokeOutline& outline = strokeOutline(path, s, tol);
    raster_.reset(clip, own);
    rasterizeOutline(outline);
    if (recording_) widenFootprint(raster_.reach(), own);
    if (clip.empty()) return;
    // Where the outline crosses itself parts of the stroke overlap: sample those rows.
    if (!outline.crossingFree) raster_.markCrossings();
    if (fade < 1.f) {
        Paint faded = paint;
        faded.setAlpha(paint.alpha() * fade);
        paintCoverage(faded, FillRule::NonZero);
    } else {
        paintCoverage(paint, FillRule::NonZero);
    }
}

void Canvas::stroke(const Path& path, const Paint& paint, float width, LineJoin join, LineCap cap) {
    StrokeStyle s;
    s.width = width;
    s.join = join;
    s.cap = cap;
    stroke(path, paint, s);
}

void Canvas::paintCoverage(const Paint& paint, FillRule rule) {
    if (raster_.empty()) return;
    Shader sh;
    float alpha = paint.alpha() * state_.alpha;
    switch (paint.kind()) {
    case Paint::Kind::Solid: {
        const Color& c = paint.color();
        float a = std::clamp(c.a, 0.f, 1.f) * alpha;
        sh.kind = Shader::Kind::Solid;
        sh.solid[0] = to255(c.r * a);
        sh.solid[1] = to255(c.g * a);
        sh.solid[2] = to255(c.b * a);
        sh.solid[3] = to255(a);
        if (sh.solid[3] == 0) return;
        sh.opaque = sh.solid[3] == 255;
        break;
    }
    case Paint::Kind::Linear:
    case Paint::Kind::Radial: {
        paint.gradientTable(sh.lut);
        if (state_.alpha < 1.f) {
            uint32_t k = to255(state_.alpha);
            for (auto& e : sh.lut)
                for (auto& ch : e) ch = uint8_t(div255(ch * k));
        }
        sh.spread = paint.spread();
        auto inv = state_.transform.inverted();
        if (!inv) return;
        sh.inverse = *inv;
        bool degenerate = false;
        if (paint.kind() == Paint::Kind::Linear) {
            Point d = paint.end() - paint.start();
            float l2 = d.x * d.x + d.y * d.y;
            if (l2 <= 1e-12f) degenerate = true;
            else {
                sh.kind = Shader::Kind::Linear;
                const Affine& m = sh.inverse;
                sh.tx = (m.a * d.x + m.b * d.y) / l2;
                sh.ty = (m.c * d.x + m.d * d.y) / l2;
                sh.t0 = ((m.e - paint.start().x) * d.x + (m.f - paint.start().y) * d.y) / l2;
            }
        } else {
            float span = paint.outerRadius() - paint.innerRadius();
            if (span <= 1e-6f) degenerate = true;
            else {
                sh.kind = Shader::Kind::Radial;
                sh.center = paint.start();
                sh.r0 = paint.innerRadius();
                sh.invSpan = 1.f / span;
            }
        }
        if (degenerate) {
            // No length to spread the colours over: the last colour fills the shape.
            sh.kind = Shader::Kind::Solid;
            for (int c = 0; c < 4; ++c) sh.solid[c] = sh.lut[255][c];
            if (sh.solid[3] == 0) return;
        }
        sh.opaque = true;
        for (const auto& e : sh.lut) sh.opaque = sh.opaque && e[3] == 255;
        break;
    }
    case Paint::Kind::Pattern: {
        const engine::Image& img = *paint.image();
        auto inv = (state_.transform * paint.imageTransform()).inverted();
        if (!inv) return;
        sh.kind = Shader::Kind::Image;
        sh.inverse = *inv;
        sh.image = &img;
        sh.repeat = paint.repeats();
        sh.maxX = img.width() - 1;
        sh.maxY = img.height() - 1;
        uint32_t k = uint32_t(std::clamp(alpha, 0.f, 1.f) * 256.f + 0.5f);
        for (auto& t : sh.tint) t = k;
        break;
    }
    }
    shadeCoverage(sh, rule);
}

void Canvas::shadeCoverage(Shader& shader, FillRule rule) {
    // Blend shader colours, weighted by coverage, into the target. Rows come as short runs of
    // edge pixels (each with its own coverage) and spans of one coverage between them; the
    // spans, mostly whole coverage, take the fast paths. One colour gets its own lean sink:
    // its edge pixels are most of the work in a frame of outlined shapes.
    class SolidSink final : public CoverageSink {
    public:
        SolidSink(Image& target, uint32_t color)
            : pixels_(target.data()), stride_(size_t(target.stride())), color_(color), lanes_(spread(color)),
              opaque_((color >> 24) == 255) {}

        void row(int y, int x0, int x1, const uint8_t* cov) override {
            uint8_t* d = pixels_ + size_t(y) * stride_ + size_t(x0) * 4;
            for (int i = 0, n = x1 - x0; i < n; ++i, d += 4) {
                if (opaque_ && cov[i] == 255) {
                    std::memcpy(d, &color_, 4);
                    continue;
                }
                // On an opaque pixel the general blend gives what skipping (coverage 0) would:
                // no branch on coverage, which alternates unpredictably along an edge.
                const uint64_t s = scaleLanes(lanes_, cov[i]);
                uint32_t dst;
                std::memcpy(&dst, d, 4);
                if ((dst >> 24) == 255) {
                    dst = unspread(s + scaleLanes(spread(dst), 255 - uint32_t(s >> 48)));
                    std::memcpy(d, &dst, 4);
                } else {
                    blendPacked(d, unspread(s));
                }
            }
        }

        void span(int y, int x0, int x1, uint8_t c) override {
            uint8_t* d = pixels_ + size_t(y) * stride_ + size_t(x0) * 4;
            const int n = x1 - x0;
            const uint32_t s = c == 255 ? color_ : scaleBytes(color_, c);
            const uint32_t sa = s >> 24;
            if (sa == 255) {
                fillPixels(d, n, s);
            } else if (sa != 0) {
                if (opaqueTarget(d, n)) overConstant(d, n, s);
                else
                    for (int i = 0; i < n; ++i) blendPacked(d + i * 4, s);
            }
        }

    private:
        uint8_t* const pixels_;
        const size_t stride_;
        const uint32_t color_;  // premultiplied
        const uint64_t lanes_;  // color_ spread
        const bool opaque_;
    };

    class ShadedSink final : public CoverageSink {
    public:
        ShadedSink(Image& target, const Shader& shader, std::vector<uint32_t>& scratch)
            : pixels_(target.data()), stride_(size_t(target.stride())), shader_(shader), scratch_(scratch) {}

        void row(int y, int x0, int x1, const uint8_t* cov) override {
            uint8_t* d = at(y, x0);
            const int n = x1 - x0;
            uint32_t* src = colors(y, x0, x1);
            if (n >= 16 && opaqueTarget(d, n)) {
                for (int i = 0; i < n; ++i) src[i] = scaleBytes(src[i], cov[i]);
                overRun(d, reinterpret_cast<const uint8_t*>(src), n);
                return;
            }
            for (int i = 0; i < n; ++i) {
                const uint64_t s = scaleLanes(spread(src[i]), cov[i]);
                uint32_t dst;
                std::memcpy(&dst, d + i * 4, 4);
                if ((dst >> 24) == 255) {
                    dst = unspread(s + scaleLanes(spread(dst), 255 - uint32_t(s >> 48)));
                    std::memcpy(d + i * 4, &dst, 4);
                } else {
                    blendPacked(d + i * 4, unspread(s));
                }
            }
        }

        void span(int y, int x0, int x1, uint8_t c) override {
            uint8_t* d = at(y, x0);
            const int n = x1 - x0;
            if (c == 255 && shader_.opaque) {
                // Every colour opaque: the shader writes straight into the target.
                shader_.shadeRow(y, x0, x1, d);
                return;
            }
            uint32_t* src = colors(y, x0, x1);
            if (c != 255)
                for (int i = 0; i < n; ++i) src[i] = scaleBytes(src[i], c);
            if (opaqueTarget(d, n)) {
                overRun(d, reinterpret_cast<const uint8_t*>(src), n);
                return;
            }
            for (int i = 0; i < n; ++i) blendPacked(d + i * 4, src[i]);
        }

    private:
        uint8_t* at(int y, int x) const { return pixels_ + size_t(y) * stride_ + size_t(x) * 4; }
        uint32_t* colors(int y, int x0, int x1) {
            if (scratch_.size() < size_t(x1 - x0)) scratch_.resize(size_t(x1 - x0));
            shader_.shadeRow(y, x0, x1, reinterpret_cast<uint8_t*>(scratch_.data()));
            return scratch_.data();
        }

        uint8_t* const pixels_;
        const size_t stride_;
        const Shader& shader_;
        std::vector<uint32_t>& scratch_;
    };

    if (shader.kind == Shader::Kind::Solid) {
        const uint32_t* sc = shader.solid;
        SolidSink sink(*target_, pack(sc[0], sc[1], sc[2], sc[3]));
        raster_.render(rule, sink);
    } else {
        ShadedSink sink(*target_, shader, rowColors_);
        raster_.render(rule, sink);
    }
}

void Canvas::blitAligned(const Image& image, int dx, int dy, const IntRect& src, Color tint, float alpha) {
    if (recording_) widenFootprint({dx, dy, src.w, src.h}, ownClip());
    IntRect dst = IntRect{dx, dy, src.w, src.h}.intersect(deviceClip());
    if (dst.empty()) return;
    float a = std::clamp(tint.a, 0.f, 1.f) * alpha;
    uint32_t t[4] = {uint32_t(std::clamp(tint.r, 0.f, 1.f) * a * 256.f + 0.5f),
                     uint32_t(std::clamp(tint.g, 0.f, 1.f) * a * 256.f + 0.5f),
                     uint32_t(std::clamp(tint.b, 0.f, 1.f) * a * 256.f + 0.5f), uint32_t(a * 256.f + 0.5f)};
    if (t[3] == 0) return;
    const bool plain = t[0] == 256 && t[1] == 256 && t[2] == 256 && t[3] == 256;
    // Glyph images are white with their coverage in alpha: a white texel premultiplies to its
    // alpha in every byte.
    auto premultiply = [](uint32_t px, uint32_t sa) {
        if ((px & 0x00FFFFFFu) == 0x00FFFFFFu) return sa * 0x01010101u;
        return (scaleBytes(px, sa) & 0x00FFFFFFu) | (px & 0xFF000000u);
    };
    if (plain) {
        for (int y = dst.y; y < dst.bottom(); ++y) {
            const uint8_t* s = image.row(src.y + y - dy) + (src.x + dst.x - dx) * 4;
            uint8_t* d = target_->row(y) + dst.x * 4;
            for (int x = 0; x < dst.w; ++x, s += 4, d += 4) {
                uint32_t px;
                std::memcpy(&px, s, 4);
                uint32_t sa = px >> 24;
                if (sa == 0) continue;
                blendPacked(d, sa == 255 ? px : premultiply(px, sa));
            }
        }
        return;
    }
    auto shade = [&](uint32_t px) {
        uint32_t sa = px >> 24;
        if (sa != 255) px = premultiply(px, sa);
        return pack((px & 0xFF) * t[0] >> 8, ((px >> 8) & 0xFF) * t[1] >> 8, ((px >> 16) & 0xFF) * t[2] >> 8,
                    sa * t[3] >> 8);
    };
    // Tinted (coloured text): white texels looked up by alpha.
    uint32_t white[256];
    const bool table = size_t(dst.w) * size_t(dst.h) >= 1024;
    if (table)
        for (uint32_t a8 = 1; a8 < 256; ++a8) white[a8] = shade(0x00FFFFFFu | (a8 << 24));
    for (int y = dst.y; y < dst.bottom(); ++y) {
        const uint8_t* s = image.row(src.y + y - dy) + (src.x + dst.x - dx) * 4;
        uint8_t* d = target_->row(y) + dst.x * 4;
        for (int x = 0; x < dst.w; ++x, s += 4, d += 4) {
            uint32_t px;
            std::memcpy(&px, s, 4);
            uint32_t sa = px >> 24;
            if (sa == 0) continue;
            blendPacked(d, table && (px & 0x00FFFFFFu) == 0x00FFFFFFu ? white[sa] : shade(px));
        }
    }
}

void Canvas::drawImage(const Image& image, const Affine& placement, Color tint, float alpha,
                       std::optional<RectF> source) {
    if (image.empty()) return;
    alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.f, 1.f) * state_.alpha : 0.f;
    if (alpha <= 0.f || tint.a <= 0.f) return;
    RectF src = source.value_or(RectF{0.f, 0.f, float(image.width()), float(image.height())});
    // Keep the source inside the image.
    float sx0 = std::clamp(src.x, 0.f, float(image.width())), sy0 = std::clamp(src.y, 0.f, float(image.height()));
    float sx1 = std::clamp(src.right(), 0.f, float(image.width()));
    float sy1 = std::clamp(src.bottom(), 0.f, float(image.height()));
    if (!(sx1 > sx0) || !(sy1 > sy0)) return;
    // Placement is relative to the source's own top-left corner.
    Affine toDevice = state_.transform * placement * Affine::translation(-src.x, -src.y);
    IntRect own = ownClip();
    IntRect clip = deviceClip();
    if (own.empty() || (clip.empty() && !recording_)) return;

    bool integralSource = sx0 == std::floor(sx0) && sy0 == std::floor(sy0) && sx1 == std::floor(sx1) &&
                          sy1 == std::floor(sy1);
    if (integralSource && toDevice.isTranslationOnly(1e-4f)) {
        float ex = toDevice.e + sx0, fy = toDevice.f + sy0;  // where the source's corner lands
        float rx = std::round(ex), ry = std::round(fy);
        if (std::abs(ex - rx) < 1e-3f && std::abs(fy - ry) < 1e-3f) {
            IntRect s{int(sx0), int(sy0), int(sx1) - int(sx0), int(sy1) - int(sy0)};
            blitAligned(image, int(rx), int(ry), s, tint, alpha);
            return;
        }
    }

    auto inv = toDevice.inverted();
    if (!inv) return;
    Shader sh;
    sh.kind = Shader::Kind::Image;
    sh.inverse = *inv;
    sh.image = &image;
    sh.minX = int(std::floor(sx0));
    sh.minY = int(std::floor(sy0));
    sh.maxX = std::max(sh.minX, int(std::ceil(sx1)) - 1);
    sh.maxY = std::max(sh.minY, int(std::ceil(sy1)) - 1);
    float a = std::clamp(tint.a, 0.f, 1.f) * alpha;
    sh.tint[0] = uint32_t(std::clamp(tint.r, 0.f, 1.f) * a * 256.f + 0.5f);
    sh.tint[1] = uint32_t(std::clamp(tint.g, 0.f, 1.f) * a * 256.f + 0.5f);
    sh.tint[2] = uint32_t(std::clamp(tint.b, 0.f, 1.f) * a * 256.f + 0.5f);
    sh.tint[3] = uint32_t(a * 256.f + 0.5f);

    Point quad[4] = {toDevice.apply({sx0, sy0}), toDevice.apply({sx1, sy0}), toDevice.apply({sx1, sy1}),
                     toDevice.apply({sx0, sy1})};
    raster_.reset(clip, own);
    raster_.addPolygon(quad, 4);
    if (recording_) widenFootprint(raster_.reach(), own);
    if (clip.empty()) return;
    shadeCoverage(sh, FillRule::NonZero);
}

void Canvas::drawImage(const Image& image, const RectF& dest, Color tint, float alpha, std::optional<RectF> source) {
    if (image.empty()) return;
    RectF src = source.value_or(RectF{0.f, 0.f, float(image.width()), float(image.height())});
    if (!(src.w > 0.f) || !(src.h > 0.f)) return;
    Affine placement{dest.w / src.w, 0.f, 0.f, dest.h / src.h, dest.x, dest.y};
    drawImage(image, placement, tint, alpha, source);
}

bool Canvas::drawText(std::string_view utf8, Point at, const TextStyle& style) {
    if (!text_) return false;
    return text_->draw(*this, utf8, at, style);
}

}  // namespace engine

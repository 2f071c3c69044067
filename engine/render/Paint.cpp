/*
 * Builds colour, gradient and pattern paints and derives from them what drawing needs. The
 * gradient factories clean their stops once, on the way in, so later code can count on finite
 * offsets from 0 to 1 in rising order. From those stops and the paint's opacity a 256-entry
 * premultiplied colour table is baked, walking entries and stops forward together. The visibility
 * test and the draw key read the same fields, so a new field that affects drawing belongs in the
 * key too.
 */
#include "engine/render/Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/DrawKey.h"
#include "engine/render/Image.h"

namespace engine {

namespace {
std::vector<ColorStop> tidy(std::vector<ColorStop> stops) {
    // Non-finite offsets become 0 before the sort, because a NaN would break the ordering that the
    // comparison must give.
    for (auto& s : stops) s.offset = std::isfinite(s.offset) ? std::clamp(s.offset, 0.f, 1.f) : 0.f;
    // Stable, so stops sharing an offset keep the caller's order; two stops at 0.5 make a hard
    // edge from the first colour to the second.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const ColorStop& a, const ColorStop& b) { return a.offset < b.offset; });
    return stops;
}
}  // namespace

Paint Paint::linear(Point p0, Point p1, std::vector<ColorStop> stops, Spread spread) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.p0_ = p0;
    p.p1_ = p1;
    p.stops_ = tidy(std::move(stops));
    p.spread_ = spread;
    return p;
}

Paint Paint::radial(Point center, float outerRadius, std::vector<ColorStop> stops, float innerRadius,
                    Spread spread) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.p0_ = center;
    // A negative radius is raised to 0. The inner radius is stored first, although the outer one
    // comes first in the parameters.
    p.r0_ = std::max(0.f, innerRadius);
    p.r1_ = std::max(0.f, outerRadius);
    p.stops_ = tidy(std::move(stops));
    p.spread_ = spread;
    return p;
}

Paint Paint::pattern(std::shared_ptr<const Image> image, const Affine& imageToUser, bool repeat) {
    Paint p;
    p.kind_ = Kind::Pattern;
    p.image_ = std::move(image);
    p.imageToUser_ = imageToUser;
    p.spread_ = repeat ? Spread::Repeat : Spread::Pad;
    p.color_ = Color::white();
    return p;
}

Paint& Paint::setAlpha(float alpha) {
    // Replaces any earlier value rather than compounding it: calling this twice with 0.5 leaves
    // 0.5. A non-finite alpha makes the paint invisible.
    alpha_ = std::isfinite(alpha) ? std::clamp(alpha, 0.f, 1.f) : 0.f;
    return *this;
}

bool Paint::invisible() const {
    if (alpha_ <= 0.f) return true;
    switch (kind_) {
    case Kind::Solid: return color_.a <= 0.f;
    case Kind::Linear:
    case Kind::Radial:
        // Also true with no stops at all, which agrees with the all-zero table that gradientTable
        // makes for them.
        return std::none_of(stops_.begin(), stops_.end(), [](const ColorStop& s) { return s.color.a > 0.f; });
    case Kind::Pattern: return !image_ || image_->empty();
    }
    return false;
}

namespace {
// Table entries [from, to) between premultiplied colours a and a + d; laid out so the
// compiler does the four channels at once.
void lerpEntries(uint8_t (*table)[4], int from, int to, const float* a, const float* d, float offset, float span) {
    for (int i = from; i < to; ++i) {
        float t = float(i) / 255.f;
        // Entry 64 between stops at 0 and 0.5 has t = 0.251, so u = 0.502, about half of each
        // colour.
        float u = span > 0.f ? (t - offset) / span : 1.f;
        float f[4];
        for (int ch = 0; ch < 4; ++ch) f[ch] = (a[ch] + d[ch] * u) * 255.f + 0.5f;
        for (int ch = 0; ch < 4; ++ch) table[i][ch] = uint8_t(int(f[ch]));
    }
}
}  // namespace

void Paint::gradientTable(uint8_t (&table)[256][4]) const {
    auto premul = [&](const Color& c) {
        // Opacity is folded into alpha first, so the colour channels are premultiplied by the
        // final alpha.
        float a = std::clamp(c.a, 0.f, 1.f) * alpha_;
        return Color{std::clamp(c.r, 0.f, 1.f) * a, std::clamp(c.g, 0.f, 1.f) * a, std::clamp(c.b, 0.f, 1.f) * a, a};
    };
    auto store = [&](int i, const Color& c) {
        table[i][0] = uint8_t(c.r * 255.f + 0.5f);
        table[i][1] = uint8_t(c.g * 255.f + 0.5f);
        table[i][2] = uint8_t(c.b * 255.f + 0.5f);
        table[i][3] = uint8_t(c.a * 255.f + 0.5f);
    };
    if (stops_.empty()) {
        for (auto& t : table) t[0] = t[1] = t[2] = t[3] = 0;
        return;
    }
    // Entry i is at offset i / 255: before the first stop its colour, past the last one the
    // last colour, in between a mix of the two stops around it.
    int i = 0;
    const Color first = premul(stops_.front().color);
    for (; i < 256 && float(i) / 255.f <= stops_.front().offset; ++i) store(i, first);
    // k is the last stop at or before t. Where several stops share an offset it moves on to the
    // last of them, so the next span is wider than zero.
    size_t k = 0;
    while (i < 256) {
        const float t = float(i) / 255.f;
        while (k + 1 < stops_.size() && stops_[k + 1].offset <= t) ++k;
        if (k + 1 >= stops_.size()) break;
        int end = i + 1;
        while (end < 256 && float(end) / 255.f < stops_[k + 1].offset) ++end;
        const Color ca = premul(stops_[k].color), cb = premul(stops_[k + 1].color);
        const float a[4] = {ca.r, ca.g, ca.b, ca.a};
        const float d[4] = {cb.r - ca.r, cb.g - ca.g, cb.b - ca.b, cb.a - ca.a};
        lerpEntries(table, i, end, a, d, stops_[k].offset, stops_[k + 1].offset - stops_[k].offset);
        i = end;
    }
    const Color last = premul(stops_.back().color);
    for (; i < 256; ++i) store(i, last);
}

void Paint::addTo(DrawKey& key) const {
    key.add(int(kind_)).add(int(spread_)).add(color_).add(alpha_);
    // A solid colour uses none of the fields below, so they stay out of its key.
    if (kind_ == Kind::Solid) return;
    // The count goes in first, to mark where the stops end and the geometry begins.
    key.add(uint64_t(stops_.size()));
    for (const auto& s : stops_) key.add(s.offset).add(s.color);
    key.add(p0_).add(p1_).add(r0_).add(r1_).add(image_.get()).add(imageToUser_);
}

}  // namespace engine

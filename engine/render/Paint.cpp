#include "engine/render/Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Image.h"

namespace engine {

namespace {
std::vector<ColorStop> tidy(std::vector<ColorStop> stops) {
    for (auto& s : stops) s.offset = std::isfinite(s.offset) ? std::clamp(s.offset, 0.f, 1.f) : 0.f;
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
    alpha_ = std::isfinite(alpha) ? std::clamp(alpha, 0.f, 1.f) : 0.f;
    return *this;
}

bool Paint::invisible() const {
    if (alpha_ <= 0.f) return true;
    switch (kind_) {
    case Kind::Solid: return color_.a <= 0.f;
    case Kind::Linear:
    case Kind::Radial:
        return std::none_of(stops_.begin(), stops_.end(), [](const ColorStop& s) { return s.color.a > 0.f; });
    case Kind::Pattern: return !image_ || image_->empty();
    }
    return false;
}

void Paint::gradientTable(uint8_t (&table)[256][4]) const {
    auto premul = [&](const Color& c) {
        float a = std::clamp(c.a, 0.f, 1.f) * alpha_;
        return Color{std::clamp(c.r, 0.f, 1.f) * a, std::clamp(c.g, 0.f, 1.f) * a, std::clamp(c.b, 0.f, 1.f) * a, a};
    };
    if (stops_.empty()) {
        for (auto& t : table) t[0] = t[1] = t[2] = t[3] = 0;
        return;
    }
    // Channels side by side so the compiler can do all four at once.
    auto store = [&](int i, const Color& c) {
        const float v[4] = {c.r, c.g, c.b, c.a};
        for (int ch = 0; ch < 4; ++ch) table[i][ch] = uint8_t(int(v[ch] * 255.f + 0.5f));
    };
    // Stop by stop rather than entry by entry: each stop's colour is premultiplied once.
    const Color first = premul(stops_.front().color), last = premul(stops_.back().color);
    int i = 0;
    for (; i < 256 && float(i) / 255.f <= stops_.front().offset; ++i) store(i, first);
    size_t k = 0;
    Color ca = first, cb = first;
    float oa = 0.f, span = 0.f;
    size_t loaded = SIZE_MAX;
    for (; i < 256; ++i) {
        float t = float(i) / 255.f;
        while (k + 1 < stops_.size() && stops_[k + 1].offset <= t) ++k;
        if (k + 1 >= stops_.size()) break;
        if (loaded != k) {
            ca = premul(stops_[k].color);
            cb = premul(stops_[k + 1].color);
            oa = stops_[k].offset;
            span = stops_[k + 1].offset - oa;
            loaded = k;
        }
        const float u = span > 0.f ? (t - oa) / span : 1.f;
        const float a[4] = {ca.r, ca.g, ca.b, ca.a}, b[4] = {cb.r, cb.g, cb.b, cb.a};
        for (int ch = 0; ch < 4; ++ch) table[i][ch] = uint8_t(int((a[ch] + (b[ch] - a[ch]) * u) * 255.f + 0.5f));
    }
    for (; i < 256; ++i) store(i, last);
}

}  // namespace engine

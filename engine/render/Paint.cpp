#include "engine/render/Paint.h"

#include <algorithm>
#include <cmath>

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
    size_t k = 0;
    for (int i = 0; i < 256; ++i) {
        float t = float(i) / 255.f;
        while (k + 1 < stops_.size() && stops_[k + 1].offset <= t) ++k;
        Color c;
        if (t <= stops_.front().offset) c = premul(stops_.front().color);
        else if (k + 1 >= stops_.size()) c = premul(stops_.back().color);
        else {
            const ColorStop& a = stops_[k];
            const ColorStop& b = stops_[k + 1];
            float span = b.offset - a.offset;
            float u = span > 0.f ? (t - a.offset) / span : 1.f;
            c = premul(a.color).lerp(premul(b.color), u);
        }
        table[i][0] = uint8_t(c.r * 255.f + 0.5f);
        table[i][1] = uint8_t(c.g * 255.f + 0.5f);
        table[i][2] = uint8_t(c.b * 255.f + 0.5f);
        table[i][3] = uint8_t(c.a * 255.f + 0.5f);
    }
}

}  // namespace engine

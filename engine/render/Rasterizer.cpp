#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

void Rasterizer::reset(const IntRect& clip) {
    clip_ = clip;
    edges_.clear();
    minX_ = minY_ = 1e30f;
    maxX_ = maxY_ = -1e30f;
    size_t w = size_t(std::max(0, clip.w)) + 2;
    if (cover_.size() < w) {
        cover_.assign(w, 0.f);
        delta_.assign(w, 0.f);
        rowCoverage_.assign(w, 0);
    }
}

void Rasterizer::addEdge(Point a, Point b) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
    if (a.y == b.y) return;  // horizontal edges never cross a sample line
    int dir = 1;
    if (a.y > b.y) {
        std::swap(a, b);
        dir = -1;
    }
    // Whole edge above or below the clip: it cannot change any sample's winding.
    if (b.y <= float(clip_.y) || a.y >= float(clip_.bottom())) return;
    minX_ = std::min({minX_, a.x, b.x});
    maxX_ = std::max({maxX_, a.x, b.x});
    minY_ = std::min(minY_, a.y);
    maxY_ = std::max(maxY_, b.y);
    edges_.push_back({a.x, a.y, b.y, (b.x - a.x) / (b.y - a.y), dir});
}

void Rasterizer::addPolygon(const Point* p, size_t n) {
    if (n < 2) return;
    for (size_t i = 0; i + 1 < n; ++i) addEdge(p[i], p[i + 1]);
    addEdge(p[n - 1], p[0]);
}

IntRect Rasterizer::bounds() const {
    if (edges_.empty()) return {};
    IntRect r{int(std::floor(minX_)), int(std::floor(minY_)), 0, 0};
    r.w = int(std::ceil(maxX_)) - r.x + 1;
    r.h = int(std::ceil(maxY_)) - r.y + 1;
    return r.intersect(clip_);
}

void Rasterizer::addSpan(float xa, float xb) {
    // Clamp to the clip; everything is relative to the clip's left edge from here on.
    float left = float(clip_.x), right = float(clip_.right());
    xa = std::max(xa, left) - left;
    xb = std::min(xb, right) - left;
    if (!(xb > xa)) return;
    int ia = int(xa), ib = int(xb);
    if (ia == ib) {
        cover_[ia] += xb - xa;
    } else {
        cover_[ia] += float(ia + 1) - xa;
        delta_[ia + 1] += 1.f;
        delta_[ib] -= 1.f;
        cover_[ib] += xb - float(ib);
    }
    spanMin_ = std::min(spanMin_, ia);
    spanMax_ = std::max(spanMax_, ib);
}

void Rasterizer::render(FillRule rule, CoverageSink& sink) {
    if (edges_.empty() || clip_.empty()) return;
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    int yStart = std::max(clip_.y, int(std::floor(minY_)));
    int yEnd = std::min(clip_.bottom(), int(std::ceil(maxY_)));
    const int width = clip_.w;
    const float scale = 255.f / float(kSubRows);
    const bool evenOdd = rule == FillRule::EvenOdd;
    active_.clear();
    size_t next = 0;
    for (int y = yStart; y < yEnd; ++y) {
        // Jump over rows no edge touches.
        if (active_.empty() && next < edges_.size() && edges_[next].y0 >= float(y + 1))
            y = std::min(yEnd, int(std::floor(edges_[next].y0)));
        if (y >= yEnd) break;
        spanMin_ = INT_MAX;
        spanMax_ = -1;
        for (int s = 0; s < kSubRows; ++s) {
            float sy = float(y) + (float(s) + 0.5f) / float(kSubRows);
            while (next < edges_.size() && edges_[next].y0 <= sy) active_.push_back(int(next++));
            crossings_.clear();
            size_t keep = 0;
            for (size_t i = 0; i < active_.size(); ++i) {
                const Edge& e = edges_[size_t(active_[i])];
                if (e.y1 <= sy) continue;  // finished: drop it
                active_[keep++] = active_[i];
                if (e.y0 > sy) continue;
                crossings_.push_back({e.x0 + (sy - e.y0) * e.dxdy, e.dir});
            }
            active_.resize(keep);
            if (crossings_.size() < 2) continue;
            if (crossings_.size() <= 16) {
                for (size_t i = 1; i < crossings_.size(); ++i) {
                    Crossing c = crossings_[i];
                    size_t j = i;
                    for (; j > 0 && crossings_[j - 1].x > c.x; --j) crossings_[j] = crossings_[j - 1];
                    crossings_[j] = c;
                }
            } else {
                std::sort(crossings_.begin(), crossings_.end(),
                          [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            }
            int winding = 0;
            float spanStart = 0.f;
            for (const Crossing& c : crossings_) {
                bool wasIn = evenOdd ? (winding & 1) != 0 : winding != 0;
                winding += c.dir;
                bool isIn = evenOdd ? (winding & 1) != 0 : winding != 0;
                if (!wasIn && isIn) spanStart = c.x;
                else if (wasIn && !isIn) addSpan(spanStart, c.x);
            }
        }
        if (spanMax_ < 0) continue;
        int x1 = std::min(spanMax_, width - 1);
        float run = 0.f;
        int first = -1, last = -1;
        for (int x = spanMin_; x <= spanMax_; ++x) {
            run += delta_[x];
            float v = (cover_[x] + run) * scale;
            cover_[x] = 0.f;
            delta_[x] = 0.f;
            if (x > x1) continue;
            uint8_t c = v >= 254.5f ? uint8_t(255) : v <= 0.5f ? uint8_t(0) : uint8_t(v + 0.5f);
            rowCoverage_[x] = c;
            if (c) {
                if (first < 0) first = x;
                last = x;
            }
        }
        delta_[spanMax_ + 1] = 0.f;
        if (first >= 0) sink.row(y, clip_.x + first, clip_.x + last + 1, rowCoverage_.data() + first);
    }
}

}  // namespace engine

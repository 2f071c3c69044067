#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {
// Float to int for pixel positions, safe for coordinates far off the target.
int toPixel(float v) { return int(std::clamp(v, -1e8f, 1e8f)); }
}  // namespace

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
    IntRect r{toPixel(std::floor(minX_)), toPixel(std::floor(minY_)), 0, 0};
    r.w = toPixel(std::ceil(maxX_)) - r.x + 1;
    r.h = toPixel(std::ceil(maxY_)) - r.y + 1;
    return r.intersect(clip_);
}

void Rasterizer::renderSampled(FillRule rule, CoverageSink& sink) {
    if (edges_.empty() || clip_.empty()) return;
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    const int yStart = std::max(clip_.y, toPixel(std::floor(minY_)));
    const int yEnd = std::min(clip_.bottom(), toPixel(std::ceil(maxY_)));
    const int width = clip_.w;
    const float left = float(clip_.x), right = float(clip_.right());
    const float step = 1.f / float(kSubRows);
    const float scale = 255.f / float(kSubRows);
    const bool evenOdd = rule == FillRule::EvenOdd;
    float* cover = cover_.data();
    float* delta = delta_.data();
    int spanMin = 0, spanMax = -1;

    // Adds the inside span [xa, xb) of one sample line with exact fractional ends.
    auto addSpan = [&](float xa, float xb) {
        xa = std::max(xa, left) - left;
        xb = std::min(xb, right) - left;
        if (!(xb > xa)) return;
        int ia = int(xa), ib = int(xb);
        if (ia == ib) {
            cover[ia] += xb - xa;
        } else {
            cover[ia] += float(ia + 1) - xa;
            delta[ia + 1] += 1.f;
            delta[ib] -= 1.f;
            cover[ib] += xb - float(ib);
        }
        spanMin = std::min(spanMin, ia);
        spanMax = std::max(spanMax, ib);
    };

    active_.clear();
    size_t next = 0;
    for (int y = yStart; y < yEnd; ++y) {
        // Jump over rows no edge touches.
        if (active_.empty() && next < edges_.size() && edges_[next].y0 >= float(y + 1))
            y = std::min(yEnd, toPixel(std::floor(edges_[next].y0)));
        if (y >= yEnd) break;
        spanMin = INT_MAX;
        spanMax = -1;
        for (int s = 0; s < kSubRows; ++s) {
            const float sy = float(y) + (float(s) + 0.5f) * step;
            size_t keep = 0;
            for (size_t i = 0; i < active_.size(); ++i)
                if (active_[i].y1 > sy) active_[keep++] = active_[i];
            active_.resize(keep);
            for (; next < edges_.size() && edges_[next].y0 <= sy; ++next) {
                const Edge& e = edges_[next];
                if (e.y1 <= sy) continue;  // shorter than the gap between sample lines
                active_.push_back({e.x0 + (sy - e.y0) * e.dxdy, e.dxdy * step, e.y1, e.dir});
            }
            const size_t n = active_.size();
            if (n >= 2) {
                // The order barely changes from one sample line to the next: insertion sort.
                for (size_t i = 1; i < n; ++i) {
                    Active a = active_[i];
                    size_t j = i;
                    for (; j > 0 && active_[j - 1].x > a.x; --j) active_[j] = active_[j - 1];
                    active_[j] = a;
                }
                int winding = 0;
                float spanStart = 0.f;
                for (size_t i = 0; i < n; ++i) {
                    bool wasIn = evenOdd ? (winding & 1) != 0 : winding != 0;
                    winding += active_[i].dir;
                    bool isIn = evenOdd ? (winding & 1) != 0 : winding != 0;
                    if (!wasIn && isIn) spanStart = active_[i].x;
                    else if (wasIn && !isIn) addSpan(spanStart, active_[i].x);
                }
            }
            for (Active& a : active_) a.x += a.dx;
        }
        if (spanMax < 0) continue;
        const int x1 = std::min(spanMax, width - 1);
        float run = 0.f;
        int first = -1, last = -1;
        for (int x = spanMin; x <= spanMax; ++x) {
            run += delta[x];
            float v = (cover[x] + run) * scale;
            cover[x] = 0.f;
            delta[x] = 0.f;
            if (x > x1) continue;
            uint8_t c = v >= 254.5f ? uint8_t(255) : v <= 0.5f ? uint8_t(0) : uint8_t(v + 0.5f);
            rowCoverage_[x] = c;
            if (c) {
                if (first < 0) first = x;
                last = x;
            }
        }
        if (first >= 0) sink.row(y, clip_.x + first, clip_.x + last + 1, rowCoverage_.data() + first);
    }
}

// Adds the signed area a line leaves to its right, per pixel, into rows of `area_`
// (w + 2 floats a row). The line must lie within x in [0, w].
void Rasterizer::accumulate(float x0, float y0, float x1, float y1, float dir, int w, int h) {
    if (y0 == y1) return;
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        dir = -dir;
    }
    const float dxdy = (x1 - x0) / (y1 - y0);
    const int stride = w + 2;
    int yBegin = std::max(0, toPixel(std::floor(y0)));
    int yEnd = std::min(h, toPixel(std::ceil(y1)));
    float x = x0 + (std::max(y0, float(yBegin)) - y0) * dxdy;
    for (int y = yBegin; y < yEnd; ++y) {
        float* row = area_.data() + size_t(y) * size_t(stride);
        float dy = std::min(float(y + 1), y1) - std::max(float(y), y0);
        float xnext = x + dxdy * dy;
        float d = dy * dir;
        float xa = std::clamp(std::min(x, xnext), 0.f, float(w)), xb = std::clamp(std::max(x, xnext), 0.f, float(w));
        float xaFloor = std::floor(xa);
        int ia = int(xaFloor);
        int ib = int(std::ceil(xb));
        rowMin_[size_t(y)] = std::min(rowMin_[size_t(y)], ia);
        rowMax_[size_t(y)] = std::max(rowMax_[size_t(y)], ib + 1);
        if (ib <= ia + 1) {
            // Within one pixel column: split by where the line crosses it on average.
            float xm = 0.5f * (x + xnext) - xaFloor;
            xm = std::clamp(xm, 0.f, 1.f);
            row[ia] += d - d * xm;
            row[ia + 1] += d * xm;
        } else {
            float s = 1.f / (xb - xa);
            float fa = xa - xaFloor;
            float a0 = 0.5f * s * (1.f - fa) * (1.f - fa);
            float fb = xb - float(ib) + 1.f;
            float am = 0.5f * s * fb * fb;
            row[ia] += d * a0;
            if (ib == ia + 2) {
                row[ia + 1] += d * (1.f - a0 - am);
            } else {
                float a1 = s * (1.5f - fa);
                row[ia + 1] += d * (a1 - a0);
                for (int i = ia + 2; i < ib - 1; ++i) row[i] += d * s;
                float a2 = a1 + float(ib - ia - 3) * s;
                row[ib - 1] += d * (1.f - a2 - am);
            }
            row[ib] += d * am;
        }
        x = xnext;
    }
}

// Splits a line where it leaves [0, w]: the part left of the box still counts (as a
// vertical line on its left edge), the part right of it cannot change any pixel.
void Rasterizer::accumulateClipped(float x0, float y0, float x1, float y1, float dir, int w, int h) {
    const float W = float(w);
    if (x0 >= 0.f && x1 >= 0.f && x0 <= W && x1 <= W) return accumulate(x0, y0, x1, y1, dir, w, h);
    // A dropped part's row no longer sums back to zero inside the box: scan it to the end.
    auto reachRightEdge = [&](float ya, float yb) {
        int a = std::max(0, toPixel(std::floor(std::min(ya, yb))));
        int b = std::min(h, toPixel(std::ceil(std::max(ya, yb))));
        for (int y = a; y < b; ++y) rowMax_[size_t(y)] = w + 1;
    };
    if (x0 >= W && x1 >= W) return reachRightEdge(y0, y1);
    if (x0 <= 0.f && x1 <= 0.f) return accumulate(0.f, y0, 0.f, y1, dir, w, h);
    float ts[4] = {0.f, 1.f, 1.f, 1.f};
    int n = 1;
    auto cut = [&](float xc) {
        if ((x0 < xc) != (x1 < xc)) ts[n++] = (xc - x0) / (x1 - x0);
    };
    cut(0.f);
    cut(W);
    ts[n++] = 1.f;
    std::sort(ts, ts + n);
    for (int i = 0; i + 1 < n; ++i) {
        float ta = ts[i], tb = ts[i + 1];
        if (tb <= ta) continue;
        float xa = x0 + (x1 - x0) * ta, ya = y0 + (y1 - y0) * ta;
        float xb = x0 + (x1 - x0) * tb, yb = y0 + (y1 - y0) * tb;
        float xm = 0.5f * (xa + xb);
        if (xm >= W) {
            reachRightEdge(ya, yb);
            continue;
        }
        if (xm <= 0.f) accumulate(0.f, ya, 0.f, yb, dir, w, h);
        else accumulate(std::clamp(xa, 0.f, W), ya, std::clamp(xb, 0.f, W), yb, dir, w, h);
    }
}

void Rasterizer::renderArea(FillRule rule, CoverageSink& sink) {
    IntRect box = bounds();
    if (box.empty()) return;
    const int w = box.w, h = box.h, stride = w + 2;
    size_t need = size_t(stride) * size_t(h);
    if (area_.size() < need) area_.resize(need, 0.f);
    rowMin_.assign(size_t(h), INT_MAX);
    rowMax_.assign(size_t(h), -1);
    const float ox = float(box.x), oy = float(box.y);
    for (const Edge& e : edges_) {
        float x1 = e.x0 + (e.y1 - e.y0) * e.dxdy;
        accumulateClipped(e.x0 - ox, e.y0 - oy, x1 - ox, e.y1 - oy, float(e.dir), w, h);
    }
    if (rowCoverage_.size() < size_t(stride)) rowCoverage_.resize(size_t(stride));
    const bool evenOdd = rule == FillRule::EvenOdd;
    for (int y = 0; y < h; ++y) {
        int from = rowMin_[size_t(y)], to = std::min(rowMax_[size_t(y)], w + 1);
        if (to < from) continue;
        float* row = area_.data() + size_t(y) * size_t(stride);
        uint8_t* cov = rowCoverage_.data();
        float acc = 0.f;
        // Past the last touched column a closed outline has summed back to zero.
        const int last = std::min(to, w - 1);
        for (int x = from; x <= last; ++x) {
            acc += row[x];
            row[x] = 0.f;
            float v = std::abs(acc);
            if (evenOdd) {
                v = std::fmod(v, 2.f);
                if (v > 1.f) v = 2.f - v;
            }
            cov[x] = v >= 0.998f ? uint8_t(255) : uint8_t(v * 255.f + 0.5f);
        }
        for (int x = std::max(from, last + 1); x <= to; ++x) row[x] = 0.f;
        int first = from;
        if (first > last) continue;
        sink.row(box.y + y, box.x + first, box.x + last + 1, cov + first);
    }
}

}  // namespace engine

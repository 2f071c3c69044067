#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

namespace engine {

namespace {
// Float to int for pixel positions, safe for coordinates far off the target.
int toPixel(float v) { return int(std::clamp(v, -1e8f, 1e8f)); }

// Accumulation cells count in 1/kUnit of a pixel: heights in 1/256ths, times twice the
// 256ths across.
constexpr int kUnit = 256 * 512;

// Summed coverage (in 1/kUnit) to 0..255 under the fill rule: nearly whole counts as whole.
// Branch-free: cell loops run it on every edge pixel, where whole and partial coverage
// alternate unpredictably.
inline uint8_t cellCoverage(int acc, bool evenOdd) {
    uint32_t v = uint32_t(acc < 0 ? -acc : acc);
    if (evenOdd) {
        v &= 2 * kUnit - 1;
        v = v > kUnit ? 2 * kUnit - v : v;
    }
    const uint32_t c = (std::min(v, uint32_t(kUnit)) * 255 + kUnit / 2) / kUnit;
    return uint8_t(c | (-uint32_t(v >= kUnit - kUnit / 500) & 255));
}

// v clamped to [0, hi]; an undefined v gives 0.
inline float clamp0(float v, float hi) {
    v = 0.f < v ? v : 0.f;
    return hi < v ? hi : v;
}

double orient(double ax, double ay, double bx, double by, double cx, double cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}
}  // namespace

void Rasterizer::reset(const IntRect& clip, const IntRect& whole) {
    clip_ = clip;
    whole_ = whole;
    edges_.clear();
    flats_.clear();
    markBox_ = {};
    markedCount_ = 0;
    extent_ = {1e30f, -1e30f, 1e30f, -1e30f};
    reach_ = extent_;
}

// The edge a-b, its bounds added to `ext`; clipTop and clipBottom are the clip's rows as floats.
inline void Rasterizer::pushEdge(Point a, Point b, Extent& ext, float clipTop, float clipBottom) {
    // v - v is 0 for every finite v and NaN otherwise.
    if ((a.x - a.x) + (a.y - a.y) + (b.x - b.x) + (b.y - b.y) != 0.f) return;
    if (a.y == b.y) {
        // No area, but markCrossings() must see it.
        if (a.x != b.x && a.y >= clipTop && a.y <= clipBottom)
            flats_.push_back({a.x, a.y, b.x, b.y, std::min(a.x, b.x), std::max(a.x, b.x)});
        return;
    }
    int dir = 1;
    if (a.y > b.y) {
        std::swap(a, b);
        dir = -1;
    }
    // Whole edge above or below the clip: it cannot change any pixel's winding.
    if (b.y <= clipTop || a.y >= clipBottom) return;
    ext.minX = std::min(ext.minX, std::min(a.x, b.x));
    ext.maxX = std::max(ext.maxX, std::max(a.x, b.x));
    ext.minY = std::min(ext.minY, a.y);
    ext.maxY = std::max(ext.maxY, b.y);
    edges_.push_back({a.x, a.y, b.x, b.y, (b.x - a.x) / (b.y - a.y), dir});
}

void Rasterizer::addEdge(Point a, Point b) { pushEdge(a, b, extent_, float(whole_.y), float(whole_.bottom())); }

void Rasterizer::addPolygon(const Point* p, size_t n) { addPolygon(p, n, Affine{}); }

void Rasterizer::addPolygon(const Point* p, size_t n, const Affine& m) {
    if (n < 2) return;
    // Local copies: the compiler cannot tell that storing edges leaves these alone.
    const Affine t = m;
    Extent ext = extent_;
    const float top = float(whole_.y), bottom = float(whole_.bottom());
    Extent all = reach_;
    auto reach = [&all](Point q) {
        all.minX = std::min(all.minX, q.x);
        all.maxX = std::max(all.maxX, q.x);
        all.minY = std::min(all.minY, q.y);
        all.maxY = std::max(all.maxY, q.y);
    };
    const Point first = t.apply(p[0]);
    reach(first);
    Point prev = first;
    for (size_t i = 1; i < n; ++i) {
        const Point cur = t.apply(p[i]);
        reach(cur);
        pushEdge(prev, cur, ext, top, bottom);
        prev = cur;
    }
    pushEdge(prev, first, ext, top, bottom);
    extent_ = ext;
    reach_ = all;
}

IntRect Rasterizer::reach() const {
    // NaN points never widen it (min and max keep the other side); infinite ones clamp.
    if (!(reach_.maxX >= reach_.minX) || !(reach_.maxY >= reach_.minY)) return {};
    IntRect r{toPixel(std::floor(reach_.minX)) - 1, toPixel(std::floor(reach_.minY)) - 1, 0, 0};
    r.w = toPixel(std::ceil(reach_.maxX)) + 2 - r.x;
    r.h = toPixel(std::ceil(reach_.maxY)) + 2 - r.y;
    return r;
}

IntRect Rasterizer::bounds() const {
    if (edges_.empty()) return {};
    IntRect r{toPixel(std::floor(extent_.minX)), toPixel(std::floor(extent_.minY)), 0, 0};
    r.w = toPixel(std::ceil(extent_.maxX)) - r.x + 1;
    r.h = toPixel(std::ceil(extent_.maxY)) - r.y + 1;
    return r.intersect(clip_);
}

// ---- Crossing rows ---------------------------------------------------------------------------

int Rasterizer::markedRows() const { return markedCount_; }

void Rasterizer::markCrossings() {
    IntRect box;
    if (!edges_.empty()) {
        box = {toPixel(std::floor(extent_.minX)), toPixel(std::floor(extent_.minY)), 0, 0};
        box.w = toPixel(std::ceil(extent_.maxX)) - box.x + 1;
        box.h = toPixel(std::ceil(extent_.maxY)) - box.y + 1;
        box = box.intersect(whole_);
    }
    markBox_ = box;
    markedCount_ = 0;
    if (box.empty()) return;
    marked_.assign(size_t(box.h), 0);
    // Edges wholly left or right of the box cross only outside it, where nothing is drawn.
    const float left = float(box.x), right = float(box.right());
    segments_.clear();
    for (const Edge& e : edges_) {
        float x0 = std::min(e.x0, e.x1), x1 = std::max(e.x0, e.x1);
        if (x1 >= left && x0 <= right) segments_.push_back({e.x0, e.y0, e.x1, e.y1, x0, x1});
    }
    for (const Segment& f : flats_)
        if (f.xmax >= left && f.xmin <= right) segments_.push_back(f);
    std::sort(segments_.begin(), segments_.end(), [](const Segment& a, const Segment& b) { return a.ay < b.ay; });
    // Sweep down: each segment meets the ones still reaching its top.
    active_.clear();
    for (uint32_t i = 0; i < segments_.size(); ++i) {
        const Segment& s = segments_[i];
        size_t keep = 0;
        for (uint32_t j : active_) {
            const Segment& a = segments_[j];
            if (a.by < s.ay) continue;
            active_[keep++] = j;
            if (a.xmax >= s.xmin && s.xmax >= a.xmin) testPair(a, s);
        }
        active_.resize(keep);
        active_.push_back(i);
    }
}

// Marks the rows where a and b (whose bounds overlap) meet, and the rows on either side where
// they stay closer than a pixel: there the part covered twice and the outside can share a pixel.
void Rasterizer::testPair(const Segment& a, const Segment& b) {
    // Neighbours along a loop share an end point (most pairs that get here): they only overlap
    // when folding back along one line.
    auto foldsBack = [](float px, float py, float qx, float qy, float rx, float ry) {
        return orient(px, py, qx, qy, rx, ry) == 0 &&
               double(qx - px) * double(rx - px) + double(qy - py) * double(ry - py) > 0;
    };
    bool collinear = false;
    double o1 = 0, o2 = 0;
    if (a.ax == b.ax && a.ay == b.ay) {
        if (!foldsBack(a.ax, a.ay, a.bx, a.by, b.bx, b.by)) return;
        collinear = true;
    } else if (a.ax == b.bx && a.ay == b.by) {
        if (!foldsBack(a.ax, a.ay, a.bx, a.by, b.ax, b.ay)) return;
        collinear = true;
    } else if (a.bx == b.ax && a.by == b.ay) {
        if (!foldsBack(a.bx, a.by, a.ax, a.ay, b.bx, b.by)) return;
        collinear = true;
    } else if (a.bx == b.bx && a.by == b.by) {
        if (!foldsBack(a.bx, a.by, a.ax, a.ay, b.ax, b.ay)) return;
        collinear = true;
    } else {
        o1 = orient(a.ax, a.ay, a.bx, a.by, b.ax, b.ay);
        o2 = orient(a.ax, a.ay, a.bx, a.by, b.bx, b.by);
        if ((o1 > 0 && o2 > 0) || (o1 < 0 && o2 < 0)) return;
        const double o3 = orient(b.ax, b.ay, b.bx, b.by, a.ax, a.ay), o4 = orient(b.ax, b.ay, b.bx, b.by, a.bx, a.by);
        if ((o3 > 0 && o4 > 0) || (o3 < 0 && o4 < 0)) return;
        collinear = o1 == 0 && o2 == 0;
    }
    float lo = std::max(a.ay, b.ay), hi = std::min(a.by, b.by);
    if (!collinear) {
        const float t = float(o1 / (o1 - o2));
        const float yc = std::clamp(b.ay + t * (b.by - b.ay), lo, hi);
        // Beyond `reach` rows from the crossing the two edges are over a pixel apart.
        const float dax = a.bx - a.ax, day = a.by - a.ay, dbx = b.bx - b.ax, dby = b.by - b.ay;
        const float la = std::sqrt(dax * dax + day * day), lb = std::sqrt(dbx * dbx + dby * dby);
        const float sine = std::abs(dax * dby - day * dbx) / (la * lb);
        if (sine > 0.f) {
            const float reach = 1.5f / sine * std::max(day / la, dby / lb);
            lo = std::max(lo, yc - reach);
            hi = std::min(hi, yc + reach);
        }
    }
    const int h = markBox_.h;
    const int r0 = std::max(0, toPixel(std::floor(lo - 1e-3f)) - markBox_.y);
    const int r1 = std::min(h - 1, toPixel(std::floor(hi + 1e-3f)) - markBox_.y);
    for (int r = r0; r <= r1; ++r) {
        markedCount_ += marked_[size_t(r)] == 0;
        marked_[size_t(r)] = 1;
    }
}

// Samples one pixel row from the edges in active_ (sorted edges reaching into the row).
void Rasterizer::sampleRow(int y, const IntRect& box, bool evenOdd, CoverageSink& sink) {
    const float left = float(box.x), right = float(box.right());
    const float step = 1.f / float(kSubRows);
    const float scale = 255.f / float(kSubRows);
    float* cover = cover_.data();
    float* delta = delta_.data();
    int spanMin = INT_MAX, spanMax = -1;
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
    for (int s = 0; s < kSubRows; ++s) {
        const float sy = float(y) + (float(s) + 0.5f) * step;
        crossings_.clear();
        for (uint32_t i : active_) {
            const Edge& e = edges_[i];
            if (e.y0 <= sy && sy < e.y1) crossings_.push_back({e.x0 + (sy - e.y0) * e.dxdy, e.dir});
        }
        const size_t n = crossings_.size();
        if (n < 2) continue;
        for (size_t i = 1; i < n; ++i) {
            Crossing c = crossings_[i];
            size_t j = i;
            for (; j > 0 && crossings_[j - 1].x > c.x; --j) crossings_[j] = crossings_[j - 1];
            crossings_[j] = c;
        }
        int winding = 0;
        float spanStart = 0.f;
        for (size_t i = 0; i < n; ++i) {
            bool wasIn = evenOdd ? (winding & 1) != 0 : winding != 0;
            winding += crossings_[i].dir;
            bool isIn = evenOdd ? (winding & 1) != 0 : winding != 0;
            if (!wasIn && isIn) spanStart = crossings_[i].x;
            else if (wasIn && !isIn) addSpan(spanStart, crossings_[i].x);
        }
    }
    if (spanMax < 0) return;
    const int last = std::min(spanMax, box.w - 1);
    uint8_t* cov = rowCoverage_.data();
    float run = 0.f;
    int first = -1, end = -1;
    for (int x = spanMin; x <= spanMax; ++x) {
        run += delta[x];
        float v = (cover[x] + run) * scale;
        cover[x] = 0.f;
        delta[x] = 0.f;
        if (x > last) continue;
        uint8_t c = v >= 254.5f ? uint8_t(255) : v <= 0.5f ? uint8_t(0) : uint8_t(v + 0.5f);
        cov[x] = c;
        if (c) {
            if (first < 0) first = x;
            end = x + 1;
        }
    }
    if (first >= 0) sink.row(y, box.x + first, box.x + end, cov + first);
}

// ---- Exact area ------------------------------------------------------------------------------

// Records that cells [lo, hi) of accumulation row y were written.
inline void Rasterizer::note(int y, int lo, int hi) {
    const int b0 = lo >> blockShift_, b1 = (hi - 1) >> blockShift_;
    touched_[size_t(y)] |= (~uint64_t(0) << b0) & (~uint64_t(0) >> (63 - b1));
}

// Adds the signed area a line leaves to its right, per pixel, into rows of `area_` (kPad more
// cells a row than pixels): the pixels it crosses get their part as area, and the last of them
// passes the whole height on as cover to the pixels after it. The line must lie within x in [0, w].
//
// Heights are whole 1/256ths of a pixel, rounded at the line's ends, so what the lines of a
// closed outline pass on along a row cancels exactly; positions across are 1/256ths too,
// which keeps the common case (a line within one pixel column of a row) in integers.
template <bool kClamp>
void Rasterizer::accumulate(float x0, float y0, float x1, float y1, float dir, int w, int h) {
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
        dir = -dir;
    }
    const float H = float(h);
    const float yc0 = std::clamp(y0, 0.f, H), yc1 = std::clamp(y1, 0.f, H);
    const int fy0 = int(yc0 * 256.f + 0.5f), fy1 = int(yc1 * 256.f + 0.5f);
    if (fy0 >= fy1) return;
    // The part above or below the rows drawn is cut off.
    if (yc0 != y0) x0 += (x1 - x0) * ((yc0 - y0) / (y1 - y0));
    if (yc1 != y1) x1 = x0 + (x1 - x0) * ((yc1 - yc0) / (y1 - yc0));
    const int sign = dir > 0.f ? 1 : -1;
    const int stride = w + kPad;
    const float fW = float(w) * 256.f;
    const int shift = blockShift_;
    const int yBegin = fy0 >> 8, yEnd = (fy1 + 255) >> 8;
    // Across in 256ths, from end to end over the rounded height, so the line never runs past
    // its ends (a flat line's height can round up).
    float x = x0 * 256.f;
    auto fixX = [&](float v) { return kClamp ? int(clamp0(v, fW)) : int(v); };
    int fx = fixX(x);
    Cell* row = area_.data() + size_t(yBegin) * size_t(stride);
    uint64_t* touched = touched_.data() + yBegin;
    // One row: the line drops dy 256ths and moves to xnext.
    auto addRow = [&](int y, int dy, float xnext) {
        const int fxn = fixX(xnext);
        const int d = sign * dy;
        const int lo = std::min(fx, fxn), hi = std::max(fx, fxn);
        const int ia = lo >> 8;
        if (hi <= (ia + 1) << 8) {
            // Within one pixel column: split by where the line crosses it on average.
            row[ia].area += d * (512 - (fx + fxn - (ia << 9)));
            row[ia].cover += d * 512;
            *touched |= uint64_t(1) << (ia >> shift);
        } else {
            // Across columns ia .. ib - 1: the area right of the line grows by s per column in
            // between, with the triangles at both ends (in pixels, then to cell units).
            const float xa = float(lo) * (1.f / 256.f), xb = float(hi) * (1.f / 256.f);
            const float df = float(d) * (float(kUnit) / 256.f);
            const int ib = (hi + 255) >> 8;
            const float xaFloor = float(ia);
            float s = 1.f / (xb - xa);
            float fa = xa - xaFloor;
            float a0 = 0.5f * s * (1.f - fa) * (1.f - fa);
            float fb = xb - float(ib) + 1.f;
            float am = 0.5f * s * fb * fb;
            auto put = [&](int i, float v) { row[i].area += int(v + (v < 0.f ? -0.5f : 0.5f)); };
            put(ia, df * a0);
            if (ib > ia + 2) {
                float a1 = s * (1.5f - fa);
                for (int i = ia + 1; i < ib - 1; ++i) put(i, df * (a1 + float(i - ia - 1) * s));
            }
            put(ib - 1, df * (1.f - am));
            row[ib - 1].cover += d * 512;
            note(y, ia, ib);
        }
        x = xnext;
        fx = fxn;
        row += stride;
        ++touched;
    };
    // The first and last rows may be partial; those between drop a whole pixel each.
    const int firstEnd = std::min(fy1, (yBegin + 1) << 8);
    if (yEnd - yBegin == 1) {
        addRow(yBegin, fy1 - fy0, x1 * 256.f);
        return;
    }
    const float step = (x1 - x0) * 256.f / float(fy1 - fy0);  // per 256th of height
    addRow(yBegin, firstEnd - fy0, x + step * float(firstEnd - fy0));
    const float stepRow = step * 256.f;
    for (int y = yBegin + 1; y < yEnd - 1; ++y) addRow(y, 256, x + stepRow);
    addRow(yEnd - 1, fy1 - ((yEnd - 1) << 8), x1 * 256.f);
}

// Splits a line where it leaves [0, w]: the part left of the box still counts (as a vertical
// line on its left edge), the part right of it cannot change any pixel. A row whose dropped part
// leaves it unbalanced keeps its last coverage to the box's right edge.
void Rasterizer::accumulateClipped(float x0, float y0, float x1, float y1, float dir, int w, int h) {
    const float W = float(w);
    if (x0 >= 0.f && x1 >= 0.f && x0 <= W && x1 <= W) return accumulate<true>(x0, y0, x1, y1, dir, w, h);
    if (x0 >= W && x1 >= W) return;
    if (x0 <= 0.f && x1 <= 0.f) return accumulate<true>(0.f, y0, 0.f, y1, dir, w, h);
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
        if (xm >= W) continue;
        if (xm <= 0.f) accumulate<true>(0.f, ya, 0.f, yb, dir, w, h);
        else accumulate<true>(std::clamp(xa, 0.f, W), ya, std::clamp(xb, 0.f, W), yb, dir, w, h);
    }
}

void Rasterizer::render(FillRule rule, CoverageSink& sink) {
    IntRect box = bounds();
    if (box.empty()) return;
    const int w = box.w, h = box.h, stride = w + kPad;
    size_t need = size_t(stride) * size_t(h);
    if (area_.size() < need) area_.resize(need, Cell{0, 0});
    touched_.assign(size_t(h), 0);
    blockShift_ = 0;
    while ((64 << blockShift_) < stride) ++blockShift_;
    if (rowCoverage_.size() < size_t(stride)) rowCoverage_.resize(size_t(stride));
    const float ox = float(box.x), oy = float(box.y);
    const float W = float(w);
    for (const Edge& e : edges_) {
        const float x0 = e.x0 - ox, x1 = e.x1 - ox;
        // Lines at least a pixel short of the box's right edge cannot stray out of it (the
        // box is a pixel wider than the shape): they skip the clamping.
        if (x0 >= 0.f && x1 >= 0.f && x0 <= W - 1.f && x1 <= W - 1.f)
            accumulate<false>(x0, e.y0 - oy, x1, e.y1 - oy, float(e.dir), w, h);
        else
            accumulateClipped(x0, e.y0 - oy, x1, e.y1 - oy, float(e.dir), w, h);
    }

    const bool evenOdd = rule == FillRule::EvenOdd;
    const bool sampling = markedCount_ > 0;
    size_t next = 0;
    if (sampling) {
        std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
        if (cover_.size() < size_t(stride)) {
            cover_.assign(size_t(stride), 0.f);
            delta_.assign(size_t(stride), 0.f);
        }
        active_.clear();
    }
    uint8_t* cov = rowCoverage_.data();
    for (int y = 0; y < h; ++y) {
        uint64_t blocks = touched_[size_t(y)];
        // A gap of one block between runs is cheaper to walk than to hand on as a span.
        blocks |= (blocks << 1) & (blocks >> 1);
        Cell* row = area_.data() + size_t(y) * size_t(stride);
        const int Y = box.y + y;
        if (sampling && Y >= markBox_.y && Y < markBox_.bottom() && marked_[size_t(Y - markBox_.y)]) {
            // Overlapping parts meet in this row: drop the areas and sample instead.
            for (; blocks; blocks &= blocks - 1) {
                int lo = std::countr_zero(blocks) << blockShift_;
                std::fill(row + lo, row + std::min(stride, lo + (1 << blockShift_)), Cell{0, 0});
            }
            const float top = float(Y), bottom = float(Y + 1);
            for (; next < edges_.size() && edges_[next].y0 < bottom; ++next) active_.push_back(uint32_t(next));
            size_t keep = 0;
            for (uint32_t i : active_)
                if (edges_[i].y1 > top) active_[keep++] = i;
            active_.resize(keep);
            sampleRow(Y, box, evenOdd, sink);
            continue;
        }
        int acc = 0;
        int x = 0;
        while (blocks) {
            // The next run of touched blocks.
            const int b0 = std::countr_zero(blocks);
            const uint64_t rest = ~(blocks >> b0);
            const int len = rest ? std::countr_zero(rest) : 64 - b0;
            blocks = b0 + len >= 64 ? 0 : blocks & (~uint64_t(0) << (b0 + len));
            const int lo = b0 << blockShift_, hi = std::min(stride, (b0 + len) << blockShift_);
            // Untouched cells between runs all have the coverage the last run ended with.
            if (lo > x && x < w) {
                uint8_t c = cellCoverage(acc, evenOdd);
                if (c) sink.span(Y, box.x + x, box.x + std::min(lo, w), c);
            }
            const int end = std::min(hi, w);
            if (evenOdd) {
                for (int k = lo; k < end; ++k) {
                    cov[k] = cellCoverage(acc + row[k].area, true);
                    acc += row[k].cover;
                    row[k] = {0, 0};
                }
            } else {
                for (int k = lo; k < end; ++k) {
                    cov[k] = cellCoverage(acc + row[k].area, false);
                    acc += row[k].cover;
                    row[k] = {0, 0};
                }
            }
            if (hi > end)
                for (int k = std::max(lo, end); k < hi; ++k) row[k] = {0, 0};
            // Pixels with no coverage at either end stay as they are: the sink need not see them.
            int a = lo, b = end;
            while (a < b && cov[a] == 0) ++a;
            while (b > a && cov[b - 1] == 0) --b;
            if (a < b) sink.row(Y, box.x + a, box.x + b, cov + a);
            x = hi;
        }
        // A closed outline sums back to zero; one running off the right edge does not.
        if (x < w) {
            uint8_t c = cellCoverage(acc, evenOdd);
            if (c) sink.span(Y, box.x + x, box.x + w, c);
        }
    }
}

}  // namespace engine

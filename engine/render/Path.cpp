/*
 * Stores shapes as a list of verbs beside a list of points, and turns them into polylines for
 * drawing. Move and Line use one point, Quad two, Cubic three and Close none, so both lists must
 * be edited together and read in step. The arc and shape builders go through the basic segment
 * calls, which start a subpath when none is open, so a non-empty path begins with a Move. Every
 * edit drops the cached bounds and takes a fresh stamp. Flattening walks the verbs once, giving
 * each subpath that draws something one contour.
 */
#include "engine/render/Path.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.f * kPi;
// Control-point distance for a quarter circle drawn as one cubic.
constexpr float kKappa = 0.5522847498f;
// Shared by every path of the process (paths are built on any thread, scenes in tests at once).
std::atomic<uint64_t> stamps{0};
}  // namespace

// Written out because a default move would copy the flags and stamp but leave them set in the
// source, whose stamp would then name a shape it no longer holds.
Path::Path(Path&& o) noexcept
    : verbs_(std::move(o.verbs_)), points_(std::move(o.points_)), start_(o.start_), open_(o.open_), bounds_(o.bounds_),
      boundsKnown_(o.boundsKnown_), stamp_(o.stamp_) {
    o.verbs_.clear();
    o.points_.clear();
    o.open_ = o.boundsKnown_ = false;
    o.stamp_ = 0;
}

Path& Path::operator=(Path&& o) noexcept {
    // Without this check, self-assignment would end by clearing the path's own lists.
    if (this == &o) return *this;
    verbs_ = std::move(o.verbs_);
    points_ = std::move(o.points_);
    start_ = o.start_;
    open_ = o.open_;
    bounds_ = o.bounds_;
    boundsKnown_ = o.boundsKnown_;
    stamp_ = o.stamp_;
    o.verbs_.clear();
    o.points_.clear();
    o.open_ = o.boundsKnown_ = false;
    o.stamp_ = 0;
    return *this;
}

void Path::changed() {
    boundsKnown_ = false;
    // Adding 1 makes the first stamp 1 and leaves 0 to paths never edited. Relaxed order is
    // enough, since the numbers need only be unique and guard no other data.
    stamp_ = stamps.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Called before a segment is stored. An empty path starts at the given point, which curves pass as
// their first control point.
void Path::ensureStarted(float x, float y) {
    // After close() drawing goes on from the closed subpath's start, as a new subpath.
    if (!open_) {
        if (verbs_.empty()) moveTo(x, y);
        else moveTo(start_.x, start_.y);
    }
}

Path& Path::moveTo(float x, float y) {
    changed();
    // A move right after a move replaces it: an empty subpath has nothing to draw.
    if (!verbs_.empty() && verbs_.back() == Verb::Move) {
        points_.back() = {x, y};
    } else {
        verbs_.push_back(Verb::Move);
        points_.push_back({x, y});
    }
    start_ = {x, y};
    open_ = true;
    return *this;
}

Path& Path::lineTo(float x, float y) {
    changed();
    // On an empty path this only sets the starting point. After close() a line is drawn, from the
    // closed subpath's start to (x, y).
    if (!open_ && verbs_.empty()) return moveTo(x, y);
    ensureStarted(x, y);
    verbs_.push_back(Verb::Line);
    points_.push_back({x, y});
    return *this;
}

Path& Path::quadTo(float cx, float cy, float x, float y) {
    changed();
    ensureStarted(cx, cy);
    verbs_.push_back(Verb::Quad);
    points_.push_back({cx, cy});
    points_.push_back({x, y});
    return *this;
}

Path& Path::cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    changed();
    ensureStarted(c1x, c1y);
    verbs_.push_back(Verb::Cubic);
    points_.push_back({c1x, c1y});
    points_.push_back({c2x, c2y});
    points_.push_back({x, y});
    return *this;
}

Path& Path::close() {
    // A second close() in a row does nothing. start_ is kept, because ensureStarted may need it
    // for the next segment.
    if (open_) {
        changed();
        verbs_.push_back(Verb::Close);
        open_ = false;
    }
    return *this;
}

// Appends the arc as cubics from the current point, which the caller must already have placed at
// angle a0. A negative sweep also makes k negative, which turns the control points round for the
// other direction.
void Path::arcSegments(float cx, float cy, float rx, float ry, float a0, float sweep) {
    // At most a quarter turn per cubic keeps the error far below a pixel at any game size.
    int n = std::max(1, int(std::ceil(std::abs(sweep) / (kPi / 2.f) - 1e-4f)));
    float step = sweep / float(n);
    // For a quarter turn this is 4/3 * tan(22.5 degrees) = 0.5523, the same value as kKappa.
    float k = 4.f / 3.f * std::tan(step / 4.f);
    float a = a0;
    for (int i = 0; i < n; ++i) {
        float b = a + step;
        float ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
        cubicTo(cx + rx * (ca - k * sa), cy + ry * (sa + k * ca), cx + rx * (cb + k * sb),
                cy + ry * (sb - k * cb), cx + rx * cb, cy + ry * sb);
        a = b;
    }
}

// Brings the sweep into one turn in the requested direction, joins the path to the arc's start and
// adds the curves. Equal angles give a sweep of 0 and add only the starting point.
Path& Path::ellipseArc(float cx, float cy, float rx, float ry, float startAngle, float endAngle,
                       bool counterClockwise) {
    rx = std::abs(rx);
    ry = std::abs(ry);
    float sweep = endAngle - startAngle;
    if (!counterClockwise) {
        if (sweep >= kTwoPi) sweep = kTwoPi;
        else sweep = std::fmod(std::fmod(sweep, kTwoPi) + kTwoPi, kTwoPi);
    } else {
        if (sweep <= -kTwoPi) sweep = -kTwoPi;
        else sweep = -std::fmod(std::fmod(-sweep, kTwoPi) + kTwoPi, kTwoPi);
    }
    Point s{cx + rx * std::cos(startAngle), cy + ry * std::sin(startAngle)};
    if (open_) lineTo(s.x, s.y);
    else moveTo(s.x, s.y);
    if (sweep != 0.f) arcSegments(cx, cy, rx, ry, startAngle, sweep);
    return *this;
}

Path& Path::arc(float cx, float cy, float radius, float startAngle, float endAngle, bool counterClockwise) {
    return ellipseArc(cx, cy, radius, radius, startAngle, endAngle, counterClockwise);
}

Path& Path::addRect(const RectF& r) {
    moveTo(r.x, r.y);
    lineTo(r.right(), r.y);
    lineTo(r.right(), r.bottom());
    lineTo(r.x, r.bottom());
    return close();
}

Path& Path::addRoundedRect(const RectF& r, float radius) {
    return addRoundedRect(r, radius, radius, radius, radius);
}

Path& Path::addRoundedRect(const RectF& r, float tl, float tr, float br, float bl) {
    // A negative width or height is turned into a normal box first, so the corner radii apply to
    // the corners as they lie on screen.
    float w = std::abs(r.w), h = std::abs(r.h);
    float x = std::min(r.x, r.right()), y = std::min(r.y, r.bottom());
    // Corners larger than the box are shrunk together so neighbours never overlap.
    tl = std::max(0.f, tl);
    tr = std::max(0.f, tr);
    br = std::max(0.f, br);
    bl = std::max(0.f, bl);
    float scale = 1.f;
    // Finds one factor for all four corners: radii of 8 and 8 on a side of 10 give 10 / 16 =
    // 0.625, so each becomes 5. The smallest factor over the four sides wins, which keeps the
    // radii in proportion.
    auto fit = [&](float sum, float side) {
        if (sum > side && sum > 0.f) scale = std::min(scale, side / sum);
    };
    fit(tl + tr, w);
    fit(bl + br, w);
    fit(tl + bl, h);
    fit(tr + br, h);
    tl *= scale;
    tr *= scale;
    br *= scale;
    bl *= scale;
    // Control points are measured from the box corner here, not from the arc's ends, hence one
    // minus kKappa.
    float k = 1.f - kKappa;
    moveTo(x + tl, y);
    lineTo(x + w - tr, y);
    // A zero radius skips the curve, and the lines on both sides meet in a square corner.
    if (tr > 0.f) cubicTo(x + w - tr * k, y, x + w, y + tr * k, x + w, y + tr);
    lineTo(x + w, y + h - br);
    if (br > 0.f) cubicTo(x + w, y + h - br * k, x + w - br * k, y + h, x + w - br, y + h);
    lineTo(x + bl, y + h);
    if (bl > 0.f) cubicTo(x + bl * k, y + h, x, y + h - bl * k, x, y + h - bl);
    lineTo(x, y + tl);
    if (tl > 0.f) cubicTo(x, y + tl * k, x + tl * k, y, x + tl, y);
    return close();
}

Path& Path::addEllipse(float cx, float cy, float rx, float ry) {
    rx = std::abs(rx);
    ry = std::abs(ry);
    float kx = rx * kKappa, ky = ry * kKappa;
    // Four quarter curves starting at the +x end and going through +y first. The last one ends on
    // the starting point, a repeat that flattening removes.
    moveTo(cx + rx, cy);
    cubicTo(cx + rx, cy + ky, cx + kx, cy + ry, cx, cy + ry);
    cubicTo(cx - kx, cy + ry, cx - rx, cy + ky, cx - rx, cy);
    cubicTo(cx - rx, cy - ky, cx - kx, cy - ry, cx, cy - ry);
    cubicTo(cx + kx, cy - ry, cx + rx, cy - ky, cx + rx, cy);
    return close();
}

Path& Path::addPolygon(std::span<const Point> pts, bool closed) {
    // No points leaves the path as it was, stamp included.
    if (pts.empty()) return *this;
    moveTo(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) lineTo(pts[i].x, pts[i].y);
    if (closed) close();
    return *this;
}

Path& Path::addStar(float cx, float cy, int points, float outerRadius, float innerRadius, float rotation) {
    // Fewer than two tips adds nothing, which also keeps the angle step below from dividing by
    // zero.
    if (points < 2) return *this;
    int n = points * 2;
    for (int i = 0; i < n; ++i) {
        float r = (i % 2 == 0) ? outerRadius : innerRadius;
        // Tips and inner corners alternate at equal angles: five tips give ten vertices, 36
        // degrees apart.
        float a = rotation + kPi * float(i) / float(points);
        float x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0) moveTo(x, y);
        else lineTo(x, y);
    }
    return close();
}

Path& Path::addPath(const Path& other) {
    changed();
    if (other.empty()) return *this;
    // A trailing bare move would otherwise swallow the first point of `other`.
    if (!verbs_.empty() && verbs_.back() == Verb::Move) {
        verbs_.pop_back();
        points_.pop_back();
    }
    verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
    points_.insert(points_.end(), other.points_.begin(), other.points_.end());
    // Later segments carry on from the end of the appended path, or from its start if it was
    // closed.
    start_ = other.start_;
    open_ = other.open_;
    return *this;
}

void Path::clear() {
    // A cleared path gets a new stamp, not 0. start_ can stay stale, since it is not read while
    // there are no verbs.
    changed();
    verbs_.clear();
    points_.clear();
    open_ = false;
}

RectF Path::bounds() const {
    if (boundsKnown_) return bounds_;
    // Set before the early return, so the zero rectangle of an empty path is cached as well.
    boundsKnown_ = true;
    bounds_ = {};
    if (points_.empty()) return bounds_;
    float x0 = points_[0].x, x1 = x0, y0 = points_[0].y, y1 = y0;
    for (const Point& p : points_) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    bounds_ = {x0, y0, x1 - x0, y1 - y0};
    return bounds_;
}

void Path::flatten(float tolerance, std::vector<Contour>& out) const {
    // Starting at the current size keeps the contours already there. The resize drops a spare
    // entry that a trailing bare move may have added.
    out.resize(flattenFrom(tolerance, out, out.size()));
}

size_t Path::flattenInto(float tolerance, std::vector<Contour>& out) const { return flattenFrom(tolerance, out, 0); }

// Writes contours into out[first], out[first + 1], ... (growing `out` as needed) and returns
// the index past the last one.
size_t Path::flattenFrom(float tolerance, std::vector<Contour>& out, size_t first) const {
    // The floor keeps the step formulas from dividing by zero or by a negative tolerance.
    tolerance = std::max(tolerance, 1e-4f);
    size_t used = first;
    auto next = [&]() -> Contour* {
        // Growing may move the contours in memory, so earlier pointers into the list end here; cur
        // is replaced by the returned one.
        if (used == out.size()) out.emplace_back();
        Contour* c = &out[used++];
        // Clearing keeps the buffer's capacity, which is what saves allocations when the list is
        // reused.
        c->points.clear();
        c->closed = false;
        return c;
    };
    Contour* cur = nullptr;
    bool hasSegment = false;  // a bare move draws nothing, not even a cap
    size_t pi = 0;
    Point last{};
    auto push = [&](Point p) {
        // Set even when the point is dropped as a repeat, so a zero-length line still counts as
        // drawn and leaves a contour of one point.
        hasSegment = true;
        if (cur->points.empty() || cur->points.back() != p) cur->points.push_back(p);
    };
    for (Verb v : verbs_) {
        switch (v) {
        case Verb::Move:
            // A subpath that drew nothing, such as a Move followed by Close, hands its contour on
            // to the next Move.
            if (!cur || hasSegment) cur = next();
            hasSegment = false;
            last = points_[pi++];
            cur->points.assign(1, last);
            cur->closed = false;
            break;
        case Verb::Line:
            last = points_[pi++];
            push(last);
            break;
        case Verb::Quad: {
            Point p0 = last, p1 = points_[pi], p2 = points_[pi + 1];
            pi += 2;
            // Uniform steps: the chord error of a quadratic is |p0 - 2p1 + p2| / (4 n^2).
            float dd = (p0 - p1 * 2.f + p2).length();
            // With a deviation of 16 and a tolerance of 0.25 this gives sqrt(16 / 1) = 4 steps.
            // The cap of 256 bounds the work and takes precedence over the tolerance.
            int n = std::clamp(int(std::ceil(std::sqrt(dd / (4.f * tolerance)))), 1, 256);
            for (int i = 1; i <= n; ++i) {
                float t = float(i) / float(n), u = 1.f - t;
                push(p0 * (u * u) + p1 * (2.f * u * t) + p2 * (t * t));
            }
            last = p2;
            break;
        }
        case Verb::Cubic: {
            Point p0 = last, p1 = points_[pi], p2 = points_[pi + 1], p3 = points_[pi + 2];
            pi += 3;
            // The second derivative is at most 6 * max(|p0 - 2p1 + p2|, |p1 - 2p2 + p3|).
            float dd = std::max((p0 - p1 * 2.f + p2).length(), (p1 - p2 * 2.f + p3).length());
            // With a deviation of 12 and a tolerance of 0.25 this gives sqrt(36 / 1) = 6 steps.
            int n = std::clamp(int(std::ceil(std::sqrt(3.f * dd / (4.f * tolerance)))), 1, 256);
            for (int i = 1; i <= n; ++i) {
                float t = float(i) / float(n), u = 1.f - t;
                push(p0 * (u * u * u) + p1 * (3.f * u * u * t) + p2 * (3.f * u * t * t) + p3 * (t * t * t));
            }
            last = p3;
            break;
        }
        case Verb::Close:
            if (cur && hasSegment) {
                cur->closed = true;
                // The closed flag already implies the last edge, so a final point equal to the
                // first would add a zero-length one. A single point is kept.
                if (cur->points.size() > 1 && cur->points.back() == cur->points.front()) cur->points.pop_back();
                last = cur->points.front();
            }
            break;
        }
    }
    // Gives back the contour taken by a trailing Move that drew nothing.
    if (cur && !hasSegment) --used;
    return used;
}

}  // namespace engine

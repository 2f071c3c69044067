#include "engine/render/Stroker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kInf = std::numeric_limits<float>::infinity();
// Contours beyond this many are not checked against each other; the rasterizer looks instead.
constexpr size_t kMaxCheckedContours = 8;

float cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
float dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
float lengthSq(Point a) { return dot(a, a); }
Point leftNormal(Point d) { return {-d.y, d.x}; }
Point rotate(Point v, float c, float s) { return {v.x * c - v.y * s, v.x * s + v.y * c}; }

// Appends the points strictly between the ends of the arc around `c` that starts at offset `v`
// and turns by `angle`, in steps of at most `step`.
void arcInterior(std::vector<Point>& to, Point c, Point v, float angle, float step) {
    int n = std::max(1, int(std::ceil(std::abs(angle) / step)));
    if (n < 2) return;
    float a = angle / float(n);
    float cs = std::cos(a), sn = std::sin(a);
    for (int i = 1; i < n; ++i) {
        v = rotate(v, cs, sn);
        to.push_back(c + v);
    }
}

// Squared distance from p to the segment a-b.
float distanceSq(Point p, Point a, Point b) {
    Point ab = b - a, ap = p - a;
    float len2 = dot(ab, ab);
    float t = len2 > 0.f ? std::clamp(dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
    Point q = ap - ab * t;
    return dot(q, q);
}

// Whether segments a-b and c-d come within sqrt(limitSq) of each other (crossing counts).
bool near(Point a, Point b, Point c, Point d, float limitSq) {
    float o1 = cross(b - a, c - a), o2 = cross(b - a, d - a), o3 = cross(d - c, a - c), o4 = cross(d - c, b - c);
    auto straddles = [](float u, float v) { return (u <= 0.f && v >= 0.f) || (u >= 0.f && v <= 0.f); };
    if (straddles(o1, o2) && straddles(o3, o4)) return true;
    float nearest = std::min(std::min(distanceSq(a, c, d), distanceSq(b, c, d)),
                             std::min(distanceSq(c, a, b), distanceSq(d, a, b)));
    return nearest < limitSq;
}

// Contours with at most this many segments are checked pair by pair for parts of the stroke
// that could meet.
constexpr size_t kMaxPairChecked = 24;

struct Box {
    float x0, y0, x1, y1;
    bool overlaps(const Box& o) const { return x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1; }
};

}  // namespace

void Stroker::stroke(std::span<const Contour> contours, const StrokeStyle& style, float tolerance,
                     StrokeOutline& out) {
    out.clear();
    if (!(style.width > 0.f) || !std::isfinite(style.width)) return;
    const float hw = style.width * 0.5f;
    const float tol = std::max(tolerance, 1e-4f);
    // Angle step that keeps a round part within the tolerance.
    const float arcStep = std::clamp(2.f * std::acos(std::clamp(1.f - tol / hw, -1.f, 1.f)), kPi / 64.f, kPi / 4.f);
    const float miterLimit = std::max(1.f, style.miterLimit);
    bool free = true;
    Box boxes[kMaxCheckedContours];
    size_t boxCount = 0;

    auto closeLoop = [&](size_t start) {
        if (out.points.size() - start < 3) {
            out.points.resize(start);
            return;
        }
        out.loopSizes.push_back(uint32_t(out.points.size() - start));
    };
    // The end cap at p, `u` pointing out of the line: from p - l to p + l, l the left normal.
    auto cap = [&](Point p, Point u) {
        Point l = leftNormal(u) * hw;
        if (style.cap == LineCap::Square) {
            Point e = u * hw;
            out.points.push_back(p - l + e);
            out.points.push_back(p + l + e);
        } else if (style.cap == LineCap::Round) {
            arcInterior(out.points, p, l * -1.f, kPi, arcStep);
        }
    };

    // No outline point lies further than this from its contour's points.
    const float reach = hw * (style.join == LineJoin::Miter ? std::max(1.5f, miterLimit) : 1.5f);
    for (const Contour& c : contours) {
        // Drop repeated points: they have no direction to offset along.
        pts_.clear();
        Box box{kInf, kInf, -kInf, -kInf};
        for (const Point& p : c.points)
            if (pts_.empty() || lengthSq(p - pts_.back()) > 1e-12f) {
                pts_.push_back(p);
                box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
            }
        bool closed = c.closed;
        if (closed && pts_.size() > 1 && lengthSq(pts_.back() - pts_.front()) <= 1e-12f) pts_.pop_back();
        if (pts_.empty()) continue;
        const size_t start = out.points.size();
        bool contourFree = true;

        if (pts_.size() == 1) {
            // A dot, for caps that reach past the ends.
            Point p = pts_[0];
            if (style.cap == LineCap::Round) {
                out.points.push_back({p.x + hw, p.y});
                arcInterior(out.points, p, {hw, 0.f}, 2.f * kPi, arcStep);
            } else if (style.cap == LineCap::Square) {
                const Point square[4] = {{p.x - hw, p.y - hw}, {p.x + hw, p.y - hw}, {p.x + hw, p.y + hw},
                                         {p.x - hw, p.y + hw}};
                out.points.insert(out.points.end(), square, square + 4);
            }
            closeLoop(start);
        } else {
            const size_t n = pts_.size();
            const size_t segs = closed ? n : n - 1;
            dirs_.resize(segs);
            normals_.resize(segs);
            lengths_.resize(segs);
            for (size_t i = 0; i < segs; ++i) {
                Point d = pts_[i + 1 < n ? i + 1 : 0] - pts_[i];
                float len = d.length();
                dirs_[i] = d * (1.f / len);
                normals_[i] = leftNormal(dirs_[i]) * hw;
                lengths_[i] = len;
            }
            // Corner k joins segment k - 1 (wrapping when closed) to segment k.
            auto isCorner = [&](size_t k) { return closed || (k > 0 && k + 1 < n); };
            auto segBefore = [&](size_t k) { return k > 0 ? k - 1 : segs - 1; };
            corners_.resize(n);
            for (size_t k = 0; k < n; ++k) {
                if (!isCorner(k)) continue;
                Corner& cn = corners_[k];
                Point da = dirs_[segBefore(k)], db = dirs_[k];
                cn.cross = cross(da, db);
                cn.dot = dot(da, db);
                cn.innerLeft = cn.cross > 0.f;
                float denom = 1.f + cn.dot;
                cn.inv = denom > 1e-6f ? 1.f / denom : kInf;
                cn.cut = denom > 1e-6f ? hw * std::abs(cn.cross) * cn.inv : kInf;
            }
            // The inner offset lines may be cut at their crossing only while each keeps some
            // length: the corners at both ends of a segment share its inner side.
            for (size_t k = 0; k < n; ++k) {
                if (!isCorner(k)) continue;
                Corner& cn = corners_[k];
                auto shared = [&](size_t j) {
                    if (!isCorner(j)) return 0.f;
                    const Corner& o = corners_[j];
                    return o.innerLeft == cn.innerLeft && o.cut < kInf ? o.cut : 0.f;
                };
                cn.clean = cn.cut < kInf && cn.cut + shared(segBefore(k)) <= lengths_[segBefore(k)] &&
                           cn.cut + shared(k + 1 < n ? k + 1 : 0) <= lengths_[k];
            }

            left_.clear();
            right_.clear();
            auto corner = [&](size_t k) {
                const Corner& cn = corners_[k];
                const Point p = pts_[k], na = normals_[segBefore(k)], nb = normals_[k];
                // The outer side is the one the path turns away from.
                const float s = cn.innerLeft ? -1.f : 1.f;
                std::vector<Point>& outer = cn.innerLeft ? right_ : left_;
                std::vector<Point>& inner = cn.innerLeft ? left_ : right_;
                const Point oa = na * s, ob = nb * s;
                const Point a = p + oa, b = p + ob;
                // The offset lines meet at p + bis / (1 + dot) on the outer side (the miter point)
                // and at p - bis / (1 + dot) on the inner one. At a gentle corner (most of a
                // flattened curve) the miter point stands for both ends, within half the
                // tolerance of any join's shape. A miter is 1 / cos(half the turn) half-widths
                // long, and cos^2(half) = (1 + dot) / 2.
                const Point bis = oa + ob;
                const bool gentle = hw * (1.f - cn.dot) <= 0.9f * tol;
                const float cos2 = 0.5f * (1.f + cn.dot);
                if (gentle ||
                    (style.join == LineJoin::Miter && cos2 > 1e-8f && cn.inv < kInf &&
                     cos2 * miterLimit * miterLimit >= 1.f)) {
                    outer.push_back(p + bis * cn.inv);
                } else {
                    outer.push_back(a);
                    if (style.join == LineJoin::Round) {
                        float angle = std::atan2(cn.cross, cn.dot);
                        // Turning right (or straight back) the arc goes the other way round.
                        if (s > 0.f && angle > 0.f) angle -= 2.f * kPi;
                        arcInterior(outer, p, oa, angle, arcStep);
                    }
                    outer.push_back(b);
                }
                if (cn.clean) {
                    inner.push_back(p - bis * cn.inv);
                } else {
                    // Too sharp for its segments: go round the corner point itself. The pieces
                    // overlap there, and the rasterizer finds the crossing edges.
                    inner.push_back(p - na * s);
                    inner.push_back(p);
                    inner.push_back(p - nb * s);
                }
            };
            if (closed) {
                for (size_t k = 0; k < n; ++k) corner(k);
                out.points.insert(out.points.end(), right_.begin(), right_.end());
                closeLoop(start);
                const size_t second = out.points.size();
                out.points.insert(out.points.end(), left_.rbegin(), left_.rend());
                closeLoop(second);
            } else {
                const Point p0 = pts_[0], pe = pts_[n - 1];
                right_.push_back(p0 - normals_[0]);
                left_.push_back(p0 + normals_[0]);
                for (size_t k = 1; k + 1 < n; ++k) corner(k);
                right_.push_back(pe - normals_[segs - 1]);
                left_.push_back(pe + normals_[segs - 1]);
                out.points.insert(out.points.end(), right_.begin(), right_.end());
                cap(pe, dirs_[segs - 1]);
                out.points.insert(out.points.end(), left_.rbegin(), left_.rend());
                cap(p0, dirs_[0] * -1.f);
                closeLoop(start);
            }

            // Convex closed contours (and single segments) have outlines that cannot cross; nor
            // do others whose corners are all clean and whose other segments stay far apart.
            auto apart = [&] {
                for (size_t k = 0; k < n; ++k)
                    if (isCorner(k) && !corners_[k].clean) return false;
                // A cap stays clear of the segment before its own when the end segment is longer
                // than the cap reaches and the corner between them turns by 90 degrees at most.
                if (!closed && (lengths_[0] <= reach || lengths_[segs - 1] <= reach ||
                                corners_[1].dot < 0.f || corners_[n - 2].dot < 0.f))
                    return false;
                for (size_t i = 0; i < segs; ++i)
                    for (size_t j = i + 2; j < segs; ++j) {
                        if (closed && i == 0 && j == segs - 1) continue;  // neighbours round the start
                        const Point a = pts_[i], b = pts_[i + 1 < n ? i + 1 : 0];
                        const Point c = pts_[j], d = pts_[j + 1 < n ? j + 1 : 0];
                        if (near(a, b, c, d, 4.f * reach * reach)) return false;
                    }
                return true;
            };
            if (!closed) {
                contourFree = n == 2 || (segs <= kMaxPairChecked && apart());
            } else if (n < 3) {
                contourFree = false;
            } else {
                int turn = 0;
                size_t upCrossings = 0;
                for (size_t k = 0; k < n && contourFree; ++k) {
                    const Corner& cn = corners_[k];
                    if (!cn.clean) contourFree = false;
                    if (std::abs(cn.cross) < 1e-6f) {
                        if (cn.dot <= 0.f) contourFree = false;
                    } else {
                        int t = cn.cross > 0.f ? 1 : -1;
                        if (turn != 0 && t != turn) contourFree = false;
                        turn = t;
                    }
                    if (dirs_[segBefore(k)].y < 0.f && dirs_[k].y >= 0.f) ++upCrossings;
                }
                // Turning one way only and exactly once round: not a self-overlapping star.
                if (upCrossings != 1) contourFree = false;
                if (!contourFree && segs <= kMaxPairChecked) contourFree = apart();
            }
        }

        if (out.points.size() == start) continue;
        if (!contourFree || boxCount == kMaxCheckedContours) {
            free = false;
            continue;
        }
        box = {box.x0 - reach, box.y0 - reach, box.x1 + reach, box.y1 + reach};
        for (size_t i = 0; i < boxCount; ++i)
            if (boxes[i].overlaps(box)) free = false;
        boxes[boxCount++] = box;
    }
    out.crossingFree = free && !out.loopSizes.empty();
}

}  // namespace engine

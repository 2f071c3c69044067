#include "engine/render/Stroker.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

float cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
float dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
Point leftNormal(Point d) { return {-d.y, d.x}; }

struct Builder {
    std::vector<std::vector<Point>>& out;
    float halfWidth;
    float tolerance;

    // Keeps every piece wound the same way so the non-zero fill unites them.
    void emit(std::vector<Point> poly) {
        if (poly.size() < 3) return;
        float area = 0.f;
        for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) area += cross(poly[j], poly[i]);
        if (std::abs(area) < 1e-9f) return;
        if (area < 0.f) std::reverse(poly.begin(), poly.end());
        out.push_back(std::move(poly));
    }

    // Angle step that keeps a round part within the tolerance.
    float arcStep() const {
        float t = std::clamp(1.f - tolerance / halfWidth, -1.f, 1.f);
        return std::clamp(2.f * std::acos(t), kPi / 64.f, kPi / 4.f);
    }

    // Points on the circle around c from angle a0 sweeping `sweep` (both ends included).
    void arcPoints(Point c, float a0, float sweep, std::vector<Point>& poly) const {
        int n = std::max(1, int(std::ceil(std::abs(sweep) / arcStep())));
        for (int i = 0; i <= n; ++i) {
            float a = a0 + sweep * float(i) / float(n);
            poly.push_back({c.x + halfWidth * std::cos(a), c.y + halfWidth * std::sin(a)});
        }
    }

    void segment(Point a, Point b) {
        Point d = b - a;
        float len = d.length();
        if (len <= 0.f) return;
        Point n = leftNormal(d * (1.f / len)) * halfWidth;
        emit({a + n, b + n, b - n, a - n});
    }

    // The corner at p between incoming direction d0 and outgoing d1 (unit vectors).
    void join(Point p, Point d0, Point d1, const StrokeStyle& style) {
        float c = cross(d0, d1);
        float dt = dot(d0, d1);
        if (std::abs(c) < 1e-6f && dt > 0.f) return;  // straight on: the quads already meet
        // The outer side of the turn is the one the path turns away from.
        float side = c > 0.f ? -1.f : 1.f;
        Point n0 = leftNormal(d0) * (halfWidth * side);
        Point n1 = leftNormal(d1) * (halfWidth * side);
        Point a = p + n0, b = p + n1;
        switch (style.join) {
        case LineJoin::Bevel: emit({p, a, b}); break;
        case LineJoin::Miter: {
            Point bis = n0 + n1;
            float bl = bis.length();
            // cos of half the angle between the two offset directions
            float cosHalf = bl > 0.f ? dot(bis * (1.f / bl), n0) / halfWidth : 0.f;
            if (cosHalf <= 1e-4f || 1.f / cosHalf > std::max(1.f, style.miterLimit)) {
                emit({p, a, b});
            } else {
                Point m = p + bis * (halfWidth / (cosHalf * bl));
                emit({p, a, m, b});
            }
            break;
        }
        case LineJoin::Round: {
            float a0 = std::atan2(n0.y, n0.x);
            float a1 = std::atan2(n1.y, n1.x);
            float sweep = a1 - a0;
            while (sweep > kPi) sweep -= 2.f * kPi;
            while (sweep < -kPi) sweep += 2.f * kPi;
            std::vector<Point> poly{p};
            arcPoints(p, a0, sweep, poly);
            emit(std::move(poly));
            break;
        }
        }
    }

    // The cap at end point p, `d` pointing out of the line.
    void cap(Point p, Point d, LineCap kind) {
        Point n = leftNormal(d) * halfWidth;
        Point ext = d * halfWidth;
        if (kind == LineCap::Square) {
            emit({p + n, p + n + ext, p - n + ext, p - n});
        } else if (kind == LineCap::Round) {
            std::vector<Point> poly;
            float a0 = std::atan2(n.y, n.x);
            // From +n round the far side (through +ext) to -n.
            float sweep = cross(n, ext) > 0.f ? kPi : -kPi;
            arcPoints(p, a0, sweep, poly);
            emit(std::move(poly));
        }
    }

    void dotCap(Point p, LineCap kind) {
        if (kind == LineCap::Round) {
            std::vector<Point> poly;
            arcPoints(p, 0.f, 2.f * kPi, poly);
            poly.pop_back();
            emit(std::move(poly));
        } else if (kind == LineCap::Square) {
            float h = halfWidth;
            emit({{p.x - h, p.y - h}, {p.x + h, p.y - h}, {p.x + h, p.y + h}, {p.x - h, p.y + h}});
        }
    }
};

Point unit(Point v) {
    float l = v.length();
    return l > 0.f ? v * (1.f / l) : Point{};
}

}  // namespace

void Stroker::stroke(const std::vector<Contour>& contours, const StrokeStyle& style, float tolerance,
                     std::vector<std::vector<Point>>& out) {
    if (!(style.width > 0.f) || !std::isfinite(style.width)) return;
    Builder b{out, style.width * 0.5f, std::max(tolerance, 1e-4f)};
    std::vector<Point> pts;
    for (const Contour& c : contours) {
        // Drop repeated points: they have no direction to offset along.
        pts.clear();
        for (const Point& p : c.points)
            if (pts.empty() || (p - pts.back()).length() > 1e-6f) pts.push_back(p);
        bool closed = c.closed;
        if (closed && pts.size() > 1 && (pts.back() - pts.front()).length() <= 1e-6f) pts.pop_back();
        if (pts.size() == 1) {
            b.dotCap(pts[0], style.cap);
            continue;
        }
        if (pts.empty()) continue;
        size_t n = pts.size();
        size_t segs = closed ? n : n - 1;
        for (size_t i = 0; i < segs; ++i) b.segment(pts[i], pts[(i + 1) % n]);
        for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
            Point prev = pts[(i + n - 1) % n], here = pts[i], next = pts[(i + 1) % n];
            b.join(here, unit(here - prev), unit(next - here), style);
        }
        if (!closed) {
            b.cap(pts[0], unit(pts[0] - pts[1]), style.cap);
            b.cap(pts[n - 1], unit(pts[n - 1] - pts[n - 2]), style.cap);
        }
    }
}

}  // namespace engine

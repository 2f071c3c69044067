#include "scenes/main/cat/MackaBoje.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ShapeRenderer.h"

namespace scenes::crtanje {

using engine::Path;
using engine::Point;

Path glatko(std::span<const Point> t, bool zatvoreno, float napetost) {
    Path p;
    const size_t n = t.size();
    if (n < 2) return p;
    auto at = [&](long i) -> Point {
        if (zatvoreno) return t[size_t((i % long(n) + long(n)) % long(n))];
        return t[size_t(std::clamp(i, 0L, long(n) - 1))];
    };
    p.moveTo(t[0].x, t[0].y);
    const long segs = zatvoreno ? long(n) : long(n) - 1;
    const float k = napetost / 6.0f;
    for (long i = 0; i < segs; ++i) {
        Point p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        Point c1 = p1 + (p2 - p0) * k;
        Point c2 = p2 - (p3 - p1) * k;
        p.cubicTo(c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
    }
    if (zatvoreno) p.close();
    return p;
}

Path poligon(std::span<const Point> t, bool zatvoreno) {
    Path p;
    if (t.empty()) return p;
    p.moveTo(t[0].x, t[0].y);
    for (size_t i = 1; i < t.size(); ++i) p.lineTo(t[i].x, t[i].y);
    if (zatvoreno) p.close();
    return p;
}

Path elipsa(float cx, float cy, float rx, float ry) {
    Path p;
    p.addEllipse(cx, cy, rx, ry);
    return p;
}

Path srce(float cx, float cy, float s) {
    // Drawn in a unit box (y up) and scaled: tip at the bottom, two lobes on top.
    auto P = [&](float x, float y) { return Point{cx + x * s, cy + y * s}; };
    Path p;
    Point a = P(0, -0.45f);
    p.moveTo(a.x, a.y);
    Point c1 = P(-0.2f, -0.28f), c2 = P(-0.52f, -0.1f), e1 = P(-0.5f, 0.14f);
    p.cubicTo(c1.x, c1.y, c2.x, c2.y, e1.x, e1.y);
    Point c3 = P(-0.48f, 0.42f), c4 = P(-0.08f, 0.46f), e2 = P(0, 0.22f);
    p.cubicTo(c3.x, c3.y, c4.x, c4.y, e2.x, e2.y);
    Point c5 = P(0.08f, 0.46f), c6 = P(0.48f, 0.42f), e3 = P(0.5f, 0.14f);
    p.cubicTo(c5.x, c5.y, c6.x, c6.y, e3.x, e3.y);
    Point c7 = P(0.52f, -0.1f), c8 = P(0.2f, -0.28f);
    p.cubicTo(c7.x, c7.y, c8.x, c8.y, a.x, a.y);
    p.close();
    return p;
}

Path iskra(float cx, float cy, float r) {
    const float c = 0.14f * r;
    Path p;
    p.moveTo(cx, cy + r);
    p.quadTo(cx + c, cy + c, cx + r, cy);
    p.quadTo(cx + c, cy - c, cx, cy - r);
    p.quadTo(cx - c, cy - c, cx - r, cy);
    p.quadTo(cx - c, cy + c, cx, cy + r);
    p.close();
    return p;
}

Path slovoZ(float cx, float cy, float h) {
    const float w = h * 0.8f;
    Path p;
    p.moveTo(cx - w / 2, cy + h / 2);
    p.lineTo(cx + w / 2, cy + h / 2);
    p.lineTo(cx - w / 2, cy - h / 2);
    p.lineTo(cx + w / 2, cy - h / 2);
    return p;
}

Path nota(float cx, float cy, float h) {
    Path p;
    // Head: a tilted oval at the bottom left; stem up the right side with a flag.
    const float r = h * 0.2f;
    Point head{cx - h * 0.12f, cy - h * 0.5f + r};
    p.addEllipse(head.x, head.y, r * 1.2f, r * 0.9f);
    const float sx = head.x + r * 1.05f, sw = h * 0.09f;
    p.moveTo(sx - sw, head.y);
    p.lineTo(sx - sw, cy + h * 0.5f);
    p.lineTo(sx, cy + h * 0.5f);
    p.quadTo(sx + h * 0.05f, cy + h * 0.3f, sx + h * 0.3f, cy + h * 0.18f);
    p.quadTo(sx + h * 0.05f, cy + h * 0.22f, sx, cy + h * 0.2f);
    p.lineTo(sx, head.y);
    p.close();
    return p;
}

Path oblak(float cx, float cy, float w, float h) {
    // Puffs round an oval, smoothed into one soft outline.
    std::vector<Point> t;
    const int puffs = 7;
    for (int i = 0; i < puffs * 2; ++i) {
        float a = float(i) / float(puffs * 2) * 6.2831853f;
        float k = (i % 2 == 0) ? 1.0f : 0.8f;
        t.push_back({cx + std::cos(a) * w * 0.5f * k, cy + std::sin(a) * h * 0.5f * k});
    }
    return glatko(t, true, 1.6f);
}

engine::ShapeLayer& sloj(engine::ShapeRenderer& r, Path p, std::optional<engine::Color> fill,
                         std::optional<engine::Color> stroke, float width) {
    std::optional<engine::Paint> f, s;
    if (fill) f = engine::Paint(*fill);
    if (stroke) s = engine::Paint(*stroke);
    return r.add(std::move(p), f, s, width);
}

}  // namespace scenes::crtanje

// The vocabulary's shapes, in y-up local units.
#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/draw/Crtez.h"

namespace scenes::crtez {

using engine::Affine;

Path krug(float x, float y, float r) {
    Path p;
    p.addCircle(x, y, r);
    return p;
}

Path elipsa(float x, float y, float rx, float ry) {
    Path p;
    p.addEllipse(x, y, rx, ry);
    return p;
}

Path kutija(float x0, float y0, float x1, float y1, float r) { return kutija(x0, y0, x1, y1, r, r, r, r); }

Path kutija(float x0, float y0, float x1, float y1, float tl, float tr, float br, float bl) {
    // The rectangle type counts y downwards, so in y-up art its "top" corners are the bottom
    // ones on screen: swap them so the names read as they look.
    Path p;
    // Opposite corners may come in either order: (2, 1) and (0, 0) still give a box at (0, 0), 2
    // wide and 1 high.
    p.addRoundedRect({std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)}, bl, br, tr, tl);
    return p;
}

Path poligon(std::span<const Point> pts, bool zatvoren) {
    std::vector<Point> v(pts.begin(), pts.end());
    if (zatvoren) {
        // Wind every closed shape like the engine's own ellipses and boxes, so shapes joined into
        // one path unite instead of cutting holes where they overlap.
        float povrsina = 0;
        // Sums twice the signed area, which is positive for counter-clockwise points with y up.
        // The unit square (0,0), (1,0), (1,1), (0,1) gives 2 and stays; listed backwards it gives
        // -2 and is reversed.
        for (size_t i = 0; i < v.size(); ++i) {
            const Point& a = v[i];
            const Point& b = v[(i + 1) % v.size()];
            povrsina += a.x * b.y - b.x * a.y;
        }
        if (povrsina < 0) std::reverse(v.begin(), v.end());
    }
    Path p;
    p.addPolygon(v, zatvoren);
    return p;
}

Path poligon(std::initializer_list<Point> pts, bool zatvoren) { return poligon(std::span<const Point>(pts.begin(), pts.size()), zatvoren); }

Path linija(std::initializer_list<Point> pts) { return poligon(pts, false); }

// Each pair of neighbouring points becomes one cubic, whose handles run parallel to the line
// between the points on either side. A napetost of 0 gives straight segments and larger values
// give fuller bends. Fewer than two points give an empty path.
Path glatko(std::span<const Point> t, bool zatvoreno, float napetost) {
    Path p;
    const size_t n = t.size();
    if (n < 2) return p;
    auto at = [&](long i) -> Point {
        // The remainder of a negative number is negative in C++, so n is added before the second
        // one: for n = 5, index -1 becomes 4.
        if (zatvoreno) return t[size_t((i % long(n) + long(n)) % long(n))];
        // An open curve has no neighbour beyond its ends, so the end point stands in for it.
        return t[size_t(std::clamp(i, 0L, long(n) - 1))];
    };
    p.moveTo(t[0].x, t[0].y);
    const long segs = zatvoreno ? long(n) : long(n) - 1;
    // The Catmull-Rom tangent is half the distance between the outer points, and a cubic's handle
    // is a third of the tangent, hence a sixth. For points at 0, 3 and 6 the handle is 1 long, a
    // third of the gap.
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

Path zvezda(float x, float y, float r, float unutra, int krakova, float okretStepeni) {
    Path p;
    // The quarter turn puts the first tip straight up before okretStepeni is added.
    p.addStar(x, y, krakova, r, r * unutra, kPi / 2 + radijani(okretStepeni));
    return p;
}

Path iskra(float cx, float cy, float r) {
    // Control points this near the centre pull the sides inwards: each side's middle lies at 0.32
    // * r in x and y, where a straight side would have 0.5 * r.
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

Path srce(float x, float y, float r) {
    // Two round lobes and straight sides meeting at the tip, tangent to the lobes.
    const float lr = 0.5f * r, ly = y + 0.35f * r, tipY = y - 0.95f * r;
    const float lx = x - 0.5f * r, rx = x + 0.5f * r;
    float dx = x - lx, dy = tipY - ly;
    float d = std::sqrt(dx * dx + dy * dy);
    // A tangent from a point at distance d touches the lobe at an angle of acos(lr / d) from the
    // line to that point. For r = 1, d is about 1.39, base about -69 degrees and spread about 69,
    // which puts aL near -138.
    float base = std::atan2(dy, dx), spread = std::acos(std::clamp(lr / d, -1.f, 1.f));
    float aL = base - spread;  // outer tangent point on the left lobe
    // Wound like the engine's ellipses: up the right side, over both lobes, down the left.
    float aR = kPi - aL;  // the mirror tangent point on the right lobe
    Path p;
    p.moveTo(x, tipY);
    p.lineTo(rx + lr * std::cos(aR), ly + lr * std::sin(aR));
    // Taking off a full turn makes the angle rise over the top of the lobe: for r = 1 it runs from
    // about -42 to 180 degrees. It ends on the middle line, exactly where the left lobe starts at
    // angle 0.
    p.arc(rx, ly, lr, aR - 2 * kPi, kPi);
    p.arc(lx, ly, lr, 0, aL + 2 * kPi);
    p.lineTo(x, tipY);
    p.close();
    return p;
}

// The right half repeats the left half's control points with x negated, in reverse order, so a
// change to one side needs the same change on the other or the heart turns lopsided.
Path mekoSrce(float cx, float cy, float s) {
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

Path oblak(float cx, float cy, float w, float h) {
    // Puffs round an oval, smoothed into one soft outline.
    std::vector<Point> t;
    // Two points a puff, alternating between the full oval and 0.8 of it. The doubled count is
    // always even, so the alternation also holds where the outline closes.
    const int puffs = 7;
    for (int i = 0; i < puffs * 2; ++i) {
        float a = float(i) / float(puffs * 2) * 2 * kPi;
        float k = (i % 2 == 0) ? 1.0f : 0.8f;
        t.push_back({cx + std::cos(a) * w * 0.5f * k, cy + std::sin(a) * h * 0.5f * k});
    }
    // Handles longer than the usual 1.0 swell the bumps into puffs.
    return glatko(t, true, 1.6f);
}

Path pojasKruga(float cx, float cy, float r, float y0, float y1) {
    y0 = std::clamp(y0, cy - r, cy + r);
    y1 = std::clamp(y1, cy - r, cy + r);
    // The clamping above keeps the asin arguments within -1 to 1. These angles are for the right
    // side, and the left side uses kPi minus them: for r = 1, y0 = 0 and y1 = 0.5 the right arc
    // runs from 0 to 30 degrees, the left from 150 to 180.
    float a0 = std::asin((y0 - cy) / r), a1 = std::asin((y1 - cy) / r);
    Path p;
    p.moveTo(cx + r * std::cos(a0), cy + r * std::sin(a0));
    p.arc(cx, cy, r, a0, a1);
    p.lineTo(cx - r * std::cos(a1), cy + r * std::sin(a1));
    p.arc(cx, cy, r, kPi - a1, kPi - a0);
    p.close();
    return p;
}

Path polumesec(float cx, float cy, float r, float dx, float dy, float r2) {
    float d = std::sqrt(dx * dx + dy * dy);
    // With almost no shift the division by d below would fail, and circles that lie apart leave
    // nothing to cut away.
    if (d <= 1e-4f || d >= r + r2 || d + r <= r2) return krug(cx, cy, r);
    float phi = std::atan2(dy, dx);
    // Distance from the first centre to the line through both crossing points, measured along the
    // shift. With r = r2 = d = 1 it is 0.5, so alpha is 60 degrees and the outer arc of an
    // unturned crescent runs from 60 to 300.
    float a = (r * r - r2 * r2 + d * d) / (2 * d);
    float alpha = std::acos(std::clamp(a / r, -1.f, 1.f));
    float bx = cx + dx, by = cy + dy;
    Point p1{cx + r * std::cos(phi + alpha), cy + r * std::sin(phi + alpha)};
    Point p2{cx + r * std::cos(phi - alpha), cy + r * std::sin(phi - alpha)};
    float b1 = std::atan2(p1.y - by, p1.x - bx), b2 = std::atan2(p2.y - by, p2.x - bx);
    Path p;
    p.moveTo(p1.x, p1.y);
    p.arc(cx, cy, r, phi + alpha, phi + 2 * kPi - alpha);
    // Back along the shifting circle's side that lies inside the first one.
    if (b1 > b2) b1 -= 2 * kPi;
    // Starts at p2, where the outer arc ended, and runs with falling angles back to p1. In the
    // same example it goes from -120 to -240 degrees, through the side facing the first centre.
    p.arc(bx, by, r2, b2, b1, true);
    p.close();
    return p;
}

Path osmina(float x, float y, float h) {
    const float s = h / 1.0f;
    // The right-hand transform applies first: the head is tilted about its own centre and then
    // moved. The other order would swing it round the origin.
    Path p = premesti(elipsa(0, 0, 0.2f * s, 0.15f * s), mesto(x, y) * okret(22));
    const float sx = x + 0.17f * s;
    // The stem's right edge lies inside the head's half width, so the two overlap without a gap.
    // Its 0.85 of h, plus about 0.15 of head below y, makes up the full height.
    p.addRect({sx - 0.07f * s, y, 0.07f * s, 0.85f * s});
    Path zastavica;
    zastavica.moveTo(sx - 0.02f, y + 0.85f * s).cubicTo(sx + 0.05f * s, y + 0.62f * s, sx + 0.38f * s, y + 0.6f * s, sx + 0.28f * s, y + 0.3f * s)
        .cubicTo(sx + 0.3f * s, y + 0.5f * s, sx + 0.1f * s, y + 0.56f * s, sx - 0.02f, y + 0.6f * s).close();
    p.addPath(zastavica);
    return p;
}

Path nota(float cx, float cy, float h) {
    Path p;
    // Head: a tilted oval at the bottom left; stem up the right side with a flag.
    const float r = h * 0.2f;
    // Raised by r so that the head stays inside the box: for h = 1 and cy = 0 its centre is at y =
    // -0.3, its lowest point at -0.48 and the stem's top at 0.5.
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

Path slovoZ(float x, float y, float h) {
    const float w = 0.8f * h, t = 0.22f * h, l = x - w / 2, rr = x + w / 2, top = y + h / 2, bot = y - h / 2;
    // The slant's two edges are parallel and 1.4 * t apart horizontally. For h = 1 that is 0.308,
    // or about 0.23 measured across, close to the bars' 0.22.
    return poligon({{l, top}, {rr, top}, {rr, top - t}, {l + t * 1.4f, bot + t}, {rr, bot + t}, {rr, bot}, {l, bot},
                    {l, bot + t}, {rr - t * 1.4f, top - t}, {l, top - t}});
}

Path slovoZLinija(float cx, float cy, float h) {
    const float w = h * 0.8f;
    Path p;
    p.moveTo(cx - w / 2, cy + h / 2);
    p.lineTo(cx + w / 2, cy + h / 2);
    p.lineTo(cx - w / 2, cy - h / 2);
    p.lineTo(cx + w / 2, cy - h / 2);
    // Left open, since closing it would stroke an extra line from the last corner back to the
    // first.
    return p;
}

// Transforming the control points alone is exact, because an affine map of a Bezier curve is the
// curve of the mapped points. Each verb must consume its own number of points (one for Move and
// Line, two for Quad, three for Cubic, none for Close), or all later ones read the wrong points.
Path premesti(const Path& p, const Affine& m) {
    Path out;
    auto pts = p.points();
    size_t i = 0;
    for (auto v : p.verbs()) {
        switch (v) {
        case Path::Verb::Move: { Point a = m.apply(pts[i++]); out.moveTo(a.x, a.y); break; }
        case Path::Verb::Line: { Point a = m.apply(pts[i++]); out.lineTo(a.x, a.y); break; }
        case Path::Verb::Quad: {
            Point a = m.apply(pts[i]), b = m.apply(pts[i + 1]);
            i += 2;
            out.quadTo(a.x, a.y, b.x, b.y);
            break;
        }
        case Path::Verb::Cubic: {
            Point a = m.apply(pts[i]), b = m.apply(pts[i + 1]), c = m.apply(pts[i + 2]);
            i += 3;
            out.cubicTo(a.x, a.y, b.x, b.y, c.x, c.y);
            break;
        }
        case Path::Verb::Close: out.close(); break;
        }
    }
    return out;
}

// Read from right to left: the pivot goes to the origin, the turn happens there, and the pivot
// goes back.
Affine okret(float deg, float x, float y) {
    return Affine::translation(x, y) * Affine::rotation(radijani(deg)) * Affine::translation(-x, -y);
}

// Scaling comes first so that s leaves the position alone: mesto(3, 0, 2) takes (1, 0) to (5, 0),
// where the other order would give (8, 0).
Affine mesto(float x, float y, float s) { return Affine::translation(x, y) * Affine::scaling(s, s); }

}  // namespace scenes::crtez

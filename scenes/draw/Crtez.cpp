#include "scenes/draw/Crtez.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "scenes/draw/SceneKit.h"

namespace scenes::crtez {

using engine::Affine;

std::string imeSaBrojem(const std::string& ime, int n) {
    std::string s = ime;
    s += std::to_string(n);
    return s;
}

Color tamnije(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color svetlije(Color c, float t) { return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a}; }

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
    p.addRoundedRect({std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)}, bl, br, tr, tl);
    return p;
}

Path poligon(std::initializer_list<Point> pts, bool zatvoren) {
    std::vector<Point> v(pts);
    if (zatvoren) {
        // Wind every closed shape like the engine's own ellipses and boxes, so shapes joined into
        // one path unite instead of cutting holes where they overlap.
        float povrsina = 0;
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

Path linija(std::initializer_list<Point> pts) { return poligon(pts, false); }

Path zvezda(float x, float y, float r, float unutra, int krakova, float okretStepeni) {
    Path p;
    p.addStar(x, y, krakova, r, r * unutra, kPi / 2 + okretStepeni * kPi / 180.f);
    return p;
}

Path srce(float x, float y, float r) {
    // Two round lobes and straight sides meeting at the tip, tangent to the lobes.
    const float lr = 0.5f * r, ly = y + 0.35f * r, tipY = y - 0.95f * r;
    const float lx = x - 0.5f * r, rx = x + 0.5f * r;
    float dx = x - lx, dy = tipY - ly;
    float d = std::sqrt(dx * dx + dy * dy);
    float base = std::atan2(dy, dx), spread = std::acos(std::clamp(lr / d, -1.f, 1.f));
    float aL = base - spread;  // outer tangent point on the left lobe
    // Wound like the engine's ellipses: up the right side, over both lobes, down the left.
    float aR = kPi - aL;  // the mirror tangent point on the right lobe
    Path p;
    p.moveTo(x, tipY);
    p.lineTo(rx + lr * std::cos(aR), ly + lr * std::sin(aR));
    p.arc(rx, ly, lr, aR - 2 * kPi, kPi);
    p.arc(lx, ly, lr, 0, aL + 2 * kPi);
    p.lineTo(x, tipY);
    p.close();
    return p;
}

Path pojasKruga(float cx, float cy, float r, float y0, float y1) {
    y0 = std::clamp(y0, cy - r, cy + r);
    y1 = std::clamp(y1, cy - r, cy + r);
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
    if (d <= 1e-4f || d >= r + r2 || d + r <= r2) return krug(cx, cy, r);
    float phi = std::atan2(dy, dx);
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
    p.arc(bx, by, r2, b2, b1, true);
    p.close();
    return p;
}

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

Affine okret(float deg, float x, float y) {
    return Affine::translation(x, y) * Affine::rotation(deg * kPi / 180.f) * Affine::translation(-x, -y);
}

Affine mesto(float x, float y, float s) { return Affine::translation(x, y) * Affine::scaling(s, s); }

Paint uspravno(float y0, Color dole, float y1, Color gore) {
    return Paint::linear({0, y0}, {0, y1}, {{0, dole}, {1, gore}});
}

Paint vodoravno(float x0, Color levo, float x1, Color desno) {
    return Paint::linear({x0, 0}, {x1, 0}, {{0, levo}, {1, desno}});
}

Paint sjaj(float x, float y, float r, Color unutra, Color spolja) {
    return Paint::radial({x, y}, r, {{0, unutra}, {1, spolja}});
}

Paint stopeUspravno(float y0, float y1, std::initializer_list<engine::ColorStop> stops) {
    return Paint::linear({0, y0}, {0, y1}, std::vector<engine::ColorStop>(stops));
}

engine::ShapeRenderer& noviCrtez(engine::Engine& e, const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                             int sortingLayer, int sortingOrder) {
    engine::GameObject& o = object(e, name, at, parent);
    if (parent) o.setLayer(parent->layer());
    auto& s = o.addComponent<engine::ShapeRenderer>();
    s.sortingLayer = sortingLayer;
    s.sortingOrder = sortingOrder;
    return s;
}

engine::ShapeLayer& oblik(engine::ShapeRenderer& s, Path p, Paint fill, Color outline, float w) {
    if (w <= 0) return s.add(std::move(p), std::move(fill));
    return s.add(std::move(p), std::move(fill), Paint(outline), w);
}

engine::ShapeLayer& ispuna(engine::ShapeRenderer& s, Path p, Paint fill) { return s.add(std::move(p), std::move(fill)); }

engine::ShapeLayer& potez(engine::ShapeRenderer& s, Path p, Color c, float w) {
    return s.add(std::move(p), std::nullopt, Paint(c), w);
}

engine::ShapeRenderer& Soba::deo(const std::string& name, engine::Vec3 at, int sloj) {
    return noviCrtez(e_, name, &koren_, at, sloj, red_++);
}

void zidIPod(Soba& s, const ZidIPod& z) {
    auto& r = s.deo("ZidIPod", {0, 0, 3});
    const float y = z.linijaPoda;
    // The wall darkens a little towards the ceiling so the needs bar reads against it.
    ispuna(r, kutija(-5, y, 5, 5.2f),
           stopeUspravno(y, 5.2f, {{0, z.zidDole}, {0.72f, z.zidGore}, {1, tamnije(z.zidGore, 0.88f)}}));
    ispuna(r, kutija(-5, -5.2f, 5, y), uspravno(-5.2f, z.podBlizu, y, z.podDaleko));
    // Soft shadow where the floor meets the wall: it sets the floor back.
    ispuna(r, kutija(-5, y - 0.45f, 5, y), uspravno(y - 0.45f, boja(0x000000, 0), y, boja(0x3a2010, 0.16f)));
}

void daske(Soba& s, Color linije, float y, int broj) {
    auto& r = s.deo("Daske", {0, 0, 3});
    Path p;
    const float back = 0.78f, front = 1.45f;
    for (int k = -broj; k <= broj; ++k) {
        p.moveTo(k * back, y);
        p.lineTo(k * front, -5.2f);
    }
    // Staggered butt joints, one row nearer than the other.
    const float rows[] = {y - 0.55f, y - 1.45f, y - 2.6f};
    for (int row = 0; row < 3; ++row) {
        float t = (y - rows[row]) / (y + 5.2f);
        float w = back + (front - back) * t;
        for (int k = -broj; k < broj; ++k) {
            if ((k + row) % 2 != 0) continue;
            p.moveTo(k * w, rows[row]);
            p.lineTo((k + 1) * w, rows[row]);
        }
    }
    potez(r, p, linije, 0.025f);
}

void lajsna(Soba& s, Color c, float y) {
    auto& r = s.deo("Lajsna", {0, 0, 3});
    oblik(r, kutija(-5, y - 0.03f, 5, y + 0.17f), uspravno(y, tamnije(c, 0.9f), y + 0.17f, c), tamnije(c, 0.7f), 0.025f);
}

void zavesa(engine::ShapeRenderer& r, float x, float yGore, float yDole, float sirina, int strana, Color c) {
    const float dir = -float(strana);  // towards the window's middle
    const float yVez = yDole + (yGore - yDole) * 0.38f;
    auto X = [&](float t) { return x + dir * sirina * t; };
    Path p;
    p.moveTo(X(0), yGore);
    p.lineTo(X(1.0f), yGore);
    p.cubicTo(X(1.0f), yGore - 0.6f, X(0.42f), yVez + 0.45f, X(0.38f), yVez);
    p.cubicTo(X(0.45f), yVez - 0.4f, X(0.7f), yDole + 0.25f, X(0.72f), yDole);
    p.quadTo(X(0.55f), yDole - 0.08f, X(0.38f), yDole);
    p.quadTo(X(0.2f), yDole - 0.08f, X(0), yDole);
    p.close();
    oblik(r, p, vodoravno(X(0), tamnije(c, 0.86f), X(0.9f), svetlije(c, 0.18f)), tamnije(c, 0.62f), 0.03f);
    // Folds.
    Path f;
    f.moveTo(X(0.3f), yGore - 0.05f);
    f.quadTo(X(0.32f), yVez + 0.4f, X(0.3f), yVez + 0.05f);
    f.moveTo(X(0.62f), yGore - 0.05f);
    f.quadTo(X(0.5f), yVez + 0.5f, X(0.36f), yVez + 0.1f);
    f.moveTo(X(0.3f), yVez - 0.1f);
    f.quadTo(X(0.35f), yDole + 0.5f, X(0.28f), yDole + 0.05f);
    f.moveTo(X(0.45f), yVez - 0.12f);
    f.quadTo(X(0.58f), yDole + 0.5f, X(0.56f), yDole + 0.05f);
    potez(r, f, tamnije(c, 0.7f), 0.025f);
    // The tie-back.
    oblik(r, kutija(X(0) - dir * 0.02f, yVez - 0.09f, X(0.44f), yVez + 0.09f, 0.08f), svetlije(c, 0.55f), tamnije(c, 0.6f), 0.025f);
}

void prozor(engine::ShapeRenderer& r, float x0, float y0, float x1, float y1, Paint staklo, Color ram, bool luk) {
    const float t = 0.11f;  // frame thickness
    float arch = luk ? (x1 - x0) / 2 : 0.08f;
    oblik(r, kutija(x0, y0, x1, y1, arch, arch, 0.06f, 0.06f), ram, tamnije(ram, 0.6f), 0.03f);
    float ia = luk ? std::max(0.f, arch - t) : 0.03f;
    oblik(r, kutija(x0 + t, y0 + t, x1 - t, y1 - t, ia, ia, 0.02f, 0.02f), std::move(staklo), tamnije(ram, 0.7f), 0.02f);
}

void prozorPrecke(engine::ShapeRenderer& r, float x0, float y0, float x1, float y1, Color ram, bool luk) {
    const float t = 0.11f, m = 0.045f;
    float cx = (x0 + x1) / 2, cy = luk ? y0 + (y1 - y0) * 0.42f : (y0 + y1) / 2;
    Path sh;
    // Two slanted streaks of light on the glass.
    sh.addPath(poligon({{x0 + t + 0.12f, y0 + t + 0.25f}, {x0 + t + 0.32f, y0 + t + 0.25f}, {x0 + t + 0.62f, y1 - t - 0.35f},
                        {x0 + t + 0.42f, y1 - t - 0.35f}}));
    sh.addPath(poligon({{x0 + t + 0.42f, y0 + t + 0.25f}, {x0 + t + 0.5f, y0 + t + 0.25f}, {x0 + t + 0.8f, y1 - t - 0.35f},
                        {x0 + t + 0.72f, y1 - t - 0.35f}}));
    ispuna(r, sh, boja(0xffffff, 0.22f));
    Path pr;
    pr.addPath(kutija(cx - m, y0 + t * 0.5f, cx + m, y1 - t * 0.5f));
    pr.addPath(kutija(x0 + t * 0.5f, cy - m, x1 - t * 0.5f, cy + m));
    oblik(r, pr, ram, tamnije(ram, 0.7f), 0.02f);
    oblik(r, kutija(x0 - 0.16f, y0 - 0.13f, x1 + 0.16f, y0 + 0.05f, 0.05f), uspravno(y0 - 0.13f, tamnije(ram, 0.88f), y0 + 0.05f, ram),
          tamnije(ram, 0.6f), 0.03f);
}

}  // namespace scenes::crtez

/*
 * Inverts, measures, classifies and bounds affine transforms, the work that needs trigonometry,
 * roots or branches; no method changes its own transform.
 */
#include "engine/render/Affine.h"

#include <algorithm>
#include <cmath>

namespace engine {

Affine Affine::rotation(float radians) {
    float s = std::sin(radians), co = std::cos(radians);
    return {co, s, -s, co, 0.f, 0.f};
}

std::optional<Affine> Affine::inverted() const {
    double det = double(a) * d - double(b) * c;
    // NaN passes the first test, so the finite check catches it. The limit is absolute: scaling
    // both axes by 1e-7 gives 1e-14, hence empty.
    if (std::abs(det) < 1e-12 || !std::isfinite(det)) return std::nullopt;
    double id = 1.0 / det;
    double na = d * id, nb = -b * id, nc = -c * id, nd = a * id;
    double ne = -(na * e + nc * f), nf = -(nb * e + nd * f);
    return Affine(float(na), float(nb), float(nc), float(nd), float(ne), float(nf));
}

float Affine::maxScale() const {
    // Largest singular value of the 2x2 linear part.
    float s1 = a * a + b * b + c * c + d * d;
    float det = determinant();
    // For scaling(3, 2), s1 = 13 and det = 6 give disc = 5 and a result of 3. Rounding can push
    // the difference below zero when both scales match, hence the clamp.
    float disc = std::sqrt(std::max(0.f, s1 * s1 - 4.f * det * det));
    return std::sqrt(std::max(0.f, (s1 + disc) * 0.5f));
}

float Affine::meanScale() const { return std::sqrt(std::abs(determinant())); }

bool Affine::isTranslationOnly(float eps) const {
    return std::abs(a - 1.f) <= eps && std::abs(d - 1.f) <= eps && std::abs(b) <= eps && std::abs(c) <= eps;
}

bool Affine::isUniformScaleTranslate(float eps) const {
    return a > 0.f && std::abs(b) <= eps * a && std::abs(c) <= eps * a && std::abs(a - d) <= eps * a;
}

RectF Affine::mapRect(const RectF& r) const {
    // After a rotation or flip any corner may be the extreme one, so all four are compared.
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                  apply({r.right(), r.bottom()})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Point& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine

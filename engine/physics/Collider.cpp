/*
 * Places box, sphere and capsule colliders in world space, finds where a ray meets them and tells
 * whether two of them overlap. solidShape reduces each collider to an oriented box or to a segment
 * with a radius, a sphere being a segment of no length, so overlap needs just three tests: segment
 * to segment, segment to box and box to box. The raycasts rely on a unit ray direction, write to
 * the hit only on success, and leave its collider and gameObject fields untouched.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

float maxAbs(Vec3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// Ray against a sphere in world space; returns the entry distance (or the exit when starting inside).
bool raySphere(const Ray& ray, Vec3 c, float r, float& t) {
    Vec3 oc = ray.origin - c;
    // With a unit direction the quadratic's leading factor is 1, and b is half the usual middle
    // term, so the roots are simply -b - s and -b + s.
    float b = Vec3::dot(oc, ray.direction);
    float cc = Vec3::dot(oc, oc) - r * r;
    float disc = b * b - cc;
    if (disc < 0) return false;
    float s = std::sqrt(disc);
    float t0 = -b - s, t1 = -b + s;
    // t1 is the larger root, so when it is negative the whole sphere lies behind the origin.
    if (t1 < 0) return false;
    t = t0 >= 0 ? t0 : t1;
    return true;
}

const Vec3 kAxes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

}  // namespace

Rigidbody* Collider::attachedRigidbody() const {
    // The walk starts at the collider's own object, so a body there wins over one on an ancestor.
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* b = o->getComponent<Rigidbody>()) return b;
    return nullptr;
}

void Collider::onDisable() {
    if (world_) world_->colliderOff(*this, !gameObject().destroyed());
}

SolidShape BoxCollider::solidShape() const {
    const GameObject& g = gameObject();
    const Vec3 s = g.lossyScale();
    SolidShape out;
    out.box = true;
    out.center = g.transformPoint(center);
    for (int i = 0; i < 3; ++i) out.axis[i] = g.transformDirection(kAxes[i]).normalized();
    // A mirrored object has negative scale, but the overlap tests need half sizes that are not
    // negative.
    out.half = {std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f, std::fabs(size.z * s.z) * 0.5f};
    return out;
}

SolidShape SphereCollider::solidShape() const {
    SolidShape out;
    out.a = out.b = worldCenter();
    // Under uneven scale the sphere stays round and follows the largest axis: radius 0.5 at scale
    // (1, -3, 2) becomes 1.5.
    out.radius = radius * maxAbs(gameObject().lossyScale());
    return out;
}

SolidShape CapsuleCollider::solidShape() const {
    const GameObject& g = gameObject();
    const Vec3 s = g.lossyScale();
    const float sa[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    // Keeps an out-of-range direction from indexing past the three axes.
    const int ax = std::clamp(direction, 0, 2);
    float radial = 0;
    for (int i = 0; i < 3; ++i)
        if (i != ax) radial = std::max(radial, sa[i]);
    SolidShape out;
    out.radius = radius * radial;
    // The height includes both caps, so one radius comes off each half. Height 2 and radius 0.5 at
    // scale (1, 3, 1) along y give 3 - 0.5 = 2.5. A capsule shorter than its own diameter
    // collapses to a sphere.
    const float halfLen = std::max(0.0f, height * sa[ax] * 0.5f - out.radius);
    const Vec3 c = worldCenter();
    const Vec3 a = g.transformDirection(kAxes[ax]).normalized();
    out.a = c - a * halfLen;
    out.b = c + a * halfLen;
    return out;
}

namespace shapes3d {

namespace {

constexpr float kDodir = 1e-5f;  // shapes this close count as touching (float rounding)

// The squared distance between the segments p1-q1 and p2-q2.
float segmentDistance2(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = Vec3::dot(d1, d1), e = Vec3::dot(d2, d2), f = Vec3::dot(d2, r);
    // s and t are the positions of the nearest points along each segment, from 0 to 1. Spheres
    // arrive as segments of zero length, and the branches below keep those from causing a division
    // by zero.
    float s = 0, t = 0;
    if (a <= 1e-12f && e <= 1e-12f) {
        // both points
    } else if (a <= 1e-12f) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = Vec3::dot(d1, r);
        if (e <= 1e-12f) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = Vec3::dot(d1, d2), denom = a * e - b * b;
            // A denominator near zero means parallel segments, where s can start at 0 and t is
            // then solved to suit it.
            s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // s was chosen for a t that lies off the second segment, so once t is pinned to an
            // end, s has to be solved again for that end point.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    const Vec3 gap = (p1 + d1 * s) - (p2 + d2 * t);
    return Vec3::dot(gap, gap);
}

// A point in the box's own frame (coordinates along its axes, from its centre).
Vec3 inBox(const SolidShape& box, Vec3 p) {
    const Vec3 d = p - box.center;
    return {Vec3::dot(d, box.axis[0]), Vec3::dot(d, box.axis[1]), Vec3::dot(d, box.axis[2])};
}

// The squared distance from a point in the box's frame to the box.
float boxDistance2(const SolidShape& box, Vec3 local) {
    const float p[3] = {local.x, local.y, local.z}, h[3] = {box.half.x, box.half.y, box.half.z};
    float sum = 0;
    for (int i = 0; i < 3; ++i) {
        // Positive only beyond the faces on this axis; a point inside the box adds nothing and
        // gets distance 0.
        const float out = std::fabs(p[i]) - h[i];
        if (out > 0) sum += out * out;
    }
    return sum;
}

// The squared distance from the segment a-b (in the box's frame) to the box. The distance to a
// convex shape along a segment is convex, so a golden-section search finds its least value.
float segmentBoxDistance2(const SolidShape& box, Vec3 a, Vec3 b) {
    auto at = [&](float t) { return boxDistance2(box, a + (b - a) * t); };
    float lo = 0, hi = 1;
    // With this ratio one inner sample of the old interval is also an inner sample of the new one,
    // so each step evaluates the distance once instead of twice.
    constexpr float g = 0.6180339887f;
    float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    float f1 = at(x1), f2 = at(x2);
    // The interval shrinks to about 0.618 of itself each step and reaches the limit in about 34;
    // the cap ends the loop even if float rounding stalls it.
    for (int i = 0; i < 60 && hi - lo > 1e-7f; ++i) {
        // The distance is convex along the segment, so with f1 no greater than f2 a least value
        // lies at or before x2, and the part beyond it can go.
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = at(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = at(x2);
        }
    }
    // The search only closes in on the ends without sampling them, so a nearest point at a or b is
    // checked directly.
    return std::min({at(0), at(1), f1, f2});
}

bool capsuleBox(const SolidShape& cap, const SolidShape& box) {
    const float reach = cap.radius + kDodir;
    return segmentBoxDistance2(box, inBox(box, cap.a), inBox(box, cap.b)) <= reach * reach;
}

// Separating axes: the two boxes' faces and every pair of their edges.
bool boxBox(const SolidShape& p, const SolidShape& q) {
    const Vec3 t = q.center - p.center;
    // Half the length of the box's shadow on the unit axis n.
    auto radius = [](const SolidShape& b, Vec3 n) {
        return std::fabs(Vec3::dot(b.axis[0], n)) * b.half.x + std::fabs(Vec3::dot(b.axis[1], n)) * b.half.y +
               std::fabs(Vec3::dot(b.axis[2], n)) * b.half.z;
    };
    auto separates = [&](Vec3 n) {
        const float len = n.length();
        if (len < 1e-6f) return false;  // parallel edges: their faces decide
        n = n / len;
        // The boxes are apart on n when their centres lie farther apart than both shadows reach:
        // two unit boxes 1.2 apart along x give 1.2 against 0.5 + 0.5.
        return std::fabs(Vec3::dot(t, n)) > radius(p, n) + radius(q, n) + kDodir;
    };
    // Six face axes and nine edge pairs are enough for two boxes; one separating axis settles it,
    // so the cheaper face axes go first.
    for (int i = 0; i < 3; ++i)
        if (separates(p.axis[i]) || separates(q.axis[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separates(Vec3::cross(p.axis[i], q.axis[j]))) return false;
    return true;
}

}  // namespace

bool overlap(const SolidShape& p, const SolidShape& q) {
    if (p.box && q.box) return boxBox(p, q);
    // capsuleBox takes the capsule first, so the arguments are swapped here.
    if (p.box) return capsuleBox(q, p);
    if (q.box) return capsuleBox(p, q);
    const float reach = p.radius + q.radius + kDodir;
    return segmentDistance2(p.a, p.b, q.a, q.b) <= reach * reach;
}

}  // namespace shapes3d

bool BoxCollider::raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const GameObject& g = gameObject();
    // A box scaled flat to nothing (a part shrunk away) has no inside to map the ray into.
    const Vec3 s = g.lossyScale();
    if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f || std::fabs(s.z) < 1e-6f) return false;
    // Into the box's local space (the local axes are scaled, so distances are mapped back).
    Vec3 o = g.inverseTransformPoint(ray.origin);
    Vec3 farWorld = ray.at(1.0f);
    // d is deliberately not normalised: t then stays in world units. With x scaled by 2, a ray
    // along x has d.x = 0.5, so a local gap of 1.5 gives t = 3.
    Vec3 d = g.inverseTransformPoint(farWorld) - o;  // local change per world unit along the ray
    Vec3 half = size * 0.5f;
    Vec3 lo = center - half, hi = center + half;
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z}, la[3] = {lo.x, lo.y, lo.z}, ha[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(da[i]) < 1e-12f) {
            // A ray parallel to this pair of faces never crosses them, so it either runs between
            // them throughout or misses; dividing by its step would fail.
            if (oa[i] < la[i] || oa[i] > ha[i]) return false;
            continue;
        }
        float t1 = (la[i] - oa[i]) / da[i], t2 = (ha[i] - oa[i]) / da[i];
        if (t1 > t2) std::swap(t1, t2);
        // The ray is inside the box only after entering all three slabs, so the last one entered
        // names the face that is hit from outside.
        if (t1 > tmin) { tmin = t1; axis = i; }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (tmax < 0) return false;
    // A negative tmin means the origin is already inside, so the exit distance is reported.
    float t = tmin >= 0 ? tmin : tmax;
    if (t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.at(t);
    Vec3 n;
    if (axis == 0) n = {da[0] > 0 ? -1.0f : 1.0f, 0, 0};
    else if (axis == 1) n = {0, da[1] > 0 ? -1.0f : 1.0f, 0};
    else n = {0, 0, da[2] > 0 ? -1.0f : 1.0f};
    hit.normal = g.transformDirection(n);
    return true;
}

bool SphereCollider::raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vec3 c = worldCenter();
    float r = radius * maxAbs(gameObject().lossyScale());
    float t;
    if (!raySphere(ray, c, r, t) || t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.at(t);
    hit.normal = (hit.point - c).normalized();
    return true;
}

bool CapsuleCollider::raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const SolidShape shape = solidShape();
    const float r = shape.radius;
    const Vec3 p0 = shape.a, p1 = shape.b;
    const Vec3 d = p1 - p0;
    const float halfLen = d.length() * 0.5f;
    // A capsule collapsed to a sphere has no segment to take a direction from, and dividing by its
    // length would give NaN.
    const Vec3 a = halfLen > 0 ? d / (2 * halfLen) : gameObject().transformDirection(kAxes[std::clamp(direction, 0, 2)]);

    float best = std::numeric_limits<float>::infinity();
    // The cylinder part: solve in the plane perpendicular to the axis.
    Vec3 ao = ray.origin - p0;
    Vec3 dPerp = ray.direction - a * Vec3::dot(ray.direction, a);
    Vec3 oPerp = ao - a * Vec3::dot(ao, a);
    float A = Vec3::dot(dPerp, dPerp), B = 2 * Vec3::dot(dPerp, oPerp), C = Vec3::dot(oPerp, oPerp) - r * r;
    // When A is near zero the ray runs along the axis and can't cross the side, which leaves the
    // hit to the caps.
    if (A > 1e-12f) {
        float disc = B * B - 4 * A * C;
        if (disc >= 0) {
            float sq = std::sqrt(disc);
            for (float t : {(-B - sq) / (2 * A), (-B + sq) / (2 * A)}) {
                if (t < 0) continue;
                float along = Vec3::dot(ray.at(t) - p0, a);
                // The equation describes an endless cylinder, so a root counts only between the
                // two segment ends. The nearer root is tried first, hence the break.
                if (along >= 0 && along <= 2 * halfLen) { best = std::min(best, t); break; }
            }
        }
    }
    // Whole spheres are tested. For a ray from outside, the half buried in the cylinder can't win,
    // because the outer surface is met earlier.
    for (Vec3 cap : {p0, p1}) {
        float t;
        if (raySphere(ray, cap, r, t)) best = std::min(best, t);
    }
    if (!std::isfinite(best) || best > maxDistance) return false;
    hit.distance = best;
    hit.point = ray.at(best);
    Vec3 q = hit.point - p0;
    // Clamping to the segment gives one rule for both parts: on the side the normal points
    // straight out from the axis, on a cap it points away from that cap's centre.
    float along = std::clamp(Vec3::dot(q, a), 0.0f, 2 * halfLen);
    hit.normal = (hit.point - (p0 + a * along)).normalized();
    return true;
}

}  // namespace engine

#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

float maxAbs(Vec3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// Ray against a sphere in world space; returns the entry distance (or the exit when starting inside).
bool raySphere(const Ray& ray, Vec3 c, float r, float& t) {
    Vec3 oc = ray.origin - c;
    float b = Vec3::dot(oc, ray.direction);
    float cc = Vec3::dot(oc, oc) - r * r;
    float disc = b * b - cc;
    if (disc < 0) return false;
    float s = std::sqrt(disc);
    float t0 = -b - s, t1 = -b + s;
    if (t1 < 0) return false;
    t = t0 >= 0 ? t0 : t1;
    return true;
}

}  // namespace

bool BoxCollider::raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const GameObject& g = gameObject();
    // A box scaled flat to nothing (a part shrunk away) has no inside to map the ray into.
    const Vec3 s = g.lossyScale();
    if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f || std::fabs(s.z) < 1e-6f) return false;
    // Into the box's local space (the local axes are scaled, so distances are mapped back).
    Vec3 o = g.inverseTransformPoint(ray.origin);
    Vec3 farWorld = ray.at(1.0f);
    Vec3 d = g.inverseTransformPoint(farWorld) - o;  // local change per world unit along the ray
    Vec3 half = size * 0.5f;
    Vec3 lo = center - half, hi = center + half;
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z}, la[3] = {lo.x, lo.y, lo.z}, ha[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(da[i]) < 1e-12f) {
            if (oa[i] < la[i] || oa[i] > ha[i]) return false;
            continue;
        }
        float t1 = (la[i] - oa[i]) / da[i], t2 = (ha[i] - oa[i]) / da[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) { tmin = t1; axis = i; }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (tmax < 0) return false;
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
    const GameObject& g = gameObject();
    Vec3 s = g.lossyScale();
    float sa[3] = {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
    int ax = std::clamp(direction, 0, 2);
    float radial = 0;
    for (int i = 0; i < 3; ++i)
        if (i != ax) radial = std::max(radial, sa[i]);
    float r = radius * radial;
    float halfLen = std::max(0.0f, height * sa[ax] * 0.5f - r);
    Vec3 axisLocal = ax == 0 ? Vec3{1, 0, 0} : ax == 1 ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
    Vec3 c = worldCenter();
    Vec3 a = g.transformDirection(axisLocal).normalized();
    Vec3 p0 = c - a * halfLen, p1 = c + a * halfLen;

    float best = std::numeric_limits<float>::infinity();
    // The cylinder part: solve in the plane perpendicular to the axis.
    Vec3 ao = ray.origin - p0;
    Vec3 dPerp = ray.direction - a * Vec3::dot(ray.direction, a);
    Vec3 oPerp = ao - a * Vec3::dot(ao, a);
    float A = Vec3::dot(dPerp, dPerp), B = 2 * Vec3::dot(dPerp, oPerp), C = Vec3::dot(oPerp, oPerp) - r * r;
    if (A > 1e-12f) {
        float disc = B * B - 4 * A * C;
        if (disc >= 0) {
            float sq = std::sqrt(disc);
            for (float t : {(-B - sq) / (2 * A), (-B + sq) / (2 * A)}) {
                if (t < 0) continue;
                float along = Vec3::dot(ray.at(t) - p0, a);
                if (along >= 0 && along <= 2 * halfLen) { best = std::min(best, t); break; }
            }
        }
    }
    for (Vec3 cap : {p0, p1}) {
        float t;
        if (raySphere(ray, cap, r, t)) best = std::min(best, t);
    }
    if (!std::isfinite(best) || best > maxDistance) return false;
    hit.distance = best;
    hit.point = ray.at(best);
    Vec3 q = hit.point - p0;
    float along = std::clamp(Vec3::dot(q, a), 0.0f, 2 * halfLen);
    hit.normal = (hit.point - (p0 + a * along)).normalized();
    return true;
}

}  // namespace engine

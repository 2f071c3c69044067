/*
 * Converts between screen pixels and world space, and selects active cameras. The mappings share
 * one scheme: pixels become offsets from the view centre, -0.5 to 0.5 across the screen, then
 * scale by the view's extents along the camera's axes. The screen size is read afresh on each call
 * and must not be zero.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

float Camera::pixelWidth() const { return float(input().screenWidth()); }
float Camera::pixelHeight() const { return float(input().screenHeight()); }

Ray Camera::screenPointToRay(Vec2 s) const {
    float vx = s.x / pixelWidth() - 0.5f, vy = s.y / pixelHeight() - 0.5f;
    Vec3 pos = gameObject().position();
    if (orthographic) {
        float h = orthographicSize;
        Vec3 origin = pos + right() * (vx * 2 * h * aspect()) + up() * (vy * 2 * h) + forward() * nearClipPlane;
        return {origin, forward()};
    }
    float t = std::tan(fieldOfView * 0.5f * kDeg2Rad);
    Vec3 dir = (forward() + right() * (vx * 2 * t * aspect()) + up() * (vy * 2 * t)).normalized();
    // Dividing by the cosine to forward starts a slanted ray on the near plane itself, not short
    // of it.
    return {pos + dir * (nearClipPlane / Vec3::dot(dir, forward())), dir};
}

Vec3 Camera::worldToScreenPoint(Vec3 w) const {
    Vec3 d = w - gameObject().position();
    float x = Vec3::dot(d, right()), y = Vec3::dot(d, up()), z = Vec3::dot(d, forward());
    float halfH, halfW;
    if (orthographic) {
        halfH = orthographicSize;
    } else {
        // A tiny depth replaces zero to avoid dividing by it. Behind the camera halfH turns
        // negative and mirrors x and y, so callers need to check z.
        halfH = std::tan(fieldOfView * 0.5f * kDeg2Rad) * (z != 0 ? z : 1e-6f);
    }
    halfW = halfH * aspect();
    return {(x / (2 * halfW) + 0.5f) * pixelWidth(), (y / (2 * halfH) + 0.5f) * pixelHeight(), z};
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
    float vx = s.x / pixelWidth() - 0.5f, vy = s.y / pixelHeight() - 0.5f;
    // In perspective the extent grows with depth, so at z = 0 every screen point gives the
    // camera's position.
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDeg2Rad) * s.z;
    float halfW = halfH * aspect();
    return gameObject().position() + right() * (vx * 2 * halfW) + up() * (vy * 2 * halfH) + forward() * s.z;
}

Camera* Camera::main(const Engine& e) {
    for (Camera* c : e.world().kind<Camera>())
        if (c->isActiveAndEnabled() && c->gameObject().compareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::all(const Engine& e) {
    std::vector<Camera*> out;
    for (Camera* c : e.world().kind<Camera>())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so cameras of equal depth keep the world's order.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

}  // namespace engine

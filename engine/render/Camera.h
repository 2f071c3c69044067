#pragma once
// A camera: what part of the world is drawn, and how screen points map back into the world
// (picking uses the same mapping, so a tap lands on what is drawn there).
// The camera looks along its local +z with +y up and +x to the right.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/physics/Collider.h"
#include "engine/render/Color.h"

namespace engine {

class Camera : public Component {
public:
    PURR_CLONEABLE(Camera)
    bool orthographic = true;
    float orthographicSize = 5;  // half the view height in world units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor = Color::hex(0x314d79);
    bool clearColor = true;      // false: draws over cameras of lower depth
    float depth = 0;             // cameras draw from low to high depth
    int cullingMask = ~0;        // layers this camera draws

    // Screen size in pixels (from the engine's input state).
    float pixelWidth() const;
    float pixelHeight() const;
    float aspect() const { return pixelWidth() / pixelHeight(); }
    Vec3 forward() const { return gameObject().rotation().rotate({0, 0, 1}); }
    Vec3 up() const { return gameObject().rotation().rotate({0, 1, 0}); }
    Vec3 right() const { return gameObject().rotation().rotate({1, 0, 0}); }

    // A ray from the camera through a screen point (pixels, origin bottom-left).
    Ray screenPointToRay(Vec2 screen) const;
    // World to screen: x, y in pixels, z the distance in front of the camera.
    Vec3 worldToScreenPoint(Vec3 world) const;
    // Screen (x, y pixels; z = distance in front of the camera) to world.
    Vec3 screenToWorldPoint(Vec3 screen) const;
    bool drawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)); }

    // The first enabled camera tagged "MainCamera" on an active object.
    static Camera* main(const Engine& e);
    // Every enabled camera on an active object, by depth.
    static std::vector<Camera*> all(const Engine& e);
};

}  // namespace engine

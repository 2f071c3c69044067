#pragma once
// Flat colliders for games played in the x-y plane: boxes and circles that follow their object's
// position and scale (not its rotation), for point queries and trigger contacts. They are not
// hit by 3D pick rays: the game's taps on buttons and on the cat stay with the 3D colliders.
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {

class Physics2D;
class Rigidbody2D;

// An axis-aligned box in the plane: `lo` is the bottom-left corner, `hi` the top-right.
struct Bounds2D {
    Vec2 lo, hi;
    bool overlaps(const Bounds2D& o) const { return lo.x <= o.hi.x && o.lo.x <= hi.x && lo.y <= o.hi.y && o.lo.y <= hi.y; }
    bool contains(Vec2 p) const { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; }
};

class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset;  // the shape's centre in the object's local units

    // The shape's centre in the world plane.
    Vec2 worldCenter() const;
    virtual Bounds2D worldBounds() const = 0;
    virtual bool overlapPoint(Vec2 world) const = 0;
    // Whether this shape and `o` share any point (edges touching count).
    bool overlaps(const Collider2D& o) const;
    // The body this collider moves with: one on its own object or the nearest ancestor.
    Rigidbody2D* attachedRigidbody() const;

    // Switched off (or its object deactivated): its contacts end now, so a piece used again
    // before the next step begins its contacts afresh.
    void onDisable() override;

protected:
    // The circle in world units, for circles; false for boxes (all the shape tests need).
    virtual bool circle(Vec2& centre, float& radius) const = 0;

private:
    friend class Physics2D;
    Physics2D* world_ = nullptr;  // the flat world that has seen it touch something
};

class BoxCollider2D : public Collider2D {
public:
    PURR_CLONEABLE(BoxCollider2D)
    Vec2 size{1, 1};
    Bounds2D worldBounds() const override;
    bool overlapPoint(Vec2 world) const override { return worldBounds().contains(world); }

protected:
    bool circle(Vec2&, float&) const override { return false; }
};

class CircleCollider2D : public Collider2D {
public:
    PURR_CLONEABLE(CircleCollider2D)
    float radius = 0.5f;
    // The radius in world units (the larger of the object's x and y scales applies).
    float worldRadius() const;
    Bounds2D worldBounds() const override;
    bool overlapPoint(Vec2 world) const override;

protected:
    bool circle(Vec2& centre, float& r) const override {
        centre = worldCenter();
        r = worldRadius();
        return true;
    }
};

// Shape tests, exact for boxes and circles in any pairing.
namespace shapes2d {
bool circleCircle(Vec2 a, float ra, Vec2 b, float rb);
bool boxCircle(const Bounds2D& box, Vec2 c, float r);
}  // namespace shapes2d

}  // namespace engine

/*
 * Simulates particles in world space and draws them in the emitter's local space. Each update
 * emits what the rate has earned, then ages, moves and collides the particles, and last removes
 * the dead ones. Bounds and drawing convert the stored world positions back through the object's
 * current transform, so particles already emitted do not follow the emitter when it moves. Bursts
 * through emit work whether or not the system is playing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawKey.h"
#include "engine/render/Path.h"

namespace engine {

void ParticleSystem::play() { playing_ = true; }
void ParticleSystem::stop() { playing_ = false; }
void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::emit(int count) {
    auto& rnd = random();
    GameObject& g = gameObject();
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        // The angle is measured from local +y, hence sine for x and cosine for y.
        float a = rnd.range(-spreadDegrees, spreadDegrees) * kDeg2Rad;
        Vec3 dirLocal{std::sin(a), std::cos(a), 0};
        Vec3 offset;
        if (emitRadius > 0) {
            // The square root spreads particles evenly over the disc: a random value of 0.25 gives
            // half the radius, which encloses a quarter of the area.
            float r = emitRadius * std::sqrt(rnd.value()), t = rnd.range(0.0f, 2 * std::numbers::pi_v<float>);
            offset = {r * std::cos(t), r * std::sin(t), 0};
        }
        Particle p;
        p.position = g.transformPoint(offset);
        if (planar) p.position.z = g.position().z;
        Vec3 dir = g.transformDirection(dirLocal);
        if (planar) {
            dir.z = 0;
            // Flattening shortens a tilted direction, so it is normalized again to keep the full
            // start speed.
            dir = dir.normalized();
        }
        p.velocity = dir * startSpeed;
        // The minimum keeps the age / lifetime division in draw away from zero.
        p.lifetime = std::max(0.01f, startLifetime);
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::update() {
    float dt = time().deltaTime();
    if (dt <= 0) return;
    if (playing_ && emissionRate > 0) {
        // Fractions carry over between frames: at 10 a second and 0.016 s a frame, the seventh
        // frame reaches 1.12, emits one and keeps 0.12. Particles refused by maxParticles are not
        // owed later.
        emitDebt_ += emissionRate * dt;
        int n = int(emitDebt_);
        emitDebt_ -= float(n);
        emit(n);
    }
    auto& physics = engine().physics();
    for (auto& p : particles_) {
        p.age += dt;
        // Velocity changes before the step is taken, so gravity already affects this frame's
        // movement.
        p.velocity.y -= gravity * dt;
        Vec3 step = p.velocity * dt;
        if (collide) {
            float len = step.length();
            RaycastHit hit;
            // The ray covers just this frame's step, so fast particles do not jump over thin
            // colliders. A hit on the emitter's own object does not stop the particle.
            if (len > 0 && physics.raycast(Ray{p.position, step / len}, hit, len, collisionLayerMask) &&
                hit.gameObject != &gameObject()) {
                ++collisions_;
                // Marks the particle for the removal below, in this same update.
                p.age = p.lifetime;
                // Both sides hear it: the system with what it hit, the hit object with the system.
                GameObject* other = hit.gameObject;
                gameObject().sendMessage("OnParticleCollision", Value(other));
                other->sendMessage("OnParticleCollision", Value(&gameObject()));
                continue;
            }
        }
        p.position += step;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }), particles_.end());
    // A non-looping system without an emission rate stops playing once its last particle has gone.
    if (!looping && playing_ && particles_.empty() && emissionRate <= 0) playing_ = false;
}

RectF ParticleSystem::localBounds() const {
    if (particles_.empty()) return {};
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto& p : particles_) {
        Vec3 l = gameObject().inverseTransformPoint(p.position);
        x0 = std::min(x0, l.x); x1 = std::max(x1, l.x); y0 = std::min(y0, l.y); y1 = std::max(y1, l.y);
    }
    // The margin is the largest size a particle reaches: a start size of 0.1 with a factor of 2
    // gives 0.2 on each side.
    float s = startSize * std::max(1.0f, endSizeFactor);
    return {x0 - s, y0 - s, x1 - x0 + 2 * s, y1 - y0 + 2 * s};
}

bool ParticleSystem::drawKey(DrawKey& key) const {
    // Live particles change from frame to frame, so a key is given only when there are none.
    if (typeid(*this) != typeid(ParticleSystem) || !particles_.empty()) return false;
    key.add(uint64_t(0));  // nothing to draw
    return true;
}

void ParticleSystem::draw(DrawContext& ctx) const {
    Color tint = finalColor();
    for (auto& p : particles_) {
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // With a start size of 0.1 and a factor of 3, a particle halfway through its life is 0.2
        // across.
        float size = startSize * (1 + (endSizeFactor - 1) * t);
        Color c = p.color * tint;
        if (fadeOut) c.a *= 1 - t;
        // The limit is about one step of an 8-bit alpha channel.
        if (c.a <= 0.004f) continue;
        Vec3 l = gameObject().inverseTransformPoint(p.position);
        if (shape.empty()) {
            Path dot;
            dot.addCircle(l.x, l.y, size / 2);
            ctx.canvas.fill(dot, Paint(c));
        } else {
            ctx.canvas.save();
            // Translating before scaling puts the shape's origin on the particle and keeps the
            // position itself unscaled.
            ctx.canvas.translate(l.x, l.y);
            ctx.canvas.scale(size);
            ctx.canvas.fill(shape, Paint(c));
            ctx.canvas.restore();
        }
    }
}

}  // namespace engine

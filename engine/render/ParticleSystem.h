#pragma once
// Particles: emitted at a rate or in bursts from the object, moving, fading and dying.
// With `collide` set, a particle that runs into a collider dies there; the system's object hears
// "OnParticleCollision" with the object it hit, and the hit object hears it with the system's.
#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/Path.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    PURR_CLONEABLE(ParticleSystem)
    float emissionRate = 10;     // particles a second while playing
    float startLifetime = 1;     // seconds
    float startSpeed = 1;        // local units a second
    float startSize = 0.1f;      // diameter
    float endSizeFactor = 1;     // size at the end of life over the start size
    Color startColor = Color::white();  // taken by each particle as it is emitted
    Path shape;                          // drawn at each particle, one unit = its size; a dot when empty
    bool fadeOut = true;         // alpha falls to 0 over the lifetime
    int maxParticles = 100;
    float gravity = 0;           // downward acceleration, units per second squared
    float spreadDegrees = 25;    // half-angle of the emission cone around local +y
    float emitRadius = 0;        // particles start anywhere within this radius
    bool looping = true;
    bool playOnAwake = true;
    bool collide = false;
    // Particles keep to the emitter's depth (z): a flat scene's emitter may be turned in 3D
    // for its look without throwing its particles out of the plane they should hit things in.
    bool planar = false;
    int collisionLayerMask = ~0;

    void play();
    void stop();  // stops emitting; living particles finish
    void clear();
    void emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return int(particles_.size()); }
    int collisionCount() const { return collisions_; }

    void onEnable() override;
    void update() override;
    RectF localBounds() const override;
    void draw(DrawContext& ctx) const override;
    // Still only while no particle lives.
    bool drawKey(DrawKey& key) const override;

    // The live particles, for components that thin them out after the frame's update.
    struct Particle {
        Vec3 position;  // world
        Vec3 velocity;  // world units a second
        float age = 0, lifetime = 1;
        Color color;
        float remainingLifetime() const { return lifetime - age; }
    };
    std::vector<Particle>& particles() { return particles_; }
    const std::vector<Particle>& particles() const { return particles_; }

private:
    std::vector<Particle> particles_;
    float emitDebt_ = 0;
    bool playing_ = false;
    int collisions_ = 0;
};

}  // namespace engine

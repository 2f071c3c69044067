#include "game/helpers/FindCollideParticles.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"

void FindCollideParticles::lateUpdate() {
    auto* ps = gameObject().getComponent<engine::ParticleSystem>();
    if (!ps) return;
    auto& zive = ps->particles();
    // The removed ones would turn yellow first; they are gone before anything draws them, so
    // only where they were matters.
    std::vector<engine::Vec3> gde;
    auto kraj = std::remove_if(zive.begin(), zive.end(), [&](const engine::ParticleSystem::Particle& p) {
        if (p.remainingLifetime() <= burstEnergy) return false;
        gde.push_back(p.position);
        return true;
    });
    zive.erase(kraj, zive.end());
    const engine::GameObject* uzor = explosionObject.get();
    if (!uzor) return;
    for (const engine::Vec3& p : gde) {
        engine::GameObject& kopija = engine().instantiate(*uzor);
        kopija.setPosition(p);
        kopija.setRotation(engine::Quat::identity());
    }
}

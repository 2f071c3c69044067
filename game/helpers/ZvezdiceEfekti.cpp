/*
 * Refills the particle limit at each enabling, then lowers it frame by frame until the object is
 * deactivated.
 */
#include "game/helpers/ZvezdiceEfekti.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"

void ZvezdiceEfekti::onEnable() {
    auto* ps = gameObject().getComponent<engine::ParticleSystem>();
    if (!ps) return;
    ps->maxParticles = kPuno;
    startRoutine("gasi", gasi());
}

engine::Routine ZvezdiceEfekti::gasi() {
    co_await engine::wait(kCekaj);
    for (;;) {
        // Looked up again after each wait, so no pointer is kept across frames.
        auto* ps = gameObject().getComponent<engine::ParticleSystem>();
        if (!ps) co_return;
        ps->maxParticles -= kKorak;
        // From 100, 33 steps leave 1 and the next gives -2, so a test for exactly 0 would miss.
        if (ps->maxParticles <= 0) {
            gameObject().setActive(false);
            co_return;
        }
        co_await engine::nextFrame();
    }
}

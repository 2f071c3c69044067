/*
 * Runs the flies from one clock and one presence value between 0 and 1, which sets both how wide
 * they loop and how large they are drawn. While an emitter is set, it overrides the start and stop
 * calls on each update.
 */
#include "scenes/main/cat/MuveLete.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "scenes/draw/Crtez.h"

namespace scenes {

using crtez::kPi;

void MuveLete::onEnable() {
    lete_ = true;
    prisustvo_ = 0;
}

void MuveLete::lateUpdate() {
    const float dt = time().deltaTime();
    t_ += dt;
    if (auto* r = roj.get()) lete_ = r->emissionRate > 0 && r->startLifetime > 0;
    // Fly in over half a second, scatter over a little less.
    prisustvo_ = std::clamp(prisustvo_ + (lete_ ? dt / 0.5f : -dt / 0.4f), 0.0f, 1.0f);
    // The square makes the loops close in gently: 3.5 times the radius at presence 0, 1.625 at 0.5
    // and 1 at 1.
    const float dalje = 1 + 2.5f * (1 - prisustvo_) * (1 - prisustvo_);
    for (size_t i = 0; i < muve.size(); ++i) {
        engine::GameObject* m = muve[i].get();
        if (!m) continue;
        const float fi = float(i) * 2.1f, w = 1.5f + 0.3f * float(i);
        const float R = poluprecnik * dalje;
        // A figure-of-eight loop with a nervous jitter.
        float x = R * 1.1f * std::sin(w * t_ + fi) + 0.04f * std::sin(13 * t_ + fi);
        float y = R * 0.45f * std::sin(2 * w * t_ + fi * 1.3f) + 0.05f * std::sin(9 * t_ + 2 * fi);
        // Only the main sideways swing counts here, since the fast jitter could flip the fly back
        // and forth at the turns.
        float dx = std::cos(w * t_ + fi);  // which way it flies, to face that way
        float k = prisustvo_ * velicina;
        m->setLocalPosition({x, y, m->localPosition().z});
        m->setLocalScale({dx < 0 ? -k : k, k, 1});
        m->setLocalEulerAngles({0, 0, 12 * std::sin(2 * w * t_ + fi)});
        if (i < krila.size())
            if (auto* kr = krila[i].get()) kr->setLocalScale({1, 0.45f + 0.55f * std::fabs(std::sin(2 * kPi * 9 * t_ + fi)), 1});
    }
}

}  // namespace scenes

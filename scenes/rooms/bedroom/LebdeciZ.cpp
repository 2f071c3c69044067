/*
 * Each letter's whole pose follows from one phase f between 0 and 1, so update() only advances the
 * clock and postavi() does the rest.
 */
#include "scenes/rooms/bedroom/LebdeciZ.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "scenes/draw/Crtez.h"

namespace scenes {

using crtez::kPi;

void LebdeciZ::onEnable() {
    t_ = 0;
    postavi(0);
}

void LebdeciZ::update() {
    t_ += time().deltaTime();
    // Dropping whole periods leaves every phase unchanged; a zero period skips this and holds the
    // letters at phase 0.
    if (period > 0 && t_ >= period) t_ = std::fmod(t_, period);  // the loop repeats every period
    postavi(t_);
}

void LebdeciZ::postavi(float t) {
    const int n = std::min(3, gameObject().childCount());
    for (int i = 0; i < n; ++i) {
        engine::GameObject* z = gameObject().child(i);
        // Staggered by a third of the period each.
        float f = period > 0 ? std::fmod(t / period + float(i) / 3.0f, 1.0f) : 0.0f;
        // One and a half sway waves end at zero, so the drift finishes at pomak.
        float x = pomak * f + 0.06f * std::sin(f * 2 * kPi * 1.5f);
        z->setLocalPosition({x, visina * f, z->localPosition().z});
        float s = 0.55f + 0.6f * f;
        z->setLocalScale({s, s, 1});
        z->setLocalEulerAngles({0, 0, 12.0f * std::sin(f * 2 * kPi)});
        // Alpha is 0 at both ends, which hides the jump back down; f = 0.8 gives 0.5.
        float a = f < 0.15f ? f / 0.15f : f > 0.6f ? (1.0f - f) / 0.4f : 1.0f;
        for (auto* r : z->getComponents<engine::Renderer>()) r->color.a = a;
    }
}

}  // namespace scenes

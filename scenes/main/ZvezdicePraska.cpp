/*
 * Recomputes the children's offset, scale, spin and opacity from the time since the object was
 * enabled, so re-enabling it restarts the burst; update advances the clock and postavi does the
 * placing.
 */
#include "scenes/main/ZvezdicePraska.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "scenes/draw/Crtez.h"

namespace scenes {

using crtez::kPi;

void ZvezdicePraska::onEnable() {
    t_ = 0;
    postavi(0);
}

void ZvezdicePraska::update() {
    if (gotovo()) return;
    t_ += time().deltaTime();
    postavi(std::min(t_, trajanje));
    // Runs on the frame that crosses trajanje, after the final pose is set; later updates return
    // at the top.
    if (gotovo() && ugasiNaKraju) gameObject().setActive(false);
}

void ZvezdicePraska::postavi(float t) {
    const int n = gameObject().childCount();
    const float u = std::clamp(t / trajanje, 0.0f, 1.0f);
    // Fast out, then easing to a stop.
    const float dalje = 1.0f - (1.0f - u) * (1.0f - u) * (1.0f - u);
    for (int i = 0; i < n; ++i) {
        engine::GameObject* z = gameObject().child(i);
        float ugao = 2 * kPi * float(i) / float(std::max(1, n)) + 0.3f;
        float daljina = domet * (i % 2 ? 0.75f : 1.0f) * dalje;
        z->setLocalPosition({daljina * std::cos(ugao), daljina * std::sin(ugao) + 0.25f * u, z->localPosition().z});
        // Grows from 0 to 0.9 at u = 0.2, then shrinks to 0.5 at the end.
        float s = (u < 0.2f ? u / 0.2f : 1.0f) * (1.0f - 0.5f * u);
        z->setLocalScale({s, s, 1});
        z->setLocalEulerAngles({0, 0, 200.0f * u * (i % 2 ? -1.0f : 1.0f)});
        float a = u < 0.6f ? 1.0f : (1.0f - u) / 0.4f;
        for (auto* r : z->getComponents<engine::Renderer>()) r->color.a = a;
    }
}

}  // namespace scenes

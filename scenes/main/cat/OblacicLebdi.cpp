/*
 * Drives the pop-in and the idle motion from one clock, which restarts at each enable; parts that
 * are not set are skipped.
 */
#include "scenes/main/cat/OblacicLebdi.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/cat/Krive.h"

namespace scenes {

using crtez::kPi;

void OblacicLebdi::lateUpdate() {
    t_ += time().deltaTime();
    for (size_t i = 0; i < mehurici.size(); ++i)
        if (auto* m = mehurici[i].get()) {
            // The last bubble starts at once and each earlier one 0.08 s later: of three, index 0
            // starts at 0.16 s.
            float k = krive::preko((t_ - 0.08f * float(mehurici.size() - 1 - i)) / 0.25f);
            m->setLocalScale({k, k, 1});
        }
    if (auto* o = oblak.get()) {
        float k = krive::preko((t_ - 0.15f) / 0.35f) * (1 + 0.025f * std::sin(2 * kPi * t_ / 1.6f));
        o->setLocalScale({k, k, 1});
        o->setLocalPosition({0, 0.06f * std::sin(2 * kPi * t_ / 2.0f), o->localPosition().z});
    }
    if (auto* r = riba.get()) r->setLocalEulerAngles({0, 0, 7 * std::sin(2 * kPi * t_ / 1.1f)});
}

}  // namespace scenes

/*
 * Each physics step turns this object about z by the vertical speed of its parent's body; without
 * such a parent it leaves the angle alone.
 */
#include "game/minigames/spikes/KriviSe.h"

#include <algorithm>

#include "engine/physics/Rigidbody.h"

void KriviSe::fixedUpdate() {
    engine::GameObject* roditelj = gameObject().parent();
    const engine::Rigidbody* telo = roditelj ? roditelj->getComponent<engine::Rigidbody>() : nullptr;
    if (!telo) return;
    // A speed of 5 gives 15 degrees, -5 gives -15, and from 15 upward it stays at 45.
    const float ugao = std::clamp(kStepeniPoBrzini * telo->velocity.y, -kNajvise, kNajvise);
    gameObject().setLocalEulerAngles({0, 0, ugao});
}

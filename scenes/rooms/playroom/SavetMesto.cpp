/*
 * Turns a world height into the tip's pixel offset, or leaves the offset alone without a tip
 * component or camera.
 */
#include "scenes/rooms/playroom/SavetMesto.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/pet/rooms/ColliderClickToggleFeedback.h"

namespace scenes {

void SavetMesto::postavi() {
    auto* t = gameObject().getComponent<ColliderClickToggleFeedback>();
    const engine::Camera* cam = kamera.get();
    if (!t || !cam) return;
    const float sredina = cam->worldToScreenPoint({0, visina, 0}).y;
    // Flips bottom-up to top-down: 1000 high with the middle at 300 gives 700, less half the tip.
    t->lowSatietyTipOffset.y = float(input().screenHeight()) - sredina - ColliderClickToggleFeedback::kVisinaSaveta / 2;
}

}  // namespace scenes

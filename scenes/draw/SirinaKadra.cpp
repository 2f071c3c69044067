/*
 * Raises the camera's height on narrow screens so the visible width stays constant.
 */
#include "scenes/draw/SirinaKadra.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace scenes {

void SirinaKadra::prilagodi() {
    auto* cam = gameObject().getComponent<engine::Camera>();
    if (!cam || !(cam->pixelHeight() > 0)) return;
    // Computed from visina, not the current size, so repeated calls don't add up: at aspect 0.45,
    // 5 becomes 6.25.
    cam->orthographicSize = visina * std::max(1.0f, kOdnos / cam->aspect());
}

}  // namespace scenes

/*
 * Late in each frame, sizes and moves this object so that the keyboard under it spans the camera's
 * view from the bottom edge up.
 */
#include "scenes/rooms/piano/OkvirKlavijature.h"

#include "engine/render/Camera.h"

namespace scenes {

void OkvirKlavijature::lateUpdate() {
    auto* cam = kamera.get();
    auto* k = klavijatura.get();
    if (!cam || !k || !(cam->pixelHeight() > 0)) return;
    const float pogled = 2 * cam->orthographicSize * cam->aspect();
    const float skala = k->localScale().x;
    // Dividing by the keyboard's own scale cancels it: view 4.5 and scale 0.8 give 4.5 / (5.625 *
    // 0.8) = 1.
    const float s = skala > 0 ? pogled / (sirina * skala) : 1.0f;
    gameObject().setLocalScale({s, s, 1});
    engine::Vec3 p = gameObject().position();
    p.x = cam->gameObject().position().x;
    p.y = cam->gameObject().position().y - cam->orthographicSize;
    gameObject().setPosition(p);
}

}  // namespace scenes

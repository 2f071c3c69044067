/*
 * Turns a point on the screen's border into world space and copies one of its coordinates to the
 * object.
 */
#include "game/helpers/Zalepi.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

void Zalepi::zalepi() {
    const engine::Camera* cam = kamera();
    if (!cam) return;
    const int w = input().screenWidth(), h = input().screenHeight();
    engine::Vec3 ekran;
    switch (tacka_) {
        case Tacka::DesnoDole: ekran = {float(w), 0, 0}; break;
        case Tacka::LevoDole: ekran = {0, 0, 0}; break;
        // A width of 1281 gives 640, not 640.5.
        case Tacka::SredinaDole: ekran = {float(w / 2), 0, 0}; break;  // integer halving
        case Tacka::LevoGore: ekran = {0, float(h), 0}; break;
    }
    const engine::Vec3 svet = cam->screenToWorldPoint(ekran);
    // Starts from the present position so that the other two coordinates are written back
    // unchanged.
    engine::Vec3 p = gameObject().position();
    (osa_ == Osa::X ? p.x : p.y) = osa_ == Osa::X ? svet.x : svet.y;
    gameObject().setPosition(p);
}

/*
 * Drives the placeholder screen from frame to frame. update() looks at the countdown first, then
 * at the pointer, then at the back key, and whichever ends the screen goes through close(), which
 * posts the messages and destroys the object. A tap spans frames, so pressed_ carries what was
 * picked on the press until the release.
 */
#include "host/HostPlaceholder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

void HostPlaceholder::awake() {
    shownAt_ = time().realtimeSinceStartup();
    refresh();
}

double HostPlaceholder::remaining() const {
    return std::max(0.0, countdownSeconds - (time().realtimeSinceStartup() - shownAt_));
}

void HostPlaceholder::refresh() {
    auto* t = countdownText.get();
    if (!t || countdownSeconds <= 0) return;
    // Rounds up, so 2.3 seconds left shows 3; taking off 1e-9 keeps a tiny excess such as
    // 3.0000000001 from showing 4.
    int s = int(std::ceil(remaining() - 1e-9));
    t->text = "Reward in " + std::to_string(s) + " s";
}

engine::GameObject* HostPlaceholder::pick() const {
    auto* cam = camera.get();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    engine::Ray ray = cam->screenPointToRay(input().mousePosition());
    if (!engine().physics().raycast(ray, hit, 100.0f, 1 << kLayer)) return nullptr;
    return hit.gameObject;
}

void HostPlaceholder::update() {
    if (closed_) return;
    if (countdownSeconds > 0) {
        if (remaining() <= 0) {
            close(true);
            return;
        }
        refresh();
    }
    if (input().getMouseButtonDown()) pressed_ = pick();
    if (input().getMouseButtonUp()) {
        engine::GameObject* now = pick();
        // pressed_ must be set, or a press and release over nothing would match an empty
        // closeButton.
        bool onClose = pressed_ && now == pressed_.get() && now == closeButton.get();
        pressed_ = nullptr;
        if (onClose) {
            close(false);
            return;
        }
    }
    if (input().backReleased()) close(false);
}

void HostPlaceholder::close(bool completed) {
    if (closed_) return;
    closed_ = true;
    if (completed)
        for (const auto& m : whenCompleted) engine().post(m.object, m.method, engine::Value(m.text));
    for (const auto& m : whenClosed) engine().post(m.object, m.method, engine::Value(m.text));
    engine().destroy(&gameObject());
}

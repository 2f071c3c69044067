/*
 * Turns pointer presses on the object's collider into calls of the registered handlers. update()
 * notes whether the press began on the object and casts the ray again on release, so dragging onto
 * or off the button gives no click. Handlers run in the order they were added.
 */
#include "game/platform/ClickButton.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "game/start/Physics.h"

ClickButton::ClickButton() { on("Click", &ClickButton::Click); }

int ClickButton::addClickHandler(std::function<void()> handler) {
    handlers_.push_back({nextId_, std::move(handler)});
    // Ids start at 1, which leaves 0 free for callers to mean no handler.
    return nextId_++;
}

void ClickButton::removeClickHandler(int id) {
    std::erase_if(handlers_, [id](const Handler& h) { return h.id == id; });
}

void ClickButton::Click() {
    // A copy: a handler may rebind the button.
    auto handlers = handlers_;
    for (auto& h : handlers)
        if (h.run) h.run();
}

bool ClickButton::pogodjen() {
    engine::Camera* cam = camera ? camera.get() : engine::Camera::main(engine());
    if (!cam) return false;
    engine::RaycastHit hit;
    engine::Ray ray = cam->screenPointToRay(input().mousePosition());
    return Physics::Raycast(engine(), ray, hit, maxDistance) && hit.gameObject == &gameObject();
}

void ClickButton::update() {
    if (input().getMouseButtonDown()) pritisnut_ = pogodjen();
    if (input().getMouseButtonUp()) {
        bool klik = pritisnut_ && pogodjen();
        pritisnut_ = false;
        if (klik) Click();
    }
}

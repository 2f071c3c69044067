#pragma once
// A clickable button: its handlers run when the pointer is pressed and released on this
// object's collider (picked through `camera`, the main camera when unset, and through the
// game's pick gate, so a full-screen ad blocks it). The service buttons bind their clicks here.
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/Component.h"

namespace engine { class Camera; }

class ClickButton : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    float maxDistance = std::numeric_limits<float>::infinity();

    ClickButton();
    // Returns an id for removeClickHandler.
    int addClickHandler(std::function<void()> handler);
    void removeClickHandler(int id);
    size_t clickHandlerCount() const { return handlers_.size(); }
    // Runs every handler, as a completed tap does (also the named message "Click").
    void Click();

    void update() override;

private:
    bool pogodjen();
    struct Handler { int id; std::function<void()> run; };
    std::vector<Handler> handlers_;
    int nextId_ = 1;
    bool pritisnut_ = false;
};

#pragma once
// On a room's state object: when the room opens (the object is enabled), its sounds are put in
// line to be made off the game thread, in the order given. A room the player never opens never
// makes them, and the scene's build makes none of them.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace scenes {

class PripremaZvukova : public engine::Component {
public:
    PURR_CLONEABLE(PripremaZvukova)
    std::vector<std::shared_ptr<const engine::AudioClip>> klipovi;
    void onEnable() override {
        for (const auto& c : klipovi)
            if (c) c->prepare();
    }
};

}  // namespace scenes

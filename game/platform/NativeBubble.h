#pragma once
// The small native-ad bubble over the cat: shown, it takes the ad's title, call-to-action and
// picture; with no ad loaded it hides itself at once. Hidden, it shrinks its parts so the next
// showing pops them in again.
#include <array>

#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class NativeBubble : public engine::Component {
public:
    engine::Ref<engine::TextMesh> titleTXT, callToActionTXT;
    engine::Ref<engine::SpriteRenderer> ikonica;
    std::array<engine::Ref<engine::GameObject>, 3> deca;

    void onEnable() override;
    void onDisable() override;
};

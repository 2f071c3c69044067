#pragma once
// On the cat asleep on the bed: while it shows, the standing cat is hidden, so the bedroom
// never shows two cats.
#include "engine/core/Component.h"

namespace scenes {

class SkrivaMacku : public engine::Component {
public:
    engine::Ref<engine::GameObject> macka;  // the standing cat's picture

    void onEnable() override;
    void onDisable() override;
};

}  // namespace scenes

#pragma once
// Poses the songs room's drop-down list from its state machine's bool "JesteGore": up, the
// list rolls up into the title bar and goes away; down, it unrolls below it.
#include "engine/core/Component.h"

namespace scenes {

class PadajuciMeni : public engine::Component {
public:
    engine::Ref<engine::GameObject> lista;  // the list's root, its top at the title bar
    float trajanje = 0.2f;                  // seconds to unroll or roll up

    void start() override;
    void update() override;

private:
    float otvoreno_ = 0;  // 0 rolled up, 1 unrolled
};

}  // namespace scenes

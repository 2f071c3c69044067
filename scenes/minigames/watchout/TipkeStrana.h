#pragma once
// Cat vs Dog on a keyboard: the Left arrow (or A) jumps the left side's runner and the Right
// arrow (or D) the right side's, as a tap on that half of the screen does. Keys do nothing while
// the game is paused or a full-screen ad covers it.
#include "engine/core/Component.h"

class KontrolaWatchOut;

namespace scenes::watchout {

class TipkeStrana : public engine::Component {
public:
    PURR_CLONEABLE(TipkeStrana)
    engine::Ref<KontrolaWatchOut> kontrola;
    void update() override;
};

}  // namespace scenes::watchout

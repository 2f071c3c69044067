#pragma once
// The laugh toggle's figure: while its state machine is in "happy", little joy marks bounce
// round the cat's head and the cat giggles, once a loop.
#include "engine/core/Component.h"

namespace scenes::glavna {

class SmehFigura : public engine::Component {
public:
    void lateUpdate() override;
    // The room closing stops the laugh: the toggle resets without touching the figure's state
    // machine, so the figure goes back to rest itself.
    void onDisable() override;

private:
    int poslednjiKrug_ = -1;
};

}  // namespace scenes::glavna

#pragma once
// Cat vs Dog's tutorial overlay, shown before the first turn: "don't let the dog catch the
// cat", then the right side, then the left side, then "tap to start", one panel a tap. The tap
// on the last panel starts the game (the controller's object is inactive until then) and
// remembers that the tutorial was seen, so later games open on the last panel.
#include "engine/core/Component.h"

namespace engine { class Camera; }
class KontrolaWatchOut;

class ObjasnjenjeWatch : public engine::Component {
public:
    static constexpr int kPoslednji = 3;  // the step of "tap to start"

    engine::Ref<engine::GameObject> Sredina, Desno, Levo, Tap;  // the panels, in order
    engine::Ref<engine::GameObject> Kontrola;                   // the controller's object
    engine::Ref<KontrolaWatchOut> kontrola;
    engine::Ref<engine::Camera> HudCamera;  // the panels and the pause button are picked through it
    int stanje = 0;

    void start() override;
    void update() override;

private:
    void ugasi();
    bool pauzirano() const;
    bool pritisakUPauzi_ = false;     // the touch began on the pause screen
};

#pragma once
// The jump game's steering: the two on-screen arrows (press to move, release to stop), the
// keyboard's arrow keys and A and D on the desktop, and, for a phone host that turns it on,
// the device's tilt. It tells the cat ("kobeGlavni") LeftMove, RightMove or StopMove when
// the way changes.
#include "engine/core/Component.h"

namespace engine { class Camera; }

namespace scenes::jump {

class StreliceKontrola : public engine::Component {
public:
    static constexpr const char* kLevo = "StrelicaLevo";
    static constexpr const char* kDesno = "StrelicaDesno";
    static constexpr float kMrtvaZona = 0.15f;  // tilt (in g) that still counts as level

    engine::Ref<engine::Camera> HudCamera;
    engine::Ref<engine::GameObject> levo, desno;  // the arrows, pressed in while held
    bool nagib = false;                           // steer by the device's tilt

    void onDisable() override;
    void update() override;

private:
    void posalji(int smer);
    int prst_ = 0;      // the arrow the finger holds (-1, 0, +1)
    int tastatura_ = 0; // the key held last
    int poslato_ = 0;
};

}  // namespace scenes::jump

#pragma once
// Taps on a thought bubble over the cat (on each bubble, so while one shows the others wait):
// its close button, the native ad's buttons, and the other apps' buttons, which open the app's
// store page. Picked through the interface camera, press and release on the same object.
#include "engine/core/Component.h"
#include "game/start/DodirEkrana.h"

namespace engine { class Camera; }
class ThinkBubbles;

class PozicijaBubbles : public engine::Component {
public:
    PURR_CLONEABLE(PozicijaBubbles)
    static constexpr float kDomet = 30;

    engine::Ref<engine::Camera> HudCamera;
    engine::Ref<ThinkBubbles> bubbles;

    PozicijaBubbles();
    void onEnable() override;
    void onDisable() override;
    void update() override;

    // What a released tap on `ime` does.
    void klik(const std::string& ime);

private:
    void sakrijIPonovoUcitaj();
    DodirEkrana dodir_;
};

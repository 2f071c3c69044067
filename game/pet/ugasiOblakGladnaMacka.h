#pragma once
// On the hungry-cat thought cloud: while the cloud shows, the light switch is hidden, and the
// cloud goes away by itself after 2 seconds, giving the switch back.
#include "engine/core/Component.h"

class ugasiOblakGladnaMacka : public engine::Component {
public:
    // Scene-wired: the light-on and the light-off button.
    engine::Ref<engine::GameObject> upaliSvetlo;
    engine::Ref<engine::GameObject> ugasiSvetlo;

    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine Ugasi();

    bool aktivan1 = false;  // the light-on button was showing
    bool aktivan2 = false;  // the light-off button was showing
};

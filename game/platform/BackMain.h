#pragma once
// On the back-to-main panel: whenever it is shown it asks the ad manager for an interstitial.
#include "engine/core/Component.h"

class BackMain : public engine::Component {
public:
    void onEnable() override;
};

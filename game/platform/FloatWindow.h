#pragma once
// On the floating window: whenever it is shown it asks the ad manager for an interstitial.
#include "engine/core/Component.h"

class FloatWindow : public engine::Component {
public:
    void onEnable() override;
};

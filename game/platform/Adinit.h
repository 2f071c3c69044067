#pragma once
// The start-up hook of the ad manager: creates it and makes its start-up calls to the host.
#include "engine/core/Component.h"

class Adinit : public engine::Component {
public:
    void start() override;
};

#pragma once
// On the Z letters over the sleeping cat: while they float, touches on the cat do nothing.
#include "engine/core/Component.h"

class SpavaZZZ : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;

private:
    void posalji(const char* poruka) const;
};

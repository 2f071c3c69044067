#pragma once
// What the three plate components share. When its plate becomes active (the kitchen opens) a
// plate without food, and with no shared refill countdown running, draws a food and shows it
// 0.2 s later, after stepping away from what its neighbours chose; a locked plate shows
// nothing. When the plate goes inactive its refill is disabled.
#include "engine/core/Component.h"

class SlotHrane : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;

protected:
    virtual bool zakljucan() const { return false; }
    // The plate's static "last chosen food".
    virtual int& izbor() = 0;
    // After 0.1 s: the index to show, stepped away from the neighbours' choices.
    virtual int uporedi(int izabrana) { return izabrana; }

private:
    engine::Routine popuni();
};

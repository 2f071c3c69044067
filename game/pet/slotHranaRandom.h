#pragma once
// The first kitchen plate, always available. Its food steps away from the second's and the
// third's last choice.
#include "game/pet/SlotHrane.h"

class slotHranaRandom : public SlotHrane {
public:
    static inline int HranaPrva = 0;  // the food this plate chose last

protected:
    int& izbor() override { return HranaPrva; }
    int uporedi(int izabrana) override;
};

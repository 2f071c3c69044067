#pragma once
// The third kitchen plate, unlocked together with the second.
#include "game/pet/SlotHrane.h"

class slotHranaRandom2 : public SlotHrane {
public:
    static inline int HranaTreca = 0;  // the food this plate chose last

protected:
    bool zakljucan() const override;
    int& izbor() override { return HranaTreca; }
};

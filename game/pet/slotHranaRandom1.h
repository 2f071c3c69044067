#pragma once
// The second kitchen plate, unlocked by a rewarded video. Its food steps away from the
// third's last choice.
#include "game/pet/SlotHrane.h"

class slotHranaRandom1 : public SlotHrane {
public:
    static inline int HranaDruga = 0;  // the food this plate chose last

protected:
    bool zakljucan() const override;
    int& izbor() override { return HranaDruga; }
    int uporedi(int izabrana) override;
};

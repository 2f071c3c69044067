/*
 * Keeps the plate locked until KontrolaMacke reports the third slot unlocked.
 */
#include "game/pet/slotHranaRandom2.h"

#include "game/pet/KontrolaMacke.h"

bool slotHranaRandom2::zakljucan() const { return !KontrolaMacke::IsThirdFoodSlotUnlocked(); }

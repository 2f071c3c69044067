/*
 * Ties the plate's lock to KontrolaMacke and moves a pick equal to the third plate's last choice
 * on to the next food.
 */
#include "game/pet/slotHranaRandom1.h"

#include <string>

#include "engine/core/Log.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/TanjirHrane.h"
#include "game/pet/slotHranaRandom2.h"

bool slotHranaRandom1::zakljucan() const { return !KontrolaMacke::IsSecondFoodSlotUnlocked(); }

int slotHranaRandom1::uporedi(int izabrana) {
    // A clash with the first plate is settled in that plate's own uporedi.
    if (izabrana != slotHranaRandom2::HranaTreca) return izabrana;
    int nova = TanjirHrane::sledeci(izabrana);
    log().info(" ^^^^^^^ ISTE SU DRUGA I TRECA I NOVA JE ^^^^^^^ " + std::to_string(nova));
    return nova;
}

/*
 * Sends the cat's controller a message on enable and disable, if it is found.
 */
#include "game/pet/rooms/SpavaZZZ.h"

void SpavaZZZ::posalji(const char* poruka) const {
    if (find("KontrolaMacke")) send("KontrolaMacke", poruka);
}

void SpavaZZZ::onEnable() { posalji("OnemoguciKlik"); }

void SpavaZZZ::onDisable() { posalji("OmoguciKlik"); }

/*
 * Writes the potion count into the label on opening and on message, and keeps the static sleep and
 * room flags in step.
 */
#include "game/pet/rooms/spavacaSoba.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/TextMesh.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/rooms/Potioni.h"

spavacaSoba::spavacaSoba() { on("PodesiBrojPotiona", &spavacaSoba::PodesiBrojPotiona); }

void spavacaSoba::PodesiBrojPotiona() {
    if (kolicinaPotionsTXT) kolicinaPotionsTXT->text = std::to_string(Potioni::zaPrikaz(prefs()));
}

void spavacaSoba::onEnable() {
    // Refreshed at each opening, since the count may have changed meanwhile.
    PodesiBrojPotiona();
    USpavacojSobi = true;
}

void spavacaSoba::onDisable() {
    KontrolaMacke::DaliSpava = false;
    USpavacojSobi = false;
}

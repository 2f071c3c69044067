#include "game/pet/slotHranaRandom.h"

#include "game/pet/TanjirHrane.h"
#include "game/pet/slotHranaRandom1.h"
#include "game/pet/slotHranaRandom2.h"

int slotHranaRandom::uporedi(int izabrana) {
    // Both comparisons start from the drawn food, so the second one decides when both match.
    int indeks = izabrana;
    if (izabrana == slotHranaRandom1::HranaDruga) indeks = TanjirHrane::sledeci(izabrana);
    if (izabrana == slotHranaRandom2::HranaTreca) indeks = TanjirHrane::sledeci(izabrana);
    return indeks;
}

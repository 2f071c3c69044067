/*
 * Raises the controller's kitchen flag before activating the plates and lowers it after
 * deactivating them, so their enable and disable handlers run with it set.
 */
#include "game/pet/kuhinja.h"

#include "game/pet/KontrolaMacke.h"

void kuhinja::onEnable() {
    KontrolaMacke::Kuhinja = true;
    for (auto& s : slotovi)
        if (s) s->setActive(true);
}

void kuhinja::onDisable() {
    for (auto& s : slotovi)
        if (s) s->setActive(false);
    KontrolaMacke::Kuhinja = false;
}

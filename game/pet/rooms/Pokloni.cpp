/*
 * Picks a random child and deactivates the others, on enable and again at start, where the later
 * pick stands.
 */
#include "game/pet/rooms/Pokloni.h"

#include "engine/core/Engine.h"

void Pokloni::izaberi() {
    const int n = gameObject().childCount();
    if (n == 0) return;
    izabrano_ = random().range(0, n);
    for (int i = 0; i < n; ++i) gameObject().child(i)->setActive(i == izabrano_);
}

void Pokloni::onEnable() { izaberi(); }

void Pokloni::start() { izaberi(); }

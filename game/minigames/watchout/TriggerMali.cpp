/*
 * Filters contacts by name, swaps the runner's picture for its effect and reports the hit to two
 * objects.
 */
#include "game/minigames/watchout/TriggerMali.h"

#include "engine/physics/Collider.h"

void TriggerMali::onTriggerEnter(engine::Collider& other) {
    // Case counts: "LeviVeliki" matches, "LeviMali" does not.
    if (other.gameObject().name().find(kVeliki) == std::string::npos) return;
    if (auto* e = Efekat.get()) e->setActive(true);
    if (auto* s = Sprajt.get()) s->setActive(false);
    send("Kontrola", "Poginuo");
    send("PustiEfekat", "PustiEff", &gameObject());
    setEnabled(false);
}

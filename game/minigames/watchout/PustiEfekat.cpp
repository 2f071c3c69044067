#include "game/minigames/watchout/PustiEfekat.h"

PustiEfekat::PustiEfekat() { on("PustiEff", static_cast<void (PustiEfekat::*)(engine::GameObject*)>(&PustiEfekat::PustiEff)); }

void PustiEfekat::PustiEff(engine::GameObject* gde) {
    if (gde) PustiEff(gde->position());
}

void PustiEfekat::PustiEff(engine::Vec3 gde) {
    engine::GameObject* efekat = gameObject().child(0);
    if (!efekat) return;
    efekat->setPosition(gde);
    // Shown again from the start, so its own animation and sound replay.
    efekat->setActive(false);
    efekat->setActive(true);
}

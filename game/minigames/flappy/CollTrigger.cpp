/*
 * An entry closes the gap, reports the point to "Kontrola" and hides the sweet; a routine then
 * reopens the gap.
 */
#include "game/minigames/flappy/CollTrigger.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"

void CollTrigger::onTriggerEnter(engine::Collider& other) {
    if (!moze) return;
    moze = false;
    log().info("PROSAO JE: " + other.gameObject().name());
    send("Kontrola", "PovecajBroj");
    // Kontrola::PovecajBroj shows it again when it recycles the pole.
    if (auto* d = Dete.get()) d->setActive(false);
    startRoutine("Opet", opet());
}

engine::Routine CollTrigger::opet() {
    co_await engine::wait(kPonovo);
    moze = true;
}

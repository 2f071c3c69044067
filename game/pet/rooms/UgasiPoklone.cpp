/*
 * Restarts the countdown on each enable, so an older one cannot hide the object early.
 */
#include "game/pet/rooms/UgasiPoklone.h"

void UgasiPoklone::onEnable() {
    stopRoutine("Ugasi");
    startRoutine("Ugasi", Ugasi());
}

engine::Routine UgasiPoklone::Ugasi() {
    co_await engine::wait(vreme);
    gameObject().setActive(false);
}

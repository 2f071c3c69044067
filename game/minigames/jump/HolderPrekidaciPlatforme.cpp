/*
 * Steps the shared switch state once per "PromeniStanje" message. At either end the step turns
 * round and sets 1 directly, so no end value comes twice in a row: going up, 2 is followed by 1,
 * then 0.
 */
#include "game/minigames/jump/HolderPrekidaciPlatforme.h"

#include <string>

#include "engine/core/Log.h"

HolderPrekidaciPlatforme::HolderPrekidaciPlatforme() { on("PromeniStanje", &HolderPrekidaciPlatforme::PromeniStanje); }

void HolderPrekidaciPlatforme::PromeniStanje() {
    if (nagore) {
        if (StanjePrekidaci < 2) ++StanjePrekidaci;
        else {
            nagore = false;
            StanjePrekidaci = 1;
        }
    } else {
        if (StanjePrekidaci > 0) --StanjePrekidaci;
        else {
            nagore = true;
            StanjePrekidaci = 1;
        }
    }
    log().info("StanjePrekidaci: " + std::to_string(StanjePrekidaci));
}

/*
 * Moves its object up by kSkok whenever "IdiGore" arrives.
 */
#include "game/minigames/jump/Oblak.h"

#include "engine/core/Engine.h"

Oblak::Oblak() { on("IdiGore", &Oblak::IdiGore); }

void Oblak::IdiGore() {
    log().info("Ide gore");
    gameObject().translate({0, kSkok, 0});
}

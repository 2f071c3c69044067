/*
 * Deactivates the parent when the picture goes out of view with the camera above it, unless
 * Pudla::Mrtav is set.
 */
#include "game/minigames/jump/UgasiCaleta.h"

#include "engine/core/Engine.h"
#include "game/minigames/jump/Pudla.h"
#include "game/minigames/jump/Reciklaza.h"

void UgasiCaleta::onBecameInvisible() {
    if (Pudla::Mrtav || !Reciklaza::kameraIznad(gameObject())) return;
    Reciklaza::ugasi(gameObject().parent(), gameObject(), "UgasiCaleta");
}

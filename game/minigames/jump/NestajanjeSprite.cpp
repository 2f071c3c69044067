/*
 * Runs a platform's timed vanishing and its return to the pool from the picture two levels below
 * it. Nestani acts only if PotvrdiGashenje has set UgasiSe by the time the delay ends, and clears
 * the flag so that one confirmation fires the trigger once.
 */
#include "game/minigames/jump/NestajanjeSprite.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "game/minigames/jump/Pudla.h"
#include "game/minigames/jump/Reciklaza.h"

namespace {
engine::GameObject* deda(engine::GameObject& o) { return o.parent() ? o.parent()->parent() : nullptr; }
}  // namespace

NestajanjeSprite::NestajanjeSprite() {
    on("Nestani", &NestajanjeSprite::Nestani);
    on("PotvrdiGashenje", &NestajanjeSprite::PotvrdiGashenje);
}

void NestajanjeSprite::onBecameVisible() { invoke("Nestani", random().range(1.0f, 4.0f)); }

void NestajanjeSprite::Nestani() {
    if (!UgasiSe) return;
    if (engine::GameObject* d = deda(gameObject()))
        if (auto* a = d->getComponent<engine::Animator>()) a->setTrigger("UgasiSe");
    UgasiSe = false;
}

void NestajanjeSprite::onBecameInvisible() {
    if (Pudla::Mrtav || !Reciklaza::kameraIznad(gameObject())) return;
    // Cleared before the platform is handed back, so its next use needs a new confirmation.
    UgasiSe = false;
    Reciklaza::ugasi(deda(gameObject()), gameObject(), "NestajanjeSprite");
}

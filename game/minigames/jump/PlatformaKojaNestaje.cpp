/*
 * Fires "UgasiSe" on the object's own animator when a landing is reported, and switches the object
 * off when "Nestajem" arrives. Without an animator a landing does nothing.
 */
#include "game/minigames/jump/PlatformaKojaNestaje.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

PlatformaKojaNestaje::PlatformaKojaNestaje() {
    on("UgasiSeSkocio", &PlatformaKojaNestaje::UgasiSeSkocio);
    on("Nestajem", &PlatformaKojaNestaje::Nestajem);
}

void PlatformaKojaNestaje::UgasiSeSkocio() {
    if (auto* a = gameObject().getComponent<engine::Animator>()) a->setTrigger("UgasiSe");
}

void PlatformaKojaNestaje::Nestajem() { gameObject().setActive(false); }

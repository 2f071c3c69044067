/*
 * Lets the first landing after each activation through to the holder and ignores later ones. The
 * state also lives in the name of child 0, because Pudla chooses its reaction to a landing by that
 * name.
 */
#include "game/minigames/jump/PomeranjePlatforma.h"

#include "engine/core/Engine.h"

PomeranjePlatforma::PomeranjePlatforma() {
    on("SkocioNaMene", &PomeranjePlatforma::SkocioNaMene);
    on("UgasiStrelice", &PomeranjePlatforma::UgasiStrelice);
}

void PomeranjePlatforma::onEnable() {
    if (auto* s = Strelice.get()) s->setActive(true);
    if (auto* c = gameObject().child(0)) c->setName(kVuce);
}

// Arms the first landing again, so a platform that is switched off and on can pay once more.
void PomeranjePlatforma::onDisable() { PrviPut = true; }

void PomeranjePlatforma::SkocioNaMene() {
    if (!PrviPut) return;
    PrviPut = false;
    send("KliktanjeNaPlatforme", "PrekiniDrzanje", &gameObject());
    if (auto* c = gameObject().child(0)) c->setName(kStoji);
    if (auto* p = gameObject().parent()) p->sendMessage("SkocioNa", index);
}

void PomeranjePlatforma::UgasiStrelice() {
    if (auto* s = Strelice.get()) s->setActive(false);
}

#include "game/pet/ugasiOblakGladnaMacka.h"

namespace {

bool vidljiv(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

}  // namespace

void ugasiOblakGladnaMacka::onEnable() {
    aktivan1 = aktivan2 = false;
    if (vidljiv(ugasiSvetlo)) aktivan2 = true;
    else if (vidljiv(upaliSvetlo)) aktivan1 = true;
    if (upaliSvetlo) upaliSvetlo->setActive(false);
    if (ugasiSvetlo) ugasiSvetlo->setActive(false);
    startRoutine("Ugasi", Ugasi());
}

engine::Routine ugasiOblakGladnaMacka::Ugasi() {
    co_await engine::wait(2);
    gameObject().setActive(false);
}

void ugasiOblakGladnaMacka::onDisable() {
    // While the scene is being torn down there is nothing to give back (and waking a button
    // then would start components of a dying scene).
    auto vrati = [this](const engine::Ref<engine::GameObject>& o) {
        if (o && !o->destroyed() && !gameObject().destroyed()) o->setActive(true);
    };
    if (aktivan2) vrati(ugasiSvetlo);
    else if (aktivan1) vrati(upaliSvetlo);
    aktivan1 = aktivan2 = false;
}

/*
 * Slides the platform along x at a fixed step per frame and sends landings up to its parent.
 */
#include "game/minigames/jump/PrekidacPlatforma.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/minigames/jump/HolderPrekidaciPlatforme.h"

PrekidacPlatforma::PrekidacPlatforma() { on("PromeniStanje", &PrekidacPlatforma::PromeniStanje); }

// The state is clamped to the indexes of Pozicije. With the default slots, state 0 gives x = -2,
// or x = 2 with Kontra, and state 1 gives 0 both ways.
float PrekidacPlatforma::cilj() const {
    const int s = std::clamp(HolderPrekidaciPlatforme::StanjePrekidaci, 0, 2);
    return Pozicije[size_t(Kontra ? 2 - s : s)];
}

void PrekidacPlatforma::update() {
    engine::Vec3 p = gameObject().position();
    gameObject().setPosition(engine::Vec3::moveTowards(p, {cilj(), p.y, p.z}, kKorak));
}

void PrekidacPlatforma::PromeniStanje() {
    if (engine::GameObject* o = gameObject().parent()) o->sendMessage("PromeniStanje");
}

/*
 * Treats the children as a ring. The start method numbers them, and a landing message brings that
 * number back to SkocioNa, which hides that platform and shows its successor. Placing walks the
 * same ring with its own cursor, PomDeca, which landings do not move.
 */
#include "game/minigames/jump/HolderPojavljivanjePlatforme.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/minigames/jump/PojavljivanjePlatforma.h"

HolderPojavljivanjePlatforme::HolderPojavljivanjePlatforme() {
    on("SkocioNa", &HolderPojavljivanjePlatforme::SkocioNa);
}

void HolderPojavljivanjePlatforme::start() {
    Deca.clear();
    for (engine::GameObject* c : gameObject().children()) {
        // The index must equal the child's place in Deca, because SkocioNa uses it as a subscript.
        if (auto* p = c->getComponent<PojavljivanjePlatforma>()) p->index = int(Deca.size());
        Deca.emplace_back(c);
    }
}

void HolderPojavljivanjePlatforme::NamestiNaPoziciji(float x, float y, float z, int pomoc) {
    if (Deca.empty()) return;
    PomDeca %= int(Deca.size());
    if (engine::GameObject* c = Deca[size_t(PomDeca)].get()) {
        c->setPosition({x, y, z});
        if (pomoc == 5) c->setActive(true);
    }
    PomDeca = (PomDeca + 1) % int(Deca.size());
}

void HolderPojavljivanjePlatforme::SkocioNa(int i) {
    log().info("Skocio na: " + std::to_string(i));
    if (Deca.empty() || i < 0 || size_t(i) >= Deca.size()) return;
    if (engine::GameObject* c = Deca[size_t(i)].get()) c->setActive(false);
    // With five platforms, a landing on number 4 gives 5 % 5 = 0, so the first one shows again.
    if (engine::GameObject* n = Deca[size_t(i + 1) % Deca.size()].get()) n->setActive(true);
}

/*
 * Fills an empty plate in two stages: onEnable draws an index and publishes it through izbor(),
 * then popuni() lets uporedi() adjust it before the food is shown. A plate that already shows food
 * keeps its first one.
 */
#include "game/pet/SlotHrane.h"

#include "game/pet/KontrolaMacke.h"
#include "game/pet/TanjirHrane.h"
#include "game/pet/kuhinjaHrana.h"

void SlotHrane::onEnable() {
    engine::GameObject& tanjir = gameObject();
    if (zakljucan()) {
        for (auto* c : tanjir.children()) c->setActive(false);
        return;
    }
    TanjirHrane::pokaziTanjir(tanjir);
    if (TanjirHrane::ocisti(tanjir) || KontrolaMacke::IsWaitingUnifiedFoodRefresh()) return;
    TanjirHrane::sakrijSve(tanjir);
    izbor() = TanjirHrane::izvuci(random());
    // Ending the previous run first keeps a quick close and reopen from leaving two fills on one
    // plate.
    stopRoutine("Popuni");
    startRoutine("Popuni", popuni());
}

engine::Routine SlotHrane::popuni() {
    // This pause gives plates opened together time to publish their draws before uporedi()
    // compares them.
    co_await engine::wait(0.1);
    engine::GameObject& tanjir = gameObject();
    TanjirHrane::pokaziTanjir(tanjir);
    TanjirHrane::ocisti(tanjir);
    int indeks = uporedi(izbor());
    izbor() = indeks;
    co_await engine::wait(0.1);
    // A refill that finished meanwhile already put a food here: one food a plate.
    if (!TanjirHrane::ocisti(tanjir)) TanjirHrane::pokazi(tanjir, indeks);
}

void SlotHrane::onDisable() {
    if (auto* r = gameObject().getComponent<kuhinjaHrana>()) r->setEnabled(false);
}

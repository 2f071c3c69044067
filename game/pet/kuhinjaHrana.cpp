#include "game/pet/kuhinjaHrana.h"

#include "game/pet/KontrolaMacke.h"
#include "game/pet/TanjirHrane.h"

void kuhinjaHrana::onEnable() {
    engine::GameObject& tanjir = gameObject();
    TanjirHrane::pokaziTanjir(tanjir);
    if (TanjirHrane::ocisti(tanjir)) {
        setEnabled(false);
        return;
    }
    if (KontrolaMacke::IsWaitingUnifiedFoodRefresh()) return;  // the countdown's end fills it
    TanjirHrane::sakrijSve(tanjir);
    izabrana_ = TanjirHrane::izvuci(random());
    stopRoutine("Pojavi");
    startRoutine("Pojavi", pojavi(izabrana_));
}

engine::Routine kuhinjaHrana::pojavi(int indeks) {
    co_await engine::wait(1.0);
    engine::GameObject& tanjir = gameObject();
    izabrana_ = -1;
    TanjirHrane::pokaziTanjir(tanjir);
    // The plate's own fill may have put a food here meanwhile (both run when the kitchen opens
    // on a plate that was set to refill while the kitchen was closed): one food a plate.
    if (!TanjirHrane::ocisti(tanjir)) {
        TanjirHrane::pokazi(tanjir, indeks);
        send("ZvuciSve", "PustiZvuk", 1);
        if (efekat) efekat->setActive(true);
    }
    setEnabled(false);
}

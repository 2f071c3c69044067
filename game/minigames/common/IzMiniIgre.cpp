/*
 * Scene changes go through the engine's scene manager, and ad requests go as messages to the
 * "Komunikacija" object when it is found.
 */
#include "game/minigames/common/IzMiniIgre.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "game/ui/kontrolaEkrana.h"

namespace IzMiniIgre {

void ponovo(engine::Engine& e) { e.scenes().load(e.scenes().activeScene()); }

void uKucu(engine::Engine& e) {
    // Raised before the load, so the flag is already up when the house starts.
    kontrolaEkrana::izIgrica = true;
    e.scenes().load("glavna");
}

void reklame(engine::Engine& e) {
    if (e.find("Komunikacija")) e.send("Komunikacija", "Reklame", "KrajMiniIgrice");
}

void skloniReklamu(engine::Engine& e) {
    if (e.find("Komunikacija")) e.send("Komunikacija", "SkloniChartboost");
}

}  // namespace IzMiniIgre

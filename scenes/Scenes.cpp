#include "scenes/Scenes.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace scenes {

void registerAll(engine::Engine& e) {
    e.scenes().add("prvaScena", buildPrvaScena);
    e.scenes().add("glavna", buildGlavna);
    e.scenes().add("tekstovi", buildTekstovi);
    e.scenes().add("mackaProba", buildMackaProba);
    e.scenes().add("kuca0", buildKuca0);
    e.scenes().add("kuca1", buildKuca1);
    e.scenes().add("kuca2", buildKuca2);
    e.scenes().add("kuca3", buildKuca3);
    e.scenes().add("kuca4", buildKuca4);
    e.scenes().add("kuca6", buildKuca6);
    e.scenes().add("kuca7", buildKuca7);
}

}  // namespace scenes

#include "scenes/Scenes.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace scenes {

void registerAll(engine::Engine& e) {
    e.scenes().add("prvaScena", buildPrvaScena);
    e.scenes().add("tekstovi", buildTekstovi);
}

}  // namespace scenes

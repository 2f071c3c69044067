/*
 * Ties scene names to the functions that build them, so the rest of the program can ask for a
 * scene by its text name. The shipped scenes and the try-out ones are registered by separate
 * calls.
 */
#include "scenes/Scenes.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "scenes/dev/Probe.h"
#include "scenes/minigames/flappy/Flappy.h"
#include "scenes/minigames/fooddrop/FoodDrop.h"
#include "scenes/minigames/jump/Jump.h"
#include "scenes/minigames/spikes/Spikes.h"
#include "scenes/minigames/mastermind/Mastermind.h"
#include "scenes/minigames/tictactoe/IksOks.h"
#include "scenes/minigames/watchout/WatchOut.h"
#include "scenes/rooms/Sobe.h"

namespace scenes {

void registerAll(engine::Engine& e) {
    e.scenes().add("prvaScena", buildPrvaScena);
    e.scenes().add("glavna", buildGlavna);
    e.scenes().add("tekstovi", buildTekstovi);
    // Mini-games.
    e.scenes().add("jump", buildJump);
    e.scenes().add("flappy", buildFlappy);
    e.scenes().add("CatSpikes", buildCatSpikes);
    // The digit belongs to the lookup name only, not to the builder's name.
    e.scenes().add("7Mastermind", buildMastermind);
    e.scenes().add("8IksOks", buildIksOks);
    e.scenes().add("foodDrop", buildFoodDrop);
    e.scenes().add("watchOut", buildWatchOut);
}

void registerDev(engine::Engine& e) {
    e.scenes().add("mackaProba", buildMackaProba);
    // The room number is captured by value, so each builder keeps its own after the loop variable
    // is gone.
    for (int soba : kSobe)
        e.scenes().add("kuca" + std::to_string(soba), [soba](engine::Engine& en) { buildKucaProba(en, soba); });
}

}  // namespace scenes

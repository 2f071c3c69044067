#pragma once
// Every scene of the game, registered by name with the engine's scene manager.
namespace engine { class Engine; }

namespace scenes {

// Registers all scenes; the start scene is "prvaScena".
void registerAll(engine::Engine& e);
inline constexpr const char* kStartScene = "prvaScena";

void buildPrvaScena(engine::Engine& e);
// Sample lines in every script, to check text rendering.
void buildTekstovi(engine::Engine& e);

}  // namespace scenes

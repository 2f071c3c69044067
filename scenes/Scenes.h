#pragma once
// Every scene of the game, registered by name with the engine's scene manager.
namespace engine { class Engine; }

namespace scenes {

// Registers all scenes; the start scene is "prvaScena".
void registerAll(engine::Engine& e);
inline constexpr const char* kStartScene = "prvaScena";

void buildPrvaScena(engine::Engine& e);
// The main scene: the house, the cat and its needs.
void buildGlavna(engine::Engine& e);
// Sample lines in every script, to check text rendering.
void buildTekstovi(engine::Engine& e);
// The cat on its own in a plain room, to look at every pose.
void buildMackaProba(engine::Engine& e);
// Try-out scenes of the house: each room with its buttons and the needs bar.
void buildKuca0(engine::Engine& e);
void buildKuca1(engine::Engine& e);
void buildKuca2(engine::Engine& e);
void buildKuca3(engine::Engine& e);
void buildKuca4(engine::Engine& e);
void buildKuca6(engine::Engine& e);
void buildKuca7(engine::Engine& e);

}  // namespace scenes

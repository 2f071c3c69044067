#pragma once
// Every scene of the game, registered by name with the engine's scene manager.
namespace engine { class Engine; }

namespace scenes {

// Registers the scenes the game ships with; the start scene is "prvaScena".
void registerAll(engine::Engine& e);
inline constexpr const char* kStartScene = "prvaScena";
// Registers the try-out scenes used while drawing the house and the cat (the program's
// --dev-scenes): "kuca0" ... "kuca7", one room each with its buttons and the needs bar, and
// "mackaProba", the cat on its own to look at every pose.
void registerDev(engine::Engine& e);

void buildPrvaScena(engine::Engine& e);
// The main scene: the house, the cat and its needs.
void buildGlavna(engine::Engine& e);
// Sample lines in every script, to check text rendering.
void buildTekstovi(engine::Engine& e);

}  // namespace scenes

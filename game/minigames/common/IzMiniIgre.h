#pragma once
// The ways out of a mini-game that its screens share: the same scene again, back to the house
// (which then reopens the mini-games screen), an ad break on the way, and the back key's
// request while a full-screen ad covers the game.
namespace engine { class Engine; }

namespace IzMiniIgre {
// Loads the current scene again.
void ponovo(engine::Engine& e);
// Sets the house's "back from a mini-game" flag and loads "glavna".
void uKucu(engine::Engine& e);
// Asks the bridge for an ad break ("KrajMiniIgrice"), when there is a bridge.
void reklame(engine::Engine& e);
// Asks the bridge to take the full-screen ad away, when there is a bridge.
void skloniReklamu(engine::Engine& e);
}  // namespace IzMiniIgre

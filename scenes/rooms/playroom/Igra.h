#pragma once
// The play room's wiring and its gifts, for the main scene builder.
#include "engine/core/Engine.h"

class sobaZaIgru;

namespace scenes {

// Puts the play room component on "GameRoom" (the play room's state object, active exactly while
// the play room is open) with the video chest (the "KovcegDuggme" button, hidden until a video
// is reported).
sobaZaIgru& opremiSobuZaIgru(engine::Engine& e, engine::GameObject& gameRoom, engine::GameObject* kovceg);

// A gift hides itself `vreme` seconds after it is shown. With `izgledi`, its children are looks
// of which one, drawn at random, shows each time the gift does.
void opremiPoklon(engine::Engine& e, engine::GameObject& poklon, float vreme, bool izgledi = false);

}  // namespace scenes

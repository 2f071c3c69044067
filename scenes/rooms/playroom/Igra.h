#pragma once
// The play room (room 0): its extras (the kiss heart, the gift box with its gifts, the video
// chest) and its wiring.
#include <array>

#include "engine/core/Engine.h"

class sobaZaIgru;

namespace scenes {

// A big floating heart that beats while shown ("Poljubac").
engine::GameObject& poljubac(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent);
struct PoklonKutija {
    engine::GameObject* kutija = nullptr;            // "PoklonKutija": the wrapped box
    engine::GameObject* kolajder = nullptr;          // "PoklonceCol": what a tap opens it by
    std::array<engine::GameObject*, 3> pokloni{};    // "PoklonRiba", "PoklonMis", "PoklonMasna"
};
// The gift box (on the interface layer, picked through the HUD camera) and the three gifts
// (a fish toy, a toy mouse, a bow), which start hidden.
PoklonKutija poklonKutija(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent);
// A treasure chest standing on the floor with a soft glow, a button named "KovcegDuggme"
// (collider, press clips, interface layer).
engine::GameObject& kovceg(engine::Engine& e, engine::Vec3 at, engine::GameObject* parent, float size = 1.1f);

// Puts the play room component on "GameRoom" (the play room's state object, active exactly while
// the play room is open) with the video chest (the "KovcegDuggme" button, hidden until a video
// is reported).
sobaZaIgru& opremiSobuZaIgru(engine::Engine& e, engine::GameObject& gameRoom, engine::GameObject* kovceg);

// A gift hides itself `vreme` seconds after it is shown. With `izgledi`, its children are looks
// of which one, drawn at random, shows each time the gift does.
void opremiPoklon(engine::Engine& e, engine::GameObject& poklon, float vreme, bool izgledi = false);

}  // namespace scenes

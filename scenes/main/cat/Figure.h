#pragma once
// The little figures that go with the cat: the eat and bath reaction figures (each with an
// Animator whose states are "eat_happy", a one-shot of about 1.2 s, and "idel", nothing), the
// flies that buzz round a dirty cat, and the thought cloud of a hungry cat.
// They draw above the cat (sorting layer 0, orders from 160).
#include "engine/math/Vec.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// "ChiFanReakcija": hearts and a yum star burst out of the middle.
engine::GameObject& napraviFiguruJela(engine::Engine& e, engine::GameObject* parent, engine::Vec3 at, float scale = 1);
// "XiZaoReakcija": bubbles rise and pop among twinkles.
engine::GameObject& napraviFiguruKupanja(engine::Engine& e, engine::GameObject* parent, engine::Vec3 at, float scale = 1);
// "Muve": three flies looping round the point; they come back each time the object is shown.
engine::GameObject& napraviMuve(engine::Engine& e, engine::GameObject* parent, engine::Vec3 at, float scale = 1);
// "OblacicGladnaMacka": a thought cloud with a fish bone, popping in when shown, then bobbing.
engine::GameObject& napraviOblacic(engine::Engine& e, engine::GameObject* parent, engine::Vec3 at, float scale = 1);

// The length of the figures' "eat_happy" state.
inline constexpr float kTrajanjeReakcije = 1.2f;

}  // namespace scenes

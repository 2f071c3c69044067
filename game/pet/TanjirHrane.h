#pragma once
// What the kitchen's plates share: a plate object has the plate art as child 1 and its foods as
// the other children (names with "Hrana"), one of which is shown at a time, always at the same
// spot on the plate. The plate components, the refill and the pet controller all use these.
#include "engine/math/Vec.h"

namespace engine {
class GameObject;
class Random;
}  // namespace engine

namespace TanjirHrane {

inline constexpr int PlateChildIndex = 1;  // the plate art among the plate's children
inline constexpr int BrojDece = 17;        // the plate art and sixteen foods
inline constexpr engine::Vec3 kMestoHrane{0, 0.489f, -0.5f};  // a shown food, on its plate

// Whether child `i` of a plate is one of its foods.
bool jeHrana(const engine::GameObject& tanjir, int i);
// Keeps the first shown food and hides any further shown ones; returns the one kept, if any.
engine::GameObject* ocisti(engine::GameObject& tanjir);
void sakrijSve(engine::GameObject& tanjir);
void pokaziTanjir(engine::GameObject& tanjir);
// A food index as the plates draw it: 0 to 16, where a 1 (the plate itself) counts as 2.
int izvuci(engine::Random& r);
// The next index after `i` for a plate whose neighbour already shows `i` (0 goes to 2,
// 16 has no next and stays).
int sledeci(int i);
// Puts food `i` at its spot on the plate and shows it; returns it (null for a bad index).
engine::GameObject* pokazi(engine::GameObject& tanjir, int i);
// `od` moved `korak` towards `ka`, or onto it when nearer than that (foods and belts glide).
engine::Vec3 primakni(engine::Vec3 od, engine::Vec3 ka, float korak);

}  // namespace TanjirHrane

#pragma once
// What the second left-and-right holder and the second fake holder do after each placement:
// the placed platform's animation runs faster by a random 0.02 to 0.04 (slower still when it
// runs backwards). The change stays with the platform, so a piece used again and again moves
// ever faster.
namespace engine {
class GameObject;
class Random;
}  // namespace engine

namespace UbrzanjeAnimacije {
void ubrzaj(engine::GameObject* platforma, engine::Random& r);
}

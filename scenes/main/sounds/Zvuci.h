#pragma once
// The main scene's sound player "ZvuciSve": one source for every sound number the game sends.
namespace engine { class Engine; class GameObject; }
class ZvuciSve;

namespace scenes {

// Builds "ZvuciSve" with its sources. The clips are synthesized once per process and shared.
ZvuciSve& napraviZvuke(engine::Engine& e);

}  // namespace scenes

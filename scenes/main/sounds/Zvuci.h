#pragma once
// The main scene's sound player "ZvuciSve": one source for every sound number the game sends.
namespace engine { class Engine; class GameObject; }
class ZvuciSve;

namespace scenes {

// Builds "ZvuciSve" with its sources. The clips are made once per process, off the game thread
// (see engine::AudioClip::later), and shared.
ZvuciSve& napraviZvuke(engine::Engine& e);
// Whether this process has made its sound bank yet (on the first build).
bool bankaNapravljena();

}  // namespace scenes

#pragma once
// The jump scene builder's pieces (JumpScena.cpp puts them together).
#include "scenes/minigames/common/DeloviMiniIgara.h"
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "scenes/minigames/jump/JumpSlike.h"

namespace engine {
class AudioSource;
class Camera;
class Engine;
class GameObject;
class TextMesh;
}  // namespace engine
class KontrolaPlatformi;

namespace scenes::jump {

// Sounds the scene plays for pieces that go while seen.
struct ZvuciNestanka {
    engine::AudioSource* pokupljeno = nullptr;
    engine::AudioSource* gazenje = nullptr;
};

// The level (JumpNivo.cpp): the ground, every pool with its pieces, the generator, the bones
// and the magnet, and the tutorial with its own platforms. The tutorial's hints in the world
// are given in the reader's order (platforms, monsters, dragging); the one beside the arrows is
// the HUD's.
struct Nivo {
    KontrolaPlatformi* kontrola = nullptr;
    engine::GameObject* tutorijal = nullptr;
    std::vector<engine::TextMesh*> saveti;
};
Nivo napraviNivo(engine::Engine& e, const ZvuciNestanka& z);

using miniigre::slika;
// A speech bubble in the world, `sirina` wide, with an empty text the reader fills.
engine::TextMesh& oblacicSaveta(engine::Engine& e, const std::string& ime, engine::GameObject* parent, engine::Vec3 at,
                                float sirina);

}  // namespace scenes::jump

#pragma once
// The flying scene's own small behaviours: how its pieces move and look as the game goes. None
// of them decides anything the game reads.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Image.h"

namespace engine {
class Animator;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine
class Kontrola;

namespace scenes::flappy {

// A strip of pictures side by side under the camera that slides left as its animation plays:
// one strip width each loop of the current state, so a speed of 0 stops it.
class Skrolovanje : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    float sirina = 1;
    void lateUpdate() override;
};

// A strip under the camera that stays put in the world as the camera moves (the bank), or also
// flows on by itself at `tok` units a second (the sea).
class PoKameri : public engine::Component {
public:
    engine::Ref<engine::GameObject> kamera;
    float sirina = 1, tok = 0;
    void lateUpdate() override;

private:
    float pomak_ = 0;
};

// The flying cat's picture: it bobs and beats its wings while waiting, tilts with its vertical
// speed in flight and beats its wings after each kick.
class LetMacke : public engine::Component {
public:
    engine::Ref<engine::Rigidbody> telo;
    engine::Ref<engine::SpriteRenderer> slika;
    std::shared_ptr<const engine::Image> gore, dole;
    void update() override;

private:
    float vreme_ = 0, prethodnaBrzina_ = 0, zamah_ = 0;
};

// A puff of stars where the cat crashed: it grows and fades once the game is over.
class PufUdarca : public engine::Component {
public:
    static constexpr float kTraje = 0.7f;
    engine::Ref<Kontrola> kontrola;
    engine::Ref<engine::GameObject> macka, puf;
    void update() override;

private:
    float vreme_ = -1;
};

}  // namespace scenes::flappy

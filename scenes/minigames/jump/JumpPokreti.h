#pragma once
// The jump scene's own small behaviours: how its pieces move and look as the game's state
// changes. None of them decides anything the game reads.
#include "scenes/minigames/common/DeloviMiniIgara.h"
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/render/Image.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class Collider2D;
class Renderer;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace scenes::jump {

// Moves a platform's first child (its collider and picture) to and fro along x or y as its
// animation plays: one swing each loop of the current state, as fast as the animation's speed.
class KretanjePoAnimaciji : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    bool uspravno = false;  // up and down (else left and right)
    float amplituda = 0.45f;
    void onEnable() override;
    void update() override;
};

using miniigre::Lebdenje;

// Swaps a sprite between two pictures (a spinning propeller) or breathes its scale (a flame).
class Vrtnja : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> slika;
    std::shared_ptr<const engine::Image> prva, druga;
    float period = 0.06f;
    bool disanje = false;  // breathe the scale instead of swapping
    void update() override;
};

// A fake platform breaking ("Pukni"): the biscuit splits in two halves that tumble away, and
// the platform takes no more landings until it is used again.
class LomljenjeLazne : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Renderer> cela;
    engine::Ref<engine::GameObject> leva, desna;
    void onEnable() override;
    void update() override;

private:
    float vreme_ = -1;
};

// A spring or trampoline thrown ("Skocio"): it stretches up and settles back.
class Odskakanje : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> slika;
    std::shared_ptr<const engine::Image> mirno, napeto;
    bool trambolina = false;
    void update() override;

private:
    float vreme_ = -1;
};

// A platform vanishing ("UgasiSe"): it fades over half a second, then tells its platform it
// has gone ("Nestajem").
class Bledenje : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Renderer> slika;
    void onEnable() override;
    void update() override;

private:
    float vreme_ = -1;
};

// The cat's body: rising or falling pose from the body's vertical speed ("Brzina"), dizzy once
// the game is over, facing the way it moves, squashed for a moment on each bounce.
class PozaMacke : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> slika;
    engine::Ref<engine::Rigidbody2D> telo;
    std::shared_ptr<const engine::Image> gore, dole, pao;
    void update() override;

private:
    float prethodnaBrzina_ = 0, prethodniX_ = 0, stisak_ = 0;
    bool levo_ = false;
};

// The sky: its colour moves from morning blue through sunset to a starry night as the camera
// climbs; the stars fade in on the way.
class NeboPoVisini : public engine::Component {
public:
    engine::Ref<engine::Camera> kamera;
    std::vector<engine::Ref<engine::Renderer>> zvezde;
    void lateUpdate() override;
};

// A sound for a piece that goes while it is seen (picked up, stomped), not when it is recycled
// below the camera or the scene goes.
class ZvukNestanka : public engine::Component {
public:
    engine::Ref<engine::Renderer> slika;
    engine::Ref<engine::AudioSource> zvuk;
    void onDisable() override;
};

// Shows the hint beside the arrows while the tutorial is out and the climb has only begun.
class SavetNaPocetku : public engine::Component {
public:
    static constexpr float kDoVisine = 4;  // the camera's height at which the hint goes
    engine::Ref<engine::GameObject> savet, tutorijal, kamera;
    void lateUpdate() override;
};

// The tutorial's own pieces that holders place: the appearing set and the chain of draggable
// platforms, put in place once the holders have listed their children.
class PostavkaTutorijala : public engine::Component {
public:
    engine::Ref<engine::GameObject> pojavljivanje, pomeranje, nestajuce;
    std::vector<engine::Vec3> mestaPojavljivanja, mestaNestajucih;
    engine::Vec3 mestoPomeranja;
    void update() override;

private:
    bool gotovo_ = false;
};

}  // namespace scenes::jump

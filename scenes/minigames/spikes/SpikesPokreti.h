#pragma once
// What the Cat vs Spikes scene's looks and sounds do on their own: the cat's picture follows its
// animation flags (its way, a wing beat after each kick, the fall), and a thud sounds whenever
// the cat strikes a spike, the ceiling or the floor (the dead cat's bounces too).
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Image.h"
#include "game/start/DestroyEffect.h"

namespace engine {
class Animator;
class AudioSource;
class Rigidbody;
class SpriteRenderer;
}  // namespace engine

namespace scenes::spikes {

class IzgledMacke : public engine::Component {
public:
    PURR_CLONEABLE(IzgledMacke)
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> slika;
    engine::Ref<engine::Rigidbody> telo;
    engine::Ref<engine::GameObject> rep;  // the tail point, kept behind the cat
    float repIza = 0.45f;
    std::shared_ptr<const engine::Image> gore, dole, pao;
    void update() override;

private:
    float lebdenje_ = 0;
};

class UdarciMacke : public engine::Component {
public:
    PURR_CLONEABLE(UdarciMacke)
    engine::Ref<engine::AudioSource> zvuk;
    void onCollisionEnter(const engine::Collision& c) override;
};

}  // namespace scenes::spikes

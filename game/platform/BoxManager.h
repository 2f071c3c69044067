#pragma once
// A tap-to-open chest meter: taps fill it, it drains by one per second, and once it holds at
// least 0.8 the chest opens and a rewarded video plays.
#include "engine/core/Component.h"

namespace engine {
class Animator;
class ShapeRenderer;
}  // namespace engine

class BoxManager : public engine::Component {
public:
    float filledValue = 0;    // 0 .. 1
    float clickAddValue = 0.2f;  // scene-set: what one tap adds
    // The fill picture: shows `filledValue` of itself (through the material's "_Cutoff").
    engine::Ref<engine::ShapeRenderer> fillImg;
    engine::Ref<engine::Animator> animator;  // bool parameter "Open"

    BoxManager();
    void awake() override;
    void update() override;
    void OnClick();

private:
    void prikazi();
};

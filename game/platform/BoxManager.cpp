/*
 * Drains the meter each frame before testing it, so taps must outrun the drain. With the default
 * 0.2 a tap, four quick taps give 0.8, the next frame's drain takes that below the threshold, and
 * a fifth is needed.
 */
#include "game/platform/BoxManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/ShapeRenderer.h"
#include "game/platform/AdManager.h"

BoxManager::BoxManager() { on("OnClick", &BoxManager::OnClick); }

void BoxManager::awake() {
    filledValue = 0;
    prikazi();
}

void BoxManager::update() {
    filledValue = std::max(0.0f, filledValue - time().deltaTime());
    if (filledValue >= 0.8f) {
        if (auto* a = animator.get()) a->setBool("Open", true);
        // Switching the object off stops these updates, so the video is not requested again next
        // frame.
        gameObject().setActive(false);
        AdManager::GetInstance(engine()).ShowVideo([] {});
    }
    prikazi();
}

void BoxManager::OnClick() { filledValue = std::min(1.0f, filledValue + clickAddValue); }

void BoxManager::prikazi() {
    auto* img = fillImg.get();
    if (!img) return;
    if (!img->material) img->material = std::make_shared<engine::Material>();
    img->useCutoff = true;
    // The cutoff runs opposite to the fill: 0.25 filled gives 0.75.
    img->material->setFloat("_Cutoff", 1.0f - filledValue);
}

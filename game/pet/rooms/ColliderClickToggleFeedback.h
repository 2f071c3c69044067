#pragma once
// A tap-to-laugh toggle: a press on the object's collider sets the cat laughing in a loop with a
// looping sound, and a second press stops it. Laughing costs food: every completed laugh loop
// takes a share of the food need, the laugh stops when the food runs out, and the toggle refuses
// to start below a food level, showing a short tip instead. Several may sit in one scene, each
// with its own animation, sound and indicator.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/math/Vec.h"
#include "engine/render/Color.h"

namespace engine {
class Animator;
class AudioSource;
class Renderer;
}  // namespace engine
class KontrolaEnergija;

class ColliderClickToggleFeedback : public engine::Component {
public:
    // --- Settings (scene-set) ---
    engine::Ref<engine::Animator> targetAnimator;        // the one on this object when unset
    std::string activeStateName = "happy";
    std::string idleStateName = "idel";
    engine::Ref<engine::AudioSource> targetAudioSource;  // the one on this object when unset
    std::shared_ptr<const engine::AudioClip> activeClip;
    float activeVolume = 1;
    std::string indicatorChildName = "btn-belo2";
    engine::Color activeColor{0, 1, 0, 1};
    bool clickOtherPlaceToCancel = false;
    int minHungerRequiredPercent = 50;
    int consumeHungerPercentOnActivate = 20;
    // The tip's text: the entry `lowSatietyTipTextIndex` of the main scene's text table
    // ("Lokalizacija/" + the stored language), read each time the tip shows so it follows the
    // language; without an index (-1), or when the entry is empty, the scene-set message.
    std::string lowSatietyTipMessage;
    int lowSatietyTipTextIndex = -1;
    float lowSatietyTipDuration = 1.6f;                  // seconds, at least 0.2
    engine::Vec2 lowSatietyTipOffset{0, 120};            // screen pixels
    int lowSatietyTipFontSize = 46;                      // at least 18
    // A font name for the tip. Kept for the scene, but not applied yet: the interface label
    // draws in its own font and has no choice of font.
    std::string lowSatietyTipFont;

    // How far a press elsewhere is picked (a press on the toggle reaches as far as the main
    // camera sees).
    static constexpr float kDuzinaOtkazivanja = 200;
    // The tip box.
    static constexpr float kSirinaSavetaMax = 700, kVisinaSaveta = 92, kIvicaSaveta = 40;
    static constexpr float kProvidnostSaveta = 0.72f;

    void awake() override;
    void update() override;
    void onGUI() override;
    void onDisable() override;
    void onDestroy() override;

    // A press on the collider.
    void ToggleState();
    void SetActive();
    void SetInactive();
    bool CanUseColliderByHunger() const;
    void ShowLowSatietyTip();

    // --- State, for the screens and tests ---
    bool isActive() const { return isActive_; }
    int laughLoopConsumedCount() const { return laughLoopConsumedCount_; }
    bool tipShowing() const;
    // The food level the toggle goes by (the needs model's, or the stored one without it).
    int foodLevel() const;
    engine::Renderer* indicator() const { return indicator_.get(); }
    engine::Color originalColor() const { return originalColor_; }

private:
    KontrolaEnergija* needs() const;
    int consumeFood(int share);
    bool pressedOnSelf() const;
    bool pressedElsewhere() const;
    void playLaughFromStart();
    void stopLaughSound();
    void reset();

    bool isActive_ = false;
    size_t activeStateHash_ = 0;
    int laughLoopConsumedCount_ = 0;
    engine::Ref<engine::Renderer> indicator_;
    engine::Color originalColor_ = engine::Color::white();
    bool originalColorFound_ = false;
    double lowSatietyTipUntilTime_ = -1;
    mutable engine::Ref<KontrolaEnergija> kontrolaEnergija_;
};

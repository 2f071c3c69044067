/*
 * Runs a laugh that the player switches on and off and that is paid for in food. update() turns a
 * press into ToggleState(), and while the laugh is active it watches the animator, charging
 * consumeFood() for finished loops and replaying the state from its start. SetActive() checks the
 * food level first and shows the tip when there is too little. Every way of ending goes through
 * reset(), which clears the state, the sound and the indicator. The food itself lives in
 * KontrolaEnergija when one is found, otherwise in the stored preferences.
 */
#include "game/pet/rooms/ColliderClickToggleFeedback.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Gui.h"
#include "engine/render/Renderer.h"
#include "game/localization/IzgledJezika.h"
#include "game/localization/TekstTabela.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/platform/Komunikacija.h"
#include "game/start/Kljucevi.h"
#include "game/start/Physics.h"

namespace {

size_t hashImena(const std::string& ime) { return std::hash<std::string>{}(ime); }

}  // namespace

// ---------------------------------------------------------------- creation

void ColliderClickToggleFeedback::awake() {
    // The hash is taken once, so activeStateName has to be set before awake() runs.
    activeStateHash_ = hashImena(activeStateName);
    if (!targetAnimator) targetAnimator = gameObject().getComponent<engine::Animator>();
    if (!targetAudioSource) targetAudioSource = gameObject().getComponent<engine::AudioSource>();
    kontrolaEnergija_ = engine().findObjectOfType<KontrolaEnergija>();

    // The indicator usually sits beside the toggle, under the same parent.
    engine::GameObject& self = gameObject();
    // Without a parent the search starts at the toggle itself, and the next step falls back to it
    // when the parent has no such child.
    engine::GameObject* koren = self.parent() ? self.parent() : &self;
    engine::GameObject* ind = koren->findChild(indicatorChildName);
    if (!ind) ind = self.findChild(indicatorChildName);
    if (ind) indicator_ = ind->getComponent<engine::Renderer>();
    if (indicator_) {
        originalColor_ = indicator_->color;
        // Records that originalColor_ was read from the indicator, so reset() never paints the
        // default white over it.
        originalColorFound_ = true;
    }
    if (lowSatietyTipMessage.empty() && lowSatietyTipTextIndex < 0)
        log().warning("ColliderClickToggleFeedback on '" + self.name() + "': no tip text wired");
}

// ---------------------------------------------------------------- food

KontrolaEnergija* ColliderClickToggleFeedback::needs() const {
    // Looked up again if the needs model came after this toggle.
    if (!kontrolaEnergija_) kontrolaEnergija_ = engine().findObjectOfType<KontrolaEnergija>();
    return kontrolaEnergija_.get();
}

// Reads from the same place consumeFood() writes to, so the check before a laugh and the charge
// during it agree.
int ColliderClickToggleFeedback::foodLevel() const {
    if (auto* ke = needs()) return ke->GetEnergijaKuhinjaPercent();
    return Kljuc::EnergijaKuhinja.get(prefs());
}

bool ColliderClickToggleFeedback::CanUseColliderByHunger() const { return foodLevel() >= minHungerRequiredPercent; }

// Takes a share of the food and returns what is left. Without a needs model the stored value is
// lowered and held at 0: 50 less 20 leaves 30, and 10 less 20 leaves 0. A share of zero or less
// writes nothing.
int ColliderClickToggleFeedback::consumeFood(int share) {
    if (auto* ke = needs()) return ke->ConsumeEnergijaKuhinja(share);
    const int sada = Kljuc::EnergijaKuhinja.get(prefs());
    if (share <= 0) return sada;
    const int novo = std::max(0, sada - share);
    Kljuc::EnergijaKuhinja.set(prefs(), novo);
    return novo;
}

// ---------------------------------------------------------------- switching

void ColliderClickToggleFeedback::ToggleState() {
    if (isActive_) SetInactive();
    else SetActive();
}

// Used for the first start and for every repeat; the speed is set back to 1 in case something else
// slowed or stopped the animator.
void ColliderClickToggleFeedback::playLaughFromStart() {
    if (auto* a = targetAnimator.get()) {
        a->speed = 1;
        a->play(activeStateName, 0);
    }
}

// Starting costs nothing by itself, since food is taken only when a loop completes. A refusal
// leaves the animation, sound and indicator as they were.
void ColliderClickToggleFeedback::SetActive() {
    if (!CanUseColliderByHunger()) {
        ShowLowSatietyTip();
        return;
    }
    isActive_ = true;
    laughLoopConsumedCount_ = 0;
    playLaughFromStart();
    if (auto* src = targetAudioSource.get()) {
        // The source is stopped only for a different clip, so that the new one is started below;
        // the same clip already playing carries on without a restart.
        if (activeClip && src->clip != activeClip) {
            src->stop();
            src->clip = activeClip;
        }
        src->loop = true;
        src->setVolume(activeVolume);
        if (src->clip && !src->isPlaying()) src->play();
    }
    if (indicator_) indicator_->color = activeColor;
}

void ColliderClickToggleFeedback::stopLaughSound() {
    if (auto* src = targetAudioSource.get()) {
        // Looping was switched on by SetActive(), so it is taken off again even when nothing is
        // playing.
        src->loop = false;
        if (src->isPlaying()) src->stop();
    }
}

// Leaves the animator alone, which is why onDisable() and onDestroy() call this and not
// SetInactive(). Calling it on an idle toggle is harmless to the indicator, which just gets its
// original colour again.
void ColliderClickToggleFeedback::reset() {
    isActive_ = false;
    laughLoopConsumedCount_ = 0;
    stopLaughSound();
    if (indicator_ && originalColorFound_) indicator_->color = originalColor_;
}

void ColliderClickToggleFeedback::SetInactive() {
    reset();
    // With an empty idle name the animator stays in whatever state it is in.
    if (auto* a = targetAnimator.get(); a && !idleStateName.empty()) {
        a->speed = 1;
        a->play(idleStateName, 0);
    }
}

void ColliderClickToggleFeedback::onDisable() { reset(); }

void ColliderClickToggleFeedback::onDestroy() { reset(); }

// ---------------------------------------------------------------- presses

bool ColliderClickToggleFeedback::pressedOnSelf() const {
    // The press on the collider, as the main camera sees it, through the game's pick gate.
    engine::Camera* cam = engine::Camera::main(engine());
    if (!cam) return false;
    engine::RaycastHit hit;
    if (!Physics::Raycast(engine(), cam->screenPointToRay(input().mousePosition()), hit, cam->farClipPlane))
        return false;
    // The nearest hit must be this very object: a collider in front of it, or one on a child, does
    // not toggle.
    return hit.gameObject == &gameObject();
}

// Tells whether a press should cancel the laugh. Hitting nothing counts as elsewhere, unless an ad
// is up; hitting this object or one of its children does not.
bool ColliderClickToggleFeedback::pressedElsewhere() const {
    engine::Camera* cam = engine::Camera::main(engine());
    if (!cam) return false;
    engine::RaycastHit hit;
    const bool pogodak =
        Physics::Raycast(engine(), cam->screenPointToRay(input().mousePosition()), hit, kDuzinaOtkazivanja);
    // A press under a full-screen ad is no press at all.
    if (!pogodak && Komunikacija::Chartboost) return false;
    if (!pogodak || !hit.gameObject) return true;
    return hit.gameObject != &gameObject() && !hit.gameObject->isChildOf(&gameObject());
}

// ---------------------------------------------------------------- every frame

void ColliderClickToggleFeedback::update() {
    const bool pritisak = input().getMouseButtonDown(0);
    if (pritisak && pressedOnSelf()) ToggleState();
    // From here on only a running laugh matters, including one started by the press just handled.
    if (!isActive_) return;

    if (clickOtherPlaceToCancel && pritisak && pressedElsewhere()) {
        SetInactive();
        return;
    }
    engine::Animator* a = targetAnimator.get();
    // Without the laugh state there are no loops to count, so the laugh runs unpaid until it is
    // switched off.
    if (!a || !a->state(activeStateName)) return;
    // Something else has changed the animator's state, so the laugh is started again and the
    // interrupted loop is not charged.
    if (hashImena(a->currentState()) != activeStateHash_) {
        playLaughFromStart();
        return;
    }
    // Our state machines have no blended transitions, so only the loop's end matters.
    const float t = a->normalizedTime();
    if (t < 1) return;
    // The whole part of the normalized time is the number of finished loops. Usually one is due,
    // but after a long frame t = 2.3 with none paid makes two, costing 40 at a share of 20.
    const int neplaceno = int(std::floor(t)) - laughLoopConsumedCount_;
    for (int i = 0; i < neplaceno; ++i) {
        ++laughLoopConsumedCount_;
        // With 50 food and a share of 20 the level goes 30, 10, 0, so the laugh stops at the end
        // of the third loop.
        if (consumeFood(consumeHungerPercentOnActivate) <= 0) {
            SetInactive();
            return;
        }
    }
    playLaughFromStart();
    // The replay starts the normalized time from 0 again, so the paid count has to start over with
    // it.
    laughLoopConsumedCount_ = 0;
}

// ---------------------------------------------------------------- the tip

void ColliderClickToggleFeedback::ShowLowSatietyTip() {
    // A non-empty table entry replaces the stored message, so a later empty entry leaves the last
    // text in place.
    if (lowSatietyTipTextIndex >= 0) {
        const TekstTabela tabela = TekstTabela::ucitaj(engine());
        std::string t = IzgledJezika::zaPrikaz(tabela.tekst(lowSatietyTipTextIndex), tabela.jezik());
        if (!t.empty()) lowSatietyTipMessage = std::move(t);
    }
    // A repeated refusal moves the end time on from now, so the tip stays up for its full length
    // again.
    lowSatietyTipUntilTime_ = time().unscaledTime() + std::max(lowSatietyTipDuration, 0.2f);
}

bool ColliderClickToggleFeedback::tipShowing() const { return time().unscaledTime() < lowSatietyTipUntilTime_; }

void ColliderClickToggleFeedback::onGUI() {
    // Unscaled time: the tip stays its whole length even while a dialog has stopped the game.
    if (!tipShowing()) return;
    const float sirinaEkrana = float(input().screenWidth());
    // The box keeps a margin on narrow screens and stops growing on wide ones: a width of 720
    // gives 680, while 1080 gives 700 with 190 left on each side.
    const float w = std::min(sirinaEkrana - kIvicaSaveta, kSirinaSavetaMax);
    engine::GuiStyle stil;
    stil.fontSize = float(std::max(lowSatietyTipFontSize, 18));
    stil.color = engine::Color::white();
    stil.background = engine::Color::black().withAlpha(kProvidnostSaveta);
    stil.centered = true;
    engine().gui().label({(sirinaEkrana - w) / 2 + lowSatietyTipOffset.x, lowSatietyTipOffset.y, w, kVisinaSaveta},
                         lowSatietyTipMessage, stil);
}

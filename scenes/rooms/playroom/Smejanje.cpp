/*
 * Adds a toggle to the button object, copies the caller's settings into it and returns it for
 * further changes.
 */
#include "scenes/rooms/playroom/Smejanje.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/pet/rooms/ColliderClickToggleFeedback.h"

namespace scenes {

ColliderClickToggleFeedback& opremiSmejanje(engine::Engine& e, engine::GameObject& dugme, const Smejanje& s) {
    // Held until the return, because the state names and indicator must be in place before the
    // toggle wakes.
    auto scope = e.building();
    auto& t = dugme.addComponent<ColliderClickToggleFeedback>();
    t.lowSatietyTipTextIndex = s.savet;
    t.targetAnimator = s.animator;
    t.targetAudioSource = s.izvor;
    t.activeClip = s.zvuk;
    t.activeStateName = s.stanjeSmeha;
    t.idleStateName = s.stanjeMirovanja;
    t.indicatorChildName = s.indikator;
    t.clickOtherPlaceToCancel = s.otkaziDodiromDrugde;
    t.minHungerRequiredPercent = s.najmanjeHrane;
    t.consumeHungerPercentOnActivate = s.hranePoKrugu;
    return t;
}

}  // namespace scenes

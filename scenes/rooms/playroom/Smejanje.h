#pragma once
// Tap-to-laugh toggles, for the main scene builder.
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace engine
class ColliderClickToggleFeedback;

namespace scenes {

// What a toggle is set up with. Unset references fall back to the toggle object's own
// animation state machine and sound source; the other values start at the toggle's defaults.
struct Smejanje {
    int savet = -1;  // the low-food tip: its entry in the main scene's text table
    engine::Animator* animator = nullptr;
    engine::AudioSource* izvor = nullptr;
    std::shared_ptr<const engine::AudioClip> zvuk;
    std::string stanjeSmeha = "happy";
    std::string stanjeMirovanja = "idel";
    std::string indikator = "btn-belo2";
    bool otkaziDodiromDrugde = false;
    int najmanjeHrane = 50;
    int hranePoKrugu = 20;
};

// Puts a toggle on `dugme`, which must carry a collider (the press lands on it through the main
// camera). Settings read when the toggle wakes (state names, indicator) are set first.
ColliderClickToggleFeedback& opremiSmejanje(engine::Engine& e, engine::GameObject& dugme, const Smejanje& s);

}  // namespace scenes

/*
 * Starts a fall clip on every enable; the draw excludes kPadova itself, so the suffix is 0 to 4.
 */
#include "game/minigames/fooddrop/VockaAktivirana.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"

void VockaAktivirana::onEnable() {
    if (auto* a = gameObject().getComponent<engine::Animation>())
        a->play("VockaNaDole" + std::to_string(random().range(0, kPadova)));
}

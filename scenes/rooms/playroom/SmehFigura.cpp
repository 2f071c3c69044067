/*
 * Turns the animator's current state into the visible and audible laugh, polled in each late
 * update. In "happy" the children are shown and posed from the state's time; otherwise they are
 * hidden. The only memory between frames is the number of the last giggled loop, where -1 means
 * none, so loop 0 giggles at once.
 */
#include "scenes/rooms/playroom/SmehFigura.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "game/pet/KontrolaMacke.h"

namespace scenes::glavna {

void SmehFigura::onDisable() {
    if (auto* a = gameObject().getComponent<engine::Animator>(); a && a->state("idel")) a->play("idel");
    for (int i = 0; i < gameObject().childCount(); ++i) gameObject().child(i)->setActive(false);
    poslednjiKrug_ = -1;
}

void SmehFigura::lateUpdate() {
    auto* a = gameObject().getComponent<engine::Animator>();
    bool smeje = a && a->currentState() == "happy";
    float t = a ? a->stateTime() : 0;
    for (int i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject* c = gameObject().child(i);
        c->setActive(smeje);
        if (!smeje) continue;
        float faza = t * 5.0f + float(i) * 2.1f;
        float x = std::cos(float(i) * 2.0f) * 1.1f;
        // Child 1 sits at x = 1.1 * cos(2), about -0.46; the absolute sine keeps it from dipping
        // below its 0.15 base.
        c->setLocalPosition({x, 0.25f * std::fabs(std::sin(faza)) + 0.15f * float(i % 2), -0.01f});
        float s = 0.8f + 0.25f * std::sin(faza * 0.7f);
        c->setLocalScale({s, s, 1});
    }
    if (!smeje) {
        poslednjiKrug_ = -1;
        return;
    }
    // The cat giggles along, a fresh giggle each loop of the laugh.
    int krug = int(t / 1.4f);
    if (krug != poslednjiKrug_) {
        poslednjiKrug_ = krug;
        if (KontrolaMacke* k = KontrolaMacke::instance; k && !k->spava()) k->PustiAnimaciju(21);
    }
}

}  // namespace scenes::glavna

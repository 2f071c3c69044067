#pragma once
// Dragging platforms with a finger (on "KliktanjeNaPlatforme"): a press on a draggable
// platform picks it up, and it follows the finger until the finger lifts or the cat lands on it.
#include "engine/core/Component.h"

class KliktanjeNaPlatforme : public engine::Component {
public:
    PURR_CLONEABLE(KliktanjeNaPlatforme)
    bool Pomeraj = false;                            // dragging
    engine::Ref<engine::GameObject> Privremeni;      // what the press touched
    engine::Ref<engine::GameObject> PrivremeniCale;  // the platform being dragged

    KliktanjeNaPlatforme();
    void update() override;
    void PrekiniDrzanje(engine::GameObject* platforma);
};

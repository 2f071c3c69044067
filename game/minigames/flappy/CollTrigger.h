#pragma once
// A pole's gap: the first body through it scores a point and takes the gap's sweet; the gap can
// score again only 1.5 s later, so a body that lingers in it or comes back does not score twice.
#include "engine/core/Component.h"

class CollTrigger : public engine::Component {
public:
    PURR_CLONEABLE(CollTrigger)
    static constexpr float kPonovo = 1.5f;
    bool moze = true;                    // the gap may score
    engine::Ref<engine::GameObject> Dete;  // the gap's sweet

    void onTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine opet();
};

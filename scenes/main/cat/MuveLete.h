#pragma once
// Three flies looping round their object with buzzing wings. They fly in when the object is
// shown (or on pokreni) and scatter away on zaustavi, which the "SmanjiMuve" message also
// calls. With `roj` set they follow it instead: the bath's fly logic sets that emitter's rate
// and lifetime, and the flies are here exactly while both are above 0.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine { class ParticleSystem; }

namespace scenes {

class MuveLete : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> muve;   // each fly
    std::vector<engine::Ref<engine::GameObject>> krila;  // their wings, one per fly
    float poluprecnik = 1.0f;                            // how wide the loops are
    float velicina = 1.3f;                               // size of a fly
    engine::Ref<engine::ParticleSystem> roj;             // the flies' emitter, when they follow one

    MuveLete() { on("SmanjiMuve", &MuveLete::zaustavi); }
    void pokreni() { lete_ = true; }
    void zaustavi() { lete_ = false; }
    bool lete() const { return lete_; }
    // 0 gone .. 1 all flies here.
    float prisustvo() const { return prisustvo_; }

    void onEnable() override;
    void lateUpdate() override;

private:
    float t_ = 0, prisustvo_ = 0;
    bool lete_ = true;
};

}  // namespace scenes

#pragma once
// Three flies looping round their object with buzzing wings. They fly in when the object is
// shown (or on pokreni) and scatter away on zaustavi, which the "SmanjiMuve" message also
// calls, so the bath's own fly logic on the same object drives them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace scenes {

class MuveLete : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> muve;   // each fly
    std::vector<engine::Ref<engine::GameObject>> krila;  // their wings, one per fly
    float poluprecnik = 1.0f;                            // how wide the loops are
    float velicina = 1.3f;                               // size of a fly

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

#pragma once
// Poses an eat or bath reaction figure from its Animator: while the state is "eat_happy" the
// pieces burst, rise and fade over the state's length; in any other state (the idle "idel")
// nothing shows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace scenes {

class ReakcijaFigura : public engine::Component {
public:
    enum class Vrsta { Jelo, Kupanje };
    Vrsta vrsta = Vrsta::Jelo;
    // The pieces, in the order the builder made them (see Figure.cpp).
    std::vector<engine::Ref<engine::GameObject>> delovi;

    // 0..1 through the happy state, or -1 while idle.
    float napredak() const { return napredak_; }
    void lateUpdate() override;

private:
    float napredak_ = -1;
};

}  // namespace scenes

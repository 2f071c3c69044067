#pragma once
// A burst of little stars: every time the object is shown its children fly out from the
// middle, spin, shrink and fade; when the burst is over the object hides itself (so showing it
// again plays it again), unless `ugasiNaKraju` is cleared.
#include "engine/core/Component.h"

namespace scenes {

class ZvezdicePraska : public engine::Component {
public:
    PURR_CLONEABLE(ZvezdicePraska)
    float trajanje = 1.2f;  // seconds
    float domet = 1.1f;     // how far the stars fly
    bool ugasiNaKraju = true;

    void onEnable() override;
    void update() override;
    // Places the stars for time t (seconds since shown).
    void postavi(float t);
    bool gotovo() const { return t_ >= trajanje; }

private:
    float t_ = 0;
};

}  // namespace scenes

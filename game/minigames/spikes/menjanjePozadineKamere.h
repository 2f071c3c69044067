#pragma once
// Cat vs Spikes' background: every fifth point the camera's background fades over one second
// to the next colour of a 25-entry cycle. The step counters are shared with the obstacles'
// fade (menjanjePozadinePrepreka), which follows the same steps over its own colours.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine { class Camera; }

class menjanjePozadineKamere : public engine::Component {
public:
    PURR_CLONEABLE(menjanjePozadineKamere)
    static constexpr int kKoraka = 24;  // brojac runs 0 ... 23, brojac1 1 ... 24
    static inline int brojac = 0, brojac1 = 1;
    static inline bool menjanjebojePrepreka = false;  // the obstacles should fade now
    static void resetStatics() {
        brojac = 0;
        brojac1 = 1;
        menjanjebojePrepreka = false;
    }
    // From boja[brojac] to boja[brojac1] by t, clamped; t is where a fade has got to.
    static engine::Color mesavina(const std::vector<engine::Color>& boja, float t);
    // One frame of a fade of `duration` seconds: the colour to show now, with t moved on; false
    // (and t back to 0) once the fade has finished.
    static bool korak(float& t, float dt, float duration);

    std::vector<engine::Color> boja;  // scene-wired, 25 colours
    engine::Ref<engine::Camera> kamera;
    bool promeniBoju = false;
    float t = 0;
    float duration = 1;

    menjanjePozadineKamere();
    void onEnable() override;
    void update() override;
    void PromeniBojuPozadine(int skor);
};

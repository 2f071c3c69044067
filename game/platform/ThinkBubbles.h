#pragma once
// Chooses the thought bubble over the cat: 3 s after its object is shown, a loaded native ad if
// there is one, else the first of the house's other apps that is not on the device. One bubble
// at a time: while one shows, another request does nothing.
#include <vector>

#include "engine/core/Component.h"

class glavniEkran;

class ThinkBubbles : public engine::Component {
public:
    static constexpr int kNativeBubble = 5;
    static constexpr float kPosle = 3;
    static inline bool PrikazanBubble = false;  // a bubble shows
    static void resetStatics() { PrikazanBubble = false; }

    std::vector<engine::Ref<engine::GameObject>> thinkBubblesGame;  // by bubble index
    engine::Ref<glavniEkran> glavni;

    ThinkBubbles();
    void onEnable() override;
    void onDisable() override;

    void PrikaziNoveBezOstalih();
    void PrikaziBubble(int n);
    void SakrijSveBubble();
};

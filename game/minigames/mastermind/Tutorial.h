#pragma once
// The code-breaking game's three-page how-to. Next walks the pages and, after the last, goes
// back to the start menu; Back walks them the other way and, from the first, also leads back to
// the menu. The back key does what Back does, without the sound.
#include "engine/core/Component.h"
#include "game/minigames/mastermind/OtvorenOvogKadra.h"

namespace engine { class Camera; }

class Tutorial : public engine::Component {
public:
    engine::Ref<engine::GameObject> Tutorial1, Tutorial2, Tutorial3, DugmeBack, DugmeForw, HolderPrviMeni;
    engine::Ref<engine::Camera> HudCamera;

    void onEnable() override;
    void update() override;
    // One page on (also the keyboard's Right and Enter) or back (Left), with the button's sound.
    void Napred();
    void Nazad(bool saZvukom = true);
    int strana() const { return strana_; }  // 1 ... 3

private:
    void pokazi(int strana);
    void uMeni();
    int strana_ = 1;
    OtvorenOvogKadra otvoren_;
};

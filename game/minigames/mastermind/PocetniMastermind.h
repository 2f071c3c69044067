#pragma once
// The code-breaking game's start menu: play, the how-to, the leaderboard, or back to the house.
// The first time the scene ever starts it opens the how-to; a restart from within the game
// (IzMastermind) goes straight to the board.
#include <string>

#include "engine/core/Component.h"
#include "game/minigames/mastermind/OtvorenOvogKadra.h"
#include "game/start/DodirEkrana.h"

namespace engine { class Camera; }

class PocetniMastermind : public engine::Component {
public:
    static constexpr float kDomet = 30;
    static constexpr int kRangLista = 5;  // the game's leaderboard
    // The scene is being loaded again from within the game; the mini-games screen clears it.
    static inline bool IzMastermind = false;
    static void resetStatics() { IzMastermind = false; }

    engine::Ref<engine::GameObject> Tutorijal, Master;
    engine::Ref<engine::Camera> HudCamera;

    void start() override;
    void onEnable() override;
    void update() override;
    // A menu button named `ime` was tapped (also the keyboard's Enter).
    void Pritisni(const std::string& ime);

private:
    void otvori(engine::Ref<engine::GameObject>& o);
    DodirEkrana dodir_;
    OtvorenOvogKadra otvoren_;
};

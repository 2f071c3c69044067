#pragma once
// The game screen's own buttons: "Stats" and "Themes" open those screens; the back key goes
// back to the house (or, under a full-screen ad, closes the ad). It wakes the one-player board.
#include "engine/core/Component.h"
#include "game/start/DodirEkrana.h"

class GamePlay : public engine::Component {
public:
    engine::Ref<engine::GameObject> Manager;  // scene-wired: the one-player board's object

    void start() override;
    void update() override;

private:
    DodirEkrana dodir_;
};

namespace iksoks {
// What the back key does on the scene's screens: closes a full-screen ad that covers the game
// and reports true; false when there is none.
bool zatvoriReklamu(engine::Engine& e);
}  // namespace iksoks

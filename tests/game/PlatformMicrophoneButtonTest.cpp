// The record button shows exactly while the main game view is shown and the mini-games view is not.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/pet/ShowMicrophone.h"

using namespace engine;

TEST(MicrophoneButton, FollowsTheGameViewUnlessTheMiniGamesViewIsShown) {
    struct Case { bool micBefore, game, mini, micAfter; };
    // In each row micAfter equals game && !mini, whatever micBefore was. Rows that differ just in
    // micBefore show that the button is set both ways, not merely switched on or off.
    const Case cases[] = {
        {false, true, false, true},  {true, true, false, true},   {true, false, false, false},
        {false, false, false, false}, {true, true, true, false},  {false, true, true, false},
        {true, false, true, false},
    };
    for (const auto& c : cases) {
        // A new engine for each row, so no state carries over.
        Engine e;
        auto& mic = e.createObject("Mikrofon");
        auto& game = e.createObject("GameView");
        auto& mini = e.createObject("MiniGames");
        auto& s = e.createObject("Prikaz").addComponent<ShowMicrophone>();
        s.microphone = &mic;
        s.gameView = &game;
        s.miniGame = &mini;
        // Set after the wiring; a single step must be enough to correct the button.
        mic.setActive(c.micBefore);
        game.setActive(c.game);
        mini.setActive(c.mini);
        e.step(0.02f);
        EXPECT_EQ(mic.activeSelf(), c.micAfter) << c.micBefore << c.game << c.mini;
    }
}

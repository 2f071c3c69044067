/*
 * Copies the game view's own active flag to the record button on each fixed step, then corrects it
 * for the mini-games view.
 */
#include "game/pet/ShowMicrophone.h"

void ShowMicrophone::fixedUpdate() {
    auto* mic = microphone.get();
    auto* game = gameView.get();
    auto* mini = miniGame.get();
    if (!mic || !game || !mini) return;
    if (mic->activeSelf() != game->activeSelf()) mic->setActive(game->activeSelf());
    // The button now equals the game view, so a match means both views show, or all are already
    // hidden.
    if (mic->activeSelf() == mini->activeSelf()) mic->setActive(false);
}

/*
 * Polls the keyboard on each update and forwards side keys to the controller as clicks.
 */
#include "scenes/minigames/watchout/TipkeStrana.h"

#include "engine/input/Input.h"
#include "game/minigames/watchout/KontrolaWatchOut.h"
#include "game/platform/Komunikacija.h"

namespace scenes::watchout {

void TipkeStrana::update() {
    KontrolaWatchOut* k = kontrola.get();
    if (!k || Komunikacija::Chartboost || k->pauzirano()) return;
    using engine::Key;
    auto& in = input();
    // Separate tests rather than an else chain, so both sides can respond in one frame.
    if (in.getKeyDown(Key::Left) || in.getKeyDown(Key::A)) k->KlikLevo();
    if (in.getKeyDown(Key::Right) || in.getKeyDown(Key::D)) k->KlikDesno();
}

}  // namespace scenes::watchout

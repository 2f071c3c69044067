/*
 * Turns key presses into named taps on whichever board is active. Each update finds that board,
 * moves the focus and only then handles confirmation, so an arrow and Enter in one frame act on
 * the new cell. The ring's active state doubles as the flag that a cell is chosen.
 */
#include "scenes/minigames/tictactoe/TastaturaIksOks.h"

#include <algorithm>
#include <string>

#include "engine/input/Input.h"
#include "game/minigames/tictactoe/Manager.h"
#include "game/minigames/tictactoe/Manager2P.h"

namespace scenes::iksoks {

TablaIksOks* TastaturaIksOks::aktivna() const {
    if (auto* m = jedan.get(); m && m->isActiveAndEnabled()) return m;
    if (auto* m = dva.get(); m && m->isActiveAndEnabled()) return m;
    return nullptr;
}

void TastaturaIksOks::pomeri(int dx, int dy) {
    auto* f = fokus.get();
    if (!f) return;
    if (!f->activeSelf()) {
        f->setActive(true);  // the first press only shows where the focus is
    } else {
        // Cells run row by row from 0, and clamping stops at the edges: Right from 5 stays 5.
        const int x = std::clamp(polje_ % 3 + dx, 0, 2), y = std::clamp(polje_ / 3 + dy, 0, 2);
        polje_ = y * 3 + x;
    }
    if (size_t(polje_) < mesta.size()) f->setLocalPosition(mesta[size_t(polje_)]);
}

void TastaturaIksOks::update() {
    TablaIksOks* t = aktivna();
    if (!t) return;
    auto& in = input();
    using engine::Key;
    if (in.getKeyDown(Key::Left)) pomeri(-1, 0);
    if (in.getKeyDown(Key::Right)) pomeri(1, 0);
    if (in.getKeyDown(Key::Up)) pomeri(0, -1);
    if (in.getKeyDown(Key::Down)) pomeri(0, 1);
    if (in.getKeyDown(Key::Return) || in.getKeyDown(Key::Space)) {
        // A visible message takes the key, so dismissing it cannot also mark a cell.
        if (t->porukaVidljiva()) t->tapni("OKDugme");
        else if (polje() >= 0) t->tapni("Polje" + std::to_string(polje_));
    }
}

}  // namespace scenes::iksoks

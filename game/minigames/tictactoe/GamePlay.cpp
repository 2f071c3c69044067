#include "game/minigames/tictactoe/GamePlay.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/minigames/common/IzMiniIgre.h"
#include "game/minigames/tictactoe/TablaIksOks.h"
#include "game/platform/Komunikacija.h"

namespace iksoks {
bool zatvoriReklamu(engine::Engine& e) {
    if (!Komunikacija::Chartboost) return false;
    IzMiniIgre::skloniReklamu(e);
    return true;
}
}  // namespace iksoks

void GamePlay::onEnable() { prikazan_ = time().frameCount(); }

void GamePlay::start() {
    if (auto* m = Manager.get()) m->setActive(true);
}

void GamePlay::update() {
    const auto d = dodir_.procitaj(engine(), nullptr, TablaIksOks::kDometDodira);
    // A back key that closed the statistics or the themes in this frame is theirs, not a second
    // press that leaves the game.
    if (d.nazad && time().frameCount() != prikazan_) {
        if (!iksoks::zatvoriReklamu(engine())) IzMiniIgre::uKucu(engine());
        return;
    }
    if (d.pusteno == "Stats") send("GLAVNI", "UkljuciEkran", "0");
    else if (d.pusteno == "Themes") send("GLAVNI", "UkljuciEkran", "2");
}

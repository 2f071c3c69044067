#include "game/minigames/tictactoe/GamePlay.h"

#include "engine/core/Engine.h"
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

void GamePlay::start() {
    if (auto* m = Manager.get()) m->setActive(true);
}

void GamePlay::update() {
    const auto d = dodir_.procitaj(engine(), nullptr, TablaIksOks::kDometDodira);
    // The back key that closes the statistics or the themes is taken by them (Input::useBack).
    if (d.nazad) {
        if (!iksoks::zatvoriReklamu(engine())) IzMiniIgre::uKucu(engine());
        return;
    }
    if (d.pusteno == "Stats") send("GLAVNI", "UkljuciEkran", "0");
    else if (d.pusteno == "Themes") send("GLAVNI", "UkljuciEkran", "2");
}

/*
 * Turns taps and the back key on the statistics screen into messages, and keeps no numbers itself.
 */
#include "game/minigames/tictactoe/StatsSkripta.h"

#include "engine/core/Engine.h"
#include "game/minigames/tictactoe/GamePlay.h"
#include "game/minigames/tictactoe/TablaIksOks.h"

void StatsSkripta::onEnable() { send("Start", "PrikaziStatistiku"); }

void StatsSkripta::update() {
    const auto d = dodir_.procitaj(engine(), nullptr, TablaIksOks::kDometDodira);
    if (d.nazad) {
        // Claims the key even when it only closes an ad, so GamePlay does not act on the same
        // press.
        input().useBack();
        if (!iksoks::zatvoriReklamu(engine())) send("GLAVNI", "UkljuciEkran", "1");
        return;
    }
    if (d.pusteno == "CloseStats") send("GLAVNI", "UkljuciEkran", "1");
    else if (d.pusteno == "DugmeReset1Play") send("Start", "ResetujStatistiku1");
    else if (d.pusteno == "DugmeReset2Play") send("Start", "ResetujStatistiku2");
}

#pragma once
// The two-player board: X and O take turns on one phone. Who opens the first board is drawn
// (even chances); after that the player who would move next opens the next one. Results are
// counted under the two-player keys; no sounds play for them.
#include "game/minigames/tictactoe/TablaIksOks.h"

class Manager2P : public TablaIksOks {
public:
    bool Igrac1 = true;  // X moves next
    iksoks::Rezultat brojaci{};

    // Scene-wired.
    engine::Ref<engine::GameObject> TurnZnakX, TurnZnakY;  // whose turn it is
    engine::Ref<engine::GameObject> Singleplayer, SingleGornji, GornjiMulti;

    Manager2P();
    void onEnable() override;
    void start() override;
    void tapni(const std::string& ime) override;

    // A new board; the level is the one-player board's business and is not used.
    void Resetuj(int tez);
    void UcitajStatistiku();

private:
    void potez(int c);
    void kraj(int znak);
    void uJednogIgraca();
};

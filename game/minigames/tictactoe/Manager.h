#pragma once
// The one-player board: the player is X, the bot O at one of four levels. A player move is
// answered by the bot half a second later; a result is counted (in all, and at the level),
// stored and shown in the message, whose OK starts the next board. Five player wins at a level
// move the bot up one level (Expert stays); every second OK of a visit asks for an ad break.
// The board opens with the bot's move three times in ten, and always after the bot won.
#include <array>

#include "game/minigames/tictactoe/TablaIksOks.h"

class Manager : public TablaIksOks {
public:
    static constexpr float kOdgovorBota = 0.5f;  // seconds before the bot answers
    static constexpr int kPobedaZaNivo = 5;       // player wins at a level that move the bot up

    int Tezina = iksoks::Easy;
    bool mozeDaIgra = true;
    bool BotPobedio = false;
    int brojPobedaNaTezini = 0;
    int brojIgara = 0;
    // The counters as loaded: the one-player total, then Easy ... Expert.
    std::array<iksoks::Rezultat, 5> brojaci{};

    // Scene-wired.
    std::vector<engine::Ref<engine::GameObject>> Tezine;  // the level buttons, Easy ... Expert
    engine::Ref<engine::GameObject> Obelezi;              // frames the chosen level's button
    engine::Ref<engine::GameObject> Multiplayer, GornjiSingle, GornjiMulti;
    engine::Ref<engine::AudioSource> zvukPobedioSi, zvukIzgubioSi, ZvukEasy, ZvukMedium, ZvukHard;

    Manager();
    void onEnable() override;
    void start() override;
    void tapni(const std::string& ime) override;

    // A new board at level `tez` (1 ... 4), the marker on its button.
    void Resetuj(int tez);
    // The counters from the store, the total shown.
    void UcitajStatistiku();
    // The bot's answer is on its way.
    bool botRazmislja() const { return botNaPotezu_; }

    static constexpr std::array<const char*, 4> kImenaTezina{"Easy", "Medium", "Hard", "Expert"};

private:
    void potezIgraca(int c);
    void potezBota();
    engine::Routine odgovorBota();
    void kraj(int znak);
    void nastavi();
    void izaberiTezinu(int tez);
    void uDvaIgraca();
    void obelezi(int tez);
    bool botNaPotezu_ = false;
};

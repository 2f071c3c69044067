#pragma once
// The game's end of the platform's game service, on "GooglePlay" (it survives every scene
// load): signing the player in, unlocking the play-count achievements, publishing best scores
// and opening the service's leaderboard screen. Sign-in is remembered ("LogovanSaGoogle"), so
// every later start signs in again by itself.
#include <array>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Engine;
class GameServices;
}  // namespace engine

class GPlaySkripta : public engine::Component {
public:
    // The leaderboards by index; the mini-games' end screens show theirs by this number.
    struct Tabla {
        static constexpr int Jump = 0, Spikes = 1, Flappy = 2, FoodDrop = 3, WatchOut = 4, Mastermind = 5;
    };
    static constexpr int kBrojTabela = 6, kBrojAch = 5;
    // What the service knows each leaderboard and achievement by, with the title its screens show.
    struct Stavka {
        const char* id;
        const char* naslov;
        const char* opis = "";
    };
    static const std::array<Stavka, kBrojTabela>& tabele();
    static const std::array<Stavka, kBrojAch>& dostignuca();

    bool Logovan = false;  // signed in, as far as this component knows
    std::array<std::string, kBrojTabela> LeaderBoardIds;
    std::array<std::string, kBrojAch> AchIDs;

    GPlaySkripta();
    void start() override;

    // --- Messages and calls ---
    void LogujSenaLeaderBord();
    void ProveriSignIn();
    void IzlogujSe();
    void OtkljucajAch(int ach);
    // The service's screen for one leaderboard; an index out of range shows all of them.
    void ShowLeaderBoard(int leaderBoardID);
    // Every leaderboard and the achievements (the menus' scores button).
    void PrikaziRezultate();
    void PublishScore(int leaderBoardID, long long Score);
    bool JelLogovan() const;

    // "GooglePlay" and the play counter "brojacAchivement", both kept across scene loads, unless
    // they are there already: the start scene makes them, a scene started on its own too.
    static void napravi(engine::Engine& e);
    // The mini-games screen's automatic sign-in: with the internet up and the pet controller
    // asking for it, the first time on this installation ("leaderborad"). Returns whether it asked.
    static bool prijavaSaMiniIgara(engine::Component& ekran);

private:
    engine::GameServices& servis() const;
    void prijavljen();
    void odjavljen();
    void javi(const char* kako);
};

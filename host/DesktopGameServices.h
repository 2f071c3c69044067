#pragma once
// The game service on the desktop: the player signs in locally (answered on the next frame,
// as a phone's service answers a while later), and achievements and best scores are kept in
// the game's store, as the service would keep them for the player. It knows the leaderboards
// and achievements it was given (their ids and titles); reports for any other id fail. Its
// screens are the desktop host's scores view.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/GameServices.h"

namespace engine { class Engine; }

struct GameServicesCatalogue {
    struct Entry {
        std::string id, title, description;
    };
    std::vector<Entry> leaderboards, achievements;
};

class DesktopGameServices : public engine::GameServices {
public:
    static constexpr const char* kPlayer = "Player";

    // `available` false: signing in fails (the service cannot be reached).
    DesktopGameServices(engine::Engine& e, bool available, GameServicesCatalogue catalogue);

    bool authenticated() const override { return signedIn_; }
    void authenticate(Done done) override;
    void reportProgress(const std::string& achievementId, double percent, Done done) override;
    void reportScore(long long score, const std::string& leaderboardId, Done done) override;
    void showLeaderboard(const std::string& leaderboardId) override;
    void showAchievements() override { showLeaderboard(""); }

    // Answers what was asked before this frame.
    void update();

    // What the service holds.
    const GameServicesCatalogue& catalogue() const { return catalogue_; }
    std::optional<long long> best(const std::string& leaderboardId) const;
    double progress(const std::string& achievementId) const;
    bool unlocked(const std::string& achievementId) const { return progress(achievementId) >= 100; }

    // Opens the scores view, with the board `leaderboardId` marked (empty: none); set by the host.
    std::function<void(const std::string& leaderboardId)> show;

private:
    bool known(const std::vector<GameServicesCatalogue::Entry>& list, const std::string& id) const;
    void later(Done done, bool success);
    engine::Engine& engine_;
    bool available_;
    GameServicesCatalogue catalogue_;
    bool signedIn_ = false;
    std::vector<std::pair<Done, bool>> answers_;
};

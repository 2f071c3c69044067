#pragma once
// The platform's game service as the game reaches it through the social interface: the local
// player and signing in, achievement progress, scores on leaderboards, and the service's own
// leaderboard and achievement screens. Answers come through the callbacks on the main thread,
// at once or on a later frame, as the service decides. Stand-ins live in host/.
#include <functional>
#include <string>

namespace engine {

class GameServices {
public:
    using Done = std::function<void(bool success)>;
    virtual ~GameServices() = default;

    // The local player is signed in.
    virtual bool authenticated() const = 0;
    virtual void authenticate(Done done) = 0;
    // `percent` of the achievement reached (100 unlocks it).
    virtual void reportProgress(const std::string& achievementId, double percent, Done done) = 0;
    virtual void reportScore(long long score, const std::string& leaderboardId, Done done) = 0;
    // The service's screens: one leaderboard (empty: all of them), the achievements.
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void showAchievements() = 0;
};

// No game service on this device: nobody signs in and every report fails.
class NoGameServices : public GameServices {
public:
    bool authenticated() const override { return false; }
    void authenticate(Done done) override { if (done) done(false); }
    void reportProgress(const std::string&, double, Done done) override { if (done) done(false); }
    void reportScore(long long, const std::string&, Done done) override { if (done) done(false); }
    void showLeaderboard(const std::string&) override {}
    void showAchievements() override {}
};

}  // namespace engine

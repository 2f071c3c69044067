#pragma once
// A game service for tests: it records every call as text, in order ("authenticate",
// "reportProgress ID 100", "reportScore ID 42", "showLeaderboard ID", "showAchievements"), and
// answers as the test sets it: a sign-in at once or held until the test finishes it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/GameServices.h"

class TestGameServices : public engine::GameServices {
public:
    enum class Prijava { Uspeh, Neuspeh, Kasnije };
    Prijava prijava = Prijava::Uspeh;  // how authenticate answers
    bool signedIn = false;             // what authenticated() says
    bool reportsSucceed = true;

    bool authenticated() const override { return signedIn; }
    void authenticate(Done done) override;
    void reportProgress(const std::string& achievementId, double percent, Done done) override;
    void reportScore(long long score, const std::string& leaderboardId, Done done) override;
    void showLeaderboard(const std::string& leaderboardId) override { calls_.push_back("showLeaderboard " + leaderboardId); }
    void showAchievements() override { calls_.push_back("showAchievements"); }

    // Answers the sign-ins held so far (Kasnije); a success signs the player in.
    void finishAuthentication(bool success);
    size_t pending() const { return held_.size(); }

    const std::vector<std::string>& calls() const { return calls_; }
    int count(std::string_view call) const;

private:
    std::vector<std::string> calls_;
    std::vector<Done> held_;
};

/*
 * Calls go into calls_ before their callback runs, so a callback that reads the record already
 * finds its own call there. A postponed sign-in waits in held_ until finishAuthentication().
 */
#include "host/TestGameServices.h"

#include <algorithm>

#include <cmath>

void TestGameServices::authenticate(Done done) {
    calls_.push_back("authenticate");
    switch (prijava) {
        case Prijava::Uspeh: signedIn = true; if (done) done(true); break;
        case Prijava::Neuspeh: if (done) done(false); break;
        case Prijava::Kasnije: held_.push_back(std::move(done)); break;
    }
}

void TestGameServices::finishAuthentication(bool success) {
    if (success) signedIn = true;
    // The list is emptied before the callbacks run, so one that signs in again joins a fresh list,
    // not the one being walked.
    auto held = std::move(held_);
    held_.clear();
    for (auto& d : held)
        if (d) d(success);
}

void TestGameServices::reportProgress(const std::string& achievementId, double percent, Done done) {
    // Whole values are written without decimals: 100 gives "100", 12.5 gives "12.500000".
    const bool cel = percent == std::floor(percent);
    calls_.push_back("reportProgress " + achievementId + " " + (cel ? std::to_string((long long)percent) : std::to_string(percent)));
    if (done) done(reportsSucceed);
}

void TestGameServices::reportScore(long long score, const std::string& leaderboardId, Done done) {
    calls_.push_back("reportScore " + leaderboardId + " " + std::to_string(score));
    if (done) done(reportsSucceed);
}

int TestGameServices::count(std::string_view call) const {
    return int(std::count(calls_.begin(), calls_.end(), call));
}

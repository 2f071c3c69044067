/*
 * Requests change the state or the store at once, but their answers are queued and given by the
 * next update, so a caller never gets its callback from inside its own request. Scores and
 * progress live in the engine's preferences under one key per id. Both reports check the sign-in
 * and the catalogue before they write there.
 */
#include "host/DesktopGameServices.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"

namespace {
std::string bestKey(const std::string& id) { return "GameServices.best." + id; }
std::string progressKey(const std::string& id) { return "GameServices.progress." + id; }
}  // namespace

DesktopGameServices::DesktopGameServices(engine::Engine& e, bool available, GameServicesCatalogue catalogue)
    : engine_(e), available_(available), catalogue_(std::move(catalogue)) {}

bool DesktopGameServices::known(const std::vector<GameServicesCatalogue::Entry>& list, const std::string& id) const {
    return std::any_of(list.begin(), list.end(), [&](const auto& x) { return x.id == id; });
}

void DesktopGameServices::later(Done done, bool success) { answers_.emplace_back(std::move(done), success); }

void DesktopGameServices::update() {
    // The queue is moved out first because a callback may ask again and append to answers_; the
    // new answer then waits for the next update instead of growing the vector being walked.
    auto due = std::move(answers_);
    answers_.clear();
    for (auto& [done, success] : due)
        if (done) done(success);
}

void DesktopGameServices::authenticate(Done done) {
    if (!signedIn_ && available_) {
        signedIn_ = true;
        engine_.log().info(std::string("[DesktopHost] game services: signed in as ") + kPlayer);
    } else if (!available_) {
        engine_.log().info("[DesktopHost] game services: cannot be reached, not signed in");
    }
    // The state changes now; the answer comes on the next frame, as a service's would.
    later(std::move(done), signedIn_);
}

void DesktopGameServices::reportProgress(const std::string& achievementId, double percent, Done done) {
    // Written as !(percent >= 0) so that NaN fails as a negative value does.
    if (!signedIn_ || !known(catalogue_.achievements, achievementId) || !(percent >= 0)) {
        later(std::move(done), false);
        return;
    }
    // Progress only goes up.
    const double now = std::min(100.0, std::max(progress(achievementId), percent));
    // With 40 stored, a report of 25 keeps 40 and one of 130 stores 100.
    engine_.prefs().setFloat(progressKey(achievementId), float(now));
    later(std::move(done), true);
}

void DesktopGameServices::reportScore(long long score, const std::string& leaderboardId, Done done) {
    if (!signedIn_ || !known(catalogue_.leaderboards, leaderboardId)) {
        later(std::move(done), false);
        return;
    }
    // The store takes an int, so a score of 3000000000 is kept as 2147483647.
    const long long kept = std::clamp<long long>(score, INT_MIN, INT_MAX);
    auto old = best(leaderboardId);
    // A first score is stored even when negative; a later one that is not higher changes nothing
    // but still answers success.
    if (!old || kept > *old) engine_.prefs().setInt(bestKey(leaderboardId), int(kept));
    later(std::move(done), true);
}

std::optional<long long> DesktopGameServices::best(const std::string& leaderboardId) const {
    const auto& p = engine_.prefs();
    if (!p.hasKey(bestKey(leaderboardId))) return std::nullopt;
    return p.getInt(bestKey(leaderboardId), 0);
}

double DesktopGameServices::progress(const std::string& achievementId) const {
    return engine_.prefs().getFloat(progressKey(achievementId), 0);
}

void DesktopGameServices::showLeaderboard(const std::string& leaderboardId) {
    if (show) show(leaderboardId);
}

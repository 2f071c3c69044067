#pragma once
// The host activity on the desktop: it answers the game as a phone's host would. Interstitials
// and rewarded videos are clearly labelled placeholder screens over the game (a video counts
// down and then grants its reward; closed early it grants nothing), service and store pages
// are small labelled placeholder screens, the microphone is recorded to WAV files, the game
// service signs in locally and shows a scores view, and the channel, chest consent, network,
// video availability and the apps on the device are settings.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/HostActivity.h"
#include "host/DesktopGameServices.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class HostPlaceholder;
class HostRecorder;

struct DesktopHostSettings {
    std::string channel = "APK";  // answered to "CallAndroidControlPalformShow" ("Vivo", "Oppo", ... or plain text)
    bool chest = true;            // answered to "CallAndroidControlBoxShow": "1" allows the chest, "0" not
    bool ads = true;              // false: no interstitials, rewarded videos grant at once
    bool network = true;          // false: offline, so no ad loads (reported as "ProverioNet" "nema")
    bool videoAvailable = true;   // a rewarded video can be had (reported as "ProverioVideoReklame")
    bool micPermission = true;    // the player grants the microphone when asked
    std::filesystem::path recordDir;  // empty: "purrhouse-recordings" in the temporary folder
    double videoSeconds = 5;      // real seconds a placeholder video runs
    int maxRecordSeconds = 60;    // a recording stops by itself after this long
    std::string recordAnswer = "MicrophoneCallBack";  // or "AudioRecordResult"
    std::set<std::string, std::less<>> installedApps;  // store package ids of the apps on the device
    bool gameServices = true;  // the game service can be reached (and, offline, it cannot)
    GameServicesCatalogue games;  // the leaderboards and achievements the service knows
    // Where the host remembers that it has asked for the microphone, as a phone remembers it
    // for an installed app: absent on a fresh install, when the game's first microphone screen
    // is shown; later the second one (refused) or the grant. Empty: the host asks nothing.
    std::filesystem::path microphoneAskedMarker;
};

class DesktopHost : public engine::HostActivity {
public:
    explicit DesktopHost(engine::Engine& e, DesktopHostSettings settings = {});
    ~DesktopHost() override;
    // Makes a DesktopHost the engine's host and returns it (the engine owns it).
    static DesktopHost& install(engine::Engine& e, DesktopHostSettings settings = {});

    bool call(const std::string& method, std::string* error = nullptr) override;
    void update(double realDt) override;
    bool isAppInstalled(const std::string& packageId) override;
    bool openUrl(const std::string& url, std::string* error = nullptr) override;
    engine::GameServices& gameServices() override { return games_; }
    DesktopGameServices& games() { return games_; }
    std::filesystem::path recordingsFolder() const override;

    const DesktopHostSettings& settings() const { return settings_; }
    // The placeholder on screen, if any: "AdPlaceholder", "VideoPlaceholder", "ServicePlaceholder",
    // "StorePlaceholder" or "ScoresView".
    std::string showing() const;

private:
    void showInterstitial(const std::string& method);
    void showVideo(const std::string& method);
    void showService(const std::string& method, const std::string& title);
    // The game service's view: every leaderboard's best score and every achievement.
    void showScores(const std::string& markedLeaderboard);
    // At start-up: which microphone screen the game shows, or the grant.
    void askMicrophone();
    void startRecording();
    void stopRecording();
    bool busy(const std::string& method) const;
    // A placeholder screen: a panel `halfHeight` units above and below the middle, its title,
    // a line under it and a close button at the bottom.
    HostPlaceholder& build(const std::string& name, const std::string& title, const std::string& subtitle,
                           float halfHeight = 2.1f);
    void post(const std::string& object, const std::string& message, const std::string& text);
    void log(const std::string& text) const;

    engine::Engine& engine_;
    DesktopHostSettings settings_;
    std::unique_ptr<HostRecorder> recorder_;
    DesktopGameServices games_;
    engine::Ref<engine::GameObject> screen_;
    bool failedStartAnswered_ = false;
    bool reported_ = false;
};

#pragma once
// The host activity on the desktop: it answers the game as a phone's host would. Interstitials
// and rewarded videos are clearly labelled placeholder screens over the game (a video counts
// down and then grants its reward; closed early it grants nothing), service pages are small
// labelled placeholder screens, the microphone is recorded to WAV files, and the channel,
// chest consent, network and video availability are settings.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/HostActivity.h"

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
};

class DesktopHost : public engine::HostActivity {
public:
    explicit DesktopHost(engine::Engine& e, DesktopHostSettings settings = {});
    ~DesktopHost() override;
    // Makes a DesktopHost the engine's host and returns it (the engine owns it).
    static DesktopHost& install(engine::Engine& e, DesktopHostSettings settings = {});

    bool call(const std::string& method, std::string* error = nullptr) override;
    void update(double realDt) override;
    std::filesystem::path recordingsFolder() const override;

    const DesktopHostSettings& settings() const { return settings_; }
    // The placeholder on screen, if any: "AdPlaceholder", "VideoPlaceholder" or "ServicePlaceholder".
    std::string showing() const;

private:
    void showInterstitial(const std::string& method);
    void showVideo(const std::string& method);
    void showService(const std::string& method, const std::string& title);
    void startRecording();
    void stopRecording();
    bool busy(const std::string& method) const;
    HostPlaceholder& build(const std::string& name, const std::string& title, const std::string& subtitle);
    void post(const std::string& object, const std::string& message, const std::string& text);
    void log(const std::string& text) const;

    engine::Engine& engine_;
    DesktopHostSettings settings_;
    std::unique_ptr<HostRecorder> recorder_;
    engine::Ref<engine::GameObject> screen_;
    bool failedStartAnswered_ = false;
    bool reported_ = false;
};

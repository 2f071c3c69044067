#pragma once
// The ad manager on "AndroidObj": asks the host activity for interstitials and rewarded videos
// by the build's and the host's channel, keeps them apart with frequency gates on the wall
// clock, grants a video's reward at most once, drives the service buttons, and carries the
// host recording path (the host records to a file; the file is decoded and played here).
// Created on first use (GetInstance); it survives scene loads. Components that only want to
// use an existing manager read `instance`.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "game/platform/ChannelType.h"

namespace engine { class AudioSource; }

class AdManager : public engine::Component {
public:
    // --- Process-wide state ---
    static inline AdManager* instance = nullptr;  // the single manager, or null before first use
    static inline ChannelType RuntimeChannel = ChannelType::APK;  // the host's channel ("SetPalform")
    static inline bool RuntimeAndroidFlag = false;                // the host allows the chest
    static inline bool s_inited = false;                          // start-up calls made
    static inline float NormalAdMinIntervalSeconds = 12;
    static inline engine::DateTime m_LastNormalAdTime{};  // the smallest date: the first request passes
    static inline float VideoAdMinIntervalSeconds = 5;
    static inline engine::DateTime m_LastVideoAdTime{};
    // Back to the values at process start (tests). Leaves `instance` to the manager's lifetime.
    static void resetStatics();

    // The manager, created on "AndroidObj" (surviving scene loads) on first use.
    static AdManager& GetInstance(engine::Engine& e);
    // The build channel, read afresh on every call (see ChannelRuntime).
    static ChannelType CurrentChannel();
    // Calls a host method; a failed call is logged as an error and reported false.
    static bool CallAndroid(engine::Engine& e, const std::string& method, std::string* error = nullptr);

    // --- Configuration nothing in the game reads ---
    std::string bannerAdId = "1000001";
    std::string customAdId = "1000002";
    std::string videoAdId = "1000003";
    std::string companyName = "Purrhouse";
    std::string supportEmail = "support@purrhouse.invalid";
    bool ShieldAddress = true;

    // --- Service buttons (privacy, more games, account deletion) ---
    engine::Ref<engine::GameObject> yinsi_Btn, moregame_Btn, zhuxiao_Btn;

    // --- Host recording ---
    bool lastRecordSuccess = false;   // the last host recording produced a playable file
    std::string lastRecordError;      // why the last one failed; empty after a success
    std::string lastRecordedFilePath;
    std::function<void()> audioAction;  // run after every recording result
    engine::Ref<engine::AudioSource> recordPlaybackSource;

    AdManager();
    ~AdManager() override;
    void onDestroy() override;

    // Start-up calls to the host, once per process.
    void initdata();
    // An interstitial, if the 12 s gate lets it through.
    void ShowYuanSheng(bool bypassForOppo);
    // A game start or game over panel appeared: free the game's input mask, run time again and
    // ask for an interstitial (the two panels' hooks share this).
    static void PanelPrikazan(engine::Engine& e, engine::GameObject* gameMask);
    bool TryShowNormalAd(float minIntervalSeconds);
    bool TryShowNormalAd(bool bypassForOppo);
    void showyuanshen(bool bypassForOppo);
    // A rewarded video; `callback` runs once, on the main thread, when the reward is earned.
    void ShowVideo(std::function<void()> callback);
    void StartVideo(std::function<void()> callback);
    void GameVideoCallBack();
    void SetPalform(const engine::Value& name);
    void SetAndroidFlag(const engine::Value& value);
    void SetBtn(engine::GameObject* _yinsiBtn, engine::GameObject* _moreBtn, engine::GameObject* _zhuxiaoBtn);
    void YinSi();
    void More();
    void ZhuXiao_Button();
    void KeFu();
    void ShowBanner();
    void QuitGame() {}

    // --- Host recording ---
    void MicrophoneStart();
    void MicrophoneStop();
    void MicrophoneCallBack(const engine::Value& result);
    void AudioRecordResult(const engine::Value& result);
    void OnMicrophoneRecordFailed(const engine::Value& error);
    void OnMicrophoneRecordResult(const std::string& result);
    void NotifyRecordResult(bool success, const std::string& error, const std::string& filePath);
    bool TryPlayLastRecordedAudio();
    engine::AudioSource& GetOrCreateRecordPlaybackSource();

    // How the reward of the current video stands (tests, logs).
    bool rewardGranted() const { return _rewardGranted; }
    bool videoShowing() const { return _videoShowing; }
    int rewardCallbackCount() const { return _rewardCallbackCount; }

private:
    bool pozovi(const std::string& method, std::string* error = nullptr);
    void postaviNagradu(std::function<void()> callback);
    void dodeliNagradu(const std::function<void()>& callback);
    engine::Routine traziGameStart();
    engine::Routine pustiSnimak(std::string path);

    std::function<void()> actionCallBack;  // the reward action of the video being shown
    bool _rewardGranted = false;
    bool _videoShowing = false;
    int _rewardCallbackCount = 0;
};

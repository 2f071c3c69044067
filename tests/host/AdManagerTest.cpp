// The ad manager against a recording host: the interstitial and video gates on the wall clock,
// rewards granted at most once, the channels, the chest, the holiday test, the host recording
// path, the tap meters, the service buttons and the screen hooks.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Wav.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/ShapeRenderer.h"
#include "game/platform/AdManager.h"
#include "game/platform/AdUIButtonBinder.h"
#include "game/platform/BackMain.h"
#include "game/platform/BoxManager.h"
#include "game/platform/ChannelRuntime.h"
#include "game/platform/CheckTouch.h"
#include "game/platform/ClickButton.h"
#include "game/platform/FloatWindow.h"
#include "game/platform/GameOver.h"
#include "game/platform/GameStart.h"
#include "game/platform/Komunikacija.h"
#include "game/platform/_GameStart.h"
#include "host/TestHost.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Sets the build channel for one test and puts the old setting back.
class BuildChannel {
public:
    // Null means no variable at all, which differs from an empty value. The old text is copied
    // into a string before the change, because the pointer from getenv may not outlive setenv.
    explicit BuildChannel(const char* value) {
        if (const char* old = std::getenv(ChannelRuntime::kVariable)) old_ = old;
        if (value) setenv(ChannelRuntime::kVariable, value, 1);
        else unsetenv(ChannelRuntime::kVariable);
    }
    // Restoring in the destructor lets these objects nest: a test's inner "testmode" goes back to
    // what the fixture's `apk` set, and that one goes back to the process's own setting.
    ~BuildChannel() {
        if (old_) setenv(ChannelRuntime::kVariable, old_->c_str(), 1);
        else unsetenv(ChannelRuntime::kVariable);
    }

private:
    // Empty when the variable was not set, so that the destructor removes it instead of leaving an
    // empty value behind.
    std::optional<std::string> old_;
};

const DateTime kStart = DateTime::fromCivil(2026, 6, 15, 12, 0, 0);  // a Monday

// Fixture for the manager with a hand-set clock and a recording host. `apk` is declared before the
// engine, so the build channel is cleared before the engine exists and put back only after it is
// gone.
struct Ads : ::testing::Test {
    support::GameStatics statike;
    BuildChannel apk{nullptr};
    Engine e;
    Driver drive{e};
    ManualWallClock* clock = nullptr;
    TestHost* host = nullptr;
    AdManager* ads = nullptr;

    // The clock and the host go in before the manager is first asked for, so it never works
    // against the real time or another host.
    void SetUp() override {
        clock = &support::manualWallClock(e, kStart);
        host = &TestHost::install(e);
        ads = &AdManager::GetInstance(e);
    }

    // The wall clock `seconds` after the start (exact to the tick).
    void at(double seconds) { clock->setLocal({kStart.ticks + std::llround(seconds * double(kTicksPerSecond))}); }
    // Compares the whole text, so the seconds left that a message quotes are checked too. `errors`
    // looks for a part only.
    size_t warnings(const std::string& text) {
        size_t n = 0;
        for (const auto& l : e.log().entries())
            if (l.level == LogLevel::Warning && l.text == text) ++n;
        return n;
    }
    size_t errors(const std::string& part) {
        size_t n = 0;
        for (const auto& l : e.log().entries())
            if (l.level == LogLevel::Error && l.text.find(part) != std::string::npos) ++n;
        return n;
    }
    // Sends a host message to the manager's object by name and runs one frame, after which its
    // effects can be checked.
    void answer(const std::string& message, const std::string& text = "") {
        host->answer("AndroidObj", message, text);
        e.step(0.01f);
    }
};

}  // namespace

// ---------------------------------------------------------------- the manager itself

TEST_F(Ads, IsOneObjectThatSurvivesSceneLoads) {
    EXPECT_EQ(&AdManager::GetInstance(e), ads);
    EXPECT_EQ(AdManager::instance, ads);
    // An empty scene, so an AndroidObj found after the load can only be the one that was carried
    // over. The name matters, since the host addresses its answers to it.
    e.scenes().add("glavna", [](Engine&) {});
    e.scenes().load("glavna");
    e.step(0.01f);
    ASSERT_NE(e.find("AndroidObj"), nullptr);
    EXPECT_EQ(AdManager::instance, ads);
}

TEST_F(Ads, StartUpAsksTheHostOncePerProcess) {
    // Both answers are given from inside the host call itself, yet the results are checked only
    // after the step below, which lets queued answers arrive.
    host->whenCalled("CallAndroidControlPalformShow", [&] { host->answer("AndroidObj", "SetPalform", "Oppo"); });
    host->whenCalled("CallAndroidControlBoxShow", [&] { host->answer("AndroidObj", "SetAndroidFlag", "1"); });
    ads->initdata();
    ads->initdata();
    // Two calls of initdata leave one request of each kind, in this order: platform first, then
    // the chest.
    EXPECT_EQ(host->calls(), (std::vector<std::string>{"CallAndroidControlPalformShow", "CallAndroidControlBoxShow"}));
    EXPECT_EQ(e.log().count("调用安卓显示平台按钮和宝箱"), 1u);
    e.step(0.01f);
    EXPECT_EQ(AdManager::RuntimeChannel, ChannelType::OPPO);
    EXPECT_TRUE(AdManager::RuntimeAndroidFlag);
    EXPECT_TRUE(e.log().contains("[AdManager] SetAndroidFlag value=1, flag=True"));
}

// ---------------------------------------------------------------- interstitials

TEST_F(Ads, InterstitialGateRefusesWithinTwelveSecondsWithoutRestarting) {
    ads->ShowYuanSheng(false);
    EXPECT_EQ(host->count("ChaPing"), 1);
    EXPECT_TRUE(e.log().contains("[AdManager] ShowYuanSheng 将调用安卓方法: ChaPing"));

    // 12 - 11.9 leaves the 0.1 s quoted in the warning. A refusal writes two warnings, one from
    // the gate and one from ShowYuanSheng.
    at(11.9);
    ads->ShowYuanSheng(false);
    EXPECT_EQ(host->count("ChaPing"), 1);
    EXPECT_EQ(warnings("[AdManager] 正常广告频控：需间隔 12s，剩余 0.1s。屏蔽本次 Banner/原生。"), 1u);
    EXPECT_EQ(warnings("[AdManager] ShowYuanSheng: 12s 频控未通过，拦截本次展示。"), 1u);

    at(12);  // counted from the accepted request, not the refused one
    // The argument picks the host method, OnPanelCha for true and ChaPing for false; both share
    // one gate.
    ads->ShowYuanSheng(true);
    EXPECT_EQ(host->calls().back(), "OnPanelCha");
    // Three requests but two log lines: the refused one does not announce an ad.
    EXPECT_EQ(e.log().count("播放插屏广告"), 2u);
}

TEST_F(Ads, AcceptedInterstitialRestartsTheGateEvenWhenTheHostFails) {
    // The gate's time is taken when the request passes, not when the host succeeds, so a failing
    // host cannot be asked again at once.
    host->fail("ChaPing", "activity gone");
    ads->ShowYuanSheng(false);
    EXPECT_EQ(errors("[AdManager] 调用安卓方法失败: ChaPing: activity gone"), 1u);
    host->heal("ChaPing");
    at(11.9);
    ads->ShowYuanSheng(false);
    // The host counts failed calls as well, so this 1 is the failed request and the one at 11.9
    // never reached it.
    EXPECT_EQ(host->count("ChaPing"), 1);
    at(12);
    EXPECT_TRUE(ads->TryShowNormalAd(3.0f));  // the float form keeps the 12 s gate and no bypass
    EXPECT_EQ(host->count("ChaPing"), 2);
}

TEST_F(Ads, ClockSetBackRefusesUntilItPassesTheStoredTimeAgain) {
    ads->ShowYuanSheng(false);
    // The elapsed time is now -60 s, so the wait left is 12 + 60 = 72.0 s. The refusal leaves the
    // stored time alone, which is why 12 s after the start is accepted again.
    at(-60);
    ads->ShowYuanSheng(false);
    EXPECT_EQ(warnings("[AdManager] 正常广告频控：需间隔 12s，剩余 72.0s。屏蔽本次 Banner/原生。"), 1u);
    at(11.9);
    ads->ShowYuanSheng(false);
    at(12);
    ads->ShowYuanSheng(false);
    EXPECT_EQ(host->count("ChaPing"), 2);
}

// ---------------------------------------------------------------- rewarded videos

TEST_F(Ads, RewardIsGrantedOncePerVideo) {
    int granted = 0;
    ads->ShowVideo([&] { ++granted; });
    EXPECT_EQ(host->count("GameVideo"), 1);
    EXPECT_EQ(granted, 0);  // nothing until the host says the video was watched
    answer("GameVideoCallBack");
    // The host may report the same video twice. The second report must find the reward already
    // granted and change neither the count nor the total.
    answer("GameVideoCallBack");
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(ads->rewardCallbackCount(), 1);
    EXPECT_EQ(warnings("[AdManager] 奖励已发放，忽略重复回调。"), 1u);
    EXPECT_TRUE(e.log().contains("[AdManager] 奖励回调执行完成（count=1）。"));
    // Both lines show videoShowing=False, so the flag is already down when the first report is
    // logged; only rewardGranted tells the two apart.
    EXPECT_TRUE(e.log().contains("[AdManager] GameVideoCallBack() 触发。rewardGranted=False, videoShowing=False"));
    EXPECT_TRUE(e.log().contains("[AdManager] GameVideoCallBack() 触发。rewardGranted=True, videoShowing=False"));
}

TEST_F(Ads, VideoGateRefusesWithinFiveSecondsAndANewVideoReplacesAnUnpaidOne) {
    int first = 0, second = 0;
    ads->ShowVideo([&] { ++first; });
    at(3);
    // 5 - 3 leaves 2.0 s. The refused call's reward is dropped with it, and the gate keeps
    // counting from 0: counted from 3, the request at 6 would be refused too.
    ads->ShowVideo([&] { ++second; });
    EXPECT_EQ(host->count("GameVideo"), 1);
    EXPECT_EQ(warnings("[AdManager] ShowVideo 触发过于频繁，需要间隔 5s，剩余 2.0s。忽略本次触发。"), 1u);
    at(6);  // the first video never paid out: the next one is accepted all the same
    ads->ShowVideo([&] { ++second; });
    EXPECT_EQ(host->count("GameVideo"), 2);
    // The host's answer does not say which video it means, so it pays the latest accepted one. The
    // first reward is lost, and `second` is 1 because the refused call added none.
    answer("GameVideoCallBack");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(Ads, ThrowingRewardIsLoggedAndStillCountsAsGranted) {
    // The grant stands although the action threw, so the failure is logged as an error and the
    // completion line and count still follow.
    ads->ShowVideo([] { throw std::runtime_error("boom"); });
    answer("GameVideoCallBack");
    EXPECT_EQ(errors("[AdManager] 奖励回调异常: boom"), 1u);
    EXPECT_TRUE(ads->rewardGranted());
    EXPECT_TRUE(e.log().contains("[AdManager] 奖励回调执行完成（count=1）。"));
}

TEST_F(Ads, FailedVideoCallIsLoggedAndDoesNotBlockLaterVideos) {
    host->fail("GameVideo", "no activity");
    ads->ShowVideo([] {});
    EXPECT_EQ(errors("[AdManager] 调用安卓方法失败: GameVideo: no activity"), 1u);
    // A video that never started must not be left marked as showing.
    EXPECT_FALSE(ads->videoShowing());
    host->heal("GameVideo");
    // Five seconds on, the gate is open whether or not the failed call started it, so a refusal
    // here could only come from a stale showing flag.
    at(5);
    int granted = 0;
    ads->ShowVideo([&] { ++granted; });
    EXPECT_EQ(host->count("GameVideo"), 2);
    EXPECT_EQ(warnings("[AdManager] 激励视频已在展示中，忽略重复调用 ShowVideo。"), 0u);
    answer("GameVideoCallBack");
    EXPECT_EQ(granted, 1);
}

// The clock never moves in this test, so no refusal or acceptance depends on time. What blocks the
// second call is the first one's unpaid reward, and once that is paid the third passes at the same
// moment.
TEST_F(Ads, StartVideoHasNoGateButWaitsForItsReward) {
    int granted = 0;
    ads->StartVideo([&] { ++granted; });
    ads->StartVideo([&] { granted += 10; });
    EXPECT_EQ(host->count("GameStartVideo"), 1);
    EXPECT_EQ(warnings("[AdManager] 激励视频已在展示中，忽略重复调用 StartVideo。"), 1u);
    answer("GameVideoCallBack");
    EXPECT_EQ(granted, 1);
    ads->StartVideo([&] { granted += 10; });
    EXPECT_EQ(host->count("GameStartVideo"), 2);
    answer("GameVideoCallBack");

    host->fail("GameStartVideo");  // not asked at all: no video is waiting for its reward
    ads->StartVideo([] {});
    EXPECT_FALSE(ads->videoShowing());
    host->heal("GameStartVideo");
    ads->StartVideo([] {});
    // Four host calls: two that were paid, the failed one and the last. The total of 11 is 1 + 10,
    // so the ignored second call's 10 was never paid.
    EXPECT_EQ(host->count("GameStartVideo"), 4);
    EXPECT_EQ(granted, 11);
}

// The variable is set after the manager was created and still takes effect. Rewards run inside
// ShowVideo, without a frame or a host answer, and the host sees no call.
TEST_F(Ads, TestmodeBuildHasNoAdsAndRewardsAtOnce) {
    BuildChannel testmode("testmode");
    int granted = 0;
    ads->ShowVideo([&] { ++granted; });
    ads->ShowVideo([&] { ++granted; });  // no gate either
    ads->initdata();
    ads->ShowYuanSheng(false);
    ads->ShowBanner();
    EXPECT_EQ(granted, 2);
    EXPECT_TRUE(host->calls().empty());
    EXPECT_EQ(e.log().count("[AdManager] testmode 下 ShowVideo 直接发放奖励。"), 2u);
    EXPECT_TRUE(e.log().contains("不调用"));
    EXPECT_TRUE(e.log().contains("[AdManager] testmode 下无广告：跳过 ShowYuanSheng。"));
    EXPECT_TRUE(e.log().contains("[AdManager] testmode 下无广告：跳过 ShowBanner。"));
}

TEST_F(Ads, BuildChannelIsReadOnEveryCallWithApkForAnyOtherText) {
    // Names must match exactly: "Testmode" differs in case only, and "6" is not read as a number
    // of the enum. Both give APK, as does empty text.
    for (const char* v : {"VIVO", "Testmode", "6", ""}) {
        BuildChannel c(v);
        EXPECT_EQ(AdManager::CurrentChannel(), std::string(v) == "VIVO" ? ChannelType::VIVO : ChannelType::APK) << v;
    }
    {
        BuildChannel c("testmode");
        // Start-up in testmode must not use up the once-per-process request, or the ordinary build
        // below would never ask the host.
        ads->initdata();
    }
    ads->initdata();  // the same process, now an ordinary build: the host is asked
    EXPECT_EQ(host->count("CallAndroidControlPalformShow"), 1);
}

// ---------------------------------------------------------------- host channel and chest

TEST_F(Ads, HostChannelDecidesTheServiceButtons) {
    GameObject* b[3];
    for (int i = 0; i < 3; ++i) b[i] = &e.createObject("Dugme" + std::to_string(i));
    ads->SetBtn(b[0], b[1], b[2]);
    // The expected visibility of the three buttons in SetBtn's order. Of these channels, only Oppo
    // shows the second and only HuaWei the third.
    struct Case { const char* name; ChannelType channel; bool yinsi, more, zhuxiao; };
    for (auto c : {Case{"Vivo", ChannelType::VIVO, true, false, false}, Case{"Oppo", ChannelType::OPPO, true, true, false},
                   Case{"HuaWei", ChannelType::HUAWEI, true, false, true},
                   Case{"XiaoMi", ChannelType::XIAOMI, true, false, false},
                   Case{"RongYao", ChannelType::RONGYAO, true, false, false},
                   Case{"testmode", ChannelType::testmode, false, false, false},
                   Case{"oppo", ChannelType::APK, true, false, false}, Case{"", ChannelType::APK, true, false, false}}) {
        // The same buttons go through all the cases, so hiding and showing are both tried:
        // testmode hides the first button and the unknown "oppo" after it brings it back as APK.
        answer("SetPalform", c.name);
        EXPECT_EQ(AdManager::RuntimeChannel, c.channel) << c.name;
        EXPECT_EQ(b[0]->activeSelf(), c.yinsi) << c.name;
        EXPECT_EQ(b[1]->activeSelf(), c.more) << c.name;
        EXPECT_EQ(b[2]->activeSelf(), c.zhuxiao) << c.name;
    }
}

TEST_F(Ads, HostChannelIsKeptEvenWithoutButtons) {
    // SetBtn has not been called here. The channel must be stored first all the same, because
    // other code such as the chest reads it.
    answer("SetPalform", "HuaWei");
    EXPECT_EQ(AdManager::RuntimeChannel, ChannelType::HUAWEI);
    EXPECT_EQ(warnings("[AdManager] SetPalform: 按钮引用未注入，已更新 RuntimeChannel，仅跳过显隐设置。"), 1u);
}

TEST_F(Ads, ChestShowsOnceAndOnlyForVivoAndOppoWithTheHostsConsent) {
    struct Case { const char* channel; const char* flag; bool shown; };
    // The statics carry over between rounds. In the second, the flag is still true when the
    // channel turns to Vivo, and the chest stays shut: a new channel alone opens nothing, the
    // flag's answer does.
    for (auto c : {Case{"XiaoMi", "1", false}, Case{"Vivo", "0", false}, Case{"Oppo", "yes", true}}) {
        auto& chest = e.createObject("Kutija");
        auto& gs = e.createObject("GameStart").addComponent<_GameStart>();
        gs.宝箱 = &chest;
        e.step(0.01f);  // its start hides the chest and tries once with the flags as they stand
        EXPECT_FALSE(chest.activeSelf());
        // Drops what the component's own start logged, so that the check below sees only the lines
        // caused by the host's two answers.
        e.log().clear();
        answer("SetPalform", c.channel);
        answer("SetAndroidFlag", c.flag);
        EXPECT_EQ(chest.activeSelf(), c.shown) << c.channel;
        EXPECT_EQ(e.log().contains("[_GameStart] 条件不满足或非安卓环境。"), !c.shown) << c.channel;
        EXPECT_EQ(AdManager::RuntimeAndroidFlag, std::string(c.flag) != "0");
        // The old pair goes before the next round, so the manager cannot find a component from an
        // earlier one.
        e.destroy(&gs.gameObject());
        e.destroy(&chest);
    }
    EXPECT_TRUE(_GameStart::s_hasShownBox);
    auto& chest = e.createObject("Kutija");
    auto& gs = e.createObject("GameStart").addComponent<_GameStart>();
    gs.宝箱 = &chest;
    // Channel and consent are both still right for the chest here (OPPO and "1"), so only the
    // shown-once flag holds it back.
    answer("SetAndroidFlag", "1");
    EXPECT_FALSE(chest.activeSelf());  // once per process
    EXPECT_TRUE(e.log().contains("[_GameStart] Start flag=True, channel=OPPO, shown=True"));
}

TEST_F(Ads, ChestFlagLooksForTheChestEveryQuarterSecondEightTimes) {
    AdManager::RuntimeChannel = ChannelType::VIVO;
    answer("SetAndroidFlag", "1");
    // Tries fall at about 0.25 and 0.5 s and find nothing. The component appears at 0.6, and the
    // 0.3 s further on covers the third try at 0.75.
    drive.advance(0.6);
    auto& chest = e.createObject("Kutija");
    // Hidden by hand, because the component is disabled below and its start, which would hide the
    // chest, does not run.
    chest.setActive(false);
    auto& gs = e.createObject("GameStart").addComponent<_GameStart>();
    gs.宝箱 = &chest;
    gs.setEnabled(false);  // found by the search, not by its own start
    drive.advance(0.3);
    EXPECT_TRUE(e.log().contains("[AdManager] _GameStart 就绪，延迟触发宝箱。"));
    EXPECT_TRUE(chest.activeSelf());

    _GameStart::resetStatics();
    e.destroy(&gs.gameObject());
    e.step(0.01f);
    answer("SetAndroidFlag", "1");
    // Eight tries of 0.25 s end at 2.0 s: at 1.9 the search is still going without a warning, and
    // by 2.1 it has given up with one.
    drive.advance(1.9);
    EXPECT_EQ(warnings("[AdManager] 未找到 _GameStart，延迟触发宝箱失败。"), 0u);
    drive.advance(0.2);
    EXPECT_EQ(warnings("[AdManager] 未找到 _GameStart，延迟触发宝箱失败。"), 1u);
}

TEST_F(Ads, HolidayTestByDateAndHour) {
    auto& gs = e.createObject("GameStart").addComponent<_GameStart>();
    struct Case { DateTime when; bool holiday; const char* day; };
    // Listed dates win over the general rule. Monday turns at 19:00 (18:59 is still no), but 28
    // September stays a working day at 20:00 and 11 October one on a Sunday, while Friday 1 May
    // counts at 10:00.
    for (auto c : {Case{DateTime::fromCivil(2026, 6, 20, 10, 0), true, "Saturday"},
                   Case{DateTime::fromCivil(2026, 6, 15, 19, 0), true, "Monday"},
                   Case{DateTime::fromCivil(2026, 10, 3, 10, 0), true, "Saturday"},
                   Case{DateTime::fromCivil(2026, 5, 1, 10, 0), true, "Friday"},
                   Case{DateTime::fromCivil(2026, 6, 15, 18, 59), false, "Monday"},
                   Case{DateTime::fromCivil(2026, 9, 28, 20, 0), false, "Monday"},
                   Case{DateTime::fromCivil(2026, 10, 11, 10, 0), false, "Sunday"}}) {
        clock->setLocal(c.when);
        EXPECT_EQ(gs.IsNative_2(), c.holiday) << c.when.toString();
        // The weekday is the entry before the last, so this relies on the test writing exactly one
        // more line after it.
        EXPECT_EQ(e.log().entries()[e.log().entries().size() - 2].text, std::string("星期：") + c.day);
    }
    // Seven calls within one year build the table of dates once.
    EXPECT_EQ(e.log().count("哈希表初始化-当前是：2026年"), 1u);
}

// ---------------------------------------------------------------- service buttons

TEST_F(Ads, ServiceCallsLogAndReachTheHost) {
    ads->YinSi();
    ads->More();
    ads->ZhuXiao_Button();
    ads->KeFu();
    EXPECT_EQ(host->calls(), (std::vector<std::string>{"YinSi", "More", "ZhuXiao", "KeFu"}));
    EXPECT_EQ(e.log().count("更多精彩"), 2u);
    EXPECT_TRUE(e.log().contains("隐私政策"));
    EXPECT_TRUE(e.log().contains("注销账户"));
}

TEST_F(Ads, ButtonBinderHandsOverTheButtonsAndRoutesTheirClicks) {
    support::mainCamera(e);
    // Taps find objects by their colliders, so even the button without a ClickButton gets one. The
    // x values keep the three from overlapping.
    auto button = [&](const std::string& name, float x, bool clickable = true) {
        auto& b = e.createObject(name);
        b.setLocalPosition({x, 0, 0});
        b.addComponent<BoxCollider>();
        if (clickable) b.addComponent<ClickButton>();
        return &b;
    };
    GameObject* yinsi = button("Privatnost", -2);
    GameObject* more = button("Igre", 0);
    GameObject* plain = button("Brisanje", 2, false);
    int before = 0;
    more->getComponent<ClickButton>()->addClickHandler([&] { ++before; });  // bound already: left alone

    AdUIButtonBinder* binder;
    {
        // The scope holds the component's wake-up back until its fields are filled. On leaving it
        // the buttons are handed over at once, before any frame, as the next checks show.
        auto scope = e.building();
        binder = &e.createObject("Binder").addComponent<AdUIButtonBinder>();
        binder->yinsi_Btn = yinsi;
        binder->moregame_Btn = more;
        binder->zhuxiao_Btn = plain;
    }
    EXPECT_EQ(ads->yinsi_Btn.get(), yinsi);
    EXPECT_EQ(ads->zhuxiao_Btn.get(), plain);
    e.step(0.01f);
    EXPECT_EQ(host->calls(), (std::vector<std::string>{"CallAndroidControlPalformShow"}));
    EXPECT_EQ(warnings("[AdUIButtonBinder] 物体 `Brisanje` 上未找到 Button 组件，无法绑定点击事件。"), 1u);

    ASSERT_TRUE(drive.tap("Privatnost"));
    ASSERT_TRUE(drive.tap("Igre"));
    EXPECT_EQ(host->count("YinSi"), 1);
    // A button that already has a click handler gets no second one, so its tap runs only the
    // action added above.
    EXPECT_EQ(host->count("More"), 0);
    EXPECT_EQ(before, 1);

    Komunikacija::Chartboost = true;  // a full-screen ad covers the buttons
    ASSERT_TRUE(drive.tap("Privatnost"));
    EXPECT_EQ(host->count("YinSi"), 1);
    Komunikacija::Chartboost = false;

    // The new button takes the old one's place, so the old one is hidden to let the tap reach the
    // new one. Rebind must also take its handler off the old button.
    GameObject* other = button("Privatnost2", -2.0f);
    yinsi->setActive(false);
    binder->Rebind(other, more, plain);
    EXPECT_EQ(ads->yinsi_Btn.get(), other);
    EXPECT_EQ(yinsi->getComponent<ClickButton>()->clickHandlerCount(), 0u);
    ASSERT_TRUE(drive.tap("Privatnost2"));
    EXPECT_EQ(host->count("YinSi"), 2);
}

TEST_F(Ads, TestmodeBuildHidesTheServiceButtonsWhenBound) {
    BuildChannel testmode("testmode");
    GameObject* b[3];
    for (int i = 0; i < 3; ++i) b[i] = &e.createObject("Dugme" + std::to_string(i));
    {
        auto scope = e.building();
        auto& binder = e.createObject("Binder").addComponent<AdUIButtonBinder>();
        binder.yinsi_Btn = b[0];
        binder.moregame_Btn = b[1];
        binder.zhuxiao_Btn = b[2];
    }
    e.step(0.01f);
    // No host answer names this channel: the binder takes it from the build, and all three buttons
    // are hidden by it.
    EXPECT_EQ(AdManager::RuntimeChannel, ChannelType::testmode);
    for (auto* o : b) EXPECT_FALSE(o->activeSelf());
}

// ---------------------------------------------------------------- tap meters and screen hooks

TEST_F(Ads, ChestMeterOpensAtEightTenthsAndPlaysAVideo) {
    auto& box = e.createObject("KutijaMetar");
    auto& fill = e.createObject("Punjenje").addComponent<ShapeRenderer>();
    auto& anim = box.addComponent<Animator>();
    auto& m = box.addComponent<BoxManager>();
    m.fillImg = &fill;
    m.animator = &anim;
    m.clickAddValue = 0.3f;
    // Two taps give 0.6, under the 0.8 that opens the chest. The meter drains by 1 a second, so
    // half a second later about 0.1 is left.
    m.OnClick();
    m.OnClick();
    drive.advance(0.5);  // 0.6 drains; it never opened
    EXPECT_TRUE(box.activeSelf());
    // The fill is drawn by cutting away, so the shader value runs opposite to the meter: empty is
    // 1, full is 0.
    EXPECT_NEAR(fill.material->getFloat("_Cutoff"), 1 - m.filledValue, 1e-6);
    EXPECT_NEAR(m.filledValue, 0.1f, 0.02f);
    // 0.1 + 4 * 0.3 would be 1.3. Opening is not done by the tap but by the next frame, which
    // finds the meter over 0.8.
    for (int i = 0; i < 4; ++i) m.OnClick();  // capped at 1
    EXPECT_FLOAT_EQ(m.filledValue, 1.0f);
    drive.frames(1);
    EXPECT_TRUE(anim.getBool("Open"));
    EXPECT_FALSE(box.activeSelf());
    EXPECT_EQ(host->count("GameVideo"), 1);
}

TEST_F(Ads, TapMeterPlaysAVideoThenRunsItsActionASecondLater) {
    int done = 0;
    CheckTouch::Show(e, [&] { ++done; });
    // The second action must be dropped, not added or swapped in: the total below is 1, where both
    // would give 11.
    CheckTouch::Show(e, [&] { done += 10; });  // already shown: nothing changes
    CheckTouch* meter = CheckTouch::Instance;
    ASSERT_NE(meter, nullptr);
    EXPECT_TRUE(meter->gameObject().activeSelf());
    for (int i = 0; i < 7; ++i) meter->TouchCheck();
    EXPECT_TRUE(meter->isGet);
    // The meter is already full, so this extra tap must not ask for another video.
    meter->TouchCheck();
    EXPECT_EQ(host->count("GameVideo"), 1);
    // The host never answers here; the action follows by time alone, after 0.9 s and before 1.1 s.
    drive.advance(0.9);
    EXPECT_EQ(done, 0);
    drive.advance(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(meter->gameObject().activeSelf());

    // Show reuses the one meter object, so its level and its full flag have to be reset, or it
    // would open already filled.
    CheckTouch::Show(e, [&] { done += 100; });  // the same meter, shown again from empty
    EXPECT_EQ(CheckTouch::Instance, meter);
    EXPECT_FLOAT_EQ(meter->slider, 0.0f);
    EXPECT_FALSE(meter->isGet);
}

TEST_F(Ads, ScreenHooksAskForAnInterstitialWhenShown) {
    auto& mask = e.createObject("GameMask");
    auto& maskCollider = mask.addComponent<BoxCollider>();
    // The first parameter only carries the component's type. The object is switched off before the
    // component is added, so the hook runs at the setActive(true) in the loop and not here.
    auto hook = [&](auto tag, const char* name) {
        using T = decltype(tag);
        auto& o = e.createObject(name);
        o.setActive(false);
        o.addComponent<T>();
        return &o;
    };
    GameObject* screens[] = {hook(GameStart{}, "StartPanel"), hook(GameOver{}, "KrajPanel"),
                             hook(FloatWindow{}, "Prozor"), hook(BackMain{}, "Nazad")};
    for (int i = 0; i < 4; ++i) {
        // Steps of 20 s are longer than the 12 s gate, so each screen's request passes and the
        // count rises by one.
        at(20.0 * i);
        e.time().setTimeScale(0);
        screens[i]->setActive(true);
        EXPECT_EQ(host->count("ChaPing"), i + 1) << screens[i]->name();
    }
    // One of the screens has switched the mask's collider off. Without a manager it stays on, as
    // the next test shows.
    EXPECT_FALSE(maskCollider.enabled());
    EXPECT_FLOAT_EQ(e.time().timeScale(), 0.0f);  // only the start and end panels let time run
    // The clock still stands at 60, the moment of the last request, so the ad is refused. The end
    // panel sets time running all the same.
    screens[1]->setActive(false);
    screens[1]->setActive(true);  // within 12 s: refused by the gate
    EXPECT_EQ(host->count("ChaPing"), 4);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 1.0f);
}

// GetInstance is never called here, so the static instance stays null and the hooks must notice
// it. The panel then leaves the mask, the time scale and the host untouched.
TEST(AdsAbsent, HooksAndBinderDoNothingWithoutAManager) {
    support::GameStatics statike;
    Engine e;
    TestHost& host = TestHost::install(e);
    auto& mask = e.createObject("GameMask");
    auto& c = mask.addComponent<BoxCollider>();
    e.time().setTimeScale(0);
    e.createObject("StartPanel").addComponent<GameStart>();
    e.createObject("Binder").addComponent<AdUIButtonBinder>();
    EXPECT_TRUE(c.enabled());
    EXPECT_FLOAT_EQ(e.time().timeScale(), 0.0f);
    EXPECT_FALSE(host.called("ChaPing"));
    EXPECT_TRUE(e.log().contains("[AdUIButtonBinder] AdManager.instance 尚未就绪，稍后可能需要手动重试注入 SetBtn。"));
    EXPECT_EQ(AdManager::instance, nullptr);
}

// ---------------------------------------------------------------- host recording

struct Recording : Ads {
    support::TempDir dir{"purr-ads"};
    int actions = 0;
    // The base SetUp comes first, since it fills the `ads` and `host` pointers used here.
    void SetUp() override {
        Ads::SetUp();
        ads->audioAction = [this] { ++actions; };
        host->setRecordingsFolder(dir.path());
    }
    // The playback reads and decodes the file off the frame: frames run until it has started
    // or failed.
    void untilPlaybackSettles() {
        // Bounded, so a playback that never settles ends in the caller's failed checks instead of
        // a hang. The source is looked up anew each round because it may not exist yet; the short
        // sleep gives the reading real time.
        for (int i = 0; i < 2000; ++i) {
            auto* s = ads->gameObject().getComponent<AudioSource>();
            if ((s && s->isPlaying()) || !ads->lastRecordSuccess) return;
            e.step(0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Writes a square wave of 0.25 either way that changes sign every 50 samples. The default 4410
    // frames at 44100 a second last 0.1 s.
    std::string wav(const std::string& name, int frames = 4410) {
        std::vector<float> s(static_cast<size_t>(frames));
        for (int i = 0; i < frames; ++i) s[size_t(i)] = 0.5f * float((i / 50) % 2) - 0.25f;
        auto clip = AudioClip::make("snimak", 44100, 1, std::move(s));
        fs::path p = dir.path() / name;
        // EXPECT and not ASSERT, because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(Wav::save(*clip, p));
        return p.string();
    }
};

TEST_F(Recording, HostAnswersBecomeTheLastResult) {
    const std::string good = wav("snimak.wav");
    const std::string missing = (dir.path() / "nema.wav").string();
    struct Case { const char* message; std::string text; bool ok; std::string error; };
    // The good file comes first, since later rows check that its path is kept. The error prefix is
    // matched in any of three spellings and cut off, an empty reason stays a failure, and a folder
    // does not pass for a file.
    const Case cases[] = {
        {"MicrophoneCallBack", good, true, ""},
        {"AudioRecordResult", "", false, "原生返回空录音结果"},
        {"MicrophoneCallBack", "error:mic busy", false, "mic busy"},
        {"AudioRecordResult", "ERROR:denied", false, "denied"},
        {"MicrophoneCallBack", "Error:", false, ""},
        {"MicrophoneCallBack", missing, false, "录音文件不存在: " + missing},
        {"MicrophoneCallBack", dir.path().string(), false, "录音文件不存在: " + dir.path().string()},
        {"OnMicrophoneRecordFailed", "device lost", false, "device lost"},
    };
    int n = 0;
    for (const auto& c : cases) {
        answer(c.message, c.text);
        // The action runs once for each answer, failures included, so whoever waits for a
        // recording always hears of its end.
        EXPECT_EQ(actions, ++n) << c.text;
        EXPECT_EQ(ads->lastRecordSuccess, c.ok) << c.text;
        EXPECT_EQ(ads->lastRecordError, c.error) << c.text;
        EXPECT_EQ(ads->lastRecordedFilePath, good) << "a failure keeps the last path";
    }
}

TEST_F(Recording, StartClearsTheLastResultAndFailedCallsBecomeResults) {
    answer("MicrophoneCallBack", wav("a.wav"));
    // A start that succeeds clears the old result but runs no action: the count goes from 1 to 2
    // only with the failing start, and to 3 with the failing stop.
    ads->MicrophoneStart();
    EXPECT_EQ(host->calls().back(), "MicrophoneStart");
    EXPECT_FALSE(ads->lastRecordSuccess);
    EXPECT_TRUE(ads->lastRecordedFilePath.empty());

    host->fail("MicrophoneStart", "no activity");
    host->fail("MicrophoneStop", "no activity");
    ads->MicrophoneStart();
    EXPECT_EQ(ads->lastRecordError, "MicrophoneStart 调用失败: no activity");
    EXPECT_EQ(actions, 2);
    ads->MicrophoneStop();
    EXPECT_EQ(ads->lastRecordError, "MicrophoneStop 调用失败: no activity");
    EXPECT_EQ(actions, 3);
}

TEST_F(Recording, RecordedFilePlaysAsRecorded) {
    // '%41' in a file name is kept as it is, not read as an escape for 'A'.
    const std::string file = wav("glas %41.wav");
    answer("MicrophoneCallBack", file);
    ASSERT_TRUE(ads->TryPlayLastRecordedAudio());
    // Starting is not immediate: TryPlay only confirms that the file is there, and the clip
    // appears some frames later.
    untilPlaybackSettles();
    // Must hand back the source that playback already made, not add a second one to the object.
    AudioSource& s = ads->GetOrCreateRecordPlaybackSource();
    EXPECT_EQ(&s, ads->recordPlaybackSource.get());
    EXPECT_EQ(&s, ads->gameObject().getComponent<AudioSource>());
    ASSERT_NE(s.clip, nullptr);
    EXPECT_EQ(s.clip->frames(), 4410);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_FLOAT_EQ(s.pitch(), 1.0f);
    EXPECT_FALSE(s.loop);
    EXPECT_TRUE(ads->lastRecordSuccess);
}

TEST_F(Recording, FileDeletedBeforePlaybackFails) {
    const std::string file = wav("kratko.wav");
    answer("MicrophoneCallBack", file);
    fs::remove(file);
    // The file was there when the host reported it, so it has to be looked for again at playback.
    // The check comes before a source is made, which is why none exists afterwards.
    EXPECT_FALSE(ads->TryPlayLastRecordedAudio());
    EXPECT_FALSE(ads->lastRecordSuccess);
    EXPECT_EQ(ads->lastRecordError, "录音文件不存在");
    EXPECT_EQ(ads->gameObject().getComponent<AudioSource>(), nullptr);
}

TEST_F(Recording, UndecodableFileFailsWithTheLoadersReason) {
    const std::string file = (dir.path() / "nije-zvuk.wav").string();
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the host's answer names the file.
    std::ofstream(file) << "not a sound";
    answer("MicrophoneCallBack", file);
    EXPECT_TRUE(ads->lastRecordSuccess);
    EXPECT_TRUE(ads->TryPlayLastRecordedAudio());  // it exists; decoding it is what fails
    untilPlaybackSettles();
    EXPECT_FALSE(ads->lastRecordSuccess);
    // rfind with position 0 tests for the prefix. What follows it is the loader's own wording, so
    // only its presence is checked.
    EXPECT_EQ(ads->lastRecordError.rfind("播放录音失败: ", 0), 0u) << ads->lastRecordError;
    EXPECT_GT(ads->lastRecordError.size(), std::string("播放录音失败: ").size());
    EXPECT_EQ(warnings("[AdManager] " + ads->lastRecordError), 1u);
}

TEST_F(Recording, ThrowingResultHandlerIsLogged) {
    ads->audioAction = [] { throw std::runtime_error("boom"); };
    // The exception must stay inside the manager: the frame goes on, and the result stored for
    // this answer is kept although its handler threw.
    answer("OnMicrophoneRecordFailed", "x");
    EXPECT_EQ(errors("[AdManager] audioAction 回调异常: boom"), 1u);
    EXPECT_EQ(ads->lastRecordError, "x");
}

/*
 * Sends requests to the host activity by method name and takes its answers as the named messages
 * bound in the constructor. A video request stores its reward action first, and the later
 * GameVideoCallBack message runs it through a once-only check. Recording results meet in
 * NotifyRecordResult, which updates the lastRecord fields before running audioAction; playback
 * then relies on those fields. The time gates and channel flags are static and outlast a single
 * manager, while the reward state belongs to the instance.
 */
#include "game/platform/AdManager.h"

#include "engine/physics/Collider.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipUrl.h"
#include "engine/core/Engine.h"
#include "engine/core/SafeFile.h"
#include "engine/platform/HostActivity.h"
#include "game/platform/ChannelRuntime.h"
#include "game/platform/HostTekst.h"
#include "game/platform/_GameStart.h"

namespace {

const char* tf(bool b) { return b ? "True" : "False"; }

// A number as the logs print it: no trailing zeros ("12", "2.5").
std::string broj(double v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string jednaDecimala(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// Seconds from `then` to `now`, negative when `then` is the later one.
double sekundeOd(const engine::DateTime& then, const engine::DateTime& now) {
    return double(now.ticks - then.ticks) / double(engine::kTicksPerSecond);
}

// The casts to unsigned char are needed because std::tolower is undefined for negative char
// values, which bytes of non-ASCII text can be.
bool pocinjeBezObziraNaVelicinu(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

// The error_code overload makes a file system error count as "no file" instead of throwing. An
// empty path and a folder give false too.
bool fajlPostoji(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The longest recording the game asks for (the record button's clip); a recording the host names
// that holds more, or is larger than such a recording can be, is not read.
constexpr double kMaxRecordSeconds = 300;

// Recordings are read only from the host's recordings folder (links resolved): a path the host
// names elsewhere is never opened.
bool uSnimcima(engine::Engine& e, const std::string& path, std::string& why) {
    // System calls end a path at the first NUL, so the file opened could differ from the path that
    // was checked.
    if (path.find('\0') != std::string::npos) {
        why = "a NUL in the path";
        return false;
    }
    const std::filesystem::path folder = e.host().recordingsFolder();
    if (folder.empty()) {
        why = "the host names no recordings folder: " + path;
        return false;
    }
    return !engine::resolveInside(path, folder, &why).empty();
}

// Runs a reward (or recording) callback; what it throws is logged, never passed on.
void pokreni(engine::Engine& e, const std::function<void()>& f, const std::string& what) {
    // An empty callback is allowed and skipped; calling it would throw std::bad_function_call.
    if (!f) return;
    try {
        f();
    } catch (const std::exception& ex) {
        e.log().error(what + ex.what());
    } catch (...) {
        e.log().error(what + "unknown error");
    }
}

}  // namespace

void AdManager::resetStatics() {
    RuntimeChannel = ChannelType::APK;
    RuntimeAndroidFlag = false;
    s_inited = false;
    NormalAdMinIntervalSeconds = 12;
    m_LastNormalAdTime = {};
    VideoAdMinIntervalSeconds = 5;
    m_LastVideoAdTime = {};
}

AdManager& AdManager::GetInstance(engine::Engine& e) {
    if (instance) return *instance;
    engine::GameObject& o = e.createObject("AndroidObj");
    e.dontDestroyOnLoad(o);
    // The constructor sets `instance` while the component is being added, so the next call returns
    // this same manager.
    return o.addComponent<AdManager>();
}

ChannelType AdManager::CurrentChannel() { return ChannelRuntime::Value(); }

// `error` is written only on failure; after a success the caller's string keeps its old content.
bool AdManager::CallAndroid(engine::Engine& e, const std::string& method, std::string* error) {
    std::string why;
    if (e.host().call(method, &why)) return true;
    e.log().error("[AdManager] 调用安卓方法失败: " + method + ": " + why);
    if (error) *error = why;
    return false;
}

AdManager::AdManager() {
    // The first manager constructed keeps the slot. The matching tests in the destructor and
    // onDestroy stop a second one from clearing it.
    if (!instance) instance = this;
    on("GameVideoCallBack", &AdManager::GameVideoCallBack);
    on("SetPalform", &AdManager::SetPalform);
    on("SetAndroidFlag", &AdManager::SetAndroidFlag);
    on("QuitGame", &AdManager::QuitGame);
    on("MicrophoneCallBack", &AdManager::MicrophoneCallBack);
    on("AudioRecordResult", &AdManager::AudioRecordResult);
    on("OnMicrophoneRecordFailed", &AdManager::OnMicrophoneRecordFailed);
}

AdManager::~AdManager() {
    if (instance == this) instance = nullptr;
}

void AdManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

bool AdManager::pozovi(const std::string& method, std::string* error) { return CallAndroid(engine(), method, error); }

// ---------------------------------------------------------------- start-up

void AdManager::initdata() {
    // Returns before s_inited is set, so a later call on another channel can still make the
    // start-up calls.
    if (CurrentChannel() == ChannelType::testmode) {
        log().info("不调用");
        return;
    }
    if (s_inited) return;
    // Set before the host calls, so a failed call is not tried again by a later initdata.
    s_inited = true;
    log().info("调用安卓显示平台按钮和宝箱");
    pozovi("CallAndroidControlPalformShow");
    pozovi("CallAndroidControlBoxShow");
}

// ---------------------------------------------------------------- interstitials

void AdManager::ShowYuanSheng(bool bypassForOppo) {
    if (CurrentChannel() == ChannelType::testmode) {
        log().info("[AdManager] testmode 下无广告：跳过 ShowYuanSheng。");
        return;
    }
    const engine::DateTime now = time().now();
    const double min = NormalAdMinIntervalSeconds;
    const double elapsed = sekundeOd(m_LastNormalAdTime, now);
    // With a 12 s minimum, a request 9.5 s after the last one is refused with 2.5 s left. A
    // refusal leaves m_LastNormalAdTime alone, so repeated requests do not lengthen the wait.
    if (elapsed < min) {
        log().warning("[AdManager] 正常广告频控：需间隔 " + broj(min) + "s，剩余 " +
                      jednaDecimala(std::max(0.0, min - elapsed)) + "s。屏蔽本次 Banner/原生。");
        log().warning("[AdManager] ShowYuanSheng: 12s 频控未通过，拦截本次展示。");
        return;
    }
    m_LastNormalAdTime = now;  // consumed before the host is asked, even if the call fails
    log().info("播放插屏广告");
    const std::string method = bypassForOppo ? "OnPanelCha" : "ChaPing";
    log().info("[AdManager] ShowYuanSheng 将调用安卓方法: " + method);
    pozovi(method);
}

// True does not mean an ad was shown: ShowYuanSheng may have held the request back. The overload
// below behaves the same way.
bool AdManager::TryShowNormalAd(float) {
    ShowYuanSheng(false);
    return true;
}

bool AdManager::TryShowNormalAd(bool bypassForOppo) {
    ShowYuanSheng(bypassForOppo);
    return true;
}

void AdManager::showyuanshen(bool bypassForOppo) { ShowYuanSheng(bypassForOppo); }

void AdManager::ShowBanner() {
    if (CurrentChannel() == ChannelType::testmode) log().info("[AdManager] testmode 下无广告：跳过 ShowBanner。");
    else log().info("展示banner");
}

// ---------------------------------------------------------------- rewarded videos

void AdManager::postaviNagradu(std::function<void()> callback) {
    _rewardCallbackCount = 0;
    _rewardGranted = false;
    _videoShowing = true;
    // The callback is wrapped so that the host's message can reach it only through dodeliNagradu.
    // This replaces the action of the previous video.
    actionCallBack = [this, cb = std::move(callback)] { dodeliNagradu(cb); };
}

void AdManager::dodeliNagradu(const std::function<void()>& callback) {
    if (_rewardGranted) {
        log().warning("[AdManager] 奖励已发放，忽略重复回调。");
        return;
    }
    // All three fields change before the callback runs, because it may start the next video.
    // StartVideo then finds _videoShowing false and postaviNagradu resets the fields for the new
    // reward; setting them afterwards would overwrite that new state. A callback that throws still
    // counts as granted.
    _rewardGranted = true;
    _videoShowing = false;
    ++_rewardCallbackCount;
    pokreni(engine(), callback, "[AdManager] 奖励回调异常: ");
    log().info("[AdManager] 奖励回调执行完成（count=" + std::to_string(_rewardCallbackCount) + "）。");
}

void AdManager::ShowVideo(std::function<void()> callback) {
    // In testmode the reward is given at once, without the time gate and without touching the
    // reward fields.
    if (CurrentChannel() == ChannelType::testmode) {
        log().info("[AdManager] testmode 下 ShowVideo 直接发放奖励。");
        pokreni(engine(), callback, "[AdManager] 奖励回调异常: ");
        return;
    }
    const engine::DateTime now = time().now();
    const double min = VideoAdMinIntervalSeconds;
    const double elapsed = sekundeOd(m_LastVideoAdTime, now);
    // With a 5 s minimum, a request 3.5 s after the last accepted time is refused with 1.5 s left,
    // and its callback is dropped.
    if (elapsed < min) {
        log().warning("[AdManager] ShowVideo 触发过于频繁，需要间隔 " + broj(min) + "s，剩余 " +
                      jednaDecimala(std::max(0.0, min - elapsed)) + "s。忽略本次触发。");
        return;
    }
    m_LastVideoAdTime = now;
    log().info("弹出了视频广告!!");
    // Still true here when a StartVideo is waiting for its reward.
    if (_videoShowing) {
        log().warning("[AdManager] 激励视频已在展示中，忽略重复调用 ShowVideo。");
        return;
    }
    postaviNagradu(std::move(callback));
    log().info("[AdManager] ANDROID 路径，调用原生 GameVideo。");
    // The host shows the video over the game and returns; the reward arrives later by message.
    // A failed call clears the flag too, or no video could be shown again in this run.
    pozovi("GameVideo");
    // Only lets another request through. The stored action and _rewardGranted stay as they are, so
    // the reward message can still arrive after this.
    _videoShowing = false;
}

// Goes by _videoShowing alone: neither the channel nor the time gate of ShowVideo applies here.
void AdManager::StartVideo(std::function<void()> callback) {
    log().info("弹出了视频广告!!");
    if (_videoShowing) {
        log().warning("[AdManager] 激励视频已在展示中，忽略重复调用 StartVideo。");
        return;
    }
    postaviNagradu(std::move(callback));
    log().info("[AdManager] ANDROID 路径，调用原生 GameStartVideo。");
    // Stays "showing" until the reward arrives, unless the host could not be asked at all.
    if (!pozovi("GameStartVideo")) _videoShowing = false;
}

// Before the first video request the action is empty and the message does nothing. A repeated
// message reaches dodeliNagradu, which ignores it once the reward is granted.
void AdManager::GameVideoCallBack() {
    log().info(std::string("[AdManager] GameVideoCallBack() 触发。rewardGranted=") + tf(_rewardGranted) +
               ", videoShowing=" + tf(_videoShowing));
    // A copy: the reward may start the next video, which replaces the action.
    if (auto action = actionCallBack) action();
}

// ---------------------------------------------------------------- host channel and chest

void AdManager::SetPalform(const engine::Value& value) {
    const std::string name = hostTekst(value);
    struct Row { const char* name; ChannelType channel; bool yinsi, more, zhuxiao; };
    static constexpr Row kRows[] = {
        {"Vivo", ChannelType::VIVO, true, false, false},
        {"Oppo", ChannelType::OPPO, true, true, false},
        {"HuaWei", ChannelType::HUAWEI, true, false, true},
        {"XiaoMi", ChannelType::XIAOMI, true, false, false},
        {"RongYao", ChannelType::RONGYAO, true, false, false},
        {"testmode", ChannelType::testmode, false, false, false},
    };
    // The row used when no name matches: channel APK with only the privacy button. Matching is
    // exact, so "Oppo" shows the privacy and more-games buttons, while "oppo" ends up here.
    Row row{"", ChannelType::APK, true, false, false};
    for (const Row& r : kRows)
        if (name == r.name) row = r;
    // Stored before the button check, so the channel is kept even if SetBtn has not run yet.
    // Visibility changes only when all three buttons are present.
    RuntimeChannel = row.channel;
    if (!yinsi_Btn || !moregame_Btn || !zhuxiao_Btn) {
        log().warning("[AdManager] SetPalform: 按钮引用未注入，已更新 RuntimeChannel，仅跳过显隐设置。");
        return;
    }
    yinsi_Btn->setActive(row.yinsi);
    moregame_Btn->setActive(row.more);
    zhuxiao_Btn->setActive(row.zhuxiao);
}

void AdManager::SetAndroidFlag(const engine::Value& value) {
    const std::string text = hostTekst(value);
    // Only the exact text "0" clears the flag; other text, even empty, sets it.
    RuntimeAndroidFlag = text != "0";
    log().info("[AdManager] SetAndroidFlag value=" + text + ", flag=" + tf(RuntimeAndroidFlag));
    if (auto* g = engine().findObjectOfType<_GameStart>()) {
        g->TryShowBoxFromAndroid();
        return;
    }
    // An earlier search is stopped first, so repeated messages leave one search running.
    stopRoutine("TraziGameStart");
    startRoutine("TraziGameStart", traziGameStart());
}

// Tries eight times, 0.25 s apart, so it gives up after about 2 s. The object is looked up afresh
// after each wait, so no pointer is held across a suspension.
engine::Routine AdManager::traziGameStart() {
    for (int i = 0; i < 8; ++i) {
        co_await engine::wait(0.25);
        if (auto* g = engine().findObjectOfType<_GameStart>()) {
            log().info("[AdManager] _GameStart 就绪，延迟触发宝箱。");
            g->TryShowBoxFromAndroid();
            co_return;
        }
    }
    log().warning("[AdManager] 未找到 _GameStart，延迟触发宝箱失败。");
}

// ---------------------------------------------------------------- service buttons

void AdManager::SetBtn(engine::GameObject* _yinsiBtn, engine::GameObject* _moreBtn, engine::GameObject* _zhuxiaoBtn) {
    yinsi_Btn = _yinsiBtn;
    moregame_Btn = _moreBtn;
    zhuxiao_Btn = _zhuxiaoBtn;
}

// As with the other service buttons, a failed host call is only logged by CallAndroid and the
// player gets no result.
void AdManager::YinSi() {
    log().info("隐私政策");
    pozovi("YinSi");
}

void AdManager::More() {
    log().info("更多精彩");
    pozovi("More");
}

void AdManager::ZhuXiao_Button() {
    log().info("注销账户");
    pozovi("ZhuXiao");
}

void AdManager::KeFu() {
    log().info("更多精彩");
    pozovi("KeFu");
}

// ---------------------------------------------------------------- host recording

void AdManager::MicrophoneStart() {
    // The old result is cleared first, so TryPlayLastRecordedAudio refuses to play the previous
    // recording while a new one is under way.
    lastRecordSuccess = false;
    lastRecordError.clear();
    lastRecordedFilePath.clear();
    std::string why;
    if (!pozovi("MicrophoneStart", &why)) NotifyRecordResult(false, "MicrophoneStart 调用失败: " + why, "");
}

void AdManager::MicrophoneStop() {
    std::string why;
    // Only a failed call is reported from here. After a successful one the result arrives later as
    // a message.
    if (!pozovi("MicrophoneStop", &why)) NotifyRecordResult(false, "MicrophoneStop 调用失败: " + why, "");
}

void AdManager::MicrophoneCallBack(const engine::Value& result) { OnMicrophoneRecordResult(hostTekst(result)); }

void AdManager::AudioRecordResult(const engine::Value& result) { OnMicrophoneRecordResult(hostTekst(result)); }

void AdManager::OnMicrophoneRecordFailed(const engine::Value& error) { NotifyRecordResult(false, hostTekst(error), ""); }

// The order matters: the error prefix is tested before the text is treated as a path.
// "Error:denied" matches in any case, and substr(6) drops the six characters of the prefix,
// leaving "denied".
void AdManager::OnMicrophoneRecordResult(const std::string& result) {
    if (result.empty()) {
        NotifyRecordResult(false, "原生返回空录音结果", "");
    } else if (pocinjeBezObziraNaVelicinu(result, "error:")) {
        NotifyRecordResult(false, result.substr(6), "");
    } else if (!fajlPostoji(result)) {
        NotifyRecordResult(false, "录音文件不存在: " + result, "");
    } else if (std::string why; !uSnimcima(engine(), result, why)) {
        // Only the host's own recordings are read: a path elsewhere is never opened.
        log().warning("[AdManager] 拒绝读取录音文件: " + why);
        NotifyRecordResult(false, "录音文件不在录音文件夹中: " + result, "");
    } else {
        NotifyRecordResult(true, "", result);
    }
}

void AdManager::NotifyRecordResult(bool success, const std::string& error, const std::string& filePath) {
    // The fields are set before the action runs, so it can read them or start playback at once. A
    // failure keeps the old path, which is why lastRecordSuccess, not the path, tells whether
    // there is something to play.
    lastRecordSuccess = success;
    lastRecordError = error;
    if (!filePath.empty()) lastRecordedFilePath = filePath;
    // A copy: the action may set a new one.
    auto action = audioAction;
    pokreni(engine(), action, "[AdManager] audioAction 回调异常: ");
}

// True means that playback was started, not that it succeeded: a decoding failure shows up later
// in lastRecordSuccess and lastRecordError. The file is checked again because it may have gone
// since it was recorded.
bool AdManager::TryPlayLastRecordedAudio() {
    if (!lastRecordSuccess) return false;
    if (fajlPostoji(lastRecordedFilePath)) {
        startRoutine("PustiSnimak", pustiSnimak(lastRecordedFilePath));
        return true;
    }
    lastRecordSuccess = false;
    lastRecordError = "录音文件不存在";
    return false;
}

// The path is taken by value because the coroutine outlives the call, and lastRecordedFilePath may
// change while it is suspended.
engine::Routine AdManager::pustiSnimak(std::string path) {
    std::string url;
    if (pocinjeBezObziraNaVelicinu(path, "file://")) {
        url = path;
    } else {
        // A raw path: slashes for backslashes, and '%' escaped so the address decodes back to
        // the very same path (a file name may hold "%41" literally).
        url = "file:///";
        for (char c : path) {
            if (c == '\\') url += '/';
            else if (c == '%') url += "%25";
            else url += c;
        }
    }
    // Read and decoded off the frame; only a file of the host's recordings folder, no longer
    // than a recording can be.
    auto load = engine::RecordingLoad::start(url, {engine().host().recordingsFolder(), kMaxRecordSeconds});
    // Polled a frame at a time (no capturing lambda in the co_await: GCC 12 destroys it twice).
    while (!load->ready()) co_await engine::nextFrame();
    auto clip = load->clip();
    // A null clip means loading failed and the loader supplies the reason; a clip with no frames
    // is refused with its own text.
    if (!clip || clip->frames() == 0) {
        lastRecordSuccess = false;
        lastRecordError = "播放录音失败: " + (clip ? std::string("音频剪辑为空") : load->error());
        log().warning("[AdManager] " + lastRecordError);
        co_return;
    }
    engine::AudioSource& source = GetOrCreateRecordPlaybackSource();
    // Stopped before the clip is swapped, so a recording still playing gives way to the new one.
    source.stop();
    source.clip = std::move(clip);
    source.play();
}

engine::AudioSource& AdManager::GetOrCreateRecordPlaybackSource() {
    if (auto* s = recordPlaybackSource.get()) return *s;
    // A source already on the object is reused, and its loop and playOnAwake settings are
    // overwritten below.
    auto* s = gameObject().getComponent<engine::AudioSource>();
    if (!s) s = &gameObject().addComponent<engine::AudioSource>();
    // Plays as recorded: not on creation, once, and at its own pitch (the engine's sources
    // have no spatial blend: every source is 2D).
    s->playOnAwake = false;
    s->loop = false;
    recordPlaybackSource = s;
    return *s;
}

void AdManager::PanelPrikazan(engine::Engine& e, engine::GameObject* gameMask) {
    AdManager* m = instance;
    // Uses only an existing manager. Without one, the mask and the time scale are left untouched
    // too.
    if (!m) return;
    if (gameMask)
        if (auto* c = gameMask->getComponent<engine::Collider>()) c->setEnabled(false);
    // Done before the ad request, so the game is freed even when the time gate or testmode holds
    // the ad back.
    e.time().setTimeScale(1);
    m->ShowYuanSheng(false);
}

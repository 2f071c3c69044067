#include "host/DesktopHost.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "host/HostPlaceholder.h"
#include "host/HostRecorder.h"

namespace {

constexpr const char* kBridge = "Komunikacija";
constexpr const char* kAds = "AndroidObj";
constexpr int kSortingLayer = 1000;

// Far from where any scene is drawn, so the game's cameras never see it.
constexpr engine::Vec3 kWhere{5000, 5000, 0};

engine::GameObject& part(engine::Engine& e, const std::string& name, engine::GameObject& parent, engine::Vec3 at) {
    engine::GameObject& o = e.createObject(name, &parent);
    o.setLocalPosition(at);
    o.setLayer(HostPlaceholder::kLayer);
    return o;
}

engine::TextMesh& text(engine::GameObject& o, const std::string& s, float height, engine::Color c, int order) {
    auto& t = o.addComponent<engine::TextMesh>();
    t.text = s;
    t.font = "bold";
    t.lineHeight = height;
    t.color = c;
    t.sortingLayer = kSortingLayer;
    t.sortingOrder = order;
    return t;
}

engine::ShapeRenderer& shape(engine::GameObject& o, const engine::Path& p, engine::Color fill, int order) {
    auto& s = o.addComponent<engine::ShapeRenderer>();
    s.add(p, engine::Paint(fill), engine::Paint(engine::Color::hex(0x5a4632)), 0.04f);
    s.sortingLayer = kSortingLayer;
    s.sortingOrder = order;
    return s;
}

}  // namespace

DesktopHost::DesktopHost(engine::Engine& e, DesktopHostSettings settings)
    : engine_(e),
      settings_(std::move(settings)),
      recorder_(std::make_unique<HostRecorder>(e, settings_.recordDir, settings_.maxRecordSeconds,
                                               settings_.micPermission)) {}

DesktopHost::~DesktopHost() = default;

DesktopHost& DesktopHost::install(engine::Engine& e, DesktopHostSettings settings) {
    auto h = std::make_unique<DesktopHost>(e, std::move(settings));
    DesktopHost& ref = *h;
    e.setHost(std::move(h));
    return ref;
}

void DesktopHost::log(const std::string& s) const { engine_.log().info("[DesktopHost] " + s); }

void DesktopHost::post(const std::string& object, const std::string& message, const std::string& s) {
    engine_.post(object, message, engine::Value(s));
}

std::string DesktopHost::showing() const {
    auto* o = screen_.get();
    return o && !o->destroyed() ? o->name() : std::string();
}

bool DesktopHost::busy(const std::string& method) const {
    std::string on = showing();
    if (on.empty()) return false;
    log("'" + method + "' ignored: " + on + " is still on screen");
    return true;
}

void DesktopHost::update(double) {
    // What a phone's host reports once the game is up: whether the net and a video are there.
    if (reported_ || !engine_.find(kBridge)) return;
    reported_ = true;
    post(kBridge, "ProverioNet", settings_.network ? "ima" : "nema");
    const char* video = settings_.network && settings_.videoAvailable ? "ima" : "nema";
    post(kBridge, "ProverioVideoReklame", video);
    // The chest button offers its video dialog only on this flag; the desktop's one kind of
    // video stands for the fallback network's too.
    post(kBridge, "ImaSamoAdMobVideo", video);
}

std::filesystem::path DesktopHost::recordingsFolder() const { return recorder_->folder(); }

bool DesktopHost::call(const std::string& method, std::string* error) {
    if (method == "CallAndroidControlPalformShow") {
        post(kAds, "SetPalform", settings_.channel);
    } else if (method == "CallAndroidControlBoxShow") {
        post(kAds, "SetAndroidFlag", settings_.chest ? "1" : "0");
    } else if (method == "ChaPing" || method == "OnPanelCha") {
        showInterstitial(method);
    } else if (method == "GameVideo" || method == "GameStartVideo") {
        showVideo(method);
    } else if (method == "KeFu") {
        showService(method, "Customer service");
    } else if (method == "More") {
        showService(method, "More games");
    } else if (method == "YinSi") {
        showService(method, "Privacy policy");
    } else if (method == "ZhuXiao") {
        showService(method, "Account deletion");
    } else if (method == "MicrophoneStart") {
        startRecording();
    } else if (method == "MicrophoneStop") {
        stopRecording();
    } else {
        // As an activity without such a method would.
        if (error) *error = "the desktop host has no method '" + method + "'";
        return false;
    }
    return true;
}

HostPlaceholder& DesktopHost::build(const std::string& name, const std::string& title, const std::string& subtitle) {
    using engine::Color;
    engine::Engine& e = engine_;
    engine::GameObject& root = e.createObject(name);
    root.setLocalPosition(kWhere);
    root.setLayer(HostPlaceholder::kLayer);
    e.dontDestroyOnLoad(root);

    auto& camObj = part(e, name + "Camera", root, {0, 0, -10});
    auto& cam = camObj.addComponent<engine::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 5;
    cam.depth = 100;  // over every camera of the game
    cam.clearColor = false;
    cam.cullingMask = 1 << HostPlaceholder::kLayer;

    engine::Path dim;
    dim.addRect({-50, -50, 100, 100});
    auto& dimR = part(e, name + "Dim", root, {0, 0, 0.5f}).addComponent<engine::ShapeRenderer>();
    dimR.add(dim, engine::Paint(Color::black().withAlpha(0.62f)));
    dimR.sortingLayer = kSortingLayer;

    engine::Path panel;
    panel.addRoundedRect({-2.45f, -2.1f, 4.9f, 4.2f}, 0.3f);
    shape(part(e, name + "Panel", root, {0, 0, 0.2f}), panel, Color::hex(0xfff6e6), 1);
    text(part(e, name + "Title", root, {0, 1.25f, 0}), title, 0.36f, Color::hex(0x3b2a1a), 2);
    auto& sub = text(part(e, name + "Subtitle", root, {0, 0.5f, 0}), subtitle, 0.22f, Color::hex(0x7a5c3e), 2);
    sub.font = "normal";

    auto& close = part(e, name + "Close", root, {0, -1.35f, -0.1f});
    auto& box = close.addComponent<engine::BoxCollider>();
    box.size = {2.0f, 0.7f, 0.2f};
    engine::Path button;
    button.addRoundedRect({-1.0f, -0.35f, 2.0f, 0.7f}, 0.2f);
    shape(close, button, Color::hex(0xf2a65a), 3);
    text(part(e, name + "CloseText", close, {0, 0, -0.01f}), "Close", 0.3f, Color::hex(0x3b2a1a), 4);

    auto& p = root.addComponent<HostPlaceholder>();
    p.camera = &cam;
    p.closeButton = &close;
    screen_ = &root;
    return p;
}

void DesktopHost::showInterstitial(const std::string& method) {
    if (!settings_.ads) {
        log("ads are off: interstitial '" + method + "' shows nothing");
        return;
    }
    if (!settings_.network) {
        log("offline: no interstitial for '" + method + "'");
        return;
    }
    if (busy(method)) return;
    auto& p = build("AdPlaceholder", "Ad placeholder", "An interstitial ad would show here\n(host call " + method + ")");
    p.whenClosed = {{kBridge, "ChartboostSklonjen", ""}, {kBridge, "ReklamaPrikazana", ""}};
    post(kBridge, "ChartboostPrikazan", "");
    log("interstitial placeholder shown for '" + method + "'");
}

void DesktopHost::showVideo(const std::string& method) {
    if (!settings_.ads) {
        log("ads are off: the reward of '" + method + "' is granted at once");
        post(kAds, "GameVideoCallBack", "");
        return;
    }
    if (!settings_.network || !settings_.videoAvailable) {
        log("no rewarded video available for '" + method + "': nothing is granted");
        return;
    }
    if (busy(method)) return;
    auto& p = build("VideoPlaceholder", "Video ad placeholder",
                    "Watch to the end for the reward:\nclosing early grants nothing");
    p.countdownSeconds = settings_.videoSeconds;
    p.countdownText = &text(part(engine_, "VideoPlaceholderCountdown", *screen_, {0, -0.15f, 0}), "", 0.36f,
                            engine::Color::hex(0xc0504d), 2);
    p.whenCompleted = {{kAds, "GameVideoCallBack", ""}};
    p.whenClosed = {{kBridge, "UpaliZvukZaVideoReklame", ""}, {kBridge, "ChartboostSklonjen", ""}};
    p.refresh();
    post(kBridge, "ChartboostPrikazan", "");
    post(kBridge, "UgasiZvukZaVideoReklame", "");
    log("rewarded video placeholder shown for '" + method + "'");
}

void DesktopHost::showService(const std::string& method, const std::string& title) {
    if (busy(method)) return;
    auto& p = build("ServicePlaceholder", title, "The host's page would open here\n(host call " + method + ")");
    p.whenClosed = {{kBridge, "ChartboostSklonjen", ""}};
    post(kBridge, "ChartboostPrikazan", "");
    log("service placeholder shown for '" + method + "'");
}

void DesktopHost::startRecording() {
    failedStartAnswered_ = false;
    std::string why = recorder_->start();
    if (why.empty()) {
        log("recording the microphone");
        return;
    }
    // The answer for this recording is its failure; the stop that follows has nothing to add.
    failedStartAnswered_ = true;
    log("recording failed: " + why);
    post(kAds, settings_.recordAnswer, "error:" + why);
}

void DesktopHost::stopRecording() {
    if (!recorder_->recording() && failedStartAnswered_) {
        failedStartAnswered_ = false;
        return;
    }
    auto r = recorder_->stop();
    log(r.ok ? "recorded " + r.text : "recording failed: " + r.text);
    post(kAds, settings_.recordAnswer, r.ok ? r.text : "error:" + r.text);
}

/*
 * The game's requests arrive by method name in call, which picks a handler; the handlers answer by
 * posting messages to two named objects, not through the return value. Screens are made by build,
 * which keeps the current one in screen_, and each opener asks busy first, so one screen shows at
 * a time. An opened screen posts its shown message at once and carries the messages for its
 * closing in whenClosed. The update method drives the game service's answers and, once the bridge
 * object exists, reports the start-up state a single time.
 */
#include "host/DesktopHost.h"

#include "engine/core/Engine.h"
#include "engine/core/SafeFile.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "host/HostDrawing.h"
#include "host/HostPlaceholder.h"
#include "host/HostRecorder.h"

namespace {

constexpr const char* kBridge = "Komunikacija";
constexpr const char* kAds = "AndroidObj";
using hostdraw::part;
using hostdraw::shape;
using hostdraw::text;

}  // namespace

// The parameter is moved into settings_, so the recorder and games_ read the member instead. That
// works because the header declares settings_ before both of them; keep that order.
DesktopHost::DesktopHost(engine::Engine& e, DesktopHostSettings settings)
    : engine_(e),
      settings_(std::move(settings)),
      recorder_(std::make_unique<HostRecorder>(e, settings_.recordDir, settings_.maxRecordSeconds,
                                               settings_.micPermission)),
      games_(e, settings_.gameServices && settings_.network, settings_.games) {
    games_.show = [this](const std::string& id) { showScores(id); };
}

// Defined here, where HostRecorder is a complete type, because the header only forward-declares it
// and the unique_ptr needs the whole type to delete it.
DesktopHost::~DesktopHost() = default;

DesktopHost& DesktopHost::install(engine::Engine& e, DesktopHostSettings settings) {
    auto h = std::make_unique<DesktopHost>(e, std::move(settings));
    // The reference is taken before the pointer moves to the engine, and it is good for as long as
    // the engine keeps this host.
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
    // The reference can still give an object already marked destroyed; that counts as no screen,
    // so a new one may open.
    return o && !o->destroyed() ? o->name() : std::string();
}

bool DesktopHost::busy(const std::string& method) const {
    std::string on = showing();
    if (on.empty()) return false;
    log("'" + method + "' ignored: " + on + " is still on screen");
    return true;
}

void DesktopHost::update(double) {
    // Runs ahead of the early return below, since answers can be due on every frame, long after
    // the start-up report is done.
    games_.update();
    // What a phone's host reports once the game is up: whether the net and a video are there.
    if (reported_ || !engine_.find(kBridge)) return;
    // Until the bridge object is found, each update tries again; once this is set the report is
    // not repeated.
    reported_ = true;
    post(kBridge, "ProverioNet", settings_.network ? "ima" : "nema");
    // Being offline outweighs videoAvailable: with no network the answer is "nema" even when that
    // setting is true.
    const char* video = settings_.network && settings_.videoAvailable ? "ima" : "nema";
    post(kBridge, "ProverioVideoReklame", video);
    // The chest button offers its video dialog only on this flag; the desktop's one kind of
    // video stands for the fallback network's too.
    post(kBridge, "ImaSamoAdMobVideo", video);
    askMicrophone();
}

void DesktopHost::askMicrophone() {
    const auto& marker = settings_.microphoneAskedMarker;
    if (marker.empty()) return;
    // With an error code, exists does not throw; a failed check reads as no marker and leads to
    // the first dialog.
    std::error_code ec;
    if (!std::filesystem::exists(marker, ec)) {
        // A fresh install: the game explains first; the record button asks the question itself.
        const char kText[] = "asked\n";
        std::string why;
        // The size less one leaves out the terminating zero. A failed write is only logged, so the
        // dialog still shows this time.
        if (!engine::writeFileSafely(marker, std::span(reinterpret_cast<const uint8_t*>(kText), sizeof kText - 1),
                                     engine::Replace::Allowed, 0644, &why))
            engine_.log().warning("[DesktopHost] the microphone question will be asked again: " + why);
        post(kBridge, "PrikaziPrviDijalog", "microphone");
    } else if (!settings_.micPermission) {
        post(kBridge, "PrikaziDrugiDijalog", "microphone");
    } else {
        post(kBridge, "ImaPermisiju", "microphone");
    }
}

std::filesystem::path DesktopHost::recordingsFolder() const { return recorder_->folder(); }

// True means the method name is known, even if its handler then shows nothing because ads are off
// or another screen is up. Only an unknown name gives false and fills `error`.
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

bool DesktopHost::isAppInstalled(const std::string& packageId) { return settings_.installedApps.count(packageId) > 0; }

// Unlike call, this reports a screen already showing as a failure. The address itself is not
// opened, just written to the log.
bool DesktopHost::openUrl(const std::string& url, std::string* error) {
    if (busy("openUrl")) {
        if (error) *error = "another screen of the host is showing";
        return false;
    }
    auto& p = build("StorePlaceholder", "Store page", "The app's page opens in the store\non a phone or tablet");
    p.whenClosed = {{kBridge, "ChartboostSklonjen", ""}};
    post(kBridge, "ChartboostPrikazan", "");
    log("store page placeholder shown for " + url);
    return true;
}

HostPlaceholder& DesktopHost::build(const std::string& name, const std::string& title, const std::string& subtitle,
                                    float halfHeight) {
    using engine::Color;
    engine::Engine& e = engine_;
    engine::GameObject& root = e.createObject(name);
    root.setLocalPosition(hostdraw::kWhere);
    root.setLayer(HostPlaceholder::kLayer);
    // Keeps the screen up when the game loads another scene beneath it.
    e.dontDestroyOnLoad(root);

    auto& camObj = part(e, name + "Camera", root, {0, 0, -10});
    auto& cam = camObj.addComponent<engine::Camera>();
    cam.orthographic = true;
    cam.orthographicSize = 5;
    cam.depth = 100;  // over every camera of the game
    // Without clearing, this camera draws over the game's finished picture instead of wiping it,
    // and the mask limits it to the placeholder layer.
    cam.clearColor = false;
    cam.cullingMask = 1 << HostPlaceholder::kLayer;

    engine::Path dim;
    dim.addRect({-50, -50, 100, 100});
    auto& dimR = part(e, name + "Dim", root, {0, 0, 0.5f}).addComponent<engine::ShapeRenderer>();
    dimR.add(dim, engine::Paint(Color::black().withAlpha(0.62f)));
    dimR.sortingLayer = hostdraw::kSortingLayer;

    engine::Path panel;
    // The title, subtitle and close button are placed from halfHeight too: at the default 2.1 they
    // sit at 1.25, 0.5 and -1.35.
    panel.addRoundedRect({-2.45f, -halfHeight, 4.9f, 2 * halfHeight}, 0.3f);
    shape(part(e, name + "Panel", root, {0, 0, 0.2f}), panel, Color::hex(0xfff6e6), 1);
    text(part(e, name + "Title", root, {0, halfHeight - 0.85f, 0}), title, 0.36f, hostdraw::kInk, 2);
    text(part(e, name + "Subtitle", root, {0, halfHeight - 1.6f, 0}), subtitle, 0.22f, hostdraw::kSoftInk, 2, "normal");

    auto& close = part(e, name + "Close", root, {0, -halfHeight + 0.75f, -0.1f});
    auto& box = close.addComponent<engine::BoxCollider>();
    // The same 2.0 by 0.7 as the button drawn below; change both together, or the touch area no
    // longer matches what is seen.
    box.size = {2.0f, 0.7f, 0.2f};
    engine::Path button;
    button.addRoundedRect({-1.0f, -0.35f, 2.0f, 0.7f}, 0.2f);
    shape(close, button, Color::hex(0xf2a65a), 3);
    text(part(e, name + "CloseText", close, {0, 0, -0.01f}), "Close", 0.3f, hostdraw::kInk, 4);

    auto& p = root.addComponent<HostPlaceholder>();
    p.camera = &cam;
    p.closeButton = &close;
    // From here busy refuses other screens until this root is destroyed. showVideo and showScores
    // also rely on it to hang their own parts on the new screen.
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
    auto& p = build("AdPlaceholder", "Advertisement", "(placeholder)\nClose it to go back to your cat");
    p.whenClosed = {{kBridge, "ChartboostSklonjen", ""}, {kBridge, "ReklamaPrikazana", ""}};
    post(kBridge, "ChartboostPrikazan", "");
    log("interstitial placeholder shown for '" + method + "'");
}

void DesktopHost::showVideo(const std::string& method) {
    // Tested before the network, so with ads off the reward is granted even offline. No screen
    // opens, so the shown and sound messages are left out.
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
    auto& p = build("VideoPlaceholder", "Video advertisement",
                    "(placeholder) Watch to the end for your\nreward: closing early gives nothing");
    p.countdownSeconds = settings_.videoSeconds;
    p.countdownText = &text(part(engine_, "VideoPlaceholderCountdown", *screen_, {0, -0.15f, 0}), "", 0.36f,
                            engine::Color::hex(0xc0504d), 2);
    // The reward is tied to completion and the sound's return to closing, so a video closed early
    // can restore the sound without granting anything.
    p.whenCompleted = {{kAds, "GameVideoCallBack", ""}};
    p.whenClosed = {{kBridge, "UpaliZvukZaVideoReklame", ""}, {kBridge, "ChartboostSklonjen", ""}};
    p.refresh();
    post(kBridge, "ChartboostPrikazan", "");
    post(kBridge, "UgasiZvukZaVideoReklame", "");
    log("rewarded video placeholder shown for '" + method + "'");
}

void DesktopHost::showService(const std::string& method, const std::string& title) {
    if (busy(method)) return;
    auto& p = build("ServicePlaceholder", title, "This page opens in the app\non a phone or tablet");
    p.whenClosed = {{kBridge, "ChartboostSklonjen", ""}};
    post(kBridge, "ChartboostPrikazan", "");
    log("service placeholder shown for '" + method + "'");
}

void DesktopHost::startRecording() {
    // Cleared first, so a failed start that never got its stop cannot swallow the answer of this
    // recording.
    failedStartAnswered_ = false;
    std::string why = recorder_->start();
    if (why.empty()) {
        log("recording the microphone");
        return;
    }
    // The answer for this recording is its failure; the stop that follows has nothing to add.
    failedStartAnswered_ = true;
    log("recording failed: " + why);
    // Results and failures go out under the same message name; the "error:" prefix tells them
    // apart.
    post(kAds, settings_.recordAnswer, "error:" + why);
}

void DesktopHost::stopRecording() {
    // A failed start has already posted its error, so the stop that follows is dropped once. A
    // recording that ended by itself at its time limit also has recording() false, but the flag is
    // clear, so its stop still posts the result.
    if (!recorder_->recording() && failedStartAnswered_) {
        failedStartAnswered_ = false;
        return;
    }
    auto r = recorder_->stop();
    log(r.ok ? "recorded " + r.text : "recording failed: " + r.text);
    post(kAds, settings_.recordAnswer, r.ok ? r.text : "error:" + r.text);
}

#include "app/Program.h"

#include <iostream>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/FakeMicrophone.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/headless/Driver.h"
#include "engine/backend/sdl/DesktopLoop.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlMicrophone.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Preferences.h"
#include "game/platform/GPlaySkripta.h"
#include "game/localization/Jezici.h"
#include "game/start/Kljucevi.h"
#include "game/start/TragZvukova.h"
#include "host/DesktopHost.h"
#include "scenes/Scenes.h"

namespace app {

bool prepareEngine(engine::Engine& e, const Options& o, std::string& error) {
    if (o.seed) e.random().setSeed(*o.seed);
    TragZvukova::ukljucen = o.traceSounds;
    std::string why;
    if (o.logFile && !e.log().setFile(*o.logFile, &why)) {
        error = "cannot open the log file '" + o.logFile->string() + "': " + why;
        return false;
    }
    std::filesystem::path dir = dataDirectory(o);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The store reports its own trouble (and carries on in memory); the game goes on either way.
    e.setPrefs(std::make_unique<engine::Preferences>(dir / "prefs.sqlite", &e.log()));
    if (o.language) {
        // As the settings screen stores a choice: the name and its place in the settings' list.
        Kljuc::jezik.set(e.prefs(), *o.language);
        Kljuc::brojJezika.set(e.prefs(), jezici::indeks(*o.language));
    }
    DesktopHostSettings host;
    host.channel = o.channel;
    host.ads = o.ads;
    host.network = o.network;
    host.videoAvailable = o.video;
    host.chest = o.chest;
    host.micPermission = o.micPermission;
    host.videoSeconds = o.videoSeconds;
    host.recordDir = o.recordDir ? *o.recordDir : dir / "recordings";
    host.microphoneAskedMarker = dir / "microphone-asked";
    host.installedApps.insert(o.installedApps.begin(), o.installedApps.end());
    host.gameServices = o.gameServices;
    host.games = gameServicesCatalogue();
    DesktopHost::install(e, host);
    answerMicrophoneRequests(e, o);
    scenes::registerAll(e);
    if (o.devScenes) scenes::registerDev(e);
    return true;
}

GameServicesCatalogue gameServicesCatalogue() {
    // What the game registered with the service: its leaderboards and achievements.
    GameServicesCatalogue c;
    for (const auto& t : GPlaySkripta::tabele()) c.leaderboards.push_back({t.id, t.naslov, t.opis});
    for (const auto& a : GPlaySkripta::dostignuca()) c.achievements.push_back({a.id, a.naslov, a.opis});
    return c;
}

void answerMicrophoneRequests(engine::Engine& e, const Options& o) {
    // The player's answer holds for both ways of recording: the host's recorder and the
    // record button's own request to the engine.
    e.audio().microphone().setPermissionAnswer(o.micPermission);
}

namespace {

// A message on standard error; what came from outside (a script, a path) cannot drive the terminal.
void say(std::ostream& err, const std::string& text) { err << "purrhouse: " << engine::printable(text) << "\n"; }

// A script is a small text file: anything else named by --script is refused before it is read.
constexpr std::uintmax_t kMaxScriptBytes = 4u << 20;

// The exit code once the run is over: a log that could not be written fails the run too.
int finish(engine::Engine& e, int code, std::ostream& err) {
    if (e.log().fileError().empty()) return code;
    say(err, e.log().fileError());
    return code != 0 ? code : 2;
}

// One game at a time plays from a data folder: a second one would write over the first one's
// updates. False (with the reason on `err`) when another game holds the folder.
bool lockDataFolder(engine::FolderLock& lock, const Options& o, std::string& warning, std::ostream& err) {
    const std::filesystem::path dir = dataDirectory(o);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::string why;
    switch (lock.acquire(dir, "purrhouse.lock", &why)) {
    case engine::FolderLock::Result::Held: return true;
    case engine::FolderLock::Result::Taken:
        say(err, "another game is already playing from the data folder '" + dir.string() + "' (" + why +
                     "); close it first, or play from another folder with --data-dir");
        return false;
    case engine::FolderLock::Result::NoLockFile:
        // A folder we cannot write: the store there is only read, so there is nothing to guard.
        warning = "The data folder '" + dir.string() + "' cannot be locked (" + why + ")";
        return true;
    }
    return true;
}

// The engine prepared as asked and the scene to start in; false (with the reason on `err`)
// when the data folder is taken, a file cannot be opened or the scene does not exist.
bool prepareRun(engine::Engine& e, engine::FolderLock& lock, const Options& o, std::string& scene,
                std::ostream& err) {
    std::string error, lockWarning;
    if (!lockDataFolder(lock, o, lockWarning, err)) return false;
    if (!prepareEngine(e, o, error)) {
        say(err, error);
        return false;
    }
    if (!lockWarning.empty()) e.log().warning(lockWarning);
    scene = o.scene.empty() ? scenes::kStartScene : o.scene;
    if (!e.scenes().has(scene)) {
        say(err, "there is no scene '" + scene + "'");
        return false;
    }
    return true;
}

int runHeadless(const Options& o, std::ostream& out, std::ostream& err) {
    engine::Script script;
    if (o.script) {
        std::string text, why;
        if (!engine::readRegularFile(*o.script, kMaxScriptBytes, text, &why)) {
            say(err, "cannot read the script '" + o.script->string() + "': " + why);
            return 2;
        }
        auto parsed = engine::parseScript(text, &why);
        if (!parsed) {
            say(err, "script " + o.script->string() + ": " + why);
            return 2;
        }
        script = std::move(*parsed);
    }

    engine::FolderLock lock;  // released after the engine has closed the store
    engine::Engine e;
    if (o.size) e.input().setScreenSize(o.size->first, o.size->second);
    if (o.micCaps) {
        // A microphone with the given rate range, for the record button's edge cases.
        std::vector<engine::FakeMicrophone::Device> mic{{"Fake Microphone", o.micCaps->first, o.micCaps->second}};
        e.setAudio(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioDevice>(),
                                                          std::make_unique<engine::FakeMicrophone>(mic)));
    }
    std::string scene;
    if (!prepareRun(e, lock, o, scene, err)) return 2;
    engine::SceneRenderer renderer(e);
    renderer.attach();
    e.scenes().load(scene);

    engine::Driver driver(e);
    driver.setScreenshotHook([&](const std::string& file, std::string* why) { return renderer.screenshot(file, why); });
    int code = 0;
    std::string why;
    if (o.script && !driver.run(script, out, &why)) {
        say(err, "script " + o.script->string() + ": " + why);
        code = 1;
    }
    if (code == 0) {
        if (o.frames) driver.frames(int(*o.frames));
        else if (o.seconds) driver.advance(*o.seconds);
        else if (!o.script) driver.advance(10.0);
    }
    if (code == 0 && o.screenshot && !driver.shot(o.screenshot->string(), &why)) {
        say(err, why);
        code = 1;
    }
    e.quit();
    e.prefs().save();
    if (o.dumpPrefs) driver.dumpPrefs(out);
    return finish(e, code, err);
}

int runWindowed(const Options& o, std::ostream& out, std::ostream& err) {
    engine::FolderLock lock;  // released after the engine has closed the store
    engine::Engine e;
    std::string scene;
    if (!prepareRun(e, lock, o, scene, err)) return 2;
    engine::SdlWindow window;
    std::string error;
    if (!window.open(&error)) {
        say(err, "cannot open a window (" + error + "); use --headless to run without one");
        return 2;
    }
    // The real microphone, and real sound from the first frame shown on: opening the sound
    // device can take a while, and until then a null device moves the mixer's sounds along.
    e.setAudio(std::make_unique<engine::AudioSystem>(nullptr, std::make_unique<engine::SdlMicrophone>()));
    auto openSpeaker = [&e] {
        auto speaker = std::make_unique<engine::SdlAudioDevice>(e.audio().device().sharedMixer());
        std::string audioError;
        if (speaker->open(&audioError)) e.audio().setDevice(std::move(speaker));
        else e.log().warning("No sound device (" + audioError + "); playing without sound");
    };
    // In real time a frame never waits for a sound still being made: it starts when ready.
    e.audio().setWaitForClips(false);
    answerMicrophoneRequests(e, o);

    engine::SceneRenderer renderer(e);
    renderer.attach();
    e.scenes().load(scene);
    engine::DesktopLoop::Options lo;
    lo.maxFrames = o.frames;
    lo.maxSeconds = o.seconds;
    lo.screenshot = o.screenshot;
    lo.startedAt = o.startedAt;
    lo.afterFirstFrame = openSpeaker;
    engine::DesktopLoop loop(lo);
    std::string why;
    auto draw = [&](int, int) {
        const engine::Image& picture = renderer.renderFrame();
        return engine::DesktopLoop::Frame{&picture, renderer.changedRect()};
    };
    int code = loop.run(e, window, draw, &why);
    if (code != 0) say(err, why);
    e.prefs().save();
    if (o.dumpPrefs) engine::Driver(e).dumpPrefs(out);
    return finish(e, code, err);
}

}  // namespace

int run(const Options& o, std::ostream& out, std::ostream& err) {
    if (o.help) {
        out << usage();
        return 0;
    }
    // Scripts drive the game on its own clock, so they always run headless.
    if (o.headless || o.script) return runHeadless(o, out, err);
    return runWindowed(o, out, err);
}

}  // namespace app

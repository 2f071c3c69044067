#pragma once
// The running game: the frame loop and the services components reach. The work is done by
// parts with one job each, which the engine owns and runs in the frame's order:
//   World         objects, components and their lifecycle, find, instantiate, destroy;
//   Scheduler     routines and delayed calls, on a clock of its own;
//   MessageQueue  named messages, and those posted from other threads;
//   SceneManager  scene loads at the frame's end;
// and time, input, log, random, the host and the services of the folders above core
// (physics, audio, the interface pass, storage; see Service.h). The object and message calls
// below forward to those parts, as the game has always called them here (a component's
// routines and delayed calls go to the scheduler through Component's own helpers).
// One Engine is one running game; tests make as many as they like, at once or in turn.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace engine {

class AudioSystem;
class Gui;
class HostActivity;
class PhysicsWorld;
class Preferences;
class Resources;
class SceneManager;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    Input& input() { return input_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    World& world() { return world_; }
    const World& world() const { return world_; }
    Scheduler& scheduler() { return scheduler_; }
    MessageQueue& messages() { return messages_; }
    SceneManager& scenes() { return *scenes_; }
    // The host activity (a stand-in on the desktop and in tests; none by default).
    HostActivity& host() { return *host_; }
    void setHost(std::unique_ptr<HostActivity> h);

    // Clocks: headless by default (wall clock and real time follow the frames).
    void setWallClock(std::unique_ptr<WallClock> c);
    void setRealClock(std::unique_ptr<RealClock> c);
    WallClock& wallClock() { return *wall_; }

    // --- Services, each defined in its own folder and made there on first use ---
    Preferences& prefs();                           // storage/Preferences.cpp (in memory until set)
    void setPrefs(std::unique_ptr<Preferences> p);  // storage/Preferences.cpp
    Resources& resources();                         // storage/Resources.cpp
    PhysicsWorld& physics();                        // physics/PhysicsWorld.cpp
    AudioSystem& audio();                           // audio/AudioSystem.cpp (a null device until set)
    void setAudio(std::unique_ptr<AudioSystem> a);  // audio/AudioSystem.cpp
    Gui& gui();                                     // render/Gui.cpp
    // For those definitions: `slot` now holds `s`, owned by the engine and called at the
    // frame's points; a service it held before goes.
    template <class S>
    S& install(S*& slot, std::unique_ptr<S> s) {
        S* raw = s.get();
        replaceService(slot, std::unique_ptr<Service>(std::move(s)));
        slot = raw;
        return *raw;
    }

    // --- Objects (see World) ---
    GameObject& createObject(std::string name, GameObject* parent = nullptr) { return world_.createObject(std::move(name), parent); }
    GameObject* find(std::string_view name) const { return world_.find(name); }
    GameObject* findWithTag(std::string_view tag) const { return world_.findWithTag(tag); }
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const { return world_.findAllWithTag(tag); }
    GameObject* findAny(std::string_view name) const { return world_.findAny(name); }
    template <class T>
    T* findObjectOfType() const { return world_.findObjectOfType<T>(); }
    template <class T>
    std::vector<T*> findObjectsOfType() const { return world_.findObjectsOfType<T>(); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return world_.objects(); }
    GameObject& instantiate(const GameObject& tmpl, GameObject* parent = nullptr) { return world_.instantiate(tmpl, parent); }
    void destroy(GameObject* o, float delay = 0) { world_.destroy(o, delay); }
    void destroy(Component* c) { world_.destroy(c); }
    void dontDestroyOnLoad(GameObject& o) { world_.dontDestroyOnLoad(o); }
    World::BuildScope building() { return world_.building(); }

    // --- Messages (see MessageQueue) ---
    bool send(std::string_view object, std::string_view method, const Value& arg = {}) {
        return messages_.send(object, method, arg);
    }
    void post(std::string object, std::string method, Value arg = {}) {
        messages_.post(std::move(object), std::move(method), std::move(arg));
    }

    // --- Frame loop ---
    // One frame of `unscaledDt` seconds. Clocks that follow the frames advance by the same amount.
    void step(float unscaledDt);
    // Several frames of `dt` adding up to at least `seconds`.
    void run(double seconds, float dt = 1.0f / 60.0f);
    // Time passes with no frame (the app sits in the background): headless clocks move on.
    void passTimeWithoutFrames(double seconds);
    // App life: pause (minimise, focus loss) and resume, and quitting.
    void setPaused(bool paused);
    void setFocused(bool focused);
    void quit();
    // The game asked to quit (the back key on the main screen).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // Inside step(): scene loads wait for the end of the frame.
    bool inFrame() const { return inFrame_; }

    // The scene renderer's visibility pass, run once a frame after the interface pass (also in
    // runs that draw nothing), so onBecameVisible / onBecameInvisible follow the frames.
    void setVisibilityPass(std::function<void()> pass) { visibilityPass_ = std::move(pass); }

    // A picture of the screen as it is drawn, `scale` times the screen's size, saved as a PNG
    // (the development screenshot key). Runs without a scene renderer have none: false, with
    // the reason in `error`.
    using ScreenCapture = std::function<bool(const std::string& file, int scale, std::string* error)>;
    void setScreenCapture(ScreenCapture capture) { capture_ = std::move(capture); }
    bool captureScreen(const std::string& file, int scale, std::string* error = nullptr) {
        if (capture_) return capture_(file, scale, error);
        if (error) *error = "nothing draws the screen in this run";
        return false;
    }

private:
    void replaceService(Service* old, std::unique_ptr<Service> s);
    template <class F>
    void eachService(F&& f);

    Log log_;
    std::unique_ptr<WallClock> wall_;
    std::unique_ptr<RealClock> real_;
    Time time_;
    Input input_;
    Random random_;
    Scheduler scheduler_;
    World world_;
    MessageQueue messages_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<HostActivity> host_;
    // Owned services in the order they were made; the typed pointers point into them.
    std::vector<std::unique_ptr<Service>> services_;
    Preferences* prefs_ = nullptr;
    Resources* resources_ = nullptr;
    PhysicsWorld* physics_ = nullptr;
    AudioSystem* audio_ = nullptr;
    Gui* gui_ = nullptr;
    std::function<void()> visibilityPass_;
    ScreenCapture capture_;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    bool inFrame_ = false;
};

}  // namespace engine

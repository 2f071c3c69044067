#pragma once
// The running game: its objects, the frame loop, clocks, input, messages, routines, scenes
// and the services components reach (log, preferences, resources, random, physics, audio).
// One Engine is one running game; tests make as many as they like, one after the other.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

class Preferences;
class Resources;
class SceneManager;
class PhysicsWorld;
class AudioSystem;
class Gui;
class HostActivity;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that was made last and still lives (for static helpers of the game).
    static Engine* current();

    Time& time() { return time_; }
    Input& input() { return input_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    Preferences& prefs() { return *prefs_; }
    Resources& resources() { return *resources_; }
    SceneManager& scenes() { return *scenes_; }
    PhysicsWorld& physics() { return *physics_; }
    AudioSystem& audio() { return *audio_; }
    Gui& gui() { return *gui_; }
    // The host activity (a stand-in on the desktop and in tests; none by default).
    HostActivity& host() { return *host_; }
    void setHost(std::unique_ptr<HostActivity> h);

    // Clocks: headless by default (wall clock and real time follow the frames).
    void setWallClock(std::unique_ptr<WallClock> c);
    void setRealClock(std::unique_ptr<RealClock> c);
    WallClock& wallClock() { return *wall_; }
    void setPrefs(std::unique_ptr<Preferences> p);
    void setAudio(std::unique_ptr<AudioSystem> a);

    // --- Objects ---
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // An active object by name, or by path "Parent/Child"; null if none is active.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // Any object by name, active or not (for tools and tests, not game logic).
    GameObject* findAny(std::string_view name) const;
    template <class T>
    T* findObjectOfType() const {
        for (auto* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed() && c->gameObject().activeInHierarchy()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (auto* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed() && c->gameObject().activeInHierarchy()) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // A copy of `tmpl` and its children, named "<name>(Clone)", under `parent` (or a root).
    GameObject& instantiate(const GameObject& tmpl, GameObject* parent = nullptr);
    // Removed at the end of the frame (or after `delay` game seconds), with its children.
    void destroy(GameObject* o, float delay = 0);
    void destroy(Component* c);
    void dontDestroyOnLoad(GameObject& o);

    // --- Messages ---
    // Calls `method` on the active object `object` now. Returns whether anyone received it.
    bool send(std::string_view object, std::string_view method, const Value& arg = {});
    // Queues a message from any thread; delivered on the main thread at the start of the next frame.
    void post(std::string object, std::string method, Value arg = {});

    // --- Frame loop ---
    // One frame of `unscaledDt` seconds. Headless clocks advance by the same amount.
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

    // While a scope is open, new components wait for awake/onEnable until it closes, so a
    // scene builder can wire every field first (as a loaded scene is complete before it wakes).
    class BuildScope {
    public:
        explicit BuildScope(Engine& e) : e_(&e) { ++e_->building_; }
        BuildScope(BuildScope&& o) noexcept : e_(o.e_) { o.e_ = nullptr; }
        ~BuildScope() { if (e_ && --e_->building_ == 0) e_->wakePending(); }
    private:
        Engine* e_;
    };
    BuildScope building() { return BuildScope(*this); }

    // Hooks of the presentation layer: drawing after the frame's logic (and the interface pass).
    void setRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }

    // --- Engine internals used by Component and GameObject ---
    void registerComponent(Component* c);
    void onActivationChanged(GameObject& o, bool nowActive);
    void startRoutine(Component& owner, std::string name, Routine r);
    void stopRoutine(Component& owner, std::string_view name);
    void stopAllRoutines(Component& owner);
    bool routineRunning(const Component& owner, std::string_view name) const;
    void invoke(Component& owner, std::string method, float delay, float rate);
    void cancelInvoke(Component& owner, std::string_view method);
    bool isInvoking(const Component& owner, std::string_view method) const;
    void componentEnabledChanged(Component& c);
    // Runs a hook on a component, logging instead of letting an exception stop the frame.
    void safeCall(Component& c, const char* what, const std::function<void()>& f);
    // Lifecycle of every component on `o` and below when the object is being destroyed.
    void destroyNow(GameObject& o);
    void unloadSceneObjects();  // scene loads: everything that does not survive goes

private:
    struct Task {
        Ref<Component> owner;
        Component* ownerRaw;
        std::string name;
        Routine routine;
        bool cancelled = false;
        bool running = false;
    };
    struct Invocation {
        Ref<Component> owner;
        Component* ownerRaw;
        std::string method;
        double at;
        float rate;  // <= 0: once
        bool cancelled = false;
    };
    struct Posted { std::string object, method; Value arg; };
    struct DelayedDestroy { Ref<GameObject> object; double at; };

    void wakePending();
    void wake(Component& c);
    void runStarts();
    void runRoutines();
    void runInvokes();
    void flushPosted();
    void finishFrame();
    void cancelTasksOf(Component& c, bool onlyIfInactive);
    void collectSubtree(GameObject& o, std::vector<GameObject*>& out);
    GameObject* cloneTree(const GameObject& src, GameObject* parent, CloneMap& map, bool top);

    std::unique_ptr<WallClock> wall_;
    std::unique_ptr<RealClock> real_;
    Time time_;
    Input input_;
    Log log_;
    Random random_;
    std::unique_ptr<Preferences> prefs_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Gui> gui_;
    std::unique_ptr<HostActivity> host_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; destroyed ones are removed at frame end
    std::vector<Component*> pendingWake_;
    std::vector<Ref<GameObject>> pendingDestroy_;  // weak: a scene load may destroy them first
    std::vector<DelayedDestroy> delayedDestroy_;
    std::vector<Task> tasks_;
    std::vector<Invocation> invokes_;
    std::mutex postedMutex_;
    std::vector<Posted> posted_;
    std::function<void()> renderHook_;
    double fixedAccumulator_ = 0;
    int building_ = 0;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool inFrame_ = false;
};

}  // namespace engine

#pragma once
// Scenes are built in code: each has a name and a builder that creates its objects.
// Loading a scene happens at the end of the current frame: every object that does not
// survive loads is destroyed, then the builder runs and the new objects wake together.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Engine;

// A scene load in the background: its progress goes from 0 to 1 over `seconds` of real time
// (at least a few frames), then the scene switches as a plain load would.
class AsyncLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& scene() const { return scene_; }

private:
    friend class SceneManager;
    std::string scene_;
    double startedAt_ = 0;
    double seconds_ = 0;
    int frames_ = 0;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    using Builder = std::function<void(Engine&)>;
    explicit SceneManager(Engine& e) : engine_(e) {}

    void add(std::string name, Builder builder);
    // A build without that scene (one shipped without a game, say): it can no longer be loaded.
    void remove(const std::string& name) { builders_.erase(name); }
    bool has(const std::string& name) const { return builders_.count(name) != 0; }
    // Loads at the end of this frame (or at once, when no frame is running). Unknown names log
    // an error and change nothing.
    bool load(const std::string& name);
    std::shared_ptr<AsyncLoad> loadAsync(const std::string& name);
    const std::string& activeScene() const { return active_; }
    // How many loads have completed (tests).
    int loadsCompleted() const { return loads_; }
    // Real seconds a background load takes (the bar should be seen filling).
    void setAsyncLoadSeconds(double s) { asyncSeconds_ = s; }

    // Engine side: advance background loads and perform a pending load.
    void endOfFrame();
    bool pending() const { return !pending_.empty(); }

private:
    void perform(const std::string& name);
    Engine& engine_;
    std::map<std::string, Builder> builders_;
    std::string active_;
    std::string pending_;
    std::shared_ptr<AsyncLoad> async_;
    double asyncSeconds_ = 0.6;
    int loads_ = 0;
};

}  // namespace engine

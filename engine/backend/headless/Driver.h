#pragma once
// Drives an engine the way a player would, headless: taps on objects by name, pointer and key
// events, time passing, host messages, screenshots and the stored state. The program's script
// runner and the scenario tests use the same verbs. A verb that can fail returns false and
// puts the reason in `error` when one is given, as everywhere in the engine.
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "engine/backend/headless/Script.h"
#include "engine/math/Vec.h"

namespace engine {

class Engine;
class GameObject;
class Camera;

class Driver {
public:
    explicit Driver(Engine& e, float frameSeconds = 1.0f / 60.0f) : engine_(e), dt_(frameSeconds) {}

    void frames(int n);
    void advance(double seconds);
    // Press, one frame, release, one frame, on the screen point where `name` is drawn.
    // Returns false when no active object has that name or no camera shows it.
    bool tap(const std::string& name, std::string* error = nullptr);
    // Where a tap on `name` would land, and through which camera. Every verb that names an
    // object takes "Prefix*" for the first active object whose name starts with Prefix.
    std::optional<Vec2> screenPointOf(const std::string& name, Camera** through = nullptr, std::string* error = nullptr);
    void press(Vec2 p);
    void move(Vec2 p);
    void release();
    // Press on `name`, hold it `seconds`, release on it.
    bool hold(const std::string& name, double seconds, std::string* error = nullptr);
    // Press on `from`, move towards `to` a frame at a time over `seconds`, release over `to`.
    bool drag(const std::string& from, const std::string& to, double seconds, std::string* error = nullptr);
    // The app goes to the background (focus lost, then paused) or comes back (resumed, then
    // focused). While paused no frame runs: time passed on only moves the clocks.
    void pause();
    void resume();
    bool paused() const { return paused_; }
    bool key(const std::string& name, std::string* error = nullptr);
    // A key pressed and held, or let go, and one frame.
    bool keyDown(const std::string& name, std::string* error = nullptr);
    bool keyUp(const std::string& name, std::string* error = nullptr);
    // A host message, delivered at the start of the next frame. The argument is sent as an int
    // or a float when it reads as one, else as text.
    void host(const std::string& object, const std::string& message, const std::optional<std::string>& arg);
    bool shot(const std::string& file, std::string* error = nullptr);
    // Every stored key as "key<TAB>type<TAB>value", sorted by key.
    void dumpPrefs(std::ostream& out) const;

    // Runs a parsed script; the first failing line stops it ("line N: ..." in `error`). `out`
    // receives "prefs" dumps.
    bool run(const Script& script, std::ostream& out, std::string* error = nullptr);

    using ScreenshotHook = std::function<bool(const std::string& file, std::string* error)>;
    void setScreenshotHook(ScreenshotHook hook) { shot_ = std::move(hook); }
    // Called after every frame the driver runs (a window shows it); returning false stops the
    // script, as closing the window does.
    void setFrameHook(std::function<bool()> hook) { frameHook_ = std::move(hook); }
    bool stopped() const { return stopped_; }
    Engine& engine() { return engine_; }
    float frameSeconds() const { return dt_; }

private:
    bool keyEdge(const std::string& name, bool press, std::string* error);
    Engine& engine_;
    float dt_;
    Vec2 pointer_;
    ScreenshotHook shot_;
    std::function<bool()> frameHook_;
    bool stopped_ = false;
    bool paused_ = false;
};

}  // namespace engine

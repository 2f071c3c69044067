/*
 * Plays user actions into an engine one frame at a time. Each pointer or key event is handed to
 * the input and followed by a frame, so the game sees a press and its release in different frames.
 * Named objects are first turned into screen points through the cameras, and the tap, hold and
 * drag verbs are built from press, move and release. run() maps script lines onto these verbs and
 * ends at the first failure or once the frame hook has asked to stop.
 */
#include "engine/backend/headless/Driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"

namespace engine {

void Driver::frames(int n) {
    // Once the hook returns false stopped_ stays set, so later calls run no frames at all.
    for (int i = 0; i < n && !stopped_; ++i) {
        engine_.step(dt_);
        if (frameHook_ && !frameHook_()) stopped_ = true;
    }
}

void Driver::advance(double seconds) {
    if (paused_) {
        engine_.passTimeWithoutFrames(seconds);
        return;
    }
    // Whole frames, never more than an int counts (scripts and the command line stay far below).
    const double n = std::ceil(seconds / dt_ - 1e-6);
    frames(n > 0 ? int(std::min(n, double(kMaxScriptFrames))) : 0);
}

namespace {
template <class T>
T fail(std::string* error, std::string why, T result) {
    if (error) *error = std::move(why);
    return result;
}
}  // namespace

void Driver::pause() {
    // A repeated pause does nothing, so the engine gets the focus and pause changes once.
    if (paused_) return;
    engine_.setFocused(false);
    engine_.setPaused(true);
    paused_ = true;
}

void Driver::resume() {
    if (!paused_) return;
    paused_ = false;
    engine_.setPaused(false);
    engine_.setFocused(true);
    frames(1);
}

bool Driver::hold(const std::string& name, double seconds, std::string* error) {
    auto p = screenPointOf(name, nullptr, error);
    if (!p) return false;
    press(*p);
    advance(seconds);
    release();
    return true;
}

bool Driver::drag(const std::string& from, const std::string& to, double seconds, std::string* error) {
    auto a = screenPointOf(from, nullptr, error);
    if (!a) return false;
    press(*a);
    // The end is looked up once the drag has started: the pressed object may move with it.
    auto b = screenPointOf(to, nullptr, error);
    if (!b) {
        // The press has already gone out, so it is let go before failing; otherwise the pointer
        // would stay down for the verbs that follow.
        release();
        return false;
    }
    // At least one step, so a drag of 0 seconds still moves to the end point. The default script
    // drag of 0.5 s takes 30 steps at 1/60 s.
    const int steps = std::max(1, int(std::ceil(seconds / dt_ - 1e-6)));
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps);
        move({a->x + (b->x - a->x) * t, a->y + (b->y - a->y) * t});
    }
    release();
    return true;
}

namespace {

// An active object by name; "Prefix*" is the first (in creation order) whose name starts so.
GameObject* findActive(const Engine& e, const std::string& name) {
    // A lone "*" is looked up as a literal name, since its prefix would be empty and match
    // everything.
    if (name.size() < 2 || name.back() != '*') return e.find(name);
    const std::string prefix = name.substr(0, name.size() - 1);
    for (const auto& o : e.objects())
        if (o->activeInHierarchy() && !o->destroyed() && o->name().rfind(prefix, 0) == 0) return o.get();
    return nullptr;
}

}  // namespace

std::optional<Vec2> Driver::screenPointOf(const std::string& name, Camera** through, std::string* error) {
    GameObject* o = findActive(engine_, name);
    if (!o) return fail(error, "no active object named '" + name + "'", std::optional<Vec2>());
    Vec3 world = o->position();
    // Aims at the middle of an enabled collider, which may lie away from the object's own
    // position.
    if (auto* c = o->getComponent<Collider>(); c && c->enabled()) world = c->worldCenter();
    auto cams = Camera::all(engine_);
    const float w = float(engine_.input().screenWidth()), h = float(engine_.input().screenHeight());
    // The camera drawn last (highest depth) that shows the object wins, as it is on top.
    for (auto it = cams.rbegin(); it != cams.rend(); ++it) {
        Camera* cam = *it;
        if (!cam->drawsLayer(o->layer())) continue;
        Vec3 s = cam->worldToScreenPoint(world);
        // Skips a camera when the point is nearer than its near plane or off the screen; the
        // screen's edges still count as on it.
        if (s.z < cam->nearClipPlane || s.x < 0 || s.y < 0 || s.x > w || s.y > h) continue;
        // Set only on success; after a failure the caller's pointer is unchanged.
        if (through) *through = cam;
        return Vec2{s.x, s.y};
    }
    return fail(error, "no camera shows '" + name + "'", std::optional<Vec2>());
}

bool Driver::tap(const std::string& name, std::string* error) {
    auto p = screenPointOf(name, nullptr, error);
    if (!p) return false;
    press(*p);
    release();
    return true;
}

void Driver::press(Vec2 p) {
    // Remembered because release() takes no point and lets go wherever the pointer last was.
    pointer_ = p;
    engine_.input().pointerPress(p);
    // The same action is sent as mouse and as touch 0, so games reading either one respond.
    engine_.input().touchBegin(0, p);
    frames(1);
}

void Driver::move(Vec2 p) {
    pointer_ = p;
    engine_.input().pointerMove(p);
    // A move with no button held is only a mouse hover; there is no finger down to move.
    if (engine_.input().getMouseButton()) engine_.input().touchMove(0, p);
    frames(1);
}

void Driver::release() {
    engine_.input().pointerRelease(pointer_);
    engine_.input().touchEnd(0, pointer_);
    frames(1);
}

// An unknown name fails in keyDown(), so no release is sent for it.
bool Driver::key(const std::string& name, std::string* error) { return keyDown(name, error) && keyUp(name, error); }

bool Driver::keyDown(const std::string& name, std::string* error) { return keyEdge(name, true, error); }

bool Driver::keyUp(const std::string& name, std::string* error) { return keyEdge(name, false, error); }

bool Driver::keyEdge(const std::string& name, bool press, std::string* error) {
    Key k = keyFromName(name);
    if (k == Key::None) return fail(error, "unknown key '" + name + "'", false);
    if (press) engine_.input().keyPress(k);
    else engine_.input().keyRelease(k);
    frames(1);
    return true;
}

// Tries int, then float, then text, and a number must use up the whole argument: "12" is an int,
// "1.5" stops the int parse at the dot and becomes a float, "12px" stays text. A whole number too
// large for int also goes on to the float parse.
void Driver::host(const std::string& object, const std::string& message, const std::optional<std::string>& arg) {
    if (!arg) {
        engine_.post(object, message);
        return;
    }
    const std::string& a = *arg;
    int i;
    auto ri = std::from_chars(a.data(), a.data() + a.size(), i);
    // from_chars reports where it stopped, and i has a value only when it succeeded, so both are
    // checked before i is used.
    if (!a.empty() && ri.ec == std::errc() && ri.ptr == a.data() + a.size()) {
        engine_.post(object, message, Value(i));
        return;
    }
    float f;
    auto rf = std::from_chars(a.data(), a.data() + a.size(), f);
    if (!a.empty() && rf.ec == std::errc() && rf.ptr == a.data() + a.size()) {
        engine_.post(object, message, Value(f));
        return;
    }
    engine_.post(object, message, Value(a));
}

bool Driver::shot(const std::string& file, std::string* error) {
    if (!shot_) return fail(error, "screenshots are not available in this run", false);
    std::string why;
    if (!shot_(file, &why)) return fail(error, "screenshot '" + file + "' failed: " + why, false);
    return true;
}

void Driver::dumpPrefs(std::ostream& out) const {
    for (const auto& e : engine_.prefs().all()) {
        const char* type = e.type == Preferences::Type::Int ? "int" : e.type == Preferences::Type::Float ? "float" : "string";
        // A stored text cannot break the line format or drive a terminal.
        out << printable(e.key) << '\t' << type << '\t' << printable(e.text) << '\n';
    }
}

bool Driver::run(const Script& script, std::ostream& out, std::string* error) {
    for (const auto& l : script) {
        bool ok = true;
        std::string why;
        switch (l.verb) {
        case ScriptLine::Verb::Wait: advance(l.number); break;
        // parseScript() accepts only whole counts within int range, so the cast loses nothing.
        case ScriptLine::Verb::Frames: frames(int(l.number)); break;
        case ScriptLine::Verb::Tap: ok = tap(l.name, &why); break;
        case ScriptLine::Verb::Press: press({l.x, l.y}); break;
        case ScriptLine::Verb::Move: move({l.x, l.y}); break;
        case ScriptLine::Verb::Release: release(); break;
        case ScriptLine::Verb::Hold: ok = hold(l.name, l.number, &why); break;
        case ScriptLine::Verb::Drag: ok = drag(l.name, l.target, l.number, &why); break;
        case ScriptLine::Verb::Pause: pause(); break;
        case ScriptLine::Verb::Resume: resume(); break;
        case ScriptLine::Verb::Key: ok = key(l.name, &why); break;
        case ScriptLine::Verb::KeyDown: ok = keyDown(l.name, &why); break;
        case ScriptLine::Verb::KeyUp: ok = keyUp(l.name, &why); break;
        case ScriptLine::Verb::Host: host(l.name, l.message, l.arg); break;
        case ScriptLine::Verb::Shot: ok = shot(l.name, &why); break;
        case ScriptLine::Verb::Prefs: dumpPrefs(out); break;
        }
        if (!ok) return fail(error, "line " + std::to_string(l.lineNumber) + ": " + why, false);
        // Being stopped by the hook is a normal end, so the remaining lines are skipped and the
        // run still succeeds.
        if (stopped_) return true;
    }
    return true;
}

}  // namespace engine

/*
 * Runs a game one frame at a time: step() moves the clocks, delivers posted messages, runs starts,
 * catches up on fixed steps, then takes components, routines and services through their hooks
 * before the end-of-frame work. The parts share the clocks, log and world held here, so they are
 * built and torn down in a set order.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/platform/HostActivity.h"

namespace engine {

// Members are built in the order the class declares them: both clocks must exist before time_
// takes their raw pointers, and time_ before the scheduler and world that use it.
Engine::Engine()
    : wall_(std::make_unique<SteppedWallClock>()),
      real_(std::make_unique<ManualRealClock>()),
      time_(wall_.get(), real_.get()),
      scheduler_(time_, log_),
      world_(*this, log_, time_, scheduler_),
      messages_(world_),
      scenes_(std::make_unique<SceneManager>(*this)),
      host_(std::make_unique<NoHostActivity>()) {}

Engine::~Engine() {
    // Routine frames first (they may hold references into objects), then every object with its
    // last hooks, which may still reach the services; the services go last, newest first.
    scheduler_.clear();
    world_.destroyAll();
    while (!services_.empty()) services_.pop_back();
}

void Engine::setWallClock(std::unique_ptr<WallClock> c) {
    // The old clock is freed here while time_ still points at it, so setClocks must follow at
    // once.
    wall_ = std::move(c);
    time_.setClocks(wall_.get(), real_.get());
}

void Engine::setRealClock(std::unique_ptr<RealClock> c) {
    real_ = std::move(c);
    time_.setClocks(wall_.get(), real_.get());
}

// Null brings back NoHostActivity, so host() has an object to return and step() needs no check.
void Engine::setHost(std::unique_ptr<HostActivity> h) { host_ = h ? std::move(h) : std::make_unique<NoHostActivity>(); }

void Engine::replaceService(Service* old, std::unique_ptr<Service> s) {
    // A replacement takes the old service's place and so its turn in each pass; a null or unknown
    // `old` appends.
    auto it = std::find_if(services_.begin(), services_.end(), [&](const auto& p) { return p.get() == old; });
    if (old && it != services_.end()) *it = std::move(s);
    else services_.push_back(std::move(s));
}

// The count is taken up front, so a service made during a pass first runs in the next one.
template <class F>
void Engine::eachService(F&& f) {
    // By index: a service may be made while another runs.
    for (size_t i = 0, n = services_.size(); i < n; ++i) f(*services_[i]);
}

// ---------------------------------------------------------------- frame loop

void Engine::passTimeWithoutFrames(double seconds) {
    // Written this way round so that NaN is turned away along with zero and negatives.
    if (!(seconds > 0)) return;
    real_->elapse(seconds);
    wall_->elapse(seconds);
}

void Engine::step(float unscaledDt) {
    inFrame_ = true;
    // A long stall is cut to maximumDeltaTime, and the clocks below advance by the cut value too.
    float dt = std::clamp(unscaledDt, 0.0f, Time::maximumDeltaTime);
    real_->elapse(dt);
    wall_->elapse(dt);
    time_.beginFrame(dt);
    input_.beginFrame();
    messages_.flush();
    world_.runStarts();

    fixedAccumulator_ += time_.deltaTime();
    int steps = 0;
    // The small tolerance keeps rounding from delaying a due step by a frame; the cap of 20 bounds
    // the work of one frame.
    while (fixedAccumulator_ + 1e-7 >= Time::fixedDeltaTime && steps < 20) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        world_.runHook(Hook::FixedUpdate);
        eachService([](Service& s) { s.fixedStep(Time::fixedDeltaTime); });
    }
    // At the cap the leftover time is dropped, or the following frames would go on catching up.
    if (steps == 20) fixedAccumulator_ = 0;

    world_.runHook(Hook::Update);
    scheduler_.runRoutines();
    scheduler_.runInvokes();
    world_.runHook(Hook::LateUpdate);
    eachService([](Service& s) { s.beforeInterfacePass(); });
    world_.runHook(Hook::OnGUI);
    if (visibilityPass_) visibilityPass_();
    eachService([dt](Service& s) { s.frameEnd(dt); });
    host_->update(dt);

    world_.endOfFrame();
    scheduler_.compact();
    scenes_->endOfFrame();
    input_.endFrame();
    inFrame_ = false;
}

// dt must be positive for the loop to end. It counts the full dt even where step() clamps it.
void Engine::run(double seconds, float dt) {
    double t = 0;
    while (t + 1e-9 < seconds) {
        step(dt);
        t += dt;
    }
}

// Only tells the components: no flag is kept here, and step() still runs a frame when called.
void Engine::setPaused(bool paused) {
    world_.broadcast("onApplicationPause", [paused](Component& c) { c.onApplicationPause(paused); });
}

void Engine::setFocused(bool focused) {
    world_.broadcast("onApplicationFocus", [focused](Component& c) { c.onApplicationFocus(focused); });
}

void Engine::quit() {
    world_.broadcast("onApplicationQuit", [](Component& c) { c.onApplicationQuit(); });
}

}  // namespace engine

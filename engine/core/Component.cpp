/*
 * Keeps a component's life state, delivers named messages to its handlers and forwards its helper
 * calls to the engine. The Lifecycle transitions only check and set flags; the caller runs the
 * matching hook when one returns true. Routines and delayed calls are held by the engine's
 * scheduler, with this component passed as their owner.
 */
#include "engine/core/Component.h"

#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

// A copy is a new component: it keeps its class's handlers, hooks and enabled flag, and starts
// its own life when it joins the copied object.
Component::Component(const Component& o) : Object(o), handlers_(o.handlers_), hooks_(o.hooks_), enabled_(o.enabled_) {}

Component::~Component() = default;

void Component::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    // Before the component has joined an object there is no world to tell, so only the flag
    // changes.
    if (object_) object_->world().enabledChanged(*this);
}

void Component::Lifecycle::join(GameObject& owner, HookSet hooks) {
    if (c_->object_) throw std::logic_error("a component joins one object, once");
    c_->object_ = &owner;
    c_->hooks_ = hooks;
}

bool Component::Lifecycle::awaken() {
    // The flag is set before the caller runs awake, so asking again from inside that hook gets
    // false.
    if (c_->awoken_ || c_->destroyed_) return false;
    c_->awoken_ = true;
    return true;
}

bool Component::Lifecycle::enable() {
    // enabledCalled_ pairs the hooks: onEnable cannot come due twice without a disable() between.
    if (!c_->enabled_ || c_->enabledCalled_ || c_->destroyed_) return false;
    c_->enabledCalled_ = true;
    return true;
}

bool Component::Lifecycle::disable() {
    // destroyed_ is not tested here, so an enabled component still gets its onDisable after
    // destroy().
    if (!c_->enabledCalled_) return false;
    c_->enabledCalled_ = false;
    return true;
}

bool Component::Lifecycle::start() {
    // A disabled component is refused without being marked, so start comes due later, once it is
    // enabled.
    if (c_->started_ || !c_->awoken_ || c_->destroyed_ || !c_->enabled_) return false;
    c_->started_ = true;
    return true;
}

void Component::Lifecycle::destroy() {
    c_->destroyed_ = true;
    c_->markDead();
}

bool Component::receives(MethodId method) const {
    // Names that were never interned must not match any handler.
    if (method == kNoMethod) return false;
    for (const auto& h : handlers_)
        if (h.method == method) return true;
    return false;
}

void Component::receive(MethodId method, const Value& arg) {
    if (method == kNoMethod) return;
    // Copy first: a handler may register more handlers.
    std::vector<Call> calls;
    for (const auto& h : handlers_)
        if (h.method == method) calls.push_back(h.call);
    // Every handler registered under the name runs, in order of registration.
    for (auto& call : calls) call(*this, arg);
}

Time& Component::time() const { return engine().time(); }
Input& Component::input() const { return engine().input(); }
Log& Component::log() const { return engine().log(); }
Preferences& Component::prefs() const { return engine().prefs(); }
Random& Component::random() const { return engine().random(); }
Resources& Component::resources() const { return engine().resources(); }
GameObject* Component::find(std::string_view name) const { return engine().find(name); }
void Component::send(std::string_view object, std::string_view method, const Value& arg) const {
    engine().send(object, method, arg);
}

void Component::startRoutine(std::string name, Routine r) {
    engine().scheduler().start(*this, std::move(name), std::move(r));
}
void Component::stopRoutine(std::string_view name) { engine().scheduler().stop(*this, name); }
void Component::stopAllRoutines() { engine().scheduler().stopAll(*this); }
bool Component::routineRunning(std::string_view name) const { return engine().scheduler().running(*this, name); }
// The last argument is the repeat rate, as in invokeRepeating(); 0 is passed for a single call.
void Component::invoke(std::string method, float seconds) { engine().scheduler().invoke(*this, std::move(method), seconds, 0); }
void Component::invokeRepeating(std::string method, float delay, float rate) {
    engine().scheduler().invoke(*this, std::move(method), delay, rate);
}
void Component::cancelInvoke(std::string_view method) { engine().scheduler().cancelInvoke(*this, method); }
// The empty name stands for all of this component's delayed calls.
void Component::cancelInvoke() { engine().scheduler().cancelInvoke(*this, {}); }
bool Component::isInvoking(std::string_view method) const { return engine().scheduler().invoking(*this, method); }

}  // namespace engine

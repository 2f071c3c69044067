#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace engine {

Component::Component(const Component& o) : Object(o), handlers_(o.handlers_), enabled_(o.enabled_) {}

Component::~Component() = default;

void Component::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    if (object_) engine().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy() && !destroyed_; }

bool Component::receives(std::string_view method) const {
    for (const auto& h : handlers_)
        if (h.name == method) return true;
    return false;
}

void Component::receive(std::string_view method, const Value& arg) {
    // Copy first: a handler may register more handlers.
    std::vector<std::function<void(Component&, const Value&)>> calls;
    for (const auto& h : handlers_)
        if (h.name == method) calls.push_back(h.call);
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

void Component::startRoutine(std::string name, Routine r) { engine().startRoutine(*this, std::move(name), std::move(r)); }
void Component::stopRoutine(std::string_view name) { engine().stopRoutine(*this, name); }
void Component::stopAllRoutines() { engine().stopAllRoutines(*this); }
bool Component::routineRunning(std::string_view name) const { return engine().routineRunning(*this, name); }
void Component::invoke(std::string method, float seconds) { engine().invoke(*this, std::move(method), seconds, 0); }
void Component::invokeRepeating(std::string method, float delay, float rate) {
    engine().invoke(*this, std::move(method), delay, rate);
}
void Component::cancelInvoke(std::string_view method) { engine().cancelInvoke(*this, method); }
void Component::cancelInvoke() { engine().cancelInvoke(*this, {}); }
bool Component::isInvoking(std::string_view method) const { return engine().isInvoking(*this, method); }

}  // namespace engine

/*
 * Keeps named parameters and a current state with its time. Each update() first lets the
 * transitions function pick a state from the parameters, then moves the time on, so a state just
 * entered already gets this frame's delta.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

int Animator::getInteger(const std::string& name) const {
    // Looked up with find, so asking for a parameter that was never set gives 0 without creating
    // it.
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

float Animator::getFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

bool Animator::consumeTrigger(const std::string& name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end() || !it->second) return false;
    it->second = false;
    return true;
}

void Animator::addState(State s) {
    for (auto& existing : states_)
        if (existing.name == s.name) { existing = s; return; }
    states_.push_back(std::move(s));
    // The first state added becomes the current one without a play(). Its name is read from the
    // list because s has been moved from.
    if (current_.empty()) current_ = states_.back().name;
}

const Animator::State* Animator::state(std::string_view name) const {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::play(std::string_view name, float normalizedTime) {
    const State* s = state(name);
    if (!s) {
        log().warning("Animator.play: state '" + std::string(name) + "' not found on '" + gameObject().name() + "'");
        return;
    }
    current_ = s->name;
    // A normalizedTime of 0.5 in a 2 s state starts at 1 s.
    if (normalizedTime >= 0) time_ = normalizedTime * s->length;
}

float Animator::normalizedTime() const {
    const State* s = state(current_);
    return s && s->length > 0 ? time_ / s->length : 0.0f;
}

void Animator::update() {
    if (transitions) {
        std::string next = transitions(*this);
        // Naming the current state again doesn't restart it; otherwise a function that returns the
        // same state each frame would hold the time near 0.
        if (!next.empty() && next != current_) play(next);
    }
    time_ += time().deltaTime() * speed;
    const State* s = state(current_);
    // A state that doesn't loop is held at its end, where normalizedTime() reads 1; a looping one
    // keeps counting.
    if (s && !s->loop && time_ > s->length) time_ = s->length;
}

}  // namespace engine

#pragma once
// An animation state machine as game code sees it: named parameters (int, float, bool,
// trigger) and named states with clip lengths. What each state looks like is up to the
// object's renderers, which read the current state and its time.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    PURR_CLONEABLE(Animator)

    void setInteger(const std::string& name, int v) { ints_[name] = v; }
    int getInteger(const std::string& name) const;
    void setFloat(const std::string& name, float v) { floats_[name] = v; }
    float getFloat(const std::string& name) const;
    void setBool(const std::string& name, bool v) { bools_[name] = v; }
    bool getBool(const std::string& name) const;
    void setTrigger(const std::string& name) { triggers_[name] = true; }
    void resetTrigger(const std::string& name) { triggers_[name] = false; }
    // True once after setTrigger (the state machine takes the trigger).
    bool consumeTrigger(const std::string& name);

    struct State {
        std::string name;
        float length = 1;  // seconds at speed 1
        bool loop = true;
    };
    void addState(State s);
    const State* state(std::string_view name) const;
    // Starts a state; normalizedTime 0..1 of its length (negative keeps the current time).
    void play(std::string_view name, float normalizedTime = 0);
    const std::string& currentState() const { return current_; }
    // Time in the current state over its length (grows past 1 for looping states).
    float normalizedTime() const;
    float stateTime() const { return time_; }
    float speed = 1;

    // Transitions: called every frame; returns the state to be in (empty: stay).
    std::function<std::string(Animator&)> transitions;

    void update() override;

private:
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, bool, std::less<>> triggers_;
    std::vector<State> states_;
    std::string current_;
    float time_ = 0;
};

}  // namespace engine

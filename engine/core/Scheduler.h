#pragma once
// Routines and delayed calls of components, on one clock of their own. Before each step the
// engine hands the scheduler the frame's times (advance), and a routine gets the scheduler's
// clock when it starts, so waits read the time of the engine that runs them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MethodName.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;
class Log;
class Time;

class Scheduler {
public:
    Scheduler(const Time& time, Log& log) : time_(time), log_(log) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // --- Routines ---
    // Runs `r` up to its first wait at once; it then goes on in later frames. A routine of an
    // inactive or destroyed owner does not start (a warning is logged).
    void start(Component& owner, std::string name, Routine r);
    void stop(Component& owner, std::string_view name);
    // Every routine of `owner` ends (its object went inactive, it was destroyed, or it asked).
    void stopAll(Component& owner);
    bool running(const Component& owner, std::string_view name) const;

    // --- Delayed calls of a message handler, in game seconds ---
    // `rate` <= 0: once.
    void invoke(Component& owner, std::string method, float delay, float rate);
    // An empty `method` cancels all of `owner`'s.
    void cancelInvoke(Component& owner, std::string_view method);
    bool invoking(const Component& owner, std::string_view method) const;

    // --- The frame, as the engine runs it ---
    void runRoutines();
    void runInvokes();
    // Frees what ended; once a frame, when no routine is running.
    void compact();
    // Drops everything (the engine's end).
    void clear();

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
        MethodId id;
        double at;
        float rate;  // <= 0: once
        bool cancelled = false;
    };

    // Takes the times the waits read from the engine's game time.
    void tick();
    // Runs one step of task `index` (begin: its first); ends it when it finished or failed.
    void resume(size_t index, bool begin);

    const Time& time_;
    Log& log_;
    RoutineClock clock_;
    std::vector<Task> tasks_;
    std::vector<Invocation> invokes_;
};

}  // namespace engine

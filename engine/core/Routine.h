#pragma once
// Timed routines as C++20 coroutines. A routine is written as straight-line code:
//
//     engine::Routine Cekaj(float t) {
//         co_await engine::wait(t);          // t seconds of scaled game time
//         animator().setInteger("MackaAnimacija", 1);
//     }
//
// and started on a component with startRoutine("Cekaj", Cekaj(t)). The engine's scheduler
// resumes it when its wait is over; it ends when its object becomes inactive, when it is
// stopped by name, or when its component is destroyed. The scheduler hands its clock to the
// routine when it starts it, and a wait reads the time from there (a child routine shares
// its parent's clock), so two engines never share one.
#include <coroutine>
#include <exception>
#include <functional>
#include <string>

namespace engine {

// The times a scheduler's waits read; the scheduler updates it before each step.
struct RoutineClock {
    double scaledTime = 0;
    double realTime = 0;
    long long frame = 0;
};

class Routine {
public:
    enum class Wait { None, Scaled, Real, Frame, Until, Child };

    struct promise_type {
        const RoutineClock* clock = nullptr;  // the scheduler's, set when it begins the routine
        Wait wait = Wait::None;
        double until = 0;          // scaled or real time at which the wait ends
        long long frame = 0;       // frame in which the wait began
        std::function<bool()> condition;
        std::coroutine_handle<promise_type> child;  // owned by `childRoutine`
        Routine* childRoutine = nullptr;
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;
        bool finished = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept { h.promise().finished = true; }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); h_ = o.h_; o.h_ = {}; }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return bool(h_); }
    bool done() const { return !h_ || h_.promise().finished; }
    Handle handle() const { return h_; }
    void reset() { if (h_) { h_.destroy(); h_ = {}; } }

    // co_await on another routine: it runs as part of this one, and this one goes on when it ends.
    struct ChildAwaiter {
        Routine& child;
        bool await_ready() const noexcept { return !child.valid(); }
        bool await_suspend(Handle parent);
        void await_resume() const;
    };
    ChildAwaiter operator co_await() & { return {*this}; }
    ChildAwaiter operator co_await() && { return {*this}; }

private:
    Handle h_;
};

struct WaitAwaiter {
    Routine::Wait kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    std::function<bool()> condition;
    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// Waits `seconds` of game time (scaled by the time scale; a time scale of 0 holds it).
// Even a wait of 0 lasts until the next frame.
inline WaitAwaiter wait(double seconds) { return {Routine::Wait::Scaled, seconds}; }
// Waits `seconds` of real time, whatever the time scale.
inline WaitAwaiter waitReal(double seconds) { return {Routine::Wait::Real, seconds}; }
// Waits for the next frame.
inline WaitAwaiter nextFrame() { return {Routine::Wait::Frame, 0}; }
// Waits until `condition` holds, checked once a frame.
inline UntilAwaiter waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

// Runs the innermost pending step of `r` if its wait is over; returns true when the routine
// has finished. Rethrows nothing: an exception inside the routine finishes it and is returned
// through `error`.
bool stepRoutine(Routine& r, std::exception_ptr& error);
// Starts a fresh routine on `clock` (which must outlive it): runs it up to its first wait.
// Returns true if it already finished.
bool beginRoutine(Routine& r, const RoutineClock& clock, std::exception_ptr& error);

}  // namespace engine

#include "engine/core/Routine.h"

namespace engine {

namespace {

// Resumes `h`; when it finishes and has a parent waiting on it, the parent goes on at once.
void resumeChain(Routine::Handle h) {
    while (h) {
        auto& p = h.promise();
        p.wait = Routine::Wait::None;
        h.resume();
        if (!p.finished) return;
        auto parent = p.parent;
        if (!parent) return;
        // The child is done: hand its failure to the parent, free it and continue the parent.
        auto& pp = parent.promise();
        if (p.error && !pp.error) pp.error = p.error;
        pp.child = {};
        if (pp.childRoutine) pp.childRoutine->reset();
        pp.childRoutine = nullptr;
        if (pp.error) { pp.finished = true; return; }
        h = parent;
    }
}

bool waitOver(const Routine::promise_type& p) {
    const RoutineClock& c = *p.clock;
    switch (p.wait) {
    case Routine::Wait::None: return true;
    case Routine::Wait::Scaled: return c.frame > p.frame && c.scaledTime + 1e-9 >= p.until;
    case Routine::Wait::Real: return c.frame > p.frame && c.realTime + 1e-9 >= p.until;
    case Routine::Wait::Frame: return c.frame > p.frame;
    case Routine::Wait::Until: return p.condition && p.condition();
    case Routine::Wait::Child: return false;
    }
    return false;
}
}  // namespace

void WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    const RoutineClock& c = *p.clock;
    p.wait = kind;
    p.frame = c.frame;
    p.until = (kind == Routine::Wait::Real ? c.realTime : c.scaledTime) + seconds;
}

void UntilAwaiter::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::Until;
    p.condition = std::move(condition);
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    Handle c = child.handle();
    c.promise().parent = parent;
    c.promise().clock = parent.promise().clock;
    c.resume();  // a child starts at once, like the parent did
    if (c.promise().finished) {
        if (c.promise().error) parent.promise().error = c.promise().error;
        return false;  // carry straight on in the parent
    }
    auto& pp = parent.promise();
    pp.wait = Wait::Child;
    pp.child = c;
    pp.childRoutine = &child;
    return true;
}

void Routine::ChildAwaiter::await_resume() const {
    // A child's failure travels up as the parent's own.
    if (child.valid() && child.handle().promise().error) std::rethrow_exception(child.handle().promise().error);
}

bool beginRoutine(Routine& r, const RoutineClock& clock, std::exception_ptr& error) {
    if (!r.valid()) return true;
    r.handle().promise().clock = &clock;
    resumeChain(r.handle());
    error = r.handle().promise().error;
    return r.done();
}

bool stepRoutine(Routine& r, std::exception_ptr& error) {
    if (r.done()) return true;
    // Find the innermost routine that is waiting.
    Routine::Handle h = r.handle();
    while (h.promise().wait == Routine::Wait::Child && h.promise().child) h = h.promise().child;
    if (waitOver(h.promise())) resumeChain(h);
    error = r.handle().promise().error;
    return r.done();
}

}  // namespace engine

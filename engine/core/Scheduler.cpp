/*
 * Steps coroutines and fires delayed message calls for components, holding both in flat lists.
 * Ending an entry merely sets its cancelled flag; compact() erases it later, so indexes stay valid
 * while a pass runs code that may start, stop or cancel other entries. Routines take their first
 * step inside start() and later ones from runRoutines(), both through resume().
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Scheduler::~Scheduler() = default;

void Scheduler::clear() {
    tasks_.clear();
    invokes_.clear();
}

void Scheduler::tick() { clock_ = {time_.time(), time_.realtimeSinceStartup(), time_.frameCount()}; }

// ---------------------------------------------------------------- routines

void Scheduler::start(Component& owner, std::string name, Routine r) {
    if (!r.valid()) return;
    if (owner.destroyed() || !owner.gameObject().activeInHierarchy()) {
        log_.warning("Coroutine couldn't be started because the the game object '" + owner.gameObject().name() +
                     "' is inactive!");
        return;
    }
    // clock_ may still hold the times of the last pass, and the first wait has to count from now.
    tick();
    tasks_.push_back({Ref<Component>(&owner), &owner, std::move(name), std::move(r)});
    resume(tasks_.size() - 1, true);
}

void Scheduler::resume(size_t index, bool begin) {
    // Move the routine out while it runs: starting new routines may grow the list, so only
    // the index stays valid.
    Routine r = std::move(tasks_[index].routine);
    tasks_[index].running = true;
    std::exception_ptr error;
    bool finished = begin ? beginRoutine(r, clock_, error) : stepRoutine(r, error);
    // Looked up again after the step, because a routine that started others may have moved the
    // list's storage.
    Task& t = tasks_[index];
    t.running = false;
    t.routine = std::move(r);
    if (error) {
        // Where it began, say whose it is: a routine that fails at once is a wiring mistake.
        std::string who = begin ? "Routine '" + t.name + "' of '" + t.ownerRaw->gameObject().name() + "'"
                                : "Routine '" + t.name + "'";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            log_.error(who + " failed: " + e.what());
        } catch (...) {
            log_.error("Routine '" + t.name + "' failed");
        }
    }
    // A stop() made during the step has already set the flag, so it is only ever raised here, not
    // reset.
    if (finished || error) t.cancelled = true;
}

void Scheduler::stop(Component& owner, std::string_view name) {
    // An empty name matches nothing, so unnamed routines are left to stopAll().
    for (auto& t : tasks_)
        if (t.ownerRaw == &owner && !t.name.empty() && t.name == name) t.cancelled = true;
}

void Scheduler::stopAll(Component& owner) {
    // Frames of stopped routines are freed by compact(), when no routine is running.
    for (auto& t : tasks_)
        if (t.ownerRaw == &owner) t.cancelled = true;
}

bool Scheduler::running(const Component& owner, std::string_view name) const {
    for (auto& t : tasks_)
        if (t.ownerRaw == &owner && !t.cancelled && t.name == name) return true;
    return false;
}

void Scheduler::runRoutines() {
    tick();
    // Routines started during this pass land beyond n; they already took their first step in
    // start() and wait for the next pass.
    size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        if (tasks_[i].cancelled) continue;
        Component* owner = tasks_[i].owner.get();
        if (!owner || owner->destroyed() || !owner->gameObject().activeInHierarchy()) {
            tasks_[i].cancelled = true;
            continue;
        }
        resume(i, false);
    }
}

// ---------------------------------------------------------------- delayed calls

void Scheduler::invoke(Component& owner, std::string method, float delay, float rate) {
    // Interned before the string is moved into the entry.
    MethodId id = internMethod(method);
    invokes_.push_back({Ref<Component>(&owner), &owner, std::move(method), id, time_.time() + delay, rate});
}

void Scheduler::cancelInvoke(Component& owner, std::string_view method) {
    for (auto& v : invokes_)
        if (v.ownerRaw == &owner && (method.empty() || v.method == method)) v.cancelled = true;
}

bool Scheduler::invoking(const Component& owner, std::string_view method) const {
    for (auto& v : invokes_)
        if (v.ownerRaw == &owner && !v.cancelled && (method.empty() || v.method == method)) return true;
    return false;
}

void Scheduler::runInvokes() {
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        // The small tolerance lets a call fire on its frame when summed frame times fall a hair
        // short of `at`.
        if (invokes_[i].cancelled || time_.time() + 1e-9 < invokes_[i].at) continue;
        Component* c = invokes_[i].owner.get();
        if (!c || c->destroyed()) {
            invokes_[i].cancelled = true;
            continue;
        }
        MethodId id = invokes_[i].id;
        // Settled before the handler runs, so the handler can cancel its own repeat, or invoke
        // itself anew after a single call. The next time counts from the planned one: due at 1.0
        // with rate 0.5 and fired at 1.1, it is next due at 1.5. One pass fires an entry at most
        // once, so a late repeat catches up over several frames.
        if (invokes_[i].rate > 0) invokes_[i].at += invokes_[i].rate;
        else invokes_[i].cancelled = true;
        if (!c->receives(id)) {
            log_.warning("Trying to Invoke method: " + invokes_[i].method + " couldn't be called.");
            continue;
        }
        guarded(log_, *c, "invoke", [&] { c->receive(id, {}); });
    }
}

void Scheduler::compact() {
    // A routine still on the stack keeps its entry, since resume() writes back to it by index.
    std::erase_if(tasks_, [](const Task& t) { return t.cancelled && !t.running; });
    std::erase_if(invokes_, [](const Invocation& v) { return v.cancelled; });
}

}  // namespace engine

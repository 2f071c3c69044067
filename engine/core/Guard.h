#pragma once
// The error boundary around one call into a component: an exception is logged with what was
// called and on which object, and the frame goes on ("failures are local"). A template, so a
// hook is called directly, not through a function object.
#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

inline void reportHookFailure(Log& log, const Component& c, const char* what, const char* message) {
    std::string text = std::string("Exception in ") + what + " of '" + c.gameObject().name() + "'";
    if (message) text += std::string(": ") + message;
    log.error(std::move(text));
}

template <class F>
void guarded(Log& log, const Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        reportHookFailure(log, c, what, e.what());
    } catch (...) {
        reportHookFailure(log, c, what, nullptr);
    }
}

}  // namespace engine

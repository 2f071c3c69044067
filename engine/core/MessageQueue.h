#pragma once
// Named messages: send() delivers one now to an active object by name; post() queues one from
// any thread (the host's answers), delivered on the main thread when the next frame starts.
// Method names are interned (MethodName.h), so delivery compares numbers.
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

class World;

class MessageQueue {
public:
    explicit MessageQueue(World& world) : world_(world) {}

    // Calls `method` on the active object `object` now. Returns whether anyone received it.
    bool send(std::string_view object, std::string_view method, const Value& arg = {});
    // Thread-safe: queues the message for the start of the next frame.
    void post(std::string object, std::string method, Value arg = {});
    // Delivers what was posted, in order (the frame's start). What is posted meanwhile waits.
    void flush();

private:
    struct Posted {
        std::string object, method;
        Value arg;
    };
    World& world_;
    std::mutex mutex_;
    std::vector<Posted> posted_;
};

}  // namespace engine

/*
 * Delivers named messages to objects looked up in the world, at once or from a locked queue.
 */
#include "engine/core/MessageQueue.h"

#include "engine/core/World.h"

namespace engine {

bool MessageQueue::send(std::string_view object, std::string_view method, const Value& arg) {
    GameObject* o = world_.find(object);
    return o ? o->sendMessage(method, arg) : false;
}

void MessageQueue::post(std::string object, std::string method, Value arg) {
    std::lock_guard lock(mutex_);
    posted_.push_back({std::move(object), std::move(method), std::move(arg)});
}

void MessageQueue::flush() {
    std::vector<Posted> batch;
    {
        // Held only for the swap, so a handler may call post during delivery without deadlocking.
        std::lock_guard lock(mutex_);
        batch.swap(posted_);
    }
    for (auto& p : batch) send(p.object, p.method, p.arg);
}

}  // namespace engine

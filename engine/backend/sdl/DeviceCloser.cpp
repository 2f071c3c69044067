/*
 * Each close is counted before its detached thread starts and counted off once the device is
 * closed, so waitAll(), called straight after close(), already sees it and sleeps until none is
 * pending or the limit passes.
 */
#include "engine/backend/sdl/DeviceCloser.h"

#include <thread>

namespace engine {

DeviceCloser::DeviceCloser(CloseFn close) : close_(std::move(close)) {}

void DeviceCloser::close(uint32_t device) {
    {
        std::lock_guard lock(state_->mutex);
        ++state_->pending;
    }
    // Copies of the state and the function, not `this`, let the thread finish after the closer is
    // gone.
    std::thread([state = state_, close = close_, device] {
        close(device);
        std::lock_guard lock(state->mutex);
        --state->pending;
        state->done.notify_all();
    }).detach();
}

bool DeviceCloser::waitAll(std::chrono::milliseconds limit) {
    std::unique_lock lock(state_->mutex);
    return state_->done.wait_for(lock, limit, [&] { return state_->pending == 0; });
}

int DeviceCloser::pending() const {
    std::lock_guard lock(state_->mutex);
    return state_->pending;
}

}  // namespace engine

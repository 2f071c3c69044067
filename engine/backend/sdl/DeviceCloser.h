#pragma once
// Closes sound devices away from the game thread. Closing a capture device waits for SDL's
// capture thread, which sits inside the sound server until samples arrive: a microphone that
// stopped delivering them (unplugged, a stalled server, a pipe whose writer went away) would
// hold the frame there for ever. Each close runs on a thread of its own; the owner waits for
// them only as long as it chooses.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace engine {

class DeviceCloser {
public:
    using CloseFn = std::function<void(uint32_t)>;
    explicit DeviceCloser(CloseFn close);

    // Starts closing `device` and returns at once.
    void close(uint32_t device);
    // Waits up to `limit` for every close started so far; true when all have finished.
    bool waitAll(std::chrono::milliseconds limit);
    int pending() const;

private:
    struct State {
        std::mutex mutex;
        std::condition_variable done;
        int pending = 0;
    };
    CloseFn close_;
    // Shared with the closing threads, which may outlive the closer when a device never closes.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine

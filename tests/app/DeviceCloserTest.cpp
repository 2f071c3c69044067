// A sound device that never finishes closing must not hold the caller.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

#include "engine/backend/sdl/DeviceCloser.h"

using namespace std::chrono_literals;

TEST(DeviceCloser, AStalledCloseReturnsAtOnceAndIsWaitedForOnlyAsLongAsAsked) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> closed{0};
    engine::DeviceCloser closer([&, released](uint32_t id) {
        if (id == 7) released.wait();  // device 7 stalls like a microphone whose sound stopped
        closed += static_cast<int>(id);
    });

    closer.close(7);
    closer.close(1);
    EXPECT_FALSE(closer.waitAll(50ms));
    EXPECT_EQ(closer.pending(), 1);
    EXPECT_EQ(closed.load(), 1);

    release.set_value();
    EXPECT_TRUE(closer.waitAll(5s));
    EXPECT_EQ(closed.load(), 8);
    EXPECT_EQ(closer.pending(), 0);
}

#include "engine/audio/ClipMaker.h"

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

#include "engine/audio/AudioClip.h"

namespace engine {

ClipMaker& ClipMaker::shared() {
    // Never destroyed: the program's end does not wait for a clip being made (on a busy machine
    // the lowest priority may not run for a long while); the thread goes with the process. It
    // holds everything it uses (the clip and its maker), so nothing it touches goes first.
    static ClipMaker* maker = new ClipMaker;
    return *maker;
}

ClipMaker::~ClipMaker() { stop(); }

void ClipMaker::queue(std::weak_ptr<const AudioClip> clip, bool urgent) {
    {
        std::lock_guard lock(mutex_);
        if (urgent) queue_.push_front(std::move(clip));
        else queue_.push_back(std::move(clip));
        if (!thread_.joinable()) thread_ = std::thread([this, g = generation_] { run(g); });
    }
    wake_.notify_one();
}

size_t ClipMaker::queued() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void ClipMaker::hold(bool held) {
    {
        std::lock_guard lock(mutex_);
        held_ = held;
    }
    wake_.notify_all();
}

void ClipMaker::stop() {
    std::thread t;
    {
        std::lock_guard lock(mutex_);
        ++generation_;
        t = std::move(thread_);
    }
    wake_.notify_all();
    if (t.joinable()) t.join();
}

void ClipMaker::run(uint64_t generation) {
#if defined(__linux__)
    // Only the time no other thread of the machine wants: the frame never waits for a sound.
    sched_param idle{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
#endif
    for (;;) {
        std::shared_ptr<const AudioClip> clip;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return generation != generation_ || (!held_ && !queue_.empty()); });
            if (generation != generation_) return;
            clip = queue_.front().lock();
            queue_.pop_front();
        }
        if (clip) clip->makeIfPending(true);
    }
}

}  // namespace engine

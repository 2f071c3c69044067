#pragma once
// The thread that makes later clips (AudioClip::later) off the game thread: one for the process,
// started when the first clip is queued, at the lowest priority the system has, so that it only
// takes time the game leaves over. The program's end never waits for it. Clips are made in the order queued, urgent ones (a sound a
// player is waiting for) first; a clip that a thread waits for before its turn is made by that
// thread (AudioClip::waitUntilReady), never twice.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <cstdint>
#include <thread>

namespace engine {

class AudioClip;

class ClipMaker {
public:
    static ClipMaker& shared();

    ClipMaker() = default;
    ~ClipMaker();
    ClipMaker(const ClipMaker&) = delete;
    ClipMaker& operator=(const ClipMaker&) = delete;

    void queue(std::weak_ptr<const AudioClip> clip, bool urgent = false);
    // Clips queued and not taken yet.
    size_t queued() const;
    // While held the thread takes no new clip (the one it is making it finishes); a clip that
    // someone waits for meanwhile is made by that thread. For stretches that need every cycle.
    void hold(bool held);
    // Ends the thread once the clip it is making is done; what is still queued stays pending
    // (a thread that waits for such a clip makes it itself). Queuing starts it again.
    void stop();

private:
    void run(uint64_t generation);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::weak_ptr<const AudioClip>> queue_;
    uint64_t generation_ = 0;  // a thread runs while it is its own
    bool held_ = false;
    std::thread thread_;
};

}  // namespace engine

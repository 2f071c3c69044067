#pragma once
// Turns SDL's input events into the engine's input: the mouse is the pointer and finger 0
// (so screens that read touches work with a mouse), real fingers are touches 1..n (the first
// one also drives the pointer), and keys map to engine keys, with Escape, Backspace and the
// Android back button as the game's back key. SDL stays out of this header.
#include <cstdint>
#include <vector>

#include "engine/backend/Letterbox.h"
#include "engine/input/Input.h"

union SDL_Event;

namespace engine {

class SdlInput {
public:
    explicit SdlInput(Input& input) : input_(input) {}

    // Where the game's image is in the window now; window points are mapped through it.
    void setLetterbox(const Letterbox& lb) { letterbox_ = lb; }
    const Letterbox& letterbox() const { return letterbox_; }

    // Feeds one event to the engine's input. Returns whether it was an input event (mouse,
    // finger or key), whether or not it changed anything.
    bool handle(const SDL_Event& event);
    // Lets go of everything held (focus lost): the pointer, every finger (as cancelled) and
    // every key, so nothing stays pressed while the game cannot see the release.
    void releaseAll();

    // SDL's key code to the engine's key; Key::None for keys the game does not read.
    static Key keyFromSdl(int32_t sdlKey);

    int fingersDown() const { return int(fingers_.size()); }

private:
    enum class PointerOwner { None, Mouse, Finger };
    struct Finger {
        int64_t touchId;
        int64_t sdlFinger;
        int id;  // 1..n, the lowest free one
        Vec2 last;
    };

    void mouseDown(Vec2 windowPoint);
    void mouseMove(Vec2 windowPoint);
    void mouseUp(Vec2 windowPoint);
    void fingerDown(int64_t touchId, int64_t finger, Vec2 windowPoint);
    void fingerMove(int64_t touchId, int64_t finger, Vec2 windowPoint);
    void fingerUp(int64_t touchId, int64_t finger, Vec2 windowPoint);
    void key(int32_t sdlKey, bool down, bool repeat);
    Finger* findFinger(int64_t touchId, int64_t finger);
    int freeFingerId() const;

    Input& input_;
    Letterbox letterbox_;
    bool mouseHeld_ = false;
    Vec2 mouseLast_;
    PointerOwner pointer_ = PointerOwner::None;
    int pointerFinger_ = 0;  // the finger id driving the pointer, when a finger does
    std::vector<Finger> fingers_;
    std::vector<Key> keysHeld_;
};

}  // namespace engine

#pragma once
// Input state as components poll it: the pointer, touches, keys and the screen size.
// Screen coordinates are in pixels with the origin at the bottom-left corner, y up.
// Backends (the window, the script runner) feed events between frames; the engine clears the
// this-frame edges after each frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

enum class Key {
    None, Escape, Backspace, Return, Space, Tab, Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Semicolon, Apostrophe,
    Count
};
// "escape", "back" (the Android back key, = escape), "backspace", "space", "return", "a".."z", "0".."9",
// "semicolon", "apostrophe".
Key keyFromName(std::string_view name);
const char* keyName(Key k);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Pointer (the mouse, or the first finger). Button 0 is the primary button.
    Vec2 mousePosition() const { return pointer_; }
    bool getMouseButtonDown(int button = 0) const { return button == 0 && down_; }
    bool getMouseButton(int button = 0) const { return button == 0 && held_; }
    bool getMouseButtonUp(int button = 0) const { return button == 0 && up_; }

    int touchCount() const { return int(touches_.size()); }
    const Touch& getTouch(int i) const { return touches_.at(size_t(i)); }
    const std::vector<Touch>& touches() const { return touches_; }

    bool getKeyDown(Key k) const { return k != Key::None && keyDown_[int(k)]; }
    bool getKey(Key k) const { return k != Key::None && keyHeld_[int(k)]; }
    bool getKeyUp(Key k) const { return k != Key::None && keyUp_[int(k)]; }
    // The Android back key: Escape (and Backspace on the desktop) released this frame.
    bool backReleased() const { return getKeyUp(Key::Escape) || getKeyUp(Key::Backspace); }
    // A screen that acted on the back key takes it: the rest of the frame sees no back key, so
    // the press that closes a pause card does not pause the game under it again.
    void useBack() { keyUp_[int(Key::Escape)] = keyUp_[int(Key::Backspace)] = false; }

    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    // Device tilt as gravity in g units (x right, y up, z out of the screen).
    Vec3 acceleration() const { return acceleration_; }

    // --- Backend side ---
    void setScreenSize(int w, int h) { width_ = w; height_ = h; }
    void setAcceleration(Vec3 a) { acceleration_ = a; }
    void pointerMove(Vec2 p) { pointer_ = p; }
    void pointerPress(Vec2 p);
    void pointerRelease(Vec2 p);
    // Fingers: began / moved / ended, by id. A finger that begins and ends between two frames
    // is still seen as began in one frame and ended in the next.
    void touchBegin(int fingerId, Vec2 p);
    void touchMove(int fingerId, Vec2 p);
    void touchEnd(int fingerId, Vec2 p, bool canceled = false);
    void keyPress(Key k);
    void keyRelease(Key k);
    // Called by the engine at the start of each frame: applies queued events.
    void beginFrame();
    // Called by the engine at the end of each frame: clears this-frame edges.
    void endFrame();

private:
    struct PendingTouch { int id; Vec2 p; TouchPhase phase; };
    Vec2 pointer_;
    bool down_ = false, held_ = false, up_ = false;
    bool pendingPress_ = false, pendingRelease_ = false, releaseAfterPress_ = false;
    std::vector<Touch> touches_;
    std::vector<PendingTouch> pending_;
    bool keyDown_[int(Key::Count)] = {}, keyHeld_[int(Key::Count)] = {}, keyUp_[int(Key::Count)] = {};
    std::vector<std::pair<Key, bool>> pendingKeys_;
    int width_ = 540, height_ = 960;
    Vec3 acceleration_{0, -1, 0};
};

}  // namespace engine

/*
 * Collects pointer, touch and key events as they arrive and turns them into the state that
 * components poll during a frame. Presses, releases and touches are only queued; beginFrame
 * applies them, and endFrame clears the down and up edges and drops finished touches, so polling
 * belongs between those two calls. A press and release that arrive together are spread over two
 * frames, which lets a poller see both. Key names are matched through one table shared by both
 * directions.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
const char* const kNames[] = {
    "none", "escape", "backspace", "return", "space", "tab", "left", "right", "up", "down",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s",
    "t", "u", "v", "w", "x", "y", "z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "semicolon", "apostrophe"};
// Both lookups index the table by enum value, so its order must follow Key. This check catches a
// wrong count, not a wrong order.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == int(Key::Count));
}  // namespace

Key keyFromName(std::string_view name) {
    std::string n(name);
    for (auto& c : n) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (n == "back" || n == "esc") return Key::Escape;
    if (n == "enter") return Key::Return;
    // Starts past "none", so that name and any unknown one both end at Key::None.
    for (int i = 1; i < int(Key::Count); ++i)
        if (n == kNames[i]) return Key(i);
    return Key::None;
}

const char* keyName(Key k) { return kNames[int(k)]; }

void Input::pointerPress(Vec2 p) {
    pointer_ = p;
    pendingPress_ = true;
}

void Input::pointerRelease(Vec2 p) {
    pointer_ = p;
    if (pendingPress_) releaseAfterPress_ = true;  // seen as a release in the following frame
    else pendingRelease_ = true;
}

void Input::touchBegin(int id, Vec2 p) { pending_.push_back({id, p, TouchPhase::Began}); }
void Input::touchMove(int id, Vec2 p) { pending_.push_back({id, p, TouchPhase::Moved}); }
void Input::touchEnd(int id, Vec2 p, bool canceled) {
    pending_.push_back({id, p, canceled ? TouchPhase::Canceled : TouchPhase::Ended});
}

void Input::keyPress(Key k) { if (k != Key::None) pendingKeys_.push_back({k, true}); }
void Input::keyRelease(Key k) { if (k != Key::None) pendingKeys_.push_back({k, false}); }

void Input::beginFrame() {
    if (pendingPress_) {
        down_ = true;
        held_ = true;
        pendingPress_ = false;
        // The else branch below is skipped in this call, so held_ stays true for a whole frame and
        // up_ comes with the next beginFrame.
        if (releaseAfterPress_) { pendingRelease_ = true; releaseAfterPress_ = false; }
    } else if (pendingRelease_) {
        up_ = true;
        held_ = false;
        pendingRelease_ = false;
    }

    // A key pressed and released between two frames: down now, up next frame.
    std::vector<std::pair<Key, bool>> later;
    for (auto [k, press] : pendingKeys_) {
        int i = int(k);
        if (press) {
            // A repeated press of a held key gives no second down edge.
            if (!keyHeld_[i]) keyDown_[i] = true;
            keyHeld_[i] = true;
        } else if (keyDown_[i]) {
            later.push_back({k, false});
        } else {
            keyUp_[i] = true;
            keyHeld_[i] = false;
        }
    }
    pendingKeys_ = std::move(later);

    // Fingers: apply at most one phase change per finger per frame; the rest wait.
    std::vector<PendingTouch> rest;
    std::vector<int> changed;
    for (const auto& e : pending_) {
        // Once one event of a finger waits, its later ones wait too, which keeps their order.
        // Began, Moved, Ended queued together give Began now, then Moved and Ended in the next
        // frame.
        if (std::find(changed.begin(), changed.end(), e.id) != changed.end()) { rest.push_back(e); continue; }
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.id; });
        if (e.phase == TouchPhase::Began) {
            if (it == touches_.end()) touches_.push_back({e.id, e.p, {}, TouchPhase::Began});
            changed.push_back(e.id);
        } else if (it != touches_.end()) {
            // Reached only for a known finger; a move or end with no matching touch is dropped.
            it->deltaPosition = e.p - it->position;
            it->position = e.p;
            if (e.phase == TouchPhase::Moved) {
                it->phase = TouchPhase::Moved;  // several moves in one frame merge
                continue;
            }
            it->phase = e.phase;
            changed.push_back(e.id);
        }
    }
    pending_ = std::move(rest);
}

void Input::endFrame() {
    down_ = up_ = false;
    for (int i = 0; i < int(Key::Count); ++i) { keyDown_[i] = false; keyUp_[i] = false; }
    // Ended fingers go away; the others become stationary until they move again.
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    }), touches_.end());
    // Must follow the erase, which recognises finished fingers by the phase overwritten here.
    for (auto& t : touches_) { t.phase = TouchPhase::Stationary; t.deltaPosition = {}; }
}

}  // namespace engine

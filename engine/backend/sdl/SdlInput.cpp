#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
// SDL reports the mouse in whole window units; aim at the middle of that unit.
Vec2 mousePoint(int x, int y) { return {float(x) + 0.5f, float(y) + 0.5f}; }
}  // namespace

Key SdlInput::keyFromSdl(int32_t k) {
    if (k >= SDLK_a && k <= SDLK_z) return Key(int(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return Key(int(Key::Num0) + (k - SDLK_0));
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;  // the Android back button
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_SPACE: return Key::Space;
    case SDLK_SEMICOLON: return Key::Semicolon;
    case SDLK_QUOTE: return Key::Apostrophe;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_KP_0: return Key::Num0;
    case SDLK_KP_1: return Key::Num1;
    case SDLK_KP_2: return Key::Num2;
    case SDLK_KP_3: return Key::Num3;
    case SDLK_KP_4: return Key::Num4;
    case SDLK_KP_5: return Key::Num5;
    case SDLK_KP_6: return Key::Num6;
    case SDLK_KP_7: return Key::Num7;
    case SDLK_KP_8: return Key::Num8;
    case SDLK_KP_9: return Key::Num9;
    default: return Key::None;
    }
}

bool SdlInput::handle(const SDL_Event& ev) {
    switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touch screens also send mouse events for the same finger; the finger events count.
        if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return true;
        if (ev.type == SDL_MOUSEBUTTONDOWN) mouseDown(mousePoint(ev.button.x, ev.button.y));
        else mouseUp(mousePoint(ev.button.x, ev.button.y));
        return true;
    case SDL_MOUSEMOTION:
        if (ev.motion.which != SDL_TOUCH_MOUSEID) mouseMove(mousePoint(ev.motion.x, ev.motion.y));
        return true;
    case SDL_MOUSEWHEEL:
        return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // And the mouse may be sent as a finger (a hint); the mouse events count for it.
        if (ev.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
        PixelSize w = letterbox_.window();
        Vec2 p{ev.tfinger.x * float(w.width), ev.tfinger.y * float(w.height)};
        if (ev.type == SDL_FINGERDOWN) fingerDown(ev.tfinger.touchId, ev.tfinger.fingerId, p);
        else if (ev.type == SDL_FINGERMOTION) fingerMove(ev.tfinger.touchId, ev.tfinger.fingerId, p);
        else fingerUp(ev.tfinger.touchId, ev.tfinger.fingerId, p);
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        key(ev.key.keysym.sym, ev.type == SDL_KEYDOWN, ev.key.repeat != 0);
        return true;
    default:
        return false;
    }
}

// --- The mouse: the pointer (when no finger has it) and finger 0 ---

void SdlInput::mouseDown(Vec2 wp) {
    if (mouseHeld_) return;
    Vec2 g = letterbox_.toGame(wp);
    if (!letterbox_.inside(g)) return;  // a press on a bar is not on the game
    mouseHeld_ = true;
    mouseLast_ = g;
    input_.touchBegin(0, g);
    if (pointer_ == PointerOwner::None) {
        pointer_ = PointerOwner::Mouse;
        input_.pointerPress(g);
    }
}

void SdlInput::mouseMove(Vec2 wp) {
    Vec2 g = letterbox_.clamp(letterbox_.toGame(wp));
    if (mouseHeld_ && !(g == mouseLast_)) input_.touchMove(0, g);
    mouseLast_ = g;
    // Hovering moves the pointer too, unless a finger is driving it.
    if (pointer_ != PointerOwner::Finger) input_.pointerMove(g);
}

void SdlInput::mouseUp(Vec2 wp) {
    if (!mouseHeld_) return;
    Vec2 g = letterbox_.clamp(letterbox_.toGame(wp));
    mouseHeld_ = false;
    mouseLast_ = g;
    input_.touchEnd(0, g);
    if (pointer_ == PointerOwner::Mouse) {
        pointer_ = PointerOwner::None;
        input_.pointerRelease(g);
    }
}

// --- Real fingers: touches 1..n; the first one down while the pointer is free drives it ---

SdlInput::Finger* SdlInput::findFinger(int64_t touchId, int64_t finger) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(),
                           [&](const Finger& f) { return f.touchId == touchId && f.sdlFinger == finger; });
    return it == fingers_.end() ? nullptr : &*it;
}

int SdlInput::freeFingerId() const {
    // The lowest free id, as phones reuse them: a second tap is finger 1 again.
    for (int id = 1;; ++id)
        if (std::none_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; })) return id;
}

void SdlInput::fingerDown(int64_t touchId, int64_t finger, Vec2 wp) {
    if (findFinger(touchId, finger)) return;
    Vec2 g = letterbox_.toGame(wp);
    if (!letterbox_.inside(g)) return;
    int id = freeFingerId();
    fingers_.push_back({touchId, finger, id, g});
    input_.touchBegin(id, g);
    if (pointer_ == PointerOwner::None) {
        pointer_ = PointerOwner::Finger;
        pointerFinger_ = id;
        input_.pointerPress(g);
    }
}

void SdlInput::fingerMove(int64_t touchId, int64_t finger, Vec2 wp) {
    Finger* f = findFinger(touchId, finger);
    if (!f) return;  // a finger that came down on a bar
    Vec2 g = letterbox_.clamp(letterbox_.toGame(wp));
    if (g == f->last) return;
    f->last = g;
    input_.touchMove(f->id, g);
    if (pointer_ == PointerOwner::Finger && pointerFinger_ == f->id) input_.pointerMove(g);
}

void SdlInput::fingerUp(int64_t touchId, int64_t finger, Vec2 wp) {
    Finger* f = findFinger(touchId, finger);
    if (!f) return;
    Vec2 g = letterbox_.clamp(letterbox_.toGame(wp));
    input_.touchEnd(f->id, g);
    if (pointer_ == PointerOwner::Finger && pointerFinger_ == f->id) {
        pointer_ = PointerOwner::None;
        input_.pointerRelease(g);
    }
    fingers_.erase(fingers_.begin() + (f - fingers_.data()));
}

// --- Keys ---

void SdlInput::key(int32_t sdlKey, bool down, bool repeat) {
    Key k = keyFromSdl(sdlKey);
    if (k == Key::None) return;
    auto held = std::find(keysHeld_.begin(), keysHeld_.end(), k);
    if (down) {
        if (repeat || held != keysHeld_.end()) return;  // holding a key is one press
        keysHeld_.push_back(k);
        input_.keyPress(k);
    } else {
        // A release without its press (pressed in another window, e.g. the Escape that closed
        // a dialog) must not reach the game as a back key.
        if (held == keysHeld_.end()) return;
        keysHeld_.erase(held);
        input_.keyRelease(k);
    }
}

void SdlInput::releaseAll() {
    if (mouseHeld_) {
        mouseHeld_ = false;
        input_.touchEnd(0, mouseLast_, true);
        if (pointer_ == PointerOwner::Mouse) input_.pointerRelease(mouseLast_);
    }
    for (const Finger& f : fingers_) {
        input_.touchEnd(f.id, f.last, true);
        if (pointer_ == PointerOwner::Finger && pointerFinger_ == f.id) input_.pointerRelease(f.last);
    }
    fingers_.clear();
    pointer_ = PointerOwner::None;
    for (Key k : keysHeld_) input_.keyRelease(k);
    keysHeld_.clear();
}

}  // namespace engine

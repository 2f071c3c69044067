/*
 * Runs one tap meter through a shared static pointer: Show() finds or builds it and resets it,
 * taps arrive as "TouchCheck", update() drains it, and both lead to CheckValue(). At the threshold
 * that method requests the video and starts a routine that waits in real time, runs the stored
 * action and hides the object.
 */
#include "game/platform/CheckTouch.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "game/platform/AdManager.h"

CheckTouch::CheckTouch() {
    if (!Instance) Instance = this;
    on("TouchCheck", &CheckTouch::TouchCheck);
    on("CheckValue", &CheckTouch::CheckValue);
}

CheckTouch::~CheckTouch() {
    if (Instance == this) Instance = nullptr;
}

void CheckTouch::Show(engine::Engine& e, std::function<void()> onDone) {
    CheckTouch* m = Instance;
    if (m && m->gameObject().activeInHierarchy()) return;
    if (!m) {
        engine::GameObject& o = ChestTouchPrefab ? ChestTouchPrefab(e) : e.createObject("ChestTouch(Clone)");
        m = o.getComponent<CheckTouch>();
        if (!m) m = &o.addComponent<CheckTouch>();
    }
    m->gameObject().setActive(true);
    m->slider = 0;
    m->isGet = false;
    m->action = std::move(onDone);
}

void CheckTouch::awake() { engine().dontDestroyOnLoad(gameObject()); }

void CheckTouch::update() {
    // Unscaled time keeps the meter draining while the game's time scale is zero.
    slider = std::max(0.0f, slider - 0.25f * time().unscaledDeltaTime());
    CheckValue();
}

void CheckTouch::TouchCheck() {
    slider = std::min(1.0f, slider + 0.1f);
    CheckValue();
}

void CheckTouch::CheckValue() {
    // isGet lets the threshold fire once per showing; Show() clears it.
    if (isGet || slider < 0.6f) return;
    isGet = true;
    AdManager::GetInstance(engine()).ShowVideo([] {});
    startRoutine("Zatvori", zatvori());
}

engine::Routine CheckTouch::zatvori() {
    co_await engine::waitReal(1.0);
    if (auto a = action) {
        // A standard exception from the action is logged here, so the meter still gets hidden
        // below.
        try {
            a();
        } catch (const std::exception& ex) {
            log().error(std::string("CheckTouch: ") + ex.what());
        }
    }
    gameObject().setActive(false);
}

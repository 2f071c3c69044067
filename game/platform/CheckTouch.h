#pragma once
// A tap meter that ends in a video: shown with an action, it drains by 0.25 a second, each
// tap adds 0.1, and at 0.6 it plays a rewarded video and, a second later, runs the action and
// hides. One meter exists at a time; it survives scene loads.
#include <functional>

#include "engine/core/Component.h"

class CheckTouch : public engine::Component {
public:
    static inline CheckTouch* Instance = nullptr;
    // The object template "Prefab/UIPrefab/ChestTouch": builds the meter's object (with a
    // CheckTouch on it) the first time one is shown. Scenes set it to give the meter its looks;
    // when unset, a bare object "ChestTouch(Clone)" carries the meter.
    static inline std::function<engine::GameObject&(engine::Engine&)> ChestTouchPrefab;

    float slider = 0;  // 0 .. 1
    std::function<void()> action;
    bool isGet = false;

    // Makes the meter visible (creating it if none exists) for `action`; nothing if it is shown.
    static void Show(engine::Engine& e, std::function<void()> action);

    CheckTouch();
    ~CheckTouch() override;
    void awake() override;
    void update() override;
    void TouchCheck();
    void CheckValue();

private:
    engine::Routine zatvori();
};

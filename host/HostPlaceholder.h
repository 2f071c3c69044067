#pragma once
// A placeholder screen the desktop host puts over the game where a phone's host would show an
// ad or a service page: it draws through a camera of its own, closes on a tap on its close
// button (picked through the engine's physics directly, since the game's picks are blocked
// while it shows) or on the back key, and, for a video, completes by itself after a countdown
// of real time. What it tells the game on closing is given by whoever builds it.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class TextMesh;
}  // namespace engine

class HostPlaceholder : public engine::Component {
public:
    static constexpr int kLayer = 30;  // drawn and picked only through the placeholder's camera

    struct Message {
        std::string object, method, text;
    };
    std::vector<Message> whenClosed;     // posted when it goes, completed or not
    std::vector<Message> whenCompleted;  // posted first when the countdown ran out
    double countdownSeconds = 0;         // 0: no countdown
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> closeButton;
    engine::Ref<engine::TextMesh> countdownText;

    void awake() override;
    void update() override;
    // Takes the screen away; `completed` also posts `whenCompleted`.
    void close(bool completed);
    bool closed() const { return closed_; }
    // Real seconds left of the countdown.
    double remaining() const;
    // Puts the seconds left on the countdown text.
    void refresh();

private:
    engine::GameObject* pick() const;
    double shownAt_ = 0;
    bool closed_ = false;
    engine::Ref<engine::GameObject> pressed_;
};

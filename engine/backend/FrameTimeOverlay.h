#pragma once
// The frame-time overlay a player or tester turns on and off (F3 in the window): how long a
// frame's work takes (the game's logic and drawing the picture), and the frames a second with
// the time showing them took (uploading the picture and, with vsync, waiting for the display),
// as the average of the last half second (steady enough to read), in the top left corner over
// the game. It needs no SDL, so it sits beside the backends.
#include <string>

namespace engine {

class Gui;

class FrameTimeOverlay {
public:
    static constexpr double kPeriod = 0.5;  // seconds each figure averages over

    void toggle() { shown_ = !shown_; }
    bool shown() const { return shown_; }
    // One frame: its parts in seconds, and the real time from the start of the last frame.
    void add(double logic, double draw, double show, double sinceLastFrame);
    // The figures of the last full period ("—" before the first one ends).
    const std::string& text() const { return text_; }
    // While shown, puts the text on this frame's interface pass (after the frame's step,
    // before it is drawn).
    void label(Gui& gui) const;

private:
    bool shown_ = false;
    double logic_ = 0, draw_ = 0, show_ = 0, elapsed_ = 0;
    int frames_ = 0;
    std::string text_ = "frame time: measuring";
};

}  // namespace engine

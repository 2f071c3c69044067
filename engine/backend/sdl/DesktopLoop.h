#pragma once
// The desktop frame loop: events in, one engine frame of real time, the frame drawn and shown.
// It also plays the app's life as a phone would: minimising or leaving the window pauses the
// game (and a minimised game does not run), coming back resumes it, and closing the window
// quits it (the game saves as on any quit).
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/backend/FrameTimeOverlay.h"
#include "engine/render/Geometry.h"

namespace engine {

class Engine;
class Image;
class SdlWindow;

class DesktopLoop {
public:
    // A frame drawn: the picture, and the part of it that differs from the last one.
    struct Frame {
        const Image* image = nullptr;
        IntRect changed;
    };
    using RenderFn = std::function<Frame(int width, int height)>;

    struct Options {
        // Stop after this many frames or real seconds (automated runs), whichever comes first.
        std::optional<long long> maxFrames;
        std::optional<double> maxSeconds;
        // Saved at the end: what the window shows (as a PNG).
        std::optional<std::filesystem::path> screenshot;
        // Give the engine the system's wall clock and a steady real clock (turn off when the
        // caller has installed clocks of its own).
        bool systemClocks = true;
        // When the program started: the log then tells how long the first frame took to show.
        std::optional<std::chrono::steady_clock::time_point> startedAt;
        // Called once the first frame is shown: slow things the first frame does not need
        // (opening the sound device) wait for it.
        std::function<void()> afterFirstFrame;
    };

    enum class End { Running, Closed, QuitRequested, Limit, Failed };

    DesktopLoop() = default;
    explicit DesktopLoop(Options o) : options_(std::move(o)) {}

    // Runs until the window is closed, the game asks to quit or a limit is reached; calls
    // e.quit() once on the way out (so the caller must not). Returns 0, or 1 when the
    // screenshot could not be saved, 2 when the window is not open (the reason in `error`).
    // F3 shows and hides the frame-time overlay.
    int run(Engine& e, SdlWindow& w, RenderFn render, std::string* error = nullptr);

    End end() const { return end_; }
    long long frames() const { return frames_; }
    const FrameTimeOverlay& overlay() const { return overlay_; }

private:
    Options options_;
    End end_ = End::Running;
    long long frames_ = 0;
    FrameTimeOverlay overlay_;
};

}  // namespace engine

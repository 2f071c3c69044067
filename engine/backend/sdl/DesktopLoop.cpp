#include "engine/backend/sdl/DesktopLoop.h"

#include <SDL.h>

#include <chrono>
#include <memory>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/render/Image.h"

namespace engine {

namespace {
using Steady = std::chrono::steady_clock;
double secondsBetween(Steady::time_point a, Steady::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// Frames this much faster than the display mean its vsync does not hold them (virtual
// displays, some drivers): then the loop paces itself.
constexpr int kVsyncProbeFrames = 30;
constexpr double kVsyncTooFast = 0.5;
constexpr int kIdleWaitMs = 100;  // how long a minimised game sleeps between looks at its events
}  // namespace

int DesktopLoop::run(Engine& e, SdlWindow& w, RenderFn render, std::string* error) {
    end_ = End::Running;
    frames_ = 0;
    if (!w.isOpen()) {
        if (error) *error = "the window is not open";
        end_ = End::Failed;
        return 2;
    }
    if (options_.systemClocks) {
        e.setRealClock(std::make_unique<SteadyRealClock>());
        e.setWallClock(std::make_unique<SystemWallClock>());
    }

    SdlInput input(e.input());
    input.setLetterbox(w.letterbox());
    Image blank;
    const int refresh = w.refreshRate();
    const double period = 1.0 / refresh;
    bool paceBySleep = !w.vsync();
    e.log().info("window: " + w.rendererName() + " renderer, " + (paceBySleep ? "no vsync, frames paced at " : "vsync at ") +
                 std::to_string(refresh) + " Hz");

    const Steady::time_point start = Steady::now();
    Steady::time_point last{}, nextFrame = start, probeStart{};
    bool haveLast = false;
    bool presentFailed = false;

    // The app's life: paused (and unfocused) while minimised or without focus. The window
    // starts as the focused, visible app, as a game does at launch.
    bool minimised = false, focused = true, suspended = false;
    auto updateSuspension = [&] {
        bool now = minimised || !focused;
        if (now == suspended) return;
        suspended = now;
        if (suspended) {
            input.releaseAll();
            e.setPaused(true);
            e.setFocused(false);
        } else {
            e.setFocused(true);
            e.setPaused(false);
        }
    };

    auto finish = [&](End why) {
        end_ = why;
        int code = 0;
        if (options_.screenshot) {
            std::string shotError;
            if (!w.screenshot(*options_.screenshot, &shotError)) {
                if (error) *error = shotError;
                e.log().error(shotError);
                code = 1;
            }
        }
        e.quit();
        return code;
    };

    for (;;) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            switch (ev.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                return finish(End::Closed);
            case SDL_APP_WILLENTERBACKGROUND:
                minimised = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                minimised = false;
                break;
            case SDL_RENDER_DEVICE_RESET:
                w.renderDeviceReset();
                break;
            case SDL_KEYDOWN:
                if (ev.key.keysym.sym == SDLK_F3 && !ev.key.repeat) overlay_.toggle();
                input.handle(ev);
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.windowID != w.windowId()) break;
                switch (ev.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: minimised = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: minimised = false; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: focused = false; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: focused = true; break;
                default: break;
                }
                // Points that follow a resize land on the frame about to be drawn at the new size.
                input.setLetterbox(w.letterbox());
                break;
            default:
                input.handle(ev);
                break;
            }
        }
        // Judged on the whole batch: making the window hides and shows it again before the
        // first frame, which is no trip away from the game.
        updateSuspension();

        if (options_.maxSeconds && secondsBetween(start, Steady::now()) >= *options_.maxSeconds) return finish(End::Limit);

        PixelSize size = w.gameSize();
        if (minimised || size.empty()) {
            // A minimised game does not run; it only listens for coming back.
            SDL_WaitEventTimeout(nullptr, kIdleWaitMs);
            haveLast = false;  // the time away is not one long frame
            continue;
        }

        Steady::time_point now = Steady::now();
        double dt = haveLast ? secondsBetween(last, now) : period;
        last = now;
        haveLast = true;

        e.input().setScreenSize(size.width, size.height);
        e.step(float(dt));
        ++frames_;
        if (e.quitRequested()) return finish(End::QuitRequested);

        const Steady::time_point stepped = Steady::now();
        overlay_.label(e.gui());
        Frame frame;
        if (render) frame = render(size.width, size.height);
        const Steady::time_point drawn = Steady::now();
        std::string why;
        bool shown = frame.image ? w.present(*frame.image, frame.changed, &why) : w.present(blank, &why);
        if (!shown && !presentFailed) e.log().error(why);  // once: not the same line every frame
        presentFailed = !shown;
        const Steady::time_point presented = Steady::now();
        overlay_.add(secondsBetween(now, stepped), secondsBetween(stepped, drawn), secondsBetween(drawn, presented),
                     frames_ == 1 ? period : dt);
        if (frames_ == 1 && options_.startedAt)
            e.log().info("window: first frame shown " +
                         std::to_string(int(secondsBetween(*options_.startedAt, presented) * 1000.0 + 0.5)) +
                         " ms after the start");
        if (frames_ == 1 && options_.afterFirstFrame) options_.afterFirstFrame();
        if (options_.maxFrames && frames_ >= *options_.maxFrames) return finish(End::Limit);

        if (!paceBySleep && frames_ == 1) probeStart = Steady::now();
        if (!paceBySleep && frames_ == 1 + kVsyncProbeFrames &&
            secondsBetween(probeStart, Steady::now()) < kVsyncProbeFrames * period * kVsyncTooFast) {
            paceBySleep = true;
            nextFrame = Steady::now();
            e.log().info("window: the display does not pace the frames; pacing at " + std::to_string(refresh) + " Hz");
        }
        if (paceBySleep) {
            // Fixed beats from the previous target, so the rate does not drift; after a stall
            // start again from now rather than rushing to catch up.
            nextFrame += std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(period));
            Steady::time_point after = Steady::now();
            if (nextFrame < after - std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(period)))
                nextFrame = after;
            double wait = secondsBetween(after, nextFrame);
            if (wait > 0) SDL_Delay(Uint32(wait * 1000.0));
        }
    }
}

}  // namespace engine

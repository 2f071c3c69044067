// Timed routines, delayed calls, time and the fixed step.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;

namespace {

// The component the routine tests share. Its routines append to log when a wait ends, so a test
// reads both order and timing from the strings, while calls counts the runs of tick, which invoke
// and invokeRepeating reach through the name "Tick" given to on(). Nothing runs by itself: a test
// starts routines with startRoutine or schedules calls, then moves the clock with step or run and
// compares.
struct Timer : Component {
    std::vector<std::string> log;
    int calls = 0;
    Timer() { on("Tick", &Timer::tick); }
    void tick() { ++calls; }

    Routine waitThen(double s, std::string what) {
        co_await wait(s);
        // Stamps game time in rounded hundredths of a second: 0.375 * 100 + 0.5 is 38, so the
        // entry ends in "@38".
        log.push_back(what + "@" + std::to_string(int(engine().time().time() * 100 + 0.5)));
    }
    Routine realThen(double s) {
        co_await waitReal(s);
        log.push_back("real");
    }
    Routine frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Logged before the await, so n frames give n entries and the last await only delays
            // the end of the routine.
            log.push_back("f" + std::to_string(engine().time().frameCount()));
            co_await nextFrame();
        }
    }
    Routine child() {
        co_await wait(0.1);
        log.push_back("child");
    }
    Routine parent() {
        log.push_back("parent-start");
        co_await child();
        log.push_back("parent-end");
    }
    Routine hideSelf() {
        co_await wait(0.05);
        // Hiding the object does not cut the routine off mid-run; it takes effect at the next
        // await.
        gameObject().setActive(false);
        log.push_back("after-hide");  // runs on to the next wait, then ends
        co_await wait(0.05);
        log.push_back("never");
    }
    Routine throws() {
        co_await nextFrame();
        // Thrown after a nextFrame, so it surfaces while the engine runs its frames and not inside
        // startRoutine.
        throw std::runtime_error("routine broke");
    }
};

}  // namespace

TEST(Routine, WaitsFollowScaledRealAndFrameTime) {
    Engine e;
    auto& t = e.createObject("T").addComponent<Timer>();
    t.startRoutine("a", t.waitThen(0.3, "a"));
    t.startRoutine(t.realThen(0.3));
    e.time().setTimeScale(0.5f);
    e.run(0.5, 0.01f);  // 0.25 s of game time, 0.5 s real
    EXPECT_EQ(t.log, (std::vector<std::string>{"real"}));
    // The game clock now stands at 0.25 s, 0.05 s short of the wait, and a full real second must
    // not move it.
    e.time().setTimeScale(0);
    e.run(1.0, 0.01f);
    EXPECT_EQ(t.log.size(), 1u);  // a time scale of 0 holds game-time waits
    e.time().setTimeScale(1);
    e.run(0.06, 0.01f);
    ASSERT_EQ(t.log.size(), 2u);
    EXPECT_EQ(t.log[1], "a@30");
}

TEST(Routine, ZeroWaitAndNextFrameResumeInTheFollowingFrame) {
    Engine e;
    auto& t = e.createObject("T").addComponent<Timer>();
    t.startRoutine(t.frames(3));  // first line runs at once, in frame 0
    // Even a zero wait gives up the current frame: it resumes in the first step, at 0.01 s, hence
    // "zero@1".
    t.startRoutine(t.waitThen(0, "zero"));
    EXPECT_EQ(t.log, (std::vector<std::string>{"f0"}));
    e.step(0.01f);
    e.step(0.01f);
    EXPECT_EQ(t.log, (std::vector<std::string>{"f0", "f1", "zero@1", "f2"}));
}

TEST(Routine, StopByNameRestartPostponesAndInactiveEnds) {
    Engine e;
    auto& t = e.createObject("T").addComponent<Timer>();
    const float dt = 1.0f / 16;  // exact in binary, so the times below are exact too
    t.startRoutine("Cekaj", t.waitThen(0.25, "x"));
    // Two frames, half of the wait for "x". Left alone it would log at 0.25 s, inside the run
    // below.
    e.run(0.125, dt);
    t.stopRoutine("Cekaj");
    t.startRoutine("Cekaj", t.waitThen(0.25, "y"));  // postponed: counts from now
    EXPECT_TRUE(t.routineRunning("Cekaj"));
    e.run(0.5, dt);
    EXPECT_EQ(t.log, (std::vector<std::string>{"y@38"}));  // 0.125 + 0.25
    EXPECT_FALSE(t.routineRunning("Cekaj"));

    t.startRoutine(t.hideSelf());
    // Long enough for both 0.05 s waits, so "never" would show up if the second one resumed.
    e.run(0.2, 0.01f);
    EXPECT_EQ(t.log.back(), "after-hide");
    // Making the object active again must not revive the routine that ended while it was hidden.
    t.gameObject().setActive(true);
    e.run(0.2, 0.01f);
    EXPECT_EQ(t.log.back(), "after-hide");

    t.gameObject().setActive(false);
    t.startRoutine(t.waitThen(0, "inactive"));
    EXPECT_TRUE(e.log().contains("couldn't be started"));
}

TEST(Routine, AwaitingAChildRoutineAndFailuresAreLogged) {
    Engine e;
    auto& t = e.createObject("T").addComponent<Timer>();
    t.startRoutine(t.parent());
    EXPECT_EQ(t.log, (std::vector<std::string>{"parent-start"}));
    // The parent resumes only once the child's 0.1 s wait is over, so "child" comes before
    // "parent-end".
    e.run(0.15, 0.01f);
    EXPECT_EQ(t.log, (std::vector<std::string>{"parent-start", "child", "parent-end"}));
    t.startRoutine("bad", t.throws());
    e.run(0.05, 0.01f);
    EXPECT_TRUE(e.log().contains("routine broke"));
    EXPECT_FALSE(t.routineRunning("bad"));
}

TEST(Routine, DestroyingTheOwnerFreesItsRoutines) {
    Engine e;
    auto& o = e.createObject("T");
    auto& t = o.addComponent<Timer>();
    t.startRoutine(t.waitThen(1, "gone"));
    // Destroyed before the 1 s wait is due; the run below goes past that moment, when a routine
    // left behind would touch a component that no longer exists.
    e.destroy(&o);
    e.run(2, 0.05f);
    EXPECT_TRUE(e.objects().empty());
}

TEST(Routine, DelayedCallsFireOnGameTimeAndCanBeCancelled) {
    Engine e;
    auto& t = e.createObject("T").addComponent<Timer>();
    t.invoke("Tick", 0.5f);
    // A one-shot call and a repeating one are pending under the same name at once; neither
    // replaces the other.
    t.invokeRepeating("Tick", 1.0f, 1.0f);
    EXPECT_TRUE(t.isInvoking("Tick"));
    e.run(0.49, 0.01f);
    EXPECT_EQ(t.calls, 0);
    e.run(0.02, 0.01f);
    EXPECT_EQ(t.calls, 1);
    e.run(2.0, 0.01f);  // t = 2.51: repeats at 1 and 2
    EXPECT_EQ(t.calls, 3);
    // Without the cancel, the repeats at 3 and 4 s would fall in the next run, which ends near
    // 4.51 s.
    t.cancelInvoke("Tick");
    e.run(2.0, 0.01f);
    EXPECT_EQ(t.calls, 3);
    t.invoke("Missing", 0);
    e.step(0.01f);
    EXPECT_TRUE(e.log().contains("Missing couldn't be called"));
}

TEST(Time, FixedStepIsFiftyPerGameSecondAndFrameTimeIsClamped) {
    struct Counter : Component { int fixed = 0; void fixedUpdate() override { ++fixed; } };
    Engine e;
    auto& c = e.createObject("C").addComponent<Counter>();
    e.step(0.001f);  // start runs; no step due yet
    // Frames of 1/60 s do not divide evenly into fixed steps of 1/50 s, so the count may be one
    // off from 50.
    e.run(1.0, 1.0f / 60);
    EXPECT_NEAR(c.fixed, 50, 1);
    e.time().setTimeScale(0);
    int before = c.fixed;
    e.run(1.0, 1.0f / 60);
    EXPECT_EQ(c.fixed, before);
    EXPECT_EQ(e.time().deltaTime(), 0.0f);
    e.time().setTimeScale(1);
    // A 5 s frame stands for a long stall: game time moves on by the cap alone.
    e.step(5.0f);
    EXPECT_FLOAT_EQ(e.time().deltaTime(), Time::maximumDeltaTime);
}

TEST(Time, HeadlessClocksFollowFramesAndWallClockIsInjectable) {
    Engine e;
    double real0 = e.time().realtimeSinceStartup();
    DateTime wall0 = e.time().now();
    e.run(2.0, 0.1f);
    EXPECT_NEAR(e.time().realtimeSinceStartup() - real0, 2.0, 1e-6);
    EXPECT_NEAR(e.time().now().totalSeconds() - wall0.totalSeconds(), 2.0, 1e-3);

    auto manual = std::make_unique<ManualWallClock>(DateTime::fromCivil(2026, 12, 24, 18, 30, 5), 60);
    // Taken before the move, since setWallClock receives ownership and manual is null afterwards.
    // The pointer is good only while the engine keeps this clock.
    ManualWallClock* m = manual.get();
    e.setWallClock(std::move(manual));
    EXPECT_EQ(e.time().now().toString(), "2026-12-24 18:30:05");
    m->advance(3600);
    EXPECT_EQ(e.time().now().hour(), 19);
}

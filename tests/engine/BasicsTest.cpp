// Dates, the random source, input edges, maths.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/math/Vec.h"

using namespace engine;

// Checks the engine's small foundations with hand-computed values: calendar dates, seeded random
// draws, pointer, key and touch state, and rotations and vectors. The input tests depend on call
// order: events are fed in first, beginFrame makes them visible to the queries, and endFrame
// closes the frame before the next one begins.
TEST(DateTime, CivilFieldsRoundTrip) {
    struct Case { int y, mo, d, h, mi, s, dow; };
    for (auto c : {Case{1, 1, 1, 0, 0, 0, 1}, Case{1970, 1, 1, 0, 0, 0, 4}, Case{2000, 2, 29, 23, 59, 59, 2},
                   Case{2026, 12, 25, 7, 5, 3, 5}, Case{9999, 12, 31, 23, 59, 59, 5}}) {
        DateTime t = DateTime::fromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.year(), c.y);
        EXPECT_EQ(t.month(), c.mo);
        EXPECT_EQ(t.day(), c.d);
        EXPECT_EQ(t.hour(), c.h);
        EXPECT_EQ(t.minute(), c.mi);
        EXPECT_EQ(t.second(), c.s);
        EXPECT_EQ(t.dayOfWeek(), c.dow) << t.toString();
    }
    EXPECT_EQ(DateTime::fromCivil(1970, 1, 1).ticks, kUnixEpochTicks);
    EXPECT_EQ(DateTime::fromCivil(2024, 12, 31).dayOfYear(), 366);
}

TEST(Random, SeededDrawsRepeatAndRangesKeepTheirEnds) {
    Random a(7), b(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next(), b.next());
    std::set<int> ints;
    bool sawTop = false, sawBottom = false;
    Random r(1);
    // Each end window is a ten-thousandth of the range, so about two of 20000 even draws land in
    // it. The fixed seed keeps the outcome the same from run to run; another seed or an extra draw
    // in the loop changes the sequence.
    for (int i = 0; i < 20000; ++i) {
        ints.insert(r.range(0, 3));
        float f = r.range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        sawTop |= f > 0.9999f;
        sawBottom |= f < 0.0001f;
    }
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2}));  // the top of an integer range is excluded
    EXPECT_TRUE(sawTop);
    EXPECT_TRUE(sawBottom);
    // An empty integer range returns its lower end.
    EXPECT_EQ(r.range(5, 5), 5);
}

TEST(Input, PressAndReleaseBetweenFramesAreSeenInTwoFrames) {
    Input in;
    in.pointerPress({10, 20});
    in.pointerRelease({10, 20});
    in.keyPress(Key::Escape);
    in.keyRelease(Key::Escape);
    in.beginFrame();
    EXPECT_TRUE(in.getMouseButtonDown(0));
    EXPECT_TRUE(in.getMouseButton(0));
    // The release is held back a frame, so code that polls once per frame cannot miss a quick tap.
    EXPECT_FALSE(in.getMouseButtonUp(0));
    EXPECT_TRUE(in.getKeyDown(Key::Escape));
    EXPECT_FALSE(in.backReleased());
    in.endFrame();
    in.beginFrame();
    EXPECT_FALSE(in.getMouseButtonDown(0));
    EXPECT_TRUE(in.getMouseButtonUp(0));
    EXPECT_TRUE(in.backReleased());
    in.endFrame();
    in.beginFrame();
    EXPECT_FALSE(in.getMouseButtonUp(0));
    EXPECT_FALSE(in.getMouseButton(0));
    EXPECT_EQ(keyFromName("back"), Key::Escape);
    EXPECT_EQ(keyFromName("Z"), Key::Z);
    EXPECT_EQ(keyFromName("nope"), Key::None);
}

TEST(Input, FingersKeepTheirIdsAndPhases) {
    Input in;
    in.touchBegin(3, {1, 1});
    in.touchBegin(7, {5, 5});
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 2);
    // The index follows the order in which fingers came down and is separate from the finger's id.
    EXPECT_EQ(in.getTouch(1).fingerId, 7);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Began);
    in.endFrame();
    in.touchMove(3, {2, 4});
    in.touchEnd(7, {5, 5});
    in.beginFrame();
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.getTouch(0).deltaPosition, (Vec2{1, 3}));
    // An ended touch stays listed for this one frame, so its end can be seen, and is gone in the
    // next.
    EXPECT_EQ(in.getTouch(1).phase, TouchPhase::Ended);
    in.endFrame();
    in.beginFrame();
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.getTouch(0).phase, TouchPhase::Stationary);
}

TEST(Quat, EulerRoundTripAndRotation) {
    Vec3 e{30, 45, 60};
    Vec3 back = Quat::euler(e).eulerAngles();
    EXPECT_NEAR(back.x, 30, 1e-3);
    EXPECT_NEAR(back.y, 45, 1e-3);
    EXPECT_NEAR(back.z, 60, 1e-3);
    Vec3 r = Quat::euler(0, 0, 90).rotate({1, 0, 0});
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
}

TEST(Quat, SlerpTakesTheShortWayAndClampsItsFraction) {
    Quat a = Quat::euler(0, 0, 350), b = Quat::euler(0, 0, 10);
    // Across 0 degrees the short way is 20 degrees, not 340.
    EXPECT_NEAR(Quat::slerp(a, b, 0.5f).eulerAngles().z, 0, 1e-3);
    EXPECT_NEAR(Quat::slerp(a, b, 0.25f).eulerAngles().z, 355, 1e-3);
    // The fraction is held to 1, giving the end rotation; unclamped, 350 + 2 * 20 would come out
    // as 30 degrees.
    EXPECT_NEAR(Quat::slerp(a, b, 2.0f).eulerAngles().z, 10, 1e-3);
    // Equal rotations (and a sign-flipped copy of one) stay put.
    Quat c = Quat::euler(0, 22, 337);
    // Negating all four parts leaves the rotation the same but turns the dot product negative, so
    // the blend has to allow for the sign.
    Quat flipped{-c.x, -c.y, -c.z, -c.w};
    Vec3 same = Quat::slerp(c, flipped, 0.7f).eulerAngles();
    EXPECT_NEAR(same.y, 22, 1e-3);
    EXPECT_NEAR(same.z, 337, 1e-3);
}

TEST(Vec3, MoveTowardsStepsAtMostItsStepAndLandsOnTheTarget) {
    // The target is 5 away (3-4-5), so a step of 0.05 covers a hundredth of each difference.
    Vec3 p = Vec3::moveTowards({0, 0, 1}, {3, 4, 1}, 0.05f);
    EXPECT_NEAR(p.x, 0.03f, 1e-6);
    EXPECT_NEAR(p.y, 0.04f, 1e-6);
    EXPECT_EQ(p.z, 1);
    // Only 0.02 remains, less than the step, so the result must equal the target exactly and not
    // overshoot.
    EXPECT_EQ(Vec3::moveTowards({2.98f, 4, 1}, {3, 4, 1}, 0.05f), (Vec3{3, 4, 1}));
    // At zero distance there is no direction to normalise, and the point must stay where it is.
    EXPECT_EQ(Vec3::moveTowards({3, 4, 1}, {3, 4, 1}, 0.05f), (Vec3{3, 4, 1}));
}

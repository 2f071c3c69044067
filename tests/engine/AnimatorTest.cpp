// The animation state machine as game code drives it: parameters by name, triggers, states with
// their clip lengths and speed, normalized time, playing a state from a point, transitions.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

constexpr float kDt = 0.25f;  // exact in binary, so times add up without drift

struct Masina : ::testing::Test {
    Engine e;
    Animator* a = nullptr;
    void SetUp() override {
        a = &e.createObject("Macka").addComponent<Animator>();
        a->addState({"idle", 2.0f, true});
        a->addState({"skok", 0.5f, false});
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) e.step(kDt);
    }
};

}  // namespace

TEST_F(Masina, ParametersKeepTheLastValueSetUnderTheirName) {
    a->setInteger("MackaAnimacija", 27);
    a->setInteger("MackaAnimacija", 1);
    a->setInteger("Drugi", 5);
    a->setFloat("Brzina", 0.5f);
    a->setBool("JesteGore", true);
    EXPECT_EQ(a->getInteger("MackaAnimacija"), 1);
    EXPECT_EQ(a->getInteger("Drugi"), 5);
    EXPECT_FLOAT_EQ(a->getFloat("Brzina"), 0.5f);
    EXPECT_TRUE(a->getBool("JesteGore"));
    a->setBool("JesteGore", false);
    EXPECT_FALSE(a->getBool("JesteGore"));
    // A name never set reads as zero or false.
    EXPECT_EQ(a->getInteger("Nepoznat"), 0);
    EXPECT_FLOAT_EQ(a->getFloat("Nepoznat"), 0.0f);
    EXPECT_FALSE(a->getBool("Nepoznat"));
    // Frames leave the parameters alone.
    frames(4);
    EXPECT_EQ(a->getInteger("MackaAnimacija"), 1);
    EXPECT_FLOAT_EQ(a->getFloat("Brzina"), 0.5f);
}

TEST_F(Masina, ATriggerIsTakenOnceAndAResetWithdrawsIt) {
    EXPECT_FALSE(a->consumeTrigger("Skoci"));  // never set
    a->setTrigger("Skoci");
    a->setTrigger("Skoci");  // a trigger is set or not: two sets are still one
    EXPECT_TRUE(a->consumeTrigger("Skoci"));
    EXPECT_FALSE(a->consumeTrigger("Skoci"));
    a->setTrigger("Skoci");
    a->resetTrigger("Skoci");
    EXPECT_FALSE(a->consumeTrigger("Skoci"));
    // Triggers are their own: taking one leaves another set.
    a->setTrigger("A");
    a->setTrigger("B");
    EXPECT_TRUE(a->consumeTrigger("A"));
    EXPECT_TRUE(a->consumeTrigger("B"));
}

TEST_F(Masina, TheFirstStateRunsAtItsLengthAndTheMachinesSpeed) {
    EXPECT_EQ(a->currentState(), "idle");
    frames(2);
    EXPECT_FLOAT_EQ(a->stateTime(), 0.5f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);  // 0.5 s of a 2 s clip
    a->speed = 2;
    frames(2);
    EXPECT_FLOAT_EQ(a->stateTime(), 1.5f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.75f);
    // A looping state goes on past its end: the whole loops are in the integer part.
    frames(2);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.25f);
    a->speed = 0;
    frames(4);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.25f);
}

TEST_F(Masina, AStateThatDoesNotLoopStopsAtItsEnd) {
    a->play("skok");
    frames(1);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);
    frames(3);
    EXPECT_EQ(a->currentState(), "skok");
    EXPECT_FLOAT_EQ(a->stateTime(), 0.5f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.0f);
}

TEST_F(Masina, PlayStartsAStateFromAPointOfItsLength) {
    frames(3);
    a->play("skok", 0.5f);  // half of 0.5 s
    EXPECT_EQ(a->currentState(), "skok");
    EXPECT_FLOAT_EQ(a->stateTime(), 0.25f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);
    a->play("idle");  // from the start
    EXPECT_FLOAT_EQ(a->stateTime(), 0.0f);
    frames(2);
    a->play("skok", -1);  // a negative point keeps the time the machine stands at
    EXPECT_EQ(a->currentState(), "skok");
    EXPECT_FLOAT_EQ(a->stateTime(), 0.5f);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.0f);
}

TEST_F(Masina, AnUnknownStateIsReportedAndTheMachineStaysWhereItIs) {
    frames(2);
    a->play("ples");
    EXPECT_EQ(a->currentState(), "idle");
    EXPECT_FLOAT_EQ(a->stateTime(), 0.5f);
    EXPECT_EQ(e.log().count("state 'ples' not found on 'Macka'"), 1u);
    EXPECT_EQ(a->state("ples"), nullptr);
}

TEST(Animator, WithoutStatesOrWithAnEmptyClipTheTimeReadsZero) {
    Engine e;
    auto& a = e.createObject("Prazan").addComponent<Animator>();
    e.step(kDt);
    EXPECT_EQ(a.currentState(), "");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.0f);
    a.addState({"trenutak", 0.0f, false});
    EXPECT_EQ(a.currentState(), "trenutak");  // the first state added is where a machine starts
    e.step(kDt);
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.0f);
}

TEST_F(Masina, TransitionsPickTheNextStateEachFrameAndItStartsFromItsBeginning) {
    int pitanja = 0;
    a->transitions = [&](Animator& m) -> std::string {
        ++pitanja;
        if (m.consumeTrigger("Skoci")) return "skok";
        if (m.currentState() == "skok" && m.normalizedTime() >= 1) return "idle";
        return "";
    };
    frames(3);
    EXPECT_EQ(pitanja, 3);
    EXPECT_EQ(a->currentState(), "idle");
    EXPECT_FLOAT_EQ(a->stateTime(), 0.75f);
    a->setTrigger("Skoci");
    frames(1);
    EXPECT_EQ(a->currentState(), "skok");
    EXPECT_FLOAT_EQ(a->stateTime(), kDt);  // the frame of the change counts from the start
    EXPECT_FALSE(a->consumeTrigger("Skoci"));
    frames(1);  // 0.5 s: the clip's end
    EXPECT_EQ(a->currentState(), "skok");
    frames(1);
    EXPECT_EQ(a->currentState(), "idle");
    EXPECT_FLOAT_EQ(a->stateTime(), kDt);
    // Naming the current state does not start it again.
    a->transitions = [](Animator&) -> std::string { return "idle"; };
    frames(2);
    EXPECT_FLOAT_EQ(a->stateTime(), 3 * kDt);
}

TEST(Animator, ParametersStatesAndTransitions) {
    Engine e;
    auto& an = e.createObject("Macka").addComponent<Animator>();
    EXPECT_EQ(an.getInteger("MackaAnimacija"), 0);
    an.setInteger("MackaAnimacija", 27);
    an.setBool("dugmePritisnuto", true);
    an.setTrigger("skok");
    EXPECT_EQ(an.getInteger("MackaAnimacija"), 27);
    EXPECT_TRUE(an.getBool("dugmePritisnuto"));
    EXPECT_TRUE(an.consumeTrigger("skok"));
    EXPECT_FALSE(an.consumeTrigger("skok"));
    an.addState({"idel", 1, true});
    an.addState({"eat_happy", 2, false});
    an.play("eat_happy");
    e.run(3, 0.1f);
    EXPECT_FLOAT_EQ(an.normalizedTime(), 1.0f);  // a one-shot stops at its end
    an.transitions = [](Animator& a) { return a.getInteger("MackaAnimacija") == 1 ? std::string("idel") : std::string(); };
    an.setInteger("MackaAnimacija", 1);
    e.step(0.1f);
    EXPECT_EQ(an.currentState(), "idel");
}

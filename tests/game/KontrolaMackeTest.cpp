// The pet controller's gestures, reactions and sulking, on a cat made of plain colliders.
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaMacke.h"
#include "game/start/ZvuciSve.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

// Builds a cat out of named box colliders, wires a KontrolaMacke to an Animator and a sound
// player, and leaves each test to drive it by taps, swipes, holds and elapsed time. Tests call
// drive.advance to move the clock and then read the controller's animation number, its counters,
// the sounds and the log, so each expectation belongs to a point on that test's own timeline.
struct MackaScena : ::testing::Test {
    // Declared first, so it is constructed before the engine and destroyed after it. The tests
    // here write static members of KontrolaMacke, which belong to no single scene.
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
    KontrolaMacke* km = nullptr;
    Animator* anim = nullptr;
    ZvuciSve* zvuci = nullptr;
    std::vector<int> videno;  // every animation number the cat showed, in order

    void SetUp() override {
        e.prefs().setString("OstavljenDaSpava", "ne");
        // The scope lives until SetUp returns, so the controller is added and has its fields wired
        // while building is still in progress.
        auto scope = e.building();
        support::mainCamera(e);
        auto& macka = e.createObject("Macka");
        anim = &macka.addComponent<Animator>();
        // The boxes don't overlap, so a tap on a part's centre can mean only that part. The belly
        // reaches x = 0.75 and the right arm starts at 1.5 - 0.3 = 1.2; the belly's top is y =
        // 0.75 and the head's bottom is 1.25.
        part("GlavaKol", {0, 2, 0}, {2, 1.5f, 1});
        part("StomakKol", {0, 0, 0}, {1.5f, 1.5f, 1});
        part("LevaRukaKol", {-1.5f, 0, 0}, {0.6f, 0.6f, 1});
        part("DesnaRukaKol", {1.5f, 0, 0}, {0.6f, 0.6f, 1});
        part("NogaKol", {0, -2, 0}, {1, 0.6f, 1});
        zvuci = &support::soundPlayer(e, 34, 3.0);
        zvuci->Zvuci[10]->loop = zvuci->Zvuci[14]->loop = true;
        auto& ko = e.createObject("KontrolaMacke");
        km = &ko.addComponent<KontrolaMacke>();
        km->MackaAnim = anim;
        km->ctrlZvuka = zvuci;
        km->IskljuciMackaInterakcijaZvuk = false;
        // Valid indices are 0 to 101, which covers even the unhandled 99 requested below. Entries
        // 24 and 27 get lengths of their own, and the anger test looks for the 1.2 in the log.
        km->DuzineAnimacije.assign(102, 1.0f);
        km->DuzineAnimacije[24] = 1.2f;
        km->DuzineAnimacije[27] = 0.8f;
        auto& watcher = e.createObject("Posmatrac");
        struct Posmatrac : Component {
            MackaScena* t;
            int last = -1;
            void lateUpdate() override {
                int a = t->anim->getInteger("MackaAnimacija");
                // A number is stored only when it differs from the one before, so a long animation
                // gives one entry. Starting from -1 makes the first sample count as a change.
                if (a != last) { t->videno.push_back(a); last = a; }
            }
        };
        watcher.addComponent<Posmatrac>().t = this;
    }
    void part(const std::string& name, Vec3 at, Vec3 size) {
        auto& o = e.createObject(name);
        o.setLocalPosition(at);
        o.addComponent<BoxCollider>().size = size;
    }
    // The result is dereferenced unchecked, so the name must belong to an object the driver can
    // place on the screen.
    Vec2 at(const std::string& name) { return *drive.screenPointOf(name); }
    bool plays(int sound) { return zvuci->Zvuci[size_t(sound)]->isPlaying(); }
    bool seen(int a) { return std::find(videno.begin(), videno.end(), a) != videno.end(); }
};

}  // namespace

TEST_F(MackaScena, FourthHeadReactionIsAngerAndBlocksGesturesForAWhile) {
    drive.advance(3.5);  // the first rest wait ends
    // Each pass lasts 2.1 s, well over the 0.8 s set for animation 27, so every tap meets a cat
    // that has finished reacting. The count still reaches 3, so these pauses don't clear it.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(drive.tap("GlavaKol"));
        drive.advance(0.1);
        EXPECT_EQ(km->trenutnaAnimacija(), 27);
        EXPECT_TRUE(plays(20));
        drive.advance(2.0);
    }
    EXPECT_EQ(km->brojUdaraca(), 3);
    ASSERT_TRUE(drive.tap("GlavaKol"));
    // The gate closes with the tap itself, before the angry animation is looked for 0.35 s later.
    EXPECT_FALSE(km->mozeAnimacija());
    drive.advance(0.35);
    EXPECT_EQ(km->trenutnaAnimacija(), 24);
    EXPECT_TRUE(plays(9));
    EXPECT_EQ(km->brojUdaraca(), 0);
    // Still blocked: a head tap now does nothing.
    ASSERT_TRUE(drive.tap("GlavaKol"));
    drive.advance(0.1);
    EXPECT_EQ(km->trenutnaAnimacija(), 24);
    // By now 0.35 + 0.1 + 1.0 = 1.45 s have passed since the fourth tap, more than the 1.2 s
    // length of animation 24.
    drive.advance(1.0);
    EXPECT_TRUE(km->mozeAnimacija());
    // Exactly one entry shows that the tap made during the block didn't start the anger again. The
    // double space is part of the logged text.
    EXPECT_EQ(e.log().count("Za animaciju: 24 duzina je  1.2"), 1u);
}

TEST_F(MackaScena, SwipesOnTheHeadAndElsewhere) {
    drive.advance(3.5);
    Vec2 head = at("GlavaKol");
    drive.press(head);
    // Screen y grows upwards, so subtracting 300 is a downward swipe.
    drive.move({head.x, head.y - 300});
    drive.release();
    drive.advance(0.5);
    EXPECT_EQ(km->trenutnaAnimacija(), 1);  // a vertical swipe on the head does nothing
    EXPECT_EQ(km->brojUdaraca(), 0);

    drive.press(head);
    drive.move({head.x - 200, head.y});
    drive.release();
    EXPECT_EQ(km->trenutnaAnimacija(), 25);
    EXPECT_TRUE(e.log().contains("SWIPE LEVO"));
    // A sideways swipe on the head feeds the same counter as head taps.
    EXPECT_EQ(km->brojUdaraca(), 1);
    drive.advance(2);

    drive.press({40, 300});  // empty space
    drive.move({40, 40});
    drive.release();
    EXPECT_TRUE(e.log().contains("SWIPE DOLE"));
    // The downward reaction is checked after a short wait, while the sideways swipes are checked
    // right at release.
    drive.advance(0.35);
    EXPECT_EQ(km->trenutnaAnimacija(), 23);
    drive.advance(2);

    drive.press({40, 300});
    drive.move({400, 300});
    drive.release();
    EXPECT_EQ(km->trenutnaAnimacija(), 20);
    EXPECT_TRUE(plays(28));
}

TEST_F(MackaScena, BellyTapTicklesAndAHoldPurrsUntilHalfASecondAfterRelease) {
    drive.advance(3.5);
    ASSERT_TRUE(drive.tap("StomakKol"));
    drive.advance(0.1);
    int a = km->trenutnaAnimacija();
    // Either tickle animation is accepted, so the test doesn't depend on which one was picked.
    EXPECT_TRUE(a == 21 || a == 22) << a;
    drive.advance(2);

    drive.press(at("StomakKol"));
    // The two checks bracket the hold threshold: at 0.25 s the press isn't yet purring, at 0.35 s
    // it is.
    drive.advance(0.25);
    EXPECT_NE(km->trenutnaAnimacija(), 19);
    drive.advance(0.1);
    EXPECT_EQ(km->trenutnaAnimacija(), 19);
    EXPECT_TRUE(plays(10));
    EXPECT_TRUE(KontrolaMacke::SobaZaIgruiKadJeMazis);
    // Three seconds is far beyond the 1.0 s stored for animation 19, so the table length can't be
    // what ends the purr.
    drive.advance(3);  // purring lasts as long as the hold
    EXPECT_EQ(km->trenutnaAnimacija(), 19);
    drive.release();
    // The flag drops at release, while the animation and the looping sound carry on. They are
    // still there after 0.4 s and gone after 0.55 s.
    EXPECT_FALSE(KontrolaMacke::SobaZaIgruiKadJeMazis);
    drive.advance(0.4);
    EXPECT_EQ(km->trenutnaAnimacija(), 19);
    EXPECT_TRUE(plays(10));
    drive.advance(0.15);
    EXPECT_EQ(km->trenutnaAnimacija(), 1);
    EXPECT_FALSE(plays(10));
}

TEST_F(MackaScena, LimbsAndSilenceWhenTheSwitchIsOn) {
    drive.advance(3.5);
    // Reversed from SetUp, where the switch is off so that the other tests can hear the reactions.
    km->IskljuciMackaInterakcijaZvuk = true;
    struct Case { const char* part; int anim; };
    for (auto c : {Case{"NogaKol", 30}, Case{"LevaRukaKol", 28}, Case{"DesnaRukaKol", 29}}) {
        ASSERT_TRUE(drive.tap(c.part));
        EXPECT_EQ(km->trenutnaAnimacija(), c.anim) << c.part;
        // Each limb gets 2 s in all against a table length of 1.0 s, so one reaction is over
        // before the next tap.
        drive.advance(0.5);
        drive.advance(1.5);
    }
    // The bound must match the 34 sounds created in SetUp, as plays() indexes the array directly.
    for (int i = 0; i < 34; ++i) EXPECT_FALSE(plays(i)) << i;
}

TEST_F(MackaScena, AnUnwillingCatSulksOnceThenRemindsWhatItNeeds) {
    drive.advance(3.5);
    // These flags are static, so they apply to the class and not just to this km.
    KontrolaMacke::DaliHoceDaSeIgra = false;
    KontrolaMacke::GladnaMacka = true;
    auto& oblak = e.createObject("Oblak");
    // Hidden beforehand, so that finding it active later proves the reminder showed it.
    oblak.setActive(false);
    km->OblacicGladnaMacka = &oblak;
    ASSERT_TRUE(drive.tap("StomakKol"));
    EXPECT_EQ(km->trenutnaAnimacija(), 13);
    EXPECT_EQ(e.log().count("Animcija kad nece da se igra"), 1u);
    ASSERT_TRUE(drive.tap("GlavaKol"));  // armed only once
    EXPECT_EQ(e.log().count("Animcija kad nece da se igra"), 1u);
    drive.advance(2.0);
    // The log spells out the need flags, and only the hunger set above reads True.
    EXPECT_TRUE(e.log().contains("Kupanje False Gladna True Spava joj se False"));
    EXPECT_EQ(km->trenutnaAnimacija(), 14);
    EXPECT_TRUE(oblak.activeSelf());
    drive.advance(2.1);
    EXPECT_FALSE(oblak.activeSelf());
    drive.advance(0.5);
    // This is 2.0 + 2.1 + 0.5 = 4.6 s after the first refusal.
    ASSERT_TRUE(drive.tap("NogaKol"));  // re-armed after the reminder
    EXPECT_EQ(e.log().count("Animcija kad nece da se igra"), 2u);
    // Buttons and the bed never make it sulk.
    auto& dugme = e.createObject("DugmeKuhinja");
    dugme.setLocalPosition({2, -4, 0});
    dugme.addComponent<BoxCollider>();
    // Five seconds is longer than the 4.6 s after which the previous sulk was already re-armed, so
    // the unchanged count comes from what was tapped and not from a sulk still running.
    drive.advance(5);
    ASSERT_TRUE(drive.tap("DugmeKuhinja"));
    EXPECT_EQ(e.log().count("Animcija kad nece da se igra"), 2u);
}

TEST_F(MackaScena, RequestedAnimationsAndSleep) {
    drive.advance(3.5);
    km->PremiumAnimacije(7);
    EXPECT_EQ(km->trenutnaAnimacija(), 7);
    // Number 7 leads into 42 by itself, and 42 is the state in which spava() is true.
    drive.advance(0.8);
    EXPECT_EQ(km->trenutnaAnimacija(), 42);
    EXPECT_TRUE(km->spava());
    drive.advance(5);
    EXPECT_EQ(km->trenutnaAnimacija(), 42);  // sleep is not a reaction: no return to rest
    km->PremiumAnimacije(16);
    drive.advance(5);
    EXPECT_EQ(km->trenutnaAnimacija(), 16);  // washing stays until another number comes
    km->PremiumAnimacije(32);
    EXPECT_EQ(km->trenutnaAnimacija(), 32);
    EXPECT_TRUE(plays(4));
    EXPECT_FALSE(km->spava());
    drive.advance(2);
    EXPECT_EQ(km->trenutnaAnimacija(), 1);
    // The number fits the length table but has no animation, so it is only logged and the cat
    // stays at rest.
    km->PremiumAnimacije(99);
    EXPECT_EQ(km->trenutnaAnimacija(), 1);
    EXPECT_TRUE(e.log().contains("**************** 99"));
}

TEST_F(MackaScena, ASecondMealRestartsTheEatReactionAndTheStaleEndDoesNothing) {
    auto& fig = e.createObject("ChiFan");
    auto& fa = fig.addComponent<Animator>();
    // The state names must match the controller's strings exactly, including the spelling "idel".
    fa.addState({"idel", 1, true});
    fa.addState({"eat_happy", 1.0f, false});
    km->ChiFanAnimator = &fa;
    km->ChiFanClip = AudioClip::make("yum", 8000, 1, std::vector<float>(4000, 0.2f));
    km->PustiChiFanReakcijuJednom();
    EXPECT_EQ(fa.currentState(), "eat_happy");
    drive.advance(0.6);
    km->PustiChiFanReakcijuJednom();  // restarts from the beginning
    // The first run would end at 1.0 s and the second, started at 0.6 s, ends at 1.6 s. This check
    // falls at 1.2 s, between the two ends, and the next one at 1.7 s.
    drive.advance(0.6);
    EXPECT_EQ(fa.currentState(), "eat_happy");  // the first one's end came and went
    drive.advance(0.5);
    EXPECT_EQ(fa.currentState(), "idel");
    auto* audio = km->gameObject().findChild("ChiFanReactionAudio");
    ASSERT_NE(audio, nullptr);  // made when none was wired
    km->PustiChiFanReakcijuJednom();
    drive.frames(2);
    EXPECT_TRUE(audio->getComponent<AudioSource>()->isPlaying());
    // No time passes before the checks, so both the figure and its sound must stop within this
    // call.
    km->ZaustaviChiFanIXiZaoReakcijeOdmah();
    EXPECT_EQ(fa.currentState(), "idel");
    EXPECT_FALSE(audio->getComponent<AudioSource>()->isPlaying());
}

TEST_F(MackaScena, HotPepperTintsRedThenBackToWhite) {
    km->MackaMat = std::make_shared<Material>();
    km->PokreniPapricicu();
    drive.advance(2.4);
    EXPECT_GT(km->MackaMat->color.r, 0.99f);
    // Green is the channel that tells red from white here, since red is near full in both. It must
    // fall below 0.6 and be back above 0.95 at 4.4 s.
    EXPECT_LT(km->MackaMat->color.g, 0.6f);
    EXPECT_TRUE(plays(24));
    drive.advance(2.0);
    EXPECT_GT(km->MackaMat->color.g, 0.95f);
}

// The bridge to the host: its flags, the host's messages, the 30 s ad-break gate on real time,
// the potion reward and the start-up load step.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/storage/Preferences.h"
#include "game/platform/Komunikacija.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

// Real time that stands exactly where a test puts it.
struct StandingClock : RealClock {
    // Seconds, starting at 0. Engine steps leave it alone, so simulated time and the gate's time
    // move independently.
    double t = 0;
    double seconds() const override { return t; }
};

// Members are built top to bottom and destroyed in reverse, so the driver goes before the engine
// it is bound to, and statike outlives both.
struct Bridge : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
    // Borrowed: the engine owns the clock once SetUp has handed it over.
    StandingClock* real = nullptr;
    Komunikacija* kom = nullptr;
    GameObject *loader = nullptr, *blokada = nullptr, *nativeAd = nullptr, *mic1 = nullptr, *mic2 = nullptr;

    void SetUp() override {
        auto c = std::make_unique<StandingClock>();
        // Take the raw pointer before the move; afterwards c is null.
        real = c.get();
        e.setRealClock(std::move(c));
        // These start hidden, so an active one later on was opened by the bridge.
        auto hidden = [&](const char* name) {
            auto& o = e.createObject(name);
            o.setActive(false);
            return &o;
        };
        loader = hidden("Loader");
        blokada = hidden("BlokadaZbogChartboost");
        nativeAd = hidden("NativeAdReklama");
        mic1 = hidden("MikrofonEkran");
        mic2 = hidden("MikrofonEkran2");
        // Held until SetUp returns, so the bridge has its five screens wired before it wakes.
        // Creating the component outside this scope would let it wake with those fields unset.
        auto build = e.building();
        kom = &e.createObject("Komunikacija").addComponent<Komunikacija>();
        kom->loader = loader;
        kom->blokadazbogChartboost = blokada;
        kom->nativeAdReklama = nativeAd;
        kom->mikrofonEkranAndroid = mic1;
        kom->mikrofonEkranAndroid2 = mic2;
    }
    // Takes the host's route: the message is posted, then a short step delivers it. The 0.01 s
    // counts as simulated time but does not move the standing clock.
    void host(const std::string& message, const std::string& arg = "") {
        e.post("Komunikacija", message, Value(arg));
        e.step(0.01f);
    }
    // Sent directly, without a step, so a check can follow on the next line and no simulated time
    // passes.
    void reklame(const std::string& arg) { e.send("Komunikacija", "Reklame", Value(arg)); }
};

}  // namespace

TEST_F(Bridge, AdBreakGateCountsThirtySecondsOfRealTimeFromTheLastShownAd) {
    Komunikacija::ImaNet = true;
    // Half a second into the run, far less than 30 s, yet the first break must pass: the gate is
    // not counted from time zero.
    real->t = 0.5;
    reklame("ulaz");  // the run's first ad break passes at once
    EXPECT_TRUE(Komunikacija::pozvaneReklame);
    EXPECT_TRUE(e.log().contains("Reklame obicne ulaz"));

    // Ad breaks do not restart the gate: two of them a second apart both pass.
    Komunikacija::pozvaneReklame = false;
    // One second after the first break. Had that break stamped the gate, 1.5 - 0.5 = 1 s would be
    // refused here.
    real->t = 1.5;
    reklame("Spavanje");
    EXPECT_TRUE(Komunikacija::pozvaneReklame);
    // The prefix without a reason matches both lines, the one for ulaz and the one for Spavanje.
    EXPECT_EQ(e.log().count("Reklame obicne "), 2u);

    real->t = 100;
    e.send("Komunikacija", "ReklamaPrikazana", Value(""));  // the host showed an ad
    // Still true from the earlier break, so it is cleared by hand; otherwise the refusal below
    // could not be told from a pass.
    Komunikacija::pozvaneReklame = false;
    real->t = 129.9;
    reklame("KrajMiniIgrice");
    EXPECT_FALSE(Komunikacija::pozvaneReklame);
    EXPECT_TRUE(e.log().contains("nije proslo 30 sec KrajMiniIgrice"));
    // The ad was shown at 100, so 129.9 is 29.9 s later and refused, while 130 is exactly 30 s and
    // passes: the limit itself is open.
    real->t = 130;
    reklame("KrajMiniIgrice");
    EXPECT_TRUE(Komunikacija::pozvaneReklame);
    EXPECT_EQ(e.log().count("Reklame obicne KrajMiniIgrice"), 1u);
}

TEST_F(Bridge, AdBreakWithoutNetMarksNothing) {
    // ImaNet is left unset here. The break is still logged, but the flag that marks it as called
    // stays false.
    reklame("ulaz");
    EXPECT_TRUE(e.log().contains("Reklame obicne ulaz"));
    EXPECT_FALSE(Komunikacija::pozvaneReklame);
}

TEST_F(Bridge, NativeAdScreenIsGatedAndRestartsTheGate) {
    Komunikacija::ImaNet = true;
    real->t = 10;
    e.send("Komunikacija", "PrikaziOstaleReklame", Value("Glavni"));
    EXPECT_TRUE(nativeAd->activeSelf());
    EXPECT_TRUE(Komunikacija::pozvaneReklame);
    // The moment of showing is kept in real seconds, so the next showing is due at 10 + 30 = 40.
    EXPECT_DOUBLE_EQ(kom->vremePrikazaReklame, 10);

    // Hidden by hand, so that a showing let through at 39.9 would be seen.
    nativeAd->setActive(false);
    real->t = 39.9;
    e.send("Komunikacija", "PrikaziOstaleReklame", Value("Glavni"));
    EXPECT_FALSE(nativeAd->activeSelf());
    EXPECT_TRUE(e.log().contains("nije proslo 30 sec Glavni"));
    reklame("Spavanje");  // the native screen counts as a shown ad for ad breaks too
    EXPECT_TRUE(e.log().contains("nije proslo 30 sec Spavanje"));
    real->t = 40;
    reklame("Spavanje");
    EXPECT_TRUE(e.log().contains("Reklame obicne Spavanje"));
}

// The comparison is exact: a capital letter, a trailing space or an empty text all count as no.
TEST_F(Bridge, AvailabilityAnswersAreYesOnlyForExactlyIma) {
    struct Case { const char* arg; bool yes; };
    // The yes comes first, so the no after it has to turn the flags back off and not merely leave
    // them unset.
    for (auto c : {Case{"ima", true}, Case{"IMA", false}, Case{"Ima", false}, Case{"nema", false}, Case{"", false},
                   Case{"ima ", false}}) {
        host("ProverioNet", c.arg);
        host("ProverioVideoReklame", c.arg);
        host("ImaSamoAdMobVideo", c.arg);
        EXPECT_EQ(Komunikacija::ImaNet, c.yes) << c.arg;
        EXPECT_EQ(Komunikacija::imaVideoReklame, c.yes) << c.arg;
        EXPECT_EQ(Komunikacija::imaAdMobVideo, c.yes) << c.arg;
    }
    // Six rounds, one yes and five no. Just one of the three messages writes these lines, or the
    // counts would be higher.
    EXPECT_EQ(e.log().count(" IMA INTERNET "), 1u);
    EXPECT_EQ(e.log().count(" NEMA INTERNET "), 5u);
}

TEST_F(Bridge, FullScreenAdBlocksPicksUntilTheHostTakesItAway) {
    support::mainCamera(e);
    e.createObject("DugmeKuhinja").addComponent<BoxCollider>();
    auto* ekran = &e.createObject("Glavni").addComponent<support::TapScreen>();
    e.step(0.01f);

    host("ChartboostPrikazan");
    EXPECT_TRUE(Komunikacija::Chartboost);
    EXPECT_TRUE(blokada->activeSelf());
    // tap still reports true under the ad, because the button is there to be aimed at; what the
    // block stops is the click reaching the screen.
    ASSERT_TRUE(drive.tap("DugmeKuhinja"));
    ASSERT_TRUE(drive.tap("DugmeKuhinja"));
    EXPECT_TRUE(ekran->clicked.empty());

    host("ChartboostSklonjen");
    EXPECT_FALSE(Komunikacija::Chartboost);
    EXPECT_FALSE(blokada->activeSelf());
    ASSERT_TRUE(drive.tap("DugmeKuhinja"));
    // Exactly one entry: the two blocked taps were dropped, not kept for later.
    EXPECT_EQ(ekran->clicked, (std::vector<std::string>{"DugmeKuhinja"}));
}

TEST_F(Bridge, WatchedVideoAddsAPotionAndTellsTheScreensWhenThereAreAny) {
    // Absent counts as 0 here (not the catalogue's 1): the first reward leaves one potion.
    host("OdgledaoVideoReklame");
    // The fallback of -1 cannot be mistaken for a count, so a reward that was not stored would
    // show.
    EXPECT_EQ(e.prefs().getInt("kolicinaPotoins", -1), 1);

    // Added after the first reward, which therefore had to work with no receiver present. It
    // records the calls it gets by name.
    auto* screens = &support::messages(e, "KontrolaEkrana", {"UpaliOdgledaoVideo"});
    host("OdgledaoVideoReklame");
    EXPECT_EQ(e.prefs().getInt("kolicinaPotoins", -1), 2);
    EXPECT_EQ(screens->count("UpaliOdgledaoVideo"), 1);

    // With the receiver inactive the potion is still added, 2 to 3, but the call count stays at 1.
    screens->gameObject().setActive(false);  // as in a mini-game scene: nothing to tell
    host("OdgledaoVideoReklame");
    EXPECT_EQ(e.prefs().getInt("kolicinaPotoins", -1), 3);
    EXPECT_EQ(screens->count("UpaliOdgledaoVideo"), 1);
}

TEST_F(Bridge, VideoAdsMuteAndUnmuteAllSound) {
    host("UgasiZvukZaVideoReklame");
    EXPECT_FLOAT_EQ(e.audio().masterVolume(), 0.0f);
    host("UpaliZvukZaVideoReklame");
    EXPECT_FLOAT_EQ(e.audio().masterVolume(), 1.0f);
}

TEST_F(Bridge, PermissionAnswersActOnlyForTheMicrophone) {
    // A granted and a refused permission both open the loader; the two dialogs open a microphone
    // screen each.
    struct Case { const char* message; GameObject* opens; const char* log; };
    for (auto c : {Case{"ImaPermisiju", loader, "ImaPermisiju: "}, Case{"NemaPermisiju", loader, "NemaPermisiju: "},
                   Case{"PrikaziPrviDijalog", mic1, "PrikaziPrviDijalog: "},
                   Case{"PrikaziDrugiDijalog", mic2, "PrikaziDrugiDijalog: "}}) {
        host(c.message, "storage");
        EXPECT_FALSE(c.opens->activeSelf()) << c.message;
        EXPECT_TRUE(e.log().contains(std::string(c.log) + "storage")) << c.message;
        host(c.message, "microphone");
        EXPECT_TRUE(c.opens->activeSelf()) << c.message;
        EXPECT_TRUE(e.log().contains(std::string(c.log) + "microphone")) << c.message;
        // The first two cases share the loader. Left open, it would fail the storage check of the
        // second case.
        c.opens->setActive(false);
    }
}

TEST_F(Bridge, StartUpLoadStepRunsThreeSecondsInAndTheBridgeOutlivesScenes) {
    e.scenes().add("glavna", [](Engine&) {});
    e.scenes().add("jump", [](Engine&) {});
    // 2.9 s falls just short of the step at 3 s; the further 0.2 s makes 3.1 and crosses it.
    drive.advance(2.9);
    EXPECT_FALSE(loader->activeSelf());
    drive.advance(0.2);
    EXPECT_TRUE(loader->activeSelf());

    e.scenes().load("jump");
    drive.frames(2);
    // Loading another scene must not log this; the line belongs to the arrival in glavna.
    EXPECT_FALSE(e.log().contains("OtvorioGlavnuScenu"));
    e.scenes().load("glavna");
    drive.frames(2);
    EXPECT_EQ(e.log().count("OtvorioGlavnuScenu"), 1u);
    EXPECT_NE(e.find("Komunikacija"), nullptr);
}

TEST_F(Bridge, StartUpLoadStepWaitsForNothingOnceLoadingHasBegun) {
    // Set before the 3 s are up, this flag makes the start-up step leave the loader closed, even
    // at 3.5 s.
    kom->poceoUcitavanjeScene = true;
    drive.advance(3.5);
    EXPECT_FALSE(loader->activeSelf());
}

// The conditions are filled in one after another: the ad flag with two texts is still a no, and
// the third text turns the answer to yes.
TEST_F(Bridge, NativeInterstitialNeedsTheAdAndAllThreeTexts) {
    EXPECT_FALSE(kom->ProveriDaLiImaNativeInterstitial());
    Komunikacija::imaNativeAd = true;
    Komunikacija::adtitleFace = "Naslov";
    Komunikacija::adCalltoActionFace = "Instaliraj";
    EXPECT_FALSE(kom->ProveriDaLiImaNativeInterstitial());
    Komunikacija::adDescription = "Opis";
    EXPECT_TRUE(kom->ProveriDaLiImaNativeInterstitial());
}

TEST_F(Bridge, ScoresAreLoggedAndGoNoFurther) {
    // The scores travel as numbers, not text, and are written into the log line.
    e.send("Komunikacija", "SkorZaFlappy", Value(42));
    e.send("Komunikacija", "ScorezaJump", Value(7));
    EXPECT_TRUE(e.log().contains(" Skor za Flappy je:  42"));
    EXPECT_TRUE(e.log().contains(" Skor za ScorezaJump je:  7"));
}

// The native ad's screen and bubble, the thought bubbles promoting the house's other apps, and
// the game service: signing in, the play counters' achievements, best scores, and the mini-games
// screen's one automatic sign-in, against the test host.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/AchCounter.h"
#include "game/platform/AdMobNativeAd.h"
#include "game/platform/GPlaySkripta.h"
#include "game/platform/Komunikacija.h"
#include "game/platform/NativeBubble.h"
#include "game/platform/PozicijaBubbles.h"
#include "game/platform/SestrinskeAplikacije.h"
#include "game/platform/ThinkBubbles.h"
#include "game/platform/native_ad_calculations.h"
#include "game/start/Kljucevi.h"
#include "host/TestHost.h"
#include "scenes/Scenes.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

struct Platforma : ::testing::Test {
    // Members are built in this order and destroyed in reverse: statike is there before the engine
    // and outlives it, and drive, which is given e, is gone before e is.
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
    TestHost* host = nullptr;
    // A fixture that overrides this has to call it first, as NativeAd does, or host stays null.
    void SetUp() override { host = &TestHost::install(e); }
};

// ---------------------------------------------------------------- native ads

struct NativeAd : Platforma {
    Komunikacija* kom = nullptr;
    GameObject* ekran = nullptr;
    native_ad_calculations* calc = nullptr;

    void SetUp() override {
        Platforma::SetUp();
        // The scope lasts to the end of SetUp, so by the time it closes the ad screen is already
        // inactive and the bridge already knows it through nativeAdReklama.
        auto scope = e.building();
        e.createObject("AdMobNativeAd").addComponent<AdMobNativeAd>();
        ekran = &e.createObject("NativeAdReklama");
        calc = &ekran->addComponent<native_ad_calculations>();
        // The sizes expected below follow from this canvas: 1080 is the full width, 1020 the
        // headline's, and 768 is four tenths of 1920.
        calc->canvasRect = {1080, 1920};
        ekran->setActive(false);
        kom = &e.createObject("Komunikacija").addComponent<Komunikacija>();
        kom->nativeAdReklama = ekran;
    }
};

}  // namespace

TEST_F(NativeAd, ShownWithNoAdItGivesEverythingBackInTheSameFrame) {
    drive.frames(1);
    Komunikacija::ImaNet = true;
    // Any value but 1 would do: it keeps the check below from passing just because nothing touched
    // the scale. What comes back is 1, not the 0.5 found here.
    e.time().setTimeScale(0.5f);
    // Posted, not sent: the request waits for the next step, so everything checked after that one
    // step happened within a single frame.
    e.post("Komunikacija", "PrikaziOstaleReklame", Value(std::string("Glavni")));
    e.step(0.01f);  // the frame that delivers the request
    EXPECT_TRUE(e.log().contains("Reklame obicne Glavni"));
    EXPECT_FALSE(ekran->activeSelf());
    EXPECT_FALSE(Komunikacija::Chartboost);
    EXPECT_FALSE(Komunikacija::pozvaneReklame);  // set by the request, cleared as the screen went
    EXPECT_FLOAT_EQ(e.audio().masterVolume(), 1);
    EXPECT_FLOAT_EQ(e.time().timeScale(), 1);
    // Half a second gives a layout step left waiting by the closed screen the time to run and
    // write its log line.
    drive.advance(0.5);
    EXPECT_FALSE(e.log().contains("Screen Max Height"));  // the layout step never ran
}

TEST_F(NativeAd, LargeImageLayoutsInTheDialogAndOnTheFullScreen) {
    // The given image size w x h, then the size it should get. In the dialog the height comes from
    // the full canvas width (400 * 1080 / 2160 = 200) while the width stays 1040, even when the
    // height is capped. On the full screen a capped image keeps its shape: 1200 x 1000 becomes 768
    // * 1200 / 1000 = 921.6 wide. A portrait image that fits, such as 300 x 600, is not enlarged.
    struct Slucaj {
        bool dijalog;
        float w, h;
        float sirina, visina;
        const char* log;
    };
    // Canvas 1080 x 1920: the full screen allows 768 units of image height, the dialog 500.
    const Slucaj slucajevi[] = {
        {true, 1200, 800, 1040, 500, "Veca slika od ocekivane: 500"},  // 720 high, capped
        {true, 2160, 400, 1040, 200, "Native Ad Large Image Height: 200"},
        {false, 1200, 600, 1080, 540, "Native Ad Large Landscape: 540"},
        {false, 1200, 1000, 921.6f, 768, "Native Ad Large Landscape: 768"},  // 900 high, capped
        {false, 300, 600, 300, 600, "Native Ad Large Portrait: 600"},
        {false, 500, 1000, 384, 768, "Native Ad Large Portrait: 768"},  // 1000 high, capped
    };
    // One calc serves all the cases in turn, so each call has to overwrite the sizes the case
    // before it left.
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.log);
        calc->nativeDialog = s.dijalog;
        calc->setNativeAdBounds(s.w, s.h);
        EXPECT_NEAR(calc->largeImage.sirina, s.sirina, 0.01f);
        EXPECT_NEAR(calc->largeImage.visina, s.visina, 0.01f);
        // The content starts where the image ends. Its top is counted downwards as a negative
        // offset, so the first case gives -500.
        EXPECT_FLOAT_EQ(calc->native_ad_contentWrapper.vrh, -s.visina);
        EXPECT_FLOAT_EQ(calc->headlineSirina, 1020);
        EXPECT_FLOAT_EQ(calc->screenMaxHeight, s.dijalog ? 500 : 768);
        EXPECT_TRUE(e.log().contains(s.log));
    }
    // The full-screen cases ran last, so this value has to hold after them too. 20 units on both
    // sides of 1080 leave the 1040 expected for the dialog.
    EXPECT_FLOAT_EQ(calc->largeImage.levo, 20);  // the dialog's margins
}

TEST_F(NativeAd, TheLoaderDropsItsAdASecondAfterAReloadAndTheBubbleHidesWithoutOne) {
    drive.frames(1);
    auto* l = AdMobNativeAd::_instanca.get();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(e.log().contains("InitAdMobNativeAd: "));
    // Setting the flag by hand plays the ad's arrival; on the next frame the loader passes it on
    // to the bridge's imaNativeAd and to its own unifiedNativeAdFullyLoaded.
    l->unifiedNativeAdLoaded = true;
    drive.frames(1);
    EXPECT_TRUE(Komunikacija::imaNativeAd);
    EXPECT_TRUE(l->unifiedNativeAdFullyLoaded);
    l->UcitajPonovoNativeAd();
    // The two waits bracket the one-second delay: at 0.9 s the old ad still counts as loaded, at
    // 1.1 s it is gone and its image with it.
    drive.advance(0.9);
    EXPECT_TRUE(Komunikacija::imaNativeAd);
    drive.advance(0.2);
    EXPECT_FALSE(Komunikacija::imaNativeAd);
    EXPECT_EQ(l->ReturnBigImage(), nullptr);

    GameObject* deca[3];
    GameObject* b;
    {
        auto scope = e.building();
        b = &e.createObject("MisaoNativeAd");
        auto& nb = b->addComponent<NativeBubble>();
        for (int i = 0; i < 3; ++i) nb.deca[size_t(i)] = deca[i] = &e.createObject("Deo", b);
        // Switched off while still being built, so that the setActive(true) below is the showing
        // under test, made when imaNativeAd is already false.
        b->setActive(false);
    }
    b->setActive(true);
    EXPECT_FALSE(b->activeSelf());
    // The parts are left shrunk to a hundredth in x and y, not to zero, when the bubble refuses to
    // show.
    for (auto* d : deca) EXPECT_EQ(d->localScale(), (Vec3{0.01f, 0.01f, 1}));
}

// ---------------------------------------------------------------- thought bubbles

namespace {

struct Mehurici : Platforma {
    ThinkBubbles* izbor = nullptr;
    std::vector<GameObject*> bubbles;

    // The bubbles as the main scene has them, each with its tap reader; the bridge when asked.
    void napravi(bool saMostom) {
        Kljuc::tutorijal.mark(e.prefs());
        auto scope = e.building();
        if (saMostom) e.createObject("Komunikacija").addComponent<Komunikacija>();
        auto& hud = support::hudCamera(e);
        auto& drzac = e.createObject("ThinkBubbles");
        // The holder stays off until a test shows it, so the three-second wait starts at a moment
        // the test chooses.
        drzac.setActive(false);
        izbor = &drzac.addComponent<ThinkBubbles>();
        // The bound is inclusive: the native ad's bubble is the last one, and each bubble's place
        // in the list is the number that shown() reports and PrikaziBubble takes.
        for (int i = 0; i <= ThinkBubbles::kNativeBubble; ++i) {
            auto& b = e.createObject("Misao" + std::to_string(i), &drzac);
            auto& p = b.addComponent<PozicijaBubbles>();
            p.HudCamera = &hud;
            p.bubbles = izbor;
            b.setActive(false);
            bubbles.push_back(&b);
            izbor->thinkBubblesGame.push_back(&b);
        }
    }
    // A bubble counts only if the holder is on as well, so a hidden holder gives an empty list
    // whatever its bubbles' own state.
    std::vector<int> shown() const {
        std::vector<int> out;
        for (size_t i = 0; i < bubbles.size(); ++i)
            if (bubbles[i]->activeInHierarchy()) out.push_back(int(i));
        return out;
    }
    // 3.1 s is just past the three-second wait, so the choice has been made when this returns.
    void prikazi() {
        izbor->gameObject().setActive(true);
        drive.advance(3.1);
    }
};

}  // namespace

TEST_F(Mehurici, TheFirstAppNotOnTheDeviceIsPromotedThreeSecondsAfterShowing) {
    napravi(true);
    // With the first two apps of the list on the device, the search has to pass over both and stop
    // at the third, kSve[2].
    host->installedApps = {SestrinskeAplikacije::kSve[0].paket, SestrinskeAplikacije::kSve[1].paket};
    izbor->gameObject().setActive(true);
    // 2.9 s and then 0.2 s more fall on either side of the three-second mark, so a bubble that
    // came early or late would fail here.
    drive.advance(2.9);
    EXPECT_TRUE(shown().empty());
    drive.advance(0.2);
    EXPECT_EQ(shown(), std::vector<int>{SestrinskeAplikacije::kSve[2].bubble});
    EXPECT_TRUE(ThinkBubbles::PrikazanBubble);
    EXPECT_TRUE(e.log().contains(std::string("Prikazi ") + SestrinskeAplikacije::kSve[2].kljuc));
}

TEST_F(Mehurici, WithEveryAppInstalledAndNoNativeAdNoBubbleEverShows) {
    napravi(true);
    host->everyAppInstalled = true;
    prikazi();
    drive.advance(10);
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(e.log().contains("Prikazi nema"));
    // As many questions as there are apps: after 13.1 s the list has been gone through once, and
    // finding nothing has not started the search again.
    EXPECT_EQ(host->appsAsked().size(), SestrinskeAplikacije::kSve.size());
}

TEST_F(Mehurici, ASecondRequestWhileOneShowsDoesNothing) {
    napravi(true);
    prikazi();
    // No app is installed on the test host here, so the first in the list wins, and its bubble is
    // number 0. The rest of the test needs it showing.
    ASSERT_EQ(shown(), std::vector<int>{0});
    // Both ways of asking are tried, by bubble number and by a new search; neither may replace or
    // add to the one on screen.
    izbor->PrikaziBubble(3);
    izbor->PrikaziNoveBezOstalih();
    EXPECT_EQ(shown(), std::vector<int>{0});
    // Once it is closed, the next request shows again.
    izbor->SakrijSveBubble();
    EXPECT_FALSE(ThinkBubbles::PrikazanBubble);
    izbor->PrikaziBubble(3);
    EXPECT_EQ(shown(), std::vector<int>{3});
}

TEST_F(Mehurici, ALoadedNativeAdComesFirstUnlessAFullScreenAdCoversTheGame) {
    napravi(true);
    Komunikacija::imaNativeAd = true;
    Komunikacija::adtitleFace = "Naslov";
    Komunikacija::adCalltoActionFace = "Uzmi";
    Komunikacija::adDescription = "Opis";
    // Chartboost set means a full-screen ad is up. The native ad is passed over although it is
    // loaded, and the first app's bubble shows instead.
    Komunikacija::Chartboost = true;
    prikazi();
    EXPECT_EQ(shown(), std::vector<int>{0});
    // Hiding the holder has to release bubble 0 as well, since nothing here calls SakrijSveBubble;
    // otherwise the second showing would be refused as one too many. Showing it again starts a new
    // three-second wait.
    izbor->gameObject().setActive(false);
    Komunikacija::Chartboost = false;
    prikazi();
    EXPECT_EQ(shown(), std::vector<int>{ThinkBubbles::kNativeBubble});
    EXPECT_TRUE(e.log().contains("Prikazi native"));
}

TEST_F(Mehurici, WithoutTheBridgeTheDefaultAppIsPromotedAndNothingDuringTheTutorial) {
    napravi(false);
    host->everyAppInstalled = true;  // nobody to ask
    e.prefs().setString("tutorijal", "");
    e.prefs().save();
    prikazi();
    EXPECT_EQ(shown(), std::vector<int>{SestrinskeAplikacije::kPodrazumevana.bubble});
    // The host would have called every app installed, so the default app can only have been picked
    // without asking it.
    EXPECT_TRUE(host->appsAsked().empty());
}

TEST_F(Mehurici, TappingAnAppOpensItsStorePageAndClosesTheBubble) {
    // Unlike the tests above, this one plays the real main scene, so the tap goes through the
    // scene's own button and not through a bubble built here.
    Kljuc::tutorijal.mark(e.prefs());
    support::laterLaunch(e);
    scenes::registerAll(e);
    e.scenes().load("glavna");
    drive.advance(3.5);
    const SestrinskaAplikacija& a = SestrinskeAplikacije::kSve[0];
    ASSERT_TRUE(e.find(std::string("Misao") + a.kljuc));
    ASSERT_TRUE(drive.tap(a.dugme));
    ASSERT_EQ(host->opened().size(), 1u);
    EXPECT_EQ(host->opened()[0], SestrinskeAplikacije::stranica(a.paket));
    // The address is also spelled out, because the line above builds its expected value with the
    // same stranica and would agree with it even if both were wrong.
    EXPECT_NE(host->opened()[0].find("/store/apps/details?id=com.purrhouse.puppygarden"), std::string::npos);
    EXPECT_FALSE(e.find(std::string("Misao") + a.kljuc));
    EXPECT_FALSE(ThinkBubbles::PrikazanBubble);
    EXPECT_TRUE(e.log().contains(std::string("Bubble klik ") + a.dugme));

    // Back in the play room it thinks of the app again; its close button only closes it.
    auto* g = e.findAny("Glavni");
    // Going to room 3 and back to room 0 makes the play room show its bubbles afresh, and the
    // three-second wait runs again.
    g->sendMessage("UkljuciSobu", Value(3));
    drive.frames(2);
    g->sendMessage("UkljuciSobu", Value(0));
    drive.advance(3.5);
    ASSERT_TRUE(e.find(std::string("Misao") + a.kljuc));
    ASSERT_TRUE(drive.tap("CloseNativeAd"));
    EXPECT_FALSE(e.find(std::string("Misao") + a.kljuc));
    // Still the one page from the first tap: the close button opened nothing.
    EXPECT_EQ(host->opened().size(), 1u);
}

TEST(StorePage, OnlyAPlainPackageNameMakesAnAddress) {
    EXPECT_EQ(SestrinskeAplikacije::stranica("com.purrhouse.owl_lanterns"),
              std::string(SestrinskeAplikacije::kProdavnica) + "/store/apps/details?id=com.purrhouse.owl_lanterns");
    // Each of these would change the address or is no package name: & and = add a parameter, ?
    // starts a query, / and .. alter the path. They are refused outright, not escaped. The
    // underscore above is allowed.
    for (const char* los : {"", "com.x&y=1", "a b", "../x", ".com", "com/x", "com.x?"})
        EXPECT_EQ(SestrinskeAplikacije::stranica(los), "") << los;
}

// ---------------------------------------------------------------- game service

namespace {

struct Servis : Platforma {
    GPlaySkripta* gp = nullptr;
    support::Messages* podesavanja = nullptr;

    // No frame runs in here, so a test can set the service's manner of answering or the stored
    // keys first and then run the first frame itself. The settings screen is only a recorder of
    // the ProverioGoogle messages.
    void napravi() {
        auto scope = e.building();
        GPlaySkripta::napravi(e);
        gp = e.findAny("GooglePlay")->getComponent<GPlaySkripta>();
        podesavanja = &support::messages(e, "SettingsGlavniEkran", {"ProverioGoogle"});
    }
    TestGameServices& g() { return host->games(); }
};

}  // namespace

TEST_F(Servis, SignInIsShownOrHiddenByTheAnswer) {
    // With Kasnije the service holds its answer until finishAuthentication, which lets the test
    // look at the state between asking and answering.
    g().prijava = TestGameServices::Prijava::Kasnije;
    napravi();
    drive.frames(1);
    EXPECT_EQ(g().count("authenticate"), 0);  // never signed in: no sign-in at start

    gp->ProveriSignIn();
    gp->LogujSenaLeaderBord();
    EXPECT_TRUE(e.log().contains("-------Logujem se na leaderBoard False"));
    EXPECT_FALSE(gp->Logovan);
    g().finishAuthentication(true);  // the service answers later
    EXPECT_TRUE(gp->Logovan);
    EXPECT_TRUE(Kljuc::LogovanSaGoogle.exists(e.prefs()));
    gp->LogujSenaLeaderBord();  // already signed in: nothing asked
    EXPECT_EQ(g().count("authenticate"), 1);

    gp->IzlogujSe();
    EXPECT_FALSE(gp->Logovan);
    EXPECT_TRUE(Kljuc::LogovanSaGoogle.exists(e.prefs()));  // the next start signs in again
    gp->ProveriSignIn();  // the service itself is still signed in
    // One message for each step, in order: the first check, the late answer, the sign-out, the
    // second check. The repeated sign-in request adds none.
    EXPECT_EQ(podesavanja->texts(),
              (std::vector<std::string>{"ProverioGoogle \"nijelogovan\"", "ProverioGoogle \"logovan\"",
                                        "ProverioGoogle \"nijelogovan\"", "ProverioGoogle \"logovan\""}));
}

TEST_F(Servis, AStartAfterASignInSignsInAgain) {
    // The key has to be stored before the first frame, since that is when the script decides
    // whether to sign in by itself.
    Kljuc::LogovanSaGoogle.mark(e.prefs());
    napravi();
    drive.frames(1);
    EXPECT_EQ(g().count("authenticate"), 1);
    EXPECT_TRUE(gp->Logovan);
    EXPECT_EQ(podesavanja->count("ProverioGoogle \"logovan\""), 1);
    // The object outlives a scene change, so the sign-in is not lost on the way to a mini-game.
    EXPECT_TRUE(gp->gameObject().persistent());
}

TEST_F(Servis, AnUnlockReportsOnlyWhenAlreadySignedInAndALaterAnswerCountsForTheNext) {
    g().prijava = TestGameServices::Prijava::Kasnije;
    napravi();
    drive.frames(1);
    // Not signed in yet, so this call only starts the sign-in. The unlock is not kept for later:
    // the answer below reports nothing until OtkljucajAch is called again.
    gp->OtkljucajAch(2);
    EXPECT_EQ(g().count("authenticate"), 1);
    EXPECT_EQ(g().count("reportProgress phac-sp50-00000003 100"), 0);
    g().finishAuthentication(true);
    EXPECT_TRUE(gp->Logovan);
    gp->OtkljucajAch(2);
    EXPECT_EQ(g().count("reportProgress phac-sp50-00000003 100"), 1);
    gp->OtkljucajAch(7);  // no such achievement
    EXPECT_TRUE(e.log().contains("OtkljucajAch: nema dostignuca 7"));
    EXPECT_EQ(g().count("authenticate"), 2);
}

TEST_F(Servis, TheFiftiethOpeningUnlocksOnceAndTheCountsAreKept) {
    // From 48 the three openings give 49, 50 and 51. Only reaching exactly 50 sends the unlock; 51
    // must not send it again, though it is still counted and stored.
    e.prefs().setInt("brojFood", 48);
    {
        auto scope = e.building();
        e.createObject("brojacAchivement").addComponent<AchCounter>();
    }
    // This local gp hides the fixture's member, which stays null here because napravi is not
    // called; the recorder takes the real script's place under its name.
    auto& gp = support::messages(e, "GooglePlay", {"OtkljucajAch"});
    for (int i = 0; i < 3; ++i) e.send("brojacAchivement", "PovecajFood");  // before its first frame
    EXPECT_EQ(gp.texts(), std::vector<std::string>{"OtkljucajAch 4"});
    EXPECT_EQ(e.prefs().getInt("brojFood", 0), 51);
    EXPECT_TRUE(e.log().contains("brojPaljenjafood 50"));
    drive.frames(1);
    e.send("brojacAchivement", "PovecajTicTac");
    EXPECT_EQ(e.prefs().getInt("brojTicTac", 0), 1);
    EXPECT_TRUE(e.log().contains("brojPaljenjaxo 1"));
    EXPECT_EQ(gp.size(), 1u);
}

TEST_F(Servis, BestScoresFromTheBridgeReachTheServiceOnlyWhenSignedIn) {
    napravi();
    e.createObject("Komunikacija").addComponent<Komunikacija>();
    drive.frames(1);
    e.send("Komunikacija", "ScorezaJump", Value(12));
    EXPECT_TRUE(e.log().contains("GP Publish Score id:0 Score:12"));
    // The score is logged but goes no further, and it is not sent later either: after the sign-in
    // only the new Mastermind score is looked for.
    EXPECT_TRUE(g().calls().empty());
    gp->LogujSenaLeaderBord();
    e.send("Komunikacija", "SkorZaMastermind", Value(7));
    EXPECT_EQ(g().count("reportScore phlb-mind-00000006 7"), 1);
    EXPECT_TRUE(e.log().contains("-------Logovan Sam i saljem skor success: True"));
    gp->ShowLeaderBoard(GPlaySkripta::Tabla::Flappy);
    gp->ShowLeaderBoard(-1);
    EXPECT_EQ(g().count("showLeaderboard phlb-flap-00000003"), 1);
    // Asked for -1, the service gets an empty board id. The count is of the whole text, so the
    // Flappy call, which begins the same, is not included.
    EXPECT_EQ(g().count("showLeaderboard "), 1);
}

TEST_F(Servis, TheMiniGamesScreensAutomaticSignInHappensOncePerInstallation) {
    napravi();
    drive.frames(1);
    support::Messages* ekran = &support::messages(e, "MiniGames", {});
    // The flag is raised before every try, so a refusal must come from the missing internet or the
    // stored key and not from a flag the last try cleared.
    auto pokusaj = [&] {
        KontrolaMacke::zoviLeaderBoard = true;
        return GPlaySkripta::prijavaSaMiniIgara(*ekran);
    };
    Komunikacija::ImaNet = false;
    EXPECT_FALSE(pokusaj());
    EXPECT_TRUE(KontrolaMacke::zoviLeaderBoard);  // offline it waits for a later showing
    Komunikacija::ImaNet = true;
    EXPECT_TRUE(pokusaj());
    EXPECT_TRUE(e.log().contains("Zove leaderBoard True da li da zove logovanje True"));
    EXPECT_FALSE(KontrolaMacke::zoviLeaderBoard);
    // Online and with the flag raised, these are refused only because the first success left the
    // leaderborad key in the preferences.
    EXPECT_FALSE(pokusaj());
    EXPECT_FALSE(pokusaj());
    EXPECT_EQ(g().count("authenticate"), 1);
    EXPECT_TRUE(Kljuc::leaderborad.exists(e.prefs()));

    // A fresh installation: a new store.
    e.setPrefs(std::make_unique<Preferences>());
    EXPECT_TRUE(pokusaj());
}

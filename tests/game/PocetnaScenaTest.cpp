// The start scene as a player meets it: the microphone screens the host shows (either answer
// leads on to the loaders), the fake bar and the real bar, the continue button, and the small
// pieces the scene list holds (the flying game's button, the self-removing effect).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "engine/text/ArabicShaper.h"
#include "game/localization/TekstTabela.h"
#include "game/start/DestroyEffect.h"
#include "game/start/FakeLoader.h"
#include "game/start/MikrofonEkranPrvaScenaAndroid.h"
#include "game/start/RealLoader.h"
#include "game/start/xDugme.h"
#include "scenes/Scenes.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

struct Pocetna : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};

    void SetUp() override {
        e.input().setScreenSize(540, 960);
        scenes::registerAll(e);
    }
    void otvori() {
        e.scenes().load("prvaScena");
        drive.frames(2);
    }
    GameObject* o(const char* ime) { return e.findAny(ime); }
    bool vidi(const char* ime) {
        GameObject* g = e.find(ime);
        return g && g->activeInHierarchy();
    }
    void host(const char* poruka, const char* arg) { drive.host("Komunikacija", poruka, std::string(arg)); drive.frames(1); }
    float bar(const char* ime) { return o(ime)->localScale().x; }
};

}  // namespace

// Both screens, and both of each screen's answers, lead on to the loading of the house; the
// second screen's OK also asks for the phone's settings page first.
TEST_F(Pocetna, EveryAnswerOfBothMicrophoneScreensStartsTheLoading) {
    struct Slucaj {
        const char* dijalog;
        const char* ekran;
        const char* dugme;
        const char* log;
        bool podesavanja;
    };
    for (const Slucaj& s : {Slucaj{"PrikaziPrviDijalog", "MikrofonEkranAndroid", "OKDdduggme", "IZ mic1", false},
                            Slucaj{"PrikaziPrviDijalog", "MikrofonEkranAndroid", "xDugme", "IZ mic1", false},
                            Slucaj{"PrikaziDrugiDijalog", "MikrofonEkranAndroid2", "OKDdduggme", "IZ mic 2", true},
                            Slucaj{"PrikaziDrugiDijalog", "MikrofonEkranAndroid2", "xDugme", "IZ mic 2", false}}) {
        SCOPED_TRACE(std::string(s.ekran) + " " + s.dugme);
        support::GameStatics statike2;
        Engine en;
        Driver d{en};
        en.input().setScreenSize(540, 960);
        scenes::registerAll(en);
        en.scenes().load("prvaScena");
        d.frames(2);
        // The bridge is the one that hears it; a stand-in beside it notes the request.
        en.findAny("Komunikacija")->addComponent<support::Messages>(std::vector<std::string>{"GoToSettingsMicrophone"});
        d.host("Komunikacija", s.dijalog, std::string("microphone"));
        d.frames(1);
        ASSERT_TRUE(en.find(s.ekran));
        EXPECT_FALSE(en.find("Loader"));
        ASSERT_TRUE(d.tap(s.dugme));
        d.advance(0.7);
        EXPECT_TRUE(en.log().contains(s.log));
        EXPECT_TRUE(en.find("Loader")) << "the loading did not start";
        EXPECT_FALSE(en.find(s.ekran));
        const auto* zapis = en.findAny("Komunikacija")->getComponent<support::Messages>();
        EXPECT_EQ(zapis->count("GoToSettingsMicrophone"), s.podesavanja ? 1 : 0);
    }
}

TEST_F(Pocetna, TheHostsAnswerLeadsOnWhetherGrantedOrRefused) {
    for (const char* odgovor : {"ImaPermisiju", "NemaPermisiju"}) {
        SCOPED_TRACE(odgovor);
        support::GameStatics statike2;
        Engine en;
        Driver d{en};
        scenes::registerAll(en);
        en.scenes().load("prvaScena");
        d.frames(2);
        d.host("Komunikacija", odgovor, std::string("camera"));  // another permission only logs
        d.frames(1);
        EXPECT_FALSE(en.find("Loader"));
        d.host("Komunikacija", odgovor, std::string("microphone"));
        d.frames(1);
        EXPECT_TRUE(en.find("Loader"));
    }
}

// A press on OK that slides off before the lift does nothing; the screen stays.
TEST_F(Pocetna, AMicrophoneButtonActsOnlyWhenTheFingerLiftsOnIt) {
    otvori();
    host("PrikaziPrviDijalog", "microphone");
    Camera* kroz = nullptr;
    auto ok = drive.screenPointOf("OKDdduggme", &kroz);
    auto x = drive.screenPointOf("Mikrofon");
    ASSERT_TRUE(ok && x);
    drive.press(*ok);
    drive.frames(1);
    EXPECT_TRUE(o("OKDdduggme")->getComponent<Animator>()->getBool("dugmePritisnuto"));
    drive.move(*x);
    drive.release();
    drive.frames(1);
    EXPECT_FALSE(o("OKDdduggme")->getComponent<Animator>()->getBool("dugmePritisnuto"));
    drive.advance(1);
    EXPECT_TRUE(vidi("MikrofonEkranAndroid"));
    EXPECT_FALSE(e.log().contains("IZ mic1"));
}

TEST_F(Pocetna, TheFirstScreensTitleNamesTheGameAndIsShapedOnceInArabic) {
    e.prefs().setString("jezik", "Arapski");
    otvori();
    host("PrikaziPrviDijalog", "microphone");
    auto* ekran = o("MikrofonEkranAndroid")->getComponent<MikrofonEkranPrvaScenaAndroid>();
    const std::string& naslov = ekran->titleText->text;
    EXPECT_EQ(naslov.find("###"), std::string::npos);
    EXPECT_NE(naslov.find("Purrhouse"), std::string::npos);
    EXPECT_NE(naslov.find('\n'), std::string::npos) << "the title is broken to its box";
    // Shaped once: a word shows in its shaped form (shaping the whole a second time would put
    // it back in reading order).
    EXPECT_NE(naslov.find(ArabicShaper::shape("الميكروفون")), std::string::npos);
    EXPECT_EQ(naslov.find("الميكروفون"), std::string::npos);

    // Back in English the title is plain text at its own size, broken into lines of the box.
    e.prefs().setString("jezik", "Engleski");
    ekran->titleText->gameObject().setLocalScale({2, 2, 1});
    ekran->postaviNaslov();
    EXPECT_EQ(ekran->titleText->gameObject().localScale().x, 1);
    std::string engleski = ekran->titleText->text;
    std::replace(engleski.begin(), engleski.end(), '\n', ' ');
    EXPECT_EQ(engleski, "Purrhouse would like to use the microphone, so the cat can repeat what you say.");
}

TEST_F(Pocetna, TheFakeBarEndsAt12_737ThenTheContinueButtonLoadsTheHouseThroughTheRealBar) {
    otvori();
    drive.advance(3.1);  // the bridge's start-up step
    ASSERT_TRUE(vidi("Loader"));
    EXPECT_FALSE(vidi("ContinueButton"));
    drive.advance(5);
    EXPECT_NEAR(bar("LoaderBar"), 271 * 0.047f, 1e-4f);
    ASSERT_TRUE(vidi("ContinueButton"));
    EXPECT_FALSE(vidi("LoaderOkvir"));

    // A press on the button released beside it does nothing.
    auto na = drive.screenPointOf("ContinueButton");
    ASSERT_TRUE(na);
    drive.press(*na);
    drive.frames(1);
    drive.move({na->x, na->y + 300});
    drive.release();
    drive.frames(2);
    EXPECT_TRUE(vidi("ContinueButton"));
    EXPECT_FALSE(e.log().contains("ovde zovi reklame admob"));

    // A second activation of the running loader does not start it over.
    e.send("Komunikacija", "ImaPermisiju", Value("microphone"));
    EXPECT_TRUE(vidi("ContinueButton"));

    ASSERT_TRUE(drive.tap("ContinueButton"));
    EXPECT_TRUE(e.log().contains("Reklame obicne ulaz"));
    drive.advance(0.6);
    ASSERT_TRUE(vidi("LoaderPravi"));
    auto* pravi = o("LoaderPravi")->getComponent<RealLoader>();
    for (int i = 0; i < 600 && e.scenes().activeScene() == "prvaScena"; ++i) {
        EXPECT_FLOAT_EQ(bar("LoaderPraviBar"), 13 * pravi->procenat());
        drive.frames(1);
    }
    EXPECT_EQ(e.scenes().activeScene(), "glavna");
    EXPECT_TRUE(e.log().contains("Loading complete"));
    // The real bar's last frame, at full progress, before the house opens: 13 units.
    EXPECT_TRUE(e.log().contains("Procenat: 1"));
}

TEST(PocetnaDelovi, TheFlyingGamesButtonOpensItsSceneWhenItIsThere) {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
    int ucitano = 0;
    e.scenes().add("pocetak", [&](Engine& en) {
        support::mainCamera(en);
        auto& d = en.createObject("xDugme");
        d.addComponent<BoxCollider>().size = {1, 1, 1};
        d.addComponent<xDugme>();
    });
    e.scenes().load("pocetak");
    drive.frames(1);
    ASSERT_TRUE(drive.tap("xDugme"));
    EXPECT_EQ(e.scenes().activeScene(), "pocetak");
    EXPECT_TRUE(e.log().contains("the flying game is not in this build yet"));

    e.scenes().add("flappy", [&](Engine&) { ++ucitano; });
    ASSERT_TRUE(drive.tap("xDugme"));
    drive.frames(1);
    EXPECT_EQ(e.scenes().activeScene(), "flappy");
    EXPECT_EQ(ucitano, 1);
}

TEST(PocetnaDelovi, AnEffectClearsTheTrailFlagWhileItShowsAndRemovesItself) {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
    EXPECT_TRUE(DestroyEffect::emituj);
    auto& o = e.createObject("Efekat");
    o.addComponent<DestroyEffect>();
    drive.frames(1);
    EXPECT_FALSE(DestroyEffect::emituj);
    drive.advance(0.2);
    EXPECT_TRUE(e.find("Efekat"));
    drive.advance(0.1);
    EXPECT_FALSE(e.findAny("Efekat"));
    EXPECT_TRUE(DestroyEffect::emituj);
}

// The main scene's menus played on the real scene: the settings' language button, check box and
// sign-in, the mini-games list (a quick tap opens a game, a long press or a drag only scrolls,
// the list keeps to its limits, a game not built yet does nothing), and each screen's way back.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "engine/text/ArabicShaper.h"
#include "game/localization/TekstTabela.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/Komunikacija.h"
#include "game/start/Kljucevi.h"
#include "game/ui/miniGamesEkran.h"
#include "game/ui/settingsCeoEkran.h"
#include "host/TestHost.h"
#include "scenes/Scenes.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

struct Meni : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
    TestHost* host = nullptr;
    support::Messages* most = nullptr;

    void SetUp() override {
        e.input().setScreenSize(540, 960);
        host = &TestHost::install(e);
        support::manualWallClock(e, DateTime::fromCivil(2026, 12, 23, 15, 0, 0), 60);
        scenes::registerAll(e);
        support::laterLaunch(e);
        support::storeNeeds(e.prefs(), {60, 60, 60, 100, 100});
    }
    void open() {
        e.scenes().load("glavna");
        drive.frames(2);
        // The bridge as the menus see it: it notes what they ask for.
        most = &support::messages(e, "Komunikacija", {"PodesiChatHead", "MoreGamesLink", "PrivacyLink", "ProveraInterneta",
                                                      "ProveriStrelice", "FaceLike", "RateLink"});
    }
    void tap(const std::string& name) {
        std::string why;
        ASSERT_TRUE(drive.tap(name, &why)) << why;
    }
    void ekran(int i) {
        e.send("KontrolaEkrana", "UpaliEkran", i);
        drive.frames(1);
    }
    bool vidi(const std::string& name) {
        GameObject* o = e.findAny(name);
        return o && o->activeInHierarchy();
    }
    std::string tekst(const std::string& path) {
        GameObject* o = e.find(path);
        return o ? o->getComponent<TextMesh>()->text : "(no " + path + ")";
    }
};

}  // namespace

// --- Settings ---

TEST_F(Meni, TheLanguageButtonStepsThroughAllNineteenAndWrapsFromTheLastToEnglish) {
    e.prefs().setString("jezik", "Ruski");  // chosen before the settings kept an index
    open();
    ekran(7);
    auto* p = e.findAny("SettingsGlavniEkran")->getComponent<settingsCeoEkran>();
    auto zastave = [&] {
        std::vector<int> vide;
        for (size_t i = 0; i < p->IkoniceJezici.size(); ++i)
            if (p->IkoniceJezici[i]->activeInHierarchy()) vide.push_back(int(i));
        return vide;
    };
    const TextMesh& ime = *p->ImeJezika;
    EXPECT_EQ(zastave(), std::vector<int>{3});
    EXPECT_EQ(ime.text, "Pусский");

    // Without a stored index the button goes on from its first language, not from Russian.
    tap("DuggmmeJezik");
    EXPECT_EQ(zastave(), std::vector<int>{1});
    EXPECT_EQ(ime.text, "Français");
    EXPECT_EQ(e.prefs().getString("jezik", ""), "Francuski");
    EXPECT_EQ(e.prefs().getInt("brojJezika", -1), 1);
    // The scene's texts follow at once: the settings' own title is French now.
    EXPECT_EQ(tekst("KontrolaEkrana/SettingsGlavniEkran/Kartica/Naslov"), TekstTabela::ucitaj(e, "Lokalizacija/", "Francuski").tekst(0));

    struct Korak { int indeks; const char* jezik; const char* font; };
    const Korak koraci[] = {{6, "Arapski", "bold"}, {17, "Tajlandski", "thai"}, {18, "Poljski", "bold"}, {0, "Engleski", "bold"}};
    int sada = 1;
    for (const Korak& k : koraci) {
        SCOPED_TRACE(k.jezik);
        while (sada != k.indeks) {
            tap("DuggmmeJezik");
            sada = (sada + 1) % 19;
        }
        EXPECT_EQ(e.prefs().getString("jezik", ""), k.jezik);
        EXPECT_EQ(e.prefs().getInt("brojJezika", -1), k.indeks);
        EXPECT_EQ(zastave(), std::vector<int>{k.indeks});
        EXPECT_EQ(ime.font, k.font);
    }
    // Shown in its own script: the Arabic name shaped, the Thai in the Thai font.
    EXPECT_EQ(ime.text, "English");
    tap("DuggmmeJezik");
    for (int i = 1; i < 6; ++i) tap("DuggmmeJezik");
    EXPECT_EQ(ime.text, ArabicShaper::shape("العربية"));
}

TEST_F(Meni, TheFloatingCatBoxIsStoredToldToTheBridgeAndReadBackOnTheNextVisit) {
    open();
    ekran(7);
    EXPECT_TRUE(vidi("CheckOff"));
    EXPECT_FALSE(vidi("CheckOn"));
    tap("DugmmeHead");
    EXPECT_TRUE(vidi("CheckOn"));
    EXPECT_FALSE(vidi("CheckOff"));
    EXPECT_EQ(e.prefs().getInt("KeepOnScreen", 0), 1);
    tap("DugmmeHead");
    EXPECT_EQ(e.prefs().getInt("KeepOnScreen", 0), 2);
    tap("DugmmeHead");
    EXPECT_EQ(most->texts(), (std::vector<std::string>{"PodesiChatHead \"UgasiHead\"", "PodesiChatHead \"UpaliHead\"",
                                                       "PodesiChatHead \"UgasiHead\"", "PodesiChatHead \"UpaliHead\""}));

    // The next launch's settings start from the stored box.
    e.scenes().load("glavna");
    drive.frames(2);
    ekran(7);
    EXPECT_TRUE(vidi("CheckOn"));
    EXPECT_FALSE(vidi("CheckOff"));
}

TEST_F(Meni, SignInAndSignOutShowAsTheGameServiceAnswers) {
    open();
    ekran(7);
    EXPECT_TRUE(vidi("SignInGoogle"));  // the service says no one is signed in
    EXPECT_FALSE(vidi("SignOutGoogle"));
    tap("SignInGoogle");
    drive.frames(1);
    EXPECT_EQ(host->games().count("authenticate"), 1);
    EXPECT_FALSE(vidi("SignInGoogle"));
    EXPECT_TRUE(vidi("SignOutGoogle"));
    tap("SignOutGoogle");
    EXPECT_TRUE(vidi("SignInGoogle"));
    EXPECT_FALSE(vidi("SignOutGoogle"));

    // With no game service in the scene there is nothing to sign in to.
    ekran(5);
    e.destroy(e.findAny("GooglePlay"));
    drive.frames(1);
    ekran(7);
    EXPECT_FALSE(vidi("SignInGoogle"));
    EXPECT_FALSE(vidi("SignOutGoogle"));
}

TEST_F(Meni, MoreGamesAndPrivacyOpenTheHostsPagesThroughTheBridge) {
    open();
    most->gameObject().addComponent<Komunikacija>();
    ekran(7);
    tap("DugmmeMoreGames");
    tap("DugmmePrivacy");
    EXPECT_EQ(host->count("More"), 1);
    EXPECT_EQ(host->count("YinSi"), 1);
}

// --- The screens' ways back ---

TEST_F(Meni, EachScreenClosesToWhereItLeadsByItsButtonAndByTheBackKey) {
    struct Slucaj {
        int ekran;
        const char* koren;
        const char* zatvori;  // "" : the back key only
        const char* posle;    // what shows after ("" : no screen)
    };
    const Slucaj slucajevi[] = {{2, "HowToPlayEkran", "HowToPlayDuugmmeClose", ""},
                                {3, "ShareContactEkran", "ContactDuugmmeClose", ""},
                                {9, "CreditsEkran", "CreditsDuugmmeClose", "SettingsGlavniEkran"},
                                {4, "MiniGamesEkran", "MiniDuugmmeClose", "HowToPlayEkran"},
                                {6, "RateEkran", "", ""},
                                {8, "Rate2Ekran", "", ""}};
    open();
    for (const Slucaj& s : slucajevi) {
        for (bool dugmetom : {true, false}) {
            if (dugmetom && !*s.zatvori) continue;
            SCOPED_TRACE(std::string(s.koren) + (dugmetom ? " by its button" : " by the back key"));
            ekran(s.ekran);
            ASSERT_TRUE(vidi(s.koren));
            EXPECT_TRUE(KontrolaMacke::aktivnidodatniekrani);
            if (dugmetom) tap(s.zatvori);
            else ASSERT_TRUE(drive.key("back"));
            drive.frames(1);
            EXPECT_FALSE(vidi(s.koren));
            if (*s.posle) {
                EXPECT_TRUE(vidi(s.posle));
            }
            EXPECT_FALSE(e.quitRequested());
            ekran(5);
        }
    }
    EXPECT_FALSE(KontrolaMacke::aktivnidodatniekrani);
    EXPECT_FALSE(KontrolaMacke::AktivanSettingsEkran);
    EXPECT_TRUE(Kljuc::upaliorejt.exists(e.prefs()));
}

TEST_F(Meni, TheRatingScreensAnswers) {
    open();
    ekran(6);
    tap("Normal");
    EXPECT_FALSE(vidi("RateEkran"));
    ekran(6);
    tap("Happy");
    EXPECT_FALSE(vidi("RateEkran"));
    ASSERT_TRUE(vidi("Rate2Ekran"));
    tap("Yes");
    EXPECT_FALSE(vidi("Rate2Ekran"));
    EXPECT_EQ(most->count("RateLink"), 1);
}

TEST_F(Meni, TheHowToShortcutsWorkOnlyForAnAwakeCatThatWantsToPlay) {
    open();
    for (bool budna : {false, true}) {
        SCOPED_TRACE(budna ? "awake" : "asleep");
        KontrolaMacke::DaliSpava = !budna;
        ekran(2);
        tap("PlayPiano");
        drive.frames(1);
        EXPECT_EQ(vidi("HowToPlayEkran"), !budna);
        EXPECT_EQ(KontrolaMacke::klavirSoba, budna);
        ekran(5);
    }
}

// --- The mini-games list ---

namespace {

struct MiniIgre : Meni {
    int skokovi = 0;
    miniGamesEkran* mini = nullptr;
    void SetUp() override {
        Meni::SetUp();
        otvoriMiniIgre();
    }
    void otvoriMiniIgre() {
        e.scenes().add("jump", [this](Engine&) { ++skokovi; });
        open();
        most->gameObject().addComponent<Komunikacija>();
        KontrolaMacke::paliMiniGamesizLevoMenija = true;
        ekran(4);
        mini = e.findAny("MiniGamesEkran")->getComponent<miniGamesEkran>();
    }
    float visina() { return mini->HolderSlider->localPosition().y; }
    Vec2 gde(const char* ime) { return *drive.screenPointOf(ime); }
};

}  // namespace

TEST_F(MiniIgre, AQuickTapStartsAGameAndALongPressOrADragOnlyScrolls) {
    struct Slucaj {
        const char* kako;
        double drzi;  // seconds held
        float pomak;  // how far up the finger goes and comes back (pixels)
        bool igra;
    };
    for (const Slucaj& s : {Slucaj{"a long press", 0.2, 0, false}, Slucaj{"a drag back to the button", 0.05, 60, false},
                            Slucaj{"a quick tap", 0.05, 0, true}}) {
        SCOPED_TRACE(s.kako);
        const Vec2 p = gde("1Igra");
        drive.press(p);
        drive.frames(1);
        if (s.pomak > 0) {
            drive.move({p.x, p.y + s.pomak});
            drive.frames(1);
            drive.move(p);
        }
        drive.advance(s.drzi);
        drive.release();
        drive.frames(2);
        EXPECT_EQ(skokovi, s.igra ? 1 : 0);
        EXPECT_EQ(e.log().contains("1Igra"), s.igra);
    }
    EXPECT_EQ(e.scenes().activeScene(), "jump");
}

// A build shipped without one game (here the flying game) shows it as coming.
struct MiniIgreBezJedne : MiniIgre {
    void SetUp() override {
        Meni::SetUp();
        e.scenes().remove("flappy");
        otvoriMiniIgre();
    }
};

TEST_F(MiniIgreBezJedne, AGameNotInThisBuildShowsItIsComingAndATapDoesNothing) {
    EXPECT_TRUE(e.find("KontrolaEkrana/MiniGamesEkran/HolderSlider/2Igra/Uskoro"));
    EXPECT_FALSE(e.find("KontrolaEkrana/MiniGamesEkran/HolderSlider/1Igra/Uskoro"));
    tap("2Igra");
    drive.frames(2);
    EXPECT_EQ(e.scenes().activeScene(), "glavna");
    EXPECT_FALSE(e.log().contains("2Igra"));
    EXPECT_TRUE(e.findAny("2Igra")->getComponent<Animation>()->isPlaying("Uskoro"));
}

TEST_F(MiniIgre, TheListFollowsTheFingerAtMostFourTenthsAFrameAndKeepsToItsLimits) {
    EXPECT_FLOAT_EQ(visina(), 0.1f);
    const Vec2 p = gde("3Igra");
    drive.press(p);
    drive.frames(1);
    // Pulled down past its start: it stays there.
    drive.move({p.x, p.y - 200});
    drive.frames(3);
    EXPECT_FLOAT_EQ(visina(), 0.1f);
    // Pulled far up: it follows a step a frame, and stops at its end.
    drive.move({p.x, p.y + 5000});
    float pre = visina();
    for (int i = 0; i < 30; ++i) {
        drive.frames(1);
        EXPECT_LE(visina() - pre, miniGamesEkran::kKorak + 1e-5f);
        pre = visina();
    }
    EXPECT_FLOAT_EQ(visina(), miniGamesEkran::GranicaGore);
    EXPECT_FLOAT_EQ(miniGamesEkran::GranicaGore, 6.64f);
    drive.release();
    drive.frames(1);
    EXPECT_EQ(skokovi, 0);
    // Scrolled to its end, the house's last app is on the list and can be tapped.
    tap("OstaleIgreOwlLanterns");
    EXPECT_EQ(skokovi, 0);
    EXPECT_TRUE(vidi("MiniGamesEkran"));
}

TEST_F(MiniIgre, ShownItAsksTheBridgeAndSignsInAutomaticallyOnlyOnceWithTheInternet) {
    EXPECT_EQ(most->count("ProveraInterneta"), 1);
    EXPECT_EQ(most->count("ProveriStrelice"), 1);
    for (bool net : {false, true, true}) {
        Komunikacija::ImaNet = net;
        KontrolaMacke::zoviLeaderBoard = true;
        ekran(5);
        ekran(4);
    }
    EXPECT_EQ(host->games().count("authenticate"), 1);
    EXPECT_TRUE(Kljuc::leaderborad.exists(e.prefs()));
    // Leaving it clears the side-menu flag.
    ekran(5);
    EXPECT_FALSE(KontrolaMacke::paliMiniGamesizLevoMenija);
}

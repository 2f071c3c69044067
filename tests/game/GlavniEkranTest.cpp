// The main screen played on the real main scene: rooms and their buttons, the layout, the
// bedroom's light and sleep, the potion and the chest, the songs, the back key and the way
// back from a mini-game.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/Komunikacija.h"
#include "game/start/ZvuciSve.h"
#include "game/ui/glavniEkran.h"
#include "game/ui/kontrolaEkrana.h"
#include "scenes/Scenes.h"
#include "scenes/main/Glavna.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

struct GlavniEkranTest : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};

    void SetUp() override {
        support::manualWallClock(e, DateTime::fromCivil(2026, 12, 23, 15, 0, 0), 60);
        scenes::registerAll(e);
        // The variant with the controller's own defaults for the three hide flags.
        e.scenes().add("glavnaPodrazumevano", [](Engine& en) {
            scenes::GlavnaScena g = scenes::napraviGlavnu(en);
            const glavniEkran podrazumevano;
            g.glavni->IskljuciDressUpDugme = podrazumevano.IskljuciDressUpDugme;
            g.glavni->IskljuciSpavanjeDugme = podrazumevano.IskljuciSpavanjeDugme;
            g.glavni->IskljuciLeveDugmice = podrazumevano.IskljuciLeveDugmice;
        });
        // A later launch: first-run values stored, the first run's flag gone.
        support::laterLaunch(e);
        // A rested, fed, clean cat that wants to play and would go to sleep.
        nivoi(60, 60, 60, 100, 100);
    }

    void nivoi(int spavanje, int igra, int dress, int hrana, int cistoca) {
        support::storeNeeds(e.prefs(), {spavanje, igra, dress, hrana, cistoca});
    }
    void open(const char* scena = "glavna") {
        e.scenes().load(scena);
        drive.frames(2);
    }
    void tap(const std::string& name) {
        std::string why;
        ASSERT_TRUE(drive.tap(name, &why)) << why;
    }
    glavniEkran& glavni() { return *e.findAny("Glavni")->getComponent<glavniEkran>(); }
    bool vidi(const std::string& name) {
        GameObject* o = e.findAny(name);
        return o && o->activeInHierarchy();
    }
    float x(const std::string& name) { return e.findAny(name)->position().x; }
    int animacija() { return KontrolaMacke::instance->trenutnaAnimacija(); }
    AudioSource& izvor(int n) { return *e.findAny("ZvuciSve")->getComponent<ZvuciSve>()->Zvuci[size_t(n)]; }
    bool svira(int n) { return izvor(n).isPlaying(); }
    bool pesmaSvira(int i) { return e.findAny("Pesma" + std::to_string(i + 1))->getComponent<AudioSource>()->isPlaying(); }
    std::string naslov() { return e.findAny("ImePesme")->getComponent<TextMesh>()->text; }
    // Exactly this room's background shows.
    void uSobi(int n) {
        EXPECT_EQ(glavni().trenutna(), n);
        for (int s : {0, 1, 2, 3, 4, 6, 7})
            EXPECT_EQ(vidi("PozadinaSoba" + std::to_string(s)), s == n) << "background of room " << s;
    }
    // Into the bedroom and lights off: the cat lies down to sleep.
    void uspavaj() {
        tap("DugmeSpavacaSoba");
        tap("DugmeSpavanje");
        EXPECT_TRUE(svira(18));  // the switch's click
        drive.advance(1.0);
        ASSERT_TRUE(KontrolaMacke::DaliSpava);
        ASSERT_EQ(animacija(), 42);
    }
};

}  // namespace

// --- Layout and the hide flags ---

TEST_F(GlavniEkranTest, HideFlagsAtTheirDefaultsCloseUpTheRowAndTurnTheDressingRoomIntoThePlayRoom) {
    open("glavnaPodrazumevano");
    EXPECT_FALSE(vidi("DugmeDressUp"));
    EXPECT_FALSE(vidi("DugmeSpavacaSoba"));
    // Three buttons share the width (5.625 units at 9:16).
    EXPECT_NEAR(x("DugmeSobaIgra"), -1.875f, 1e-3);
    EXPECT_NEAR(x("DugmeKuhinja"), 0.0f, 1e-3);
    EXPECT_NEAR(x("DugmeKupatilo"), 1.875f, 1e-3);
    EXPECT_NEAR(x("DugmeSobaIgraIznad"), -1.875f, 1e-3);
    EXPECT_TRUE(vidi("DugmeSobaIgraIznad"));
    // Of the left column only the mini-games button is left.
    EXPECT_TRUE(vidi("MoreGamesDugme"));
    for (const char* d : {"PoljubacDugme", "PoklonDugme", "IgraDugme", "KlupkoDugme"}) EXPECT_FALSE(vidi(d)) << d;

    glavni().UkljuciSobu(2);
    uSobi(0);
    EXPECT_TRUE(e.log().contains("Palim sobu 0"));
    // The flags hold whichever way a room is asked for.
    glavni().UkljuciSobu(3);
    EXPECT_FALSE(vidi("DugmeDressUp"));
    EXPECT_FALSE(vidi("DugmeSpavacaSoba"));
}

TEST_F(GlavniEkranTest, ButtonsShareTheScreenWidthOrTheCentralSquareOfAWideScreen) {
    struct Slucaj { int w, h; float levo, desno, prvi, korak; };
    const Slucaj slucajevi[] = {
        {540, 960, -2.25f, 2.25f, -2.25f, 1.125f},      // portrait 9:16: the whole width
        // A taller phone: the interface camera keeps the 9:16 width (and shows more height),
        // so the buttons keep their size and places across the width.
        {540, 1170, -2.25f, 2.25f, -2.25f, 1.125f},
        {1280, 720, -4.0f, 4.0f, -4.0f, 2.0f},          // landscape: the central 10 x 10 square
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        e.input().setScreenSize(s.w, s.h);
        open();
        EXPECT_NEAR(x("MoreGamesDugme"), s.levo, 1e-3);
        EXPECT_NEAR(x("PoljubacDugme"), s.levo, 1e-3);
        EXPECT_NEAR(x("DugmeSettings"), s.desno, 1e-3);
        EXPECT_NEAR(x("DugmeKlavirSoba"), s.desno, 1e-3);
        const char* dole[] = {"DugmeSobaIgra", "DugmeDressUp", "DugmeKuhinja", "DugmeKupatilo", "DugmeSpavacaSoba"};
        for (int i = 0; i < 5; ++i) EXPECT_NEAR(x(dole[i]), s.prvi + s.korak * float(i), 1e-3) << dole[i];
        EXPECT_NEAR(x("DugmeSpavacaSobaIznad"), x("DugmeSpavacaSoba"), 1e-4);
        // Every button the player sees can be tapped where it is drawn.
        tap("DugmeKuhinja");
        EXPECT_EQ(glavni().trenutna(), 3);
    }
    EXPECT_TRUE(e.log().contains("Prima Poruku OsveziStanjeEveryPlay sa arg: False"));
}

// --- Rooms ---

TEST_F(GlavniEkranTest, EveryRoomOpensAndClosesThroughItsButtons) {
    struct Slucaj { const char* dugme; int soba; const char* istaknuto; const char* nazad; };
    const Slucaj slucajevi[] = {
        {"DugmeSpavacaSoba", 1, "DugmeSpavacaSobaIznad", "DugmeSobaIgra"},
        {"DugmeDressUp", 2, "DugmeDressUpIznad", "DugmeSobaIgra"},
        {"DugmeKuhinja", 3, "DugmeKuhinjaIznad", "DugmeSobaIgra"},
        {"DugmeKupatilo", 4, "DugmeKupatiloIznad", "DugmeSobaIgra"},
        {"PlayMusicDugme", 6, nullptr, "DugmeBackCarols"},
        {"DugmeKlavirSoba", 7, nullptr, "CloseSviranjeDuggme"},
    };
    const char* drzaci[8] = {"SobaIgraDugmici", "SpavacaSobaDugmici", "DressUpDugmici", "KuhinjaDugmici",
                             "KupatiloDugmici", nullptr, "PesmeDugmici", "SviranjeDugmici"};
    open();
    uSobi(0);
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.dugme);
        tap(s.dugme);
        drive.advance(0.5);  // the songs and piano wait for their press clip
        uSobi(s.soba);
        for (int i = 0; i < 8; ++i)
            if (drzaci[i]) {
                EXPECT_EQ(vidi(drzaci[i]), i == s.soba) << drzaci[i];
            }
        const char* twins[] = {"DugmeSobaIgraIznad", "DugmeDressUpIznad", "DugmeKuhinjaIznad", "DugmeKupatiloIznad",
                               "DugmeSpavacaSobaIznad"};
        for (const char* t : twins) EXPECT_EQ(vidi(t), s.istaknuto && std::string(t) == s.istaknuto) << t;
        // The songs room and the piano have the whole stage: no room row, no right column.
        EXPECT_EQ(vidi("DugmeKuhinja"), s.soba != 6 && s.soba != 7);
        EXPECT_EQ(vidi("DugmeSettings"), s.soba != 6 && s.soba != 7);
        tap(s.nazad);
        drive.advance(0.5);
        uSobi(0);
        EXPECT_TRUE(vidi("GameRoom"));
        EXPECT_TRUE(KontrolaMacke::GlavnaSoba);
    }
    // Tapping the room one is in (its raised twin) does nothing.
    const size_t palim = e.log().count("Palim sobu");
    tap("DugmeSobaIgraIznad");
    EXPECT_EQ(e.log().count("Palim sobu"), palim);
    EXPECT_TRUE(e.prefs().hasKey("KuhinjaDugme"));
    EXPECT_TRUE(e.prefs().hasKey("KupatiloDugme"));
}

TEST_F(GlavniEkranTest, APressThatSlidesOntoAnotherButtonOpensNothing) {
    open();
    Vec2 kuhinja = *drive.screenPointOf("DugmeKuhinja");
    Vec2 kupatilo = *drive.screenPointOf("DugmeKupatilo");
    drive.press(kuhinja);
    drive.move(kupatilo);
    drive.release();
    drive.advance(0.5);
    uSobi(0);
    EXPECT_FALSE(e.log().contains("Palim sobu 3"));
    EXPECT_FALSE(e.log().contains("Palim sobu 4"));
}

TEST_F(GlavniEkranTest, ComingBackFromAMiniGameShowsTheMiniGamesOverThePlayRoom) {
    e.prefs().setString("OstavljenDaSpava", "da");  // even a cat left asleep is not looked for
    kontrolaEkrana::izIgrica = true;
    open();
    uSobi(0);
    EXPECT_TRUE(vidi("MiniGamesEkran"));
    EXPECT_FALSE(kontrolaEkrana::izIgrica);
    EXPECT_TRUE(KontrolaMacke::paliMiniGamesizLevoMenija);
    EXPECT_TRUE(KontrolaMacke::aktivnidodatniekrani);
    EXPECT_FALSE(e.log().contains("SAD PODESI"));
    EXPECT_TRUE(e.log().contains("Da li se vracam iz MINI IGRICA True"));
    // Closed, the play room is back with nothing over it.
    tap("MiniDuugmmeClose");
    EXPECT_FALSE(vidi("MiniGamesEkran"));
    EXPECT_FALSE(KontrolaMacke::aktivnidodatniekrani);
    EXPECT_TRUE(vidi("PoljubacDugme"));
}

TEST_F(GlavniEkranTest, TheMiniGamesButtonOpensTheirScreen) {
    open();
    tap("MoreGamesDugme");
    drive.advance(0.3);
    EXPECT_FALSE(vidi("MiniGamesEkran"));  // its press clip first
    drive.advance(0.2);
    EXPECT_TRUE(vidi("MiniGamesEkran"));
    EXPECT_TRUE(KontrolaMacke::zoviLeaderBoard);
    EXPECT_TRUE(KontrolaMacke::paliMiniGamesizLevoMenija);
    EXPECT_TRUE(e.log().contains("MINI GAMES"));
    // The screen takes every touch: the room's buttons under it do nothing.
    tap("blokadaEkrana");
    EXPECT_TRUE(vidi("MiniGamesEkran"));
    uSobi(0);
}

// --- The back key ---

TEST_F(GlavniEkranTest, TheBackKeyLeavesSettingsSongsAndPianoAndQuitsOnlyFromARoom) {
    struct Slucaj { const char* naziv; const char* dugme; int soba; };
    // Each is opened from the kitchen, the room to come back to.
    const Slucaj slucajevi[] = {{"settings", "DugmeSettings", 3}, {"songs", "PlayMusicDugme", 6}, {"piano", "DugmeKlavirSoba", 7}};
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        open();
        tap("DugmeKuhinja");
        tap(s.dugme);
        drive.advance(0.5);
        EXPECT_EQ(glavni().trenutna(), s.soba);
        ASSERT_TRUE(drive.key("back"));
        drive.advance(0.1);
        uSobi(3);
        EXPECT_FALSE(vidi("SettingsGlavniEkran"));
        EXPECT_FALSE(KontrolaMacke::AktivanSettingsEkran);
        EXPECT_FALSE(KontrolaMacke::MuzickaSoba);
        EXPECT_FALSE(KontrolaMacke::klavirSoba);
        EXPECT_FALSE(e.quitRequested());
        if (s.soba == 6) {
            // The songs stopped with the room: no next song comes.
            const size_t pesme = e.log().count("pusta pesmu");
            drive.advance(40);
            EXPECT_EQ(e.log().count("pusta pesmu"), pesme);
        }
    }
    // A screen of its own closes to where it leads (the credits to the settings).
    e.send("KontrolaEkrana", "UpaliEkran", 9);
    drive.frames(1);
    ASSERT_TRUE(vidi("CreditsEkran"));
    ASSERT_TRUE(drive.key("back"));
    EXPECT_FALSE(vidi("CreditsEkran"));
    EXPECT_TRUE(vidi("SettingsGlavniEkran"));
    EXPECT_FALSE(e.quitRequested());
    ASSERT_TRUE(drive.key("back"));
    EXPECT_FALSE(vidi("SettingsGlavniEkran"));
    EXPECT_FALSE(e.quitRequested());
    // In a room with nothing over it the back key closes the game.
    ASSERT_TRUE(drive.key("back"));
    EXPECT_TRUE(e.quitRequested());
}

TEST_F(GlavniEkranTest, ThePianoRoomsCloseMessageReturnsToTheRoomBefore) {
    open();
    tap("DugmeKupatilo");
    tap("DugmeKlavirSoba");
    drive.advance(0.5);
    ASSERT_TRUE(KontrolaMacke::klavirSoba);
    e.send("Glavni", "UkljuciPrethodnu");
    uSobi(4);
    EXPECT_FALSE(KontrolaMacke::klavirSoba);
}

// --- The bedroom ---

TEST_F(GlavniEkranTest, SettingsFromTheBedroomLeaveTheSleepingCatAsleep) {
    open();
    uspavaj();
    ASSERT_TRUE(svira(12));
    tap("DugmeSettings");
    drive.advance(0.5);
    EXPECT_TRUE(vidi("SettingsGlavniEkran"));
    EXPECT_TRUE(KontrolaMacke::AktivanSettingsEkran);
    EXPECT_TRUE(svira(12));
    EXPECT_EQ(animacija(), 42);
    EXPECT_TRUE(glavni().svetloUgaseno());

    tap("DuugmmeClose");
    drive.advance(0.5);
    EXPECT_FALSE(vidi("SettingsGlavniEkran"));
    EXPECT_FALSE(KontrolaMacke::AktivanSettingsEkran);
    uSobi(1);
    EXPECT_TRUE(e.log().contains("DuugmmeClose 1"));
    EXPECT_TRUE(svira(12));
    EXPECT_EQ(animacija(), 42);
    EXPECT_TRUE(KontrolaMacke::DaliSpava);
    EXPECT_TRUE(vidi("TamnaSoba"));
    EXPECT_TRUE(vidi("SijalicaUgasena"));
    EXPECT_FALSE(vidi("SijalicaUpaljena"));
}

TEST_F(GlavniEkranTest, LightsOutPutsTheCatToBedOnTheBedAndLightsOnWakesItUp) {
    open();
    uspavaj();
    EXPECT_TRUE(vidi("TamnaSoba"));
    EXPECT_TRUE(svira(12));
    EXPECT_FALSE(KontrolaMacke::instance->mozeAnimacija());
    // Two seconds in, it lies curled up on the bed in place of the standing cat.
    drive.advance(1.5);
    EXPECT_TRUE(vidi("SpavanjeGame"));
    EXPECT_FALSE(vidi("Macka"));
    // Leaving the room puts the light on and the cat back on its feet.
    tap("DugmeKuhinja");
    EXPECT_FALSE(glavni().svetloUgaseno());
    EXPECT_FALSE(vidi("TamnaSoba"));
    EXPECT_TRUE(vidi("Macka"));
    EXPECT_FALSE(svira(12));
    EXPECT_EQ(e.findAny("MackaCela")->localPosition().y, 0.0f);
}

TEST_F(GlavniEkranTest, SwitchingTheLightOnAfterAFullSleepOrTooEarly) {
    struct Slucaj { const char* naziv; int spavanje; int animacija; bool zevanje; };
    const Slucaj slucajevi[] = {
        {"rested: woken by the needs at 100", 97, 6, false},
        {"too early", 60, 8, true},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        nivoi(s.spavanje, 60, 60, 100, 100);
        open();
        uspavaj();
        if (s.spavanje >= 90) {
            drive.advance(10);  // the sleep need fills up to 100 and wakes the cat in the dark
            ASSERT_TRUE(e.log().contains("Prima poruku"));
            EXPECT_TRUE(vidi("TutorijalBudjenje"));
            EXPECT_FALSE(svira(12));
            EXPECT_FALSE(vidi("SpavanjeGame"));
            EXPECT_TRUE(vidi("TamnaSoba"));
            EXPECT_TRUE(glavni().vracaSe());
            EXPECT_EQ(e.prefs().getInt("EnergijaSpavacaSoba"), 100);
        }
        tap("DugmeSpavanje");
        drive.advance(0.05);
        EXPECT_EQ(animacija(), s.animacija);
        EXPECT_EQ(svira(32), s.zevanje);
        EXPECT_TRUE(svira(17));
        EXPECT_FALSE(vidi("TamnaSoba"));
        EXPECT_FALSE(vidi("TutorijalBudjenje"));
        EXPECT_FALSE(KontrolaMacke::DaliSpava);
        EXPECT_TRUE(vidi("SijalicaUpaljena"));
        e.scenes().load("tekstovi");
        drive.frames(1);
    }
}

TEST_F(GlavniEkranTest, ACatThatWillNotSleepOnlyHasTheLightTurnedOff) {
    struct Slucaj { const char* naziv; int spavanje; int hrana; int cistoca; int animacija; };
    const Slucaj slucajevi[] = {
        {"starving", 60, 5, 100, 14},
        {"dirty, with flies", 60, 100, 30, 15},
        {"not sleepy at all", 100, 100, 100, 13},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        nivoi(s.spavanje, 60, 60, s.hrana, s.cistoca);
        open();
        tap("DugmeSpavacaSoba");
        tap("DugmeSpavanje");
        drive.advance(0.05);
        EXPECT_EQ(animacija(), s.animacija);
        EXPECT_TRUE(glavni().svetloUgaseno());
        EXPECT_FALSE(KontrolaMacke::DaliSpava);
        EXPECT_TRUE(vidi("TamnaSoba"));
        EXPECT_TRUE(vidi("SijalicaUgasena"));
        EXPECT_FALSE(svira(12));
        e.scenes().load("tekstovi");
        drive.frames(1);
    }
}

TEST_F(GlavniEkranTest, AStartWithTheCatLeftAsleepOpensTheBedroom) {
    struct Slucaj { int spavanje; bool spava; };
    for (const Slucaj s : {Slucaj{70, true}, Slucaj{100, false}}) {
        SCOPED_TRACE(s.spavanje);
        nivoi(s.spavanje, 60, 60, 100, 100);
        e.prefs().setString("OstavljenDaSpava", "da");
        open();
        uSobi(1);
        EXPECT_EQ(glavni().prethodna(), 1);
        EXPECT_TRUE(glavni().svetloUgaseno());
        EXPECT_EQ(glavni().ambijent(), glavni().Tamna);
        EXPECT_TRUE(vidi("TamnaSoba"));
        EXPECT_TRUE(vidi("SijalicaUgasena"));
        EXPECT_EQ(KontrolaMacke::DaliSpava, s.spava);
        EXPECT_EQ(svira(12), s.spava);
        EXPECT_EQ(glavni().vracaSe(), !s.spava);
        EXPECT_TRUE(e.log().contains(s.spava ? " +++++ PALIM SPAVANJE " : " +++++ PALIM IDLE ANIM "));
        drive.advance(2.5);
        EXPECT_FALSE(vidi("Splash"));
        EXPECT_EQ(animacija(), s.spava ? 42 : 1);
        EXPECT_EQ(vidi("SpavanjeGame"), s.spava);
        e.scenes().load("tekstovi");
        drive.frames(1);
        KontrolaMacke::DaliSpava = false;
    }
}

TEST_F(GlavniEkranTest, APotionWithNoneLeftOffersAVideoAndChangesNothing) {
    struct Slucaj { int potioni; bool dijalog; };
    for (const Slucaj s : {Slucaj{0, true}, Slucaj{2, false}}) {
        SCOPED_TRACE(s.potioni);
        e.prefs().setInt("kolicinaPotoins", s.potioni);
        open();
        tap("DugmeSpavacaSoba");
        tap("DugmePotion");
        EXPECT_TRUE(e.log().contains("DugmePotion"));
        EXPECT_EQ(vidi("WatchVideoDijalog"), s.dijalog);
        EXPECT_EQ(e.prefs().getInt("kolicinaPotoins"), s.dijalog ? 0 : s.potioni - 1);
        EXPECT_EQ(e.log().contains("Nova Energija SPavaca soba je"), !s.dijalog);
        EXPECT_EQ(vidi("ZvezdicePotion"), !s.dijalog);
        EXPECT_EQ(svira(33), !s.dijalog);
        if (s.dijalog) {
            // The dialog takes down with its close button.
            tap("WatchVideoCloseDuggme");
            EXPECT_FALSE(vidi("WatchVideoDijalog"));
        } else {
            EXPECT_TRUE(e.log().contains("DugmePotion 1"));
        }
        e.log().clear();
        e.scenes().load("tekstovi");
        drive.frames(1);
    }
}

// --- The play room ---

TEST_F(GlavniEkranTest, TheFirstChestPressAlwaysOffersTheVideo) {
    open();
    e.createObject("Komunikacija").addComponent<Komunikacija>();
    drive.frames(1);
    e.findAny("KovcegDuggme")->setActive(true);  // shown as when the host has a video
    struct Slucaj { const char* naziv; bool adMob; bool dijalog; };
    const Slucaj slucajevi[] = {
        {"first press, no video of the fallback network", false, true},
        {"later press, the host plays a video", false, false},
        {"later press, only the fallback network's video", true, true},
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(s.naziv);
        Komunikacija::imaAdMobVideo = s.adMob;
        e.log().clear();
        tap("KovcegDuggme");
        EXPECT_TRUE(e.log().contains("Kovceg Dugme"));
        EXPECT_EQ(vidi("WatchVideoDijalog"), s.dijalog);
        EXPECT_EQ(e.log().contains("Pustam Video Reklame"), !s.dijalog);
        EXPECT_TRUE(e.prefs().hasKey("PrviPutWatchVideoDijalog"));
        if (s.dijalog) tap("WatchVideoCloseDuggme");
    }
}

TEST_F(GlavniEkranTest, KissAndGiftForAWillingCat) {
    open();
    tap("PoljubacDugme");
    drive.advance(0.05);
    EXPECT_EQ(animacija(), 32);
    EXPECT_FALSE(vidi("Poljubac"));
    drive.advance(0.5);
    EXPECT_TRUE(vidi("Poljubac"));
    drive.advance(2.0);
    EXPECT_FALSE(vidi("Poljubac"));

    tap("PoklonDugme");
    drive.advance(0.05);
    EXPECT_EQ(animacija(), 31);
    EXPECT_TRUE(vidi("PoklonKutija"));
    EXPECT_TRUE(svira(3));
    EXPECT_FALSE(vidi("TutorijalPoklon"));
    drive.advance(1.0);
    EXPECT_TRUE(vidi("TutorijalPoklon"));  // the first gift ever shows where to tap
    tap("PoklonceCol");
    EXPECT_FALSE(vidi("PoklonKutija"));
    EXPECT_FALSE(vidi("TutorijalPoklon"));
    int pokloni = 0;
    for (const char* p : {"PoklonRiba", "PoklonMis", "PoklonMasna"}) pokloni += vidi(p) ? 1 : 0;
    EXPECT_EQ(pokloni, 1);
    // The next button takes the gift away; a second gift box comes without the hint.
    tap("PoklonDugme");
    drive.advance(1.5);
    pokloni = 0;
    for (const char* p : {"PoklonRiba", "PoklonMis", "PoklonMasna"}) pokloni += vidi(p) ? 1 : 0;
    EXPECT_EQ(pokloni, 0);
    EXPECT_TRUE(vidi("PoklonKutija"));
    EXPECT_FALSE(vidi("TutorijalPoklon"));
}

TEST_F(GlavniEkranTest, ACatThatWillNotPlaySulksAndGetsNoKissOrGift) {
    nivoi(5, 60, 60, 100, 100);  // too tired to play
    open();
    ASSERT_FALSE(KontrolaMacke::DaliHoceDaSeIgra);
    tap("PoljubacDugme");
    drive.advance(1.0);
    EXPECT_EQ(animacija(), 13);
    EXPECT_FALSE(vidi("Poljubac"));
    tap("PoklonDugme");
    drive.advance(0.1);
    EXPECT_FALSE(vidi("PoklonKutija"));
}

TEST_F(GlavniEkranTest, ThePlayAndYarnButtonsTakeTheGiftAwayAndAskForTheirReactions) {
    open();
    struct Slucaj { const char* dugme; int animacija; };
    for (const Slucaj& s : {Slucaj{"IgraDugme", 33}, Slucaj{"KlupkoDugme", 34}}) {
        SCOPED_TRACE(s.dugme);
        tap("PoklonDugme");
        drive.advance(0.05);
        ASSERT_TRUE(vidi("PoklonKutija"));
        tap(s.dugme);
        EXPECT_TRUE(e.log().contains(s.dugme));
        EXPECT_FALSE(vidi("PoklonKutija"));
        drive.advance(0.05);
        EXPECT_EQ(animacija(), s.animacija);
        drive.advance(3.0);
    }
}

// --- The songs ---

TEST_F(GlavniEkranTest, SongsPlayInTurnWhileTheCatDances) {
    open();
    tap("PlayMusicDugme");
    drive.advance(0.7);
    EXPECT_EQ(naslov(), "Ode to Joy");
    EXPECT_TRUE(pesmaSvira(1));
    const int ples = animacija();
    EXPECT_TRUE(ples == 100 || ples == 101) << ples;
    drive.advance(2.0);
    EXPECT_EQ(animacija(), ples);  // still dancing

    // The menu drops down and a song is picked from it.
    tap("DugggmePesmaAktivna");
    EXPECT_FALSE(glavni().meniGore());
    drive.advance(0.3);
    ASSERT_TRUE(vidi("DugmePesma4"));
    tap("DugmePesma4");
    EXPECT_EQ(naslov(), "Jingle Bells");
    EXPECT_TRUE(pesmaSvira(3));
    EXPECT_FALSE(pesmaSvira(1));
    EXPECT_TRUE(glavni().meniGore());
    EXPECT_TRUE(e.log().contains("pusta pesmu: 3"));
    drive.advance(0.3);
    EXPECT_FALSE(vidi("DugmePesma4"));
    // Each new song changes the dance.
    const int drugiPles = animacija();
    EXPECT_NE(drugiPles, ples);

    // When the song ends the next one follows.
    const double duzina = e.findAny("Pesma4")->getComponent<AudioSource>()->clip->lengthSeconds();
    drive.advance(duzina + 0.6);
    EXPECT_EQ(glavni().pesma(), 4);
    EXPECT_EQ(naslov(), "Oh! Susanna");
    EXPECT_TRUE(pesmaSvira(4));

    // Tapping beside the open menu rolls it back up.
    tap("ColCarrols");
    EXPECT_FALSE(glavni().meniGore());
    drive.press({60, 300});  // the stage floor beside the cat
    drive.release();
    EXPECT_TRUE(glavni().meniGore());

    tap("DugmeBackCarols");
    drive.advance(0.5);
    uSobi(0);
    EXPECT_EQ(animacija(), 1);
    EXPECT_FALSE(pesmaSvira(4));
}

// The bedroom: the potion count and where potions come from and go, the sleep letters that block
// touches on the cat, and the two potion dialogs (their buttons, the back key, and the game
// standing still while one shows).
#include <gtest/gtest.h>

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/rooms/Potioni.h"
#include "game/pet/rooms/WatchVideoDijalog.h"
#include "game/pet/rooms/WatchedVideoDijalog.h"
#include "game/pet/rooms/spavacaSoba.h"
#include "game/start/ZvuciSve.h"
#include "game/ui/kontrolaEkrana.h"
#include "scenes/draw/Slojevi.h"
#include "scenes/rooms/bedroom/Spavaca.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"
#include "support/TempDir.h"

using namespace engine;
using KM = KontrolaMacke;

namespace {

// A packaged-assets folder of its own with the English main-scene table.
struct Tabela : support::TempDir {
    Tabela() : TempDir("purr-soba") {
        write("Lokalizacija/Engleski.xml", "<tekstovi><t>Sleep potion</t><t>Watch a video\nfor a potion</t><t>Watch</t>"
                                           "<t>Thank you</t><t>A potion for you</t><t>OK</t></tekstovi>");
    }
};

// A small main scene: the two cameras, the sound player, the cat (a head collider and its
// animation state machine), the needs model when asked for, the bedroom with its count and Z
// letters, and both dialogs as the scene builder makes them. `potreneNaKraju` puts the needs
// model after the dialogs, so its per-frame step runs after theirs.
struct Spavaca {
    support::GameStatics statike;
    Tabela tabela;
    Engine e;
    Driver drive{e};
    Camera* hud = nullptr;
    ZvuciSve* zvuci = nullptr;
    KontrolaMacke* km = nullptr;
    Animator* anim = nullptr;
    KontrolaEnergija* ke = nullptr;
    GameObject* soba = nullptr;
    TextMesh* broj = nullptr;
    GameObject* slovaZ = nullptr;
    GameObject* ponuda = nullptr;   // the watch-video dialog
    GameObject* hvala = nullptr;    // the watched-video dialog
    scenes::Dijalog dPonuda, dHvala;

    explicit Spavaca(std::optional<int> potioni, bool saPotrebama = false, bool potrebeNaKraju = false) {
        e.resources().setRoot(tabela.path());
        if (potioni) e.prefs().setInt("kolicinaPotoins", *potioni);
        e.prefs().setString("OstavljenDaSpava", "ne");
        auto scope = e.building();
        hud = support::houseCameras(e).hud;
        zvuci = &support::soundPlayer(e, 34, 1.0);
        auto& macka = e.createObject("Macka");
        anim = &macka.addComponent<Animator>();
        auto& glava = e.createObject("GlavaKol");
        glava.setLocalPosition({0, 2, 0});
        glava.addComponent<BoxCollider>().size = {2, 1.5f, 1};
        km = &e.createObject("KontrolaMacke").addComponent<KontrolaMacke>();
        km->MackaAnim = anim;
        km->ctrlZvuka = zvuci;
        km->DuzineAnimacije.assign(102, 1.0f);

        if (saPotrebama && !potrebeNaKraju) potrebe();
        soba = &e.createObject("SpavanjeRoom");
        broj = &e.createObject("BrojPotiona", soba).addComponent<TextMesh>();
        slovaZ = &e.createObject("Z", soba);
        slovaZ->setActive(false);
        scenes::opremiSpavacuSobu(e, *soba, broj, slovaZ);
        dPonuda = scenes::napraviWatchVideoDijalog(e, {0, 1, 2}, nullptr);
        ponuda = dPonuda.koren;
        scenes::opremiWatchVideoDijalog(e, *ponuda, hud, zvuci);
        dHvala = scenes::napraviWatchedVideoDijalog(e, {3, 4, 5}, nullptr);
        hvala = dHvala.koren;
        scenes::opremiWatchedVideoDijalog(e, *hvala, hud, zvuci);
        if (saPotrebama && potrebeNaKraju) potrebe();
    }

    // The needs model with every need at 80, saved just now; sleep drains a point every 2 s.
    void potrebe() {
        support::storeNeeds(e.prefs(), {80, 80, 80, 80, 80});
        support::storeSaveStamps(e);
        ke = &support::needsModel(e);
        ke->StepenSmanjivanjaEnergije = 2;
    }
    int potioni() { return e.prefs().getInt("kolicinaPotoins", -99); }
    bool plays(int n) { return zvuci->Zvuci[size_t(n)]->isPlaying(); }
    Vec2 at(const std::string& name) { return *drive.screenPointOf(name); }
};

}  // namespace

// ---------------------------------------------------------------- the count and the potions

TEST(SobaSpavaca, ShowsTheStoredCountWithOneBeforeTheKeyExists) {
    struct Slucaj {
        std::optional<int> sacuvano;
        const char* prikaz;
    } slucajevi[] = {{std::nullopt, "1"}, {0, "0"}, {1, "1"}, {7, "7"}};
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.prikaz);
        Spavaca t(s.sacuvano);
        t.drive.frames(1);
        EXPECT_EQ(t.broj->text, s.prikaz);
        if (!s.sacuvano) {
            EXPECT_FALSE(t.e.prefs().hasKey("kolicinaPotoins"));  // showing writes nothing
        }
    }
}

TEST(SobaSpavaca, OpeningRefreshesAndClosingWakesTheCatsFlags) {
    Spavaca t(2);
    t.drive.frames(1);
    EXPECT_TRUE(spavacaSoba::USpavacojSobi);
    t.e.prefs().setInt("kolicinaPotoins", 5);
    EXPECT_EQ(t.broj->text, "2");  // nothing refreshes by itself ...
    t.e.send("SpavanjeRoom", "PodesiBrojPotiona");
    EXPECT_EQ(t.broj->text, "5");  // ... until the message

    KM::DaliSpava = true;
    t.soba->setActive(false);
    EXPECT_FALSE(KM::DaliSpava);
    EXPECT_FALSE(spavacaSoba::USpavacojSobi);
    t.e.prefs().setInt("kolicinaPotoins", 4);
    t.soba->setActive(true);
    EXPECT_EQ(t.broj->text, "4");
    EXPECT_TRUE(spavacaSoba::USpavacojSobi);
}

TEST(SobaSpavaca, DrinkingTheLastPotionLeavesZeroAndThenNothingMoreToDrink) {
    Preferences p;
    EXPECT_EQ(Potioni::popij(p), std::optional<int>(0));  // no key yet: the one the player is shown
    EXPECT_EQ(p.getInt("kolicinaPotoins", -1), 0);
    EXPECT_EQ(Potioni::popij(p), std::nullopt);
    EXPECT_EQ(p.getInt("kolicinaPotoins", -1), 0);  // a refusal stores nothing
    EXPECT_EQ(Potioni::zaPrikaz(p), 0);
    EXPECT_EQ(Potioni::dodaj(p), 1);

    Preferences prazno;
    EXPECT_EQ(Potioni::dodaj(prazno), 1);  // a reward counts from 0 when the key is missing
}

// ---------------------------------------------------------------- the sleep letters

TEST(SobaSpavaca, SleepLettersBlockTouchesOnTheCatWhileTheyShow) {
    Spavaca t(1);
    t.drive.advance(3.5);  // the cat's first rest wait is over
    ASSERT_TRUE(t.km->mozeAnimacija());
    t.slovaZ->setActive(true);
    EXPECT_FALSE(t.km->mozeAnimacija());
    ASSERT_TRUE(t.drive.tap("GlavaKol"));
    t.drive.advance(0.1);
    EXPECT_NE(t.km->trenutnaAnimacija(), 27);
    t.slovaZ->setActive(false);
    EXPECT_TRUE(t.km->mozeAnimacija());
    ASSERT_TRUE(t.drive.tap("GlavaKol"));
    t.drive.advance(0.1);
    EXPECT_EQ(t.km->trenutnaAnimacija(), 27);
}

// ---------------------------------------------------------------- the dialogs

TEST(SobaSpavacaDijalog, AnOpenDialogFreezesNeedsAndTimedAnimationsUntilItCloses) {
    Spavaca t(0, true);
    t.drive.advance(5);  // past the needs model's start-up latch
    const float sleep = t.ke->energijaSpavacaSobaNivo();
    ASSERT_LT(sleep, 80.0f);  // it does drain while the game runs
    t.km->PustiAnimaciju(27);

    t.ponuda->setActive(true);
    EXPECT_EQ(t.e.time().timeScale(), 0.0f);
    EXPECT_TRUE(KM::aktivnidodatniekrani);
    t.drive.advance(10);
    EXPECT_EQ(t.ke->energijaSpavacaSobaNivo(), sleep);
    EXPECT_EQ(t.km->trenutnaAnimacija(), 27);  // its return to rest waits with the game

    ASSERT_TRUE(t.drive.tap("WatchVideoCloseDuggme"));
    EXPECT_FALSE(t.ponuda->activeSelf());
    EXPECT_EQ(t.e.time().timeScale(), 1.0f);
    EXPECT_FALSE(KM::aktivnidodatniekrani);
    t.drive.advance(2.5);
    EXPECT_EQ(t.km->trenutnaAnimacija(), 1);
    EXPECT_LT(t.ke->energijaSpavacaSobaNivo(), sleep);
}

TEST(SobaSpavacaDijalog, TextsComeFromTheTextTable) {
    Spavaca t(1);
    EXPECT_EQ(t.dPonuda.naslov->text, "Sleep potion");
    EXPECT_EQ(t.dPonuda.poruka->text, "Watch a video\nfor a potion");
    EXPECT_EQ(t.dPonuda.dugme->text, "Watch");
    EXPECT_EQ(t.dHvala.naslov->text, "Thank you");
    EXPECT_EQ(t.dHvala.dugme->text, "OK");
    EXPECT_FALSE(t.ponuda->activeSelf());  // built closed: an open one would stop the game
    EXPECT_FALSE(t.hvala->activeSelf());
}

TEST(SobaSpavacaDijalog, ButtonsActOnlyWhenReleasedOverTheButtonPressed) {
    Spavaca t(1);
    t.drive.frames(1);
    t.ponuda->setActive(true);
    t.drive.frames(1);

    t.drive.press(t.at("WatchVideoCloseDuggme"));
    t.drive.move({5, 5});  // slides off onto the backdrop
    t.drive.release();
    EXPECT_TRUE(t.ponuda->activeSelf());

    t.drive.press({5, 5});
    t.drive.move(t.at("WatchVideoCloseDuggme"));
    t.drive.release();
    EXPECT_TRUE(t.ponuda->activeSelf());
    EXPECT_FALSE(t.plays(0));

    ASSERT_TRUE(t.drive.tap("WatchVideoCloseDuggme"));
    EXPECT_FALSE(t.ponuda->activeSelf());
    EXPECT_TRUE(t.plays(0));
}

TEST(SobaSpavacaDijalog, TheBackdropKeepsTapsOffTheCat) {
    Spavaca t(1);
    t.drive.advance(3.5);
    t.ponuda->setActive(true);
    t.drive.frames(1);
    ASSERT_TRUE(t.drive.tap("GlavaKol"));
    EXPECT_FALSE(t.e.log().contains("Nije SWAJP GLAVE"));  // the cat's head tap, logged at once
    EXPECT_TRUE(t.ponuda->activeSelf());
    ASSERT_TRUE(t.drive.key("back"));
    ASSERT_TRUE(t.drive.tap("GlavaKol"));
    EXPECT_TRUE(t.e.log().contains("Nije SWAJP GLAVE"));
}

TEST(SobaSpavacaDijalog, ThanksDialogClosesWithEitherButtonAndTheClick) {
    for (const char* dugme : {"OKDuggme", "WatchVideoCloseDuggme"}) {
        SCOPED_TRACE(dugme);
        Spavaca t(3);
        t.drive.frames(1);
        t.hvala->setActive(true);
        EXPECT_EQ(t.e.time().timeScale(), 0.0f);
        ASSERT_TRUE(t.drive.tap(dugme));
        EXPECT_FALSE(t.hvala->activeSelf());
        EXPECT_TRUE(t.plays(0));
        EXPECT_EQ(t.e.time().timeScale(), 1.0f);
        EXPECT_FALSE(KM::aktivnidodatniekrani);
        EXPECT_EQ(t.potioni(), 3);  // the host paid already; the dialog only thanks
    }
}

TEST(SobaSpavacaDijalog, TheGameStaysStoppedUntilTheLastOfTwoDialogsCloses) {
    Spavaca t(1);
    t.drive.frames(1);
    t.ponuda->setActive(true);
    t.hvala->setActive(true);  // the host reported the video while the offer still showed
    t.ponuda->setActive(false);
    EXPECT_EQ(t.e.time().timeScale(), 0.0f);
    EXPECT_TRUE(KM::aktivnidodatniekrani);
    ASSERT_TRUE(t.drive.tap("OKDuggme"));
    EXPECT_EQ(t.e.time().timeScale(), 1.0f);
    EXPECT_FALSE(KM::aktivnidodatniekrani);
}

TEST(SobaSpavacaDijalog, BackKeyClosesTheDialogWithoutQuittingTheGame) {
    // The needs model quits on the back key unless an overlay is up; the dialog's own check
    // runs first here, and the same release must not reach the needs model as "nothing open".
    for (bool potrebeNaKraju : {false, true}) {
        SCOPED_TRACE(potrebeNaKraju);
        Spavaca t(1, true, potrebeNaKraju);
        t.drive.frames(1);
        t.ponuda->setActive(true);
        t.drive.frames(1);
        ASSERT_TRUE(t.drive.key("back"));
        EXPECT_FALSE(t.ponuda->activeSelf());
        EXPECT_EQ(t.e.time().timeScale(), 1.0f);
        EXPECT_FALSE(t.e.quitRequested());
        EXPECT_FALSE(t.plays(0));  // the back key closes silently
    }
}

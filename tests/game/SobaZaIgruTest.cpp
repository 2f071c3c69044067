// The play room: the cat's neutral look and the room flags on opening and closing, the video
// chest's checks (launch number, the tutorial marker, the bridge's video flag, the return from
// the background), and the gifts (one random look, hidden again after a while).
#include <gtest/gtest.h>

#include <array>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/rooms/Pokloni.h"
#include "game/pet/rooms/sobaZaIgru.h"
#include "game/platform/Komunikacija.h"
#include "game/ui/glavniEkran.h"
#include "scenes/draw/Slojevi.h"
#include "scenes/rooms/bedroom/Spavaca.h"
#include "scenes/rooms/playroom/Igra.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;
using KM = KontrolaMacke;

namespace {

// Stand-ins for "KontrolaMacke" and "Komunikacija" hear what the room sends them.
const std::vector<std::string> kPoruke{"PremiumAnimacije", "ProveriVideoReklame", "PustiVideoReklame"};

struct SobaZaIgru {
    support::GameStatics statike;
    Engine e;
    Driver drive{e, 0.05f};
    support::Messages* macka = nullptr;
    support::Messages* most = nullptr;
    GameObject* soba = nullptr;
    GameObject* kovceg = nullptr;

    // The launch number and the tutorial marker as the store holds them when the room opens.
    explicit SobaZaIgru(int sesija, bool tutorijal = true, bool otvorena = true) {
        if (sesija > 0) e.prefs().setInt("sesija", sesija);
        if (tutorijal) e.prefs().setString("tutorijal", "sadsadasdsad");
        auto scope = e.building();
        macka = &support::messages(e, "KontrolaMacke", kPoruke);
        most = &support::messages(e, "Komunikacija", kPoruke);
        soba = &e.createObject("GameRoom");
        soba->setActive(otvorena);
        kovceg = &e.createObject("KovcegDuggme", soba);
        scenes::opremiSobuZaIgru(e, *soba, kovceg);
    }
    // Game seconds until the clock reads `t` (frames of 0.05 s, exact enough for the checks).
    void doSekunde(double t) {
        while (e.time().time() + 1e-6 < t) drive.frames(1);
    }
    bool vidiSe() const { return kovceg->activeSelf(); }
};

}  // namespace

// ---------------------------------------------------------------- opening and closing

TEST(SobaZaIgru, OpeningAndClosingSetTheRoomFlagsAndTheCatsLook) {
    SobaZaIgru t(2, true, false);
    KM::SobaZaIgruiKadJeMazis = true;
    t.soba->setActive(true);
    EXPECT_TRUE(KM::GlavnaSoba);
    EXPECT_FALSE(t.vidiSe());
    EXPECT_EQ(t.macka->times("PremiumAnimacije 1").size(), 1u);
    EXPECT_TRUE(t.e.log().contains("Sesija je 2"));

    t.soba->setActive(false);
    EXPECT_FALSE(KM::GlavnaSoba);
    EXPECT_FALSE(KM::SobaZaIgruiKadJeMazis);
    EXPECT_FALSE(t.vidiSe());
}

TEST(SobaZaIgru, ClosingHidesAChestThatWasShowing) {
    SobaZaIgru t(3);
    Komunikacija::imaVideoReklame = true;
    t.doSekunde(2.1);
    ASSERT_TRUE(t.vidiSe());
    t.soba->setActive(false);
    EXPECT_FALSE(t.vidiSe());
}

// ---------------------------------------------------------------- the chest

TEST(SobaZaIgruKovceg, IsCheckedTwoFiveAndEightSecondsAfterOpeningFromTheFlagAtThatMoment) {
    SobaZaIgru t(2);
    Komunikacija::imaVideoReklame = true;  // reported before the first check
    t.doSekunde(1.9);
    EXPECT_FALSE(t.vidiSe());
    t.doSekunde(2.1);
    EXPECT_TRUE(t.vidiSe());

    Komunikacija::imaVideoReklame = false;  // the host says the video went
    t.doSekunde(4.9);
    EXPECT_TRUE(t.vidiSe());
    t.doSekunde(5.1);
    EXPECT_FALSE(t.vidiSe());

    Komunikacija::imaVideoReklame = true;
    t.doSekunde(8.1);
    EXPECT_TRUE(t.vidiSe());
    Komunikacija::imaVideoReklame = false;
    t.doSekunde(20);
    EXPECT_TRUE(t.vidiSe());  // three checks, then the chest is left as it is

    auto pitanja = t.most->times("ProveriVideoReklame");
    ASSERT_EQ(pitanja.size(), 3u);
    EXPECT_NEAR(pitanja[0], 1, 0.06);
    EXPECT_NEAR(pitanja[1], 4, 0.06);
    EXPECT_NEAR(pitanja[2], 7, 0.06);
}

TEST(SobaZaIgruKovceg, ShowsOnlyFromTheSecondLaunchAfterTheTutorialAndWithAVideo) {
    struct Slucaj {
        const char* ime;
        int sesija;
        bool tutorijal;
        bool video;
        bool vidi;
    } slucajevi[] = {
        {"first launch", 0, true, true, false},
        {"launch number 1", 1, true, true, false},
        {"second launch", 2, true, true, true},
        {"second launch, tutorial not over", 2, false, true, false},
        {"the host never reported a video", 5, true, false, false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        SobaZaIgru t(s.sesija, s.tutorijal);
        Komunikacija::imaVideoReklame = s.video;
        t.doSekunde(9);
        EXPECT_EQ(t.vidiSe(), s.vidi);
        EXPECT_EQ(t.most->times("ProveriVideoReklame").size(), s.sesija > 1 && s.tutorijal ? 3u : 0u);
    }
}

TEST(SobaZaIgruKovceg, ReturningFromTheBackgroundChecksAgain) {
    SobaZaIgru t(2);
    t.doSekunde(10);
    ASSERT_FALSE(t.vidiSe());
    Komunikacija::imaVideoReklame = true;  // a video loaded while the app was away
    t.e.setPaused(true);
    t.e.setPaused(false);
    t.doSekunde(11.9);
    EXPECT_FALSE(t.vidiSe());
    t.doSekunde(12.1);
    EXPECT_TRUE(t.vidiSe());
    EXPECT_EQ(t.most->times("ProveriVideoReklame").size(), 4u);
}

TEST(SobaZaIgruKovceg, AReturnDuringAChecksRestartsItInsteadOfRunningTwo) {
    SobaZaIgru t(2);
    Komunikacija::imaVideoReklame = true;
    t.doSekunde(1.5);
    t.e.setPaused(true);
    t.e.setPaused(false);
    t.doSekunde(3.1);
    EXPECT_FALSE(t.vidiSe());  // the first check's 2 s mark was dropped with it
    t.doSekunde(3.6);
    EXPECT_TRUE(t.vidiSe());
    t.doSekunde(20);
    EXPECT_EQ(t.most->times("ProveriVideoReklame").size(), 4u);  // one of the first run, three of the new
}

TEST(SobaZaIgruKovceg, TheFirstPressOpensTheVideoDialogEvenWithoutAVideo) {
    // The chest with the main screen's button handling and the watch-video dialog.
    support::GameStatics statike;
    Engine e;
    Driver drive(e, 0.05f);
    support::Messages* most = nullptr;
    GameObject* kovceg = nullptr;
    GameObject* dijalog = nullptr;
    e.prefs().setInt("sesija", 4);  // a later launch: the tutorial marker is there from the first
    e.prefs().setString("tutorijal", "sadsadasdsad");
    {
        auto scope = e.building();
        auto& hud = support::hudCamera(e);
        most = &support::messages(e, "Komunikacija", kPoruke);
        auto& soba = e.createObject("GameRoom");
        kovceg = &e.createObject("KovcegDuggme", &soba);
        kovceg->setLayer(scenes::kSlojInterfejs);
        kovceg->addComponent<BoxCollider>();
        scenes::opremiSobuZaIgru(e, soba, kovceg);
        dijalog = scenes::napraviWatchVideoDijalog(e, {}, nullptr).koren;
        scenes::opremiWatchVideoDijalog(e, *dijalog, &hud, nullptr);
        auto& glavni = e.createObject("Glavni").addComponent<glavniEkran>();
        glavni.HudCamera = &hud;
        glavni.watchVideoEkarn = dijalog;
    }
    Komunikacija::imaVideoReklame = true;
    drive.advance(2.2);
    ASSERT_TRUE(kovceg->activeSelf());
    ASSERT_FALSE(Komunikacija::imaAdMobVideo);

    ASSERT_TRUE(drive.tap("KovcegDuggme"));
    EXPECT_TRUE(dijalog->activeSelf());
    EXPECT_EQ(e.time().timeScale(), 0.0f);
    EXPECT_TRUE(e.prefs().hasKey("PrviPutWatchVideoDijalog"));
    const double stalo = e.time().time();
    drive.advance(5);
    EXPECT_EQ(e.time().time(), stalo);  // the chest's checks wait with the game

    ASSERT_TRUE(drive.tap("WatchVideoCloseDuggme"));
    ASSERT_FALSE(dijalog->activeSelf());
    ASSERT_TRUE(drive.tap("KovcegDuggme"));  // later presses open it only for a fallback video
    EXPECT_FALSE(dijalog->activeSelf());
    EXPECT_EQ(e.time().timeScale(), 1.0f);
    EXPECT_EQ(most->times("PustiVideoReklame").size(), 1u);
}

// ---------------------------------------------------------------- gifts

TEST(SobaZaIgruPokloni, AGiftShowsOneOfItsLooksChosenAfreshEachTime) {
    Engine e;
    GameObject* poklon = nullptr;
    std::array<GameObject*, 3> izgledi{};
    {
        auto scope = e.building();
        poklon = &e.createObject("Poklon");
        for (int i = 0; i < 3; ++i) izgledi[size_t(i)] = &e.createObject("Izgled" + std::to_string(i), poklon);
        scenes::opremiPoklon(e, *poklon, 100, true);
    }
    e.step(0.01f);
    std::array<int, 3> koliko{};
    int promena = 0, prethodni = -1;
    constexpr int kPuta = 900;
    for (int n = 0; n < kPuta; ++n) {
        poklon->setActive(false);
        poklon->setActive(true);
        int vidljivih = 0, koji = -1;
        for (int i = 0; i < 3; ++i)
            if (izgledi[size_t(i)]->activeSelf()) {
                ++vidljivih;
                koji = i;
            }
        ASSERT_EQ(vidljivih, 1);
        ASSERT_EQ(koji, poklon->getComponent<Pokloni>()->izabrano());
        ++koliko[size_t(koji)];
        if (koji != prethodni) ++promena;
        prethodni = koji;
    }
    for (int k : koliko) EXPECT_NEAR(k, kPuta / 3, 60);  // about a third each
    EXPECT_GT(promena, kPuta / 2);                      // and not stuck on one
}

TEST(SobaZaIgruPokloni, AGiftHidesItselfAfterItsTimeCountedFromEachShowing) {
    Engine e;
    GameObject* poklon = nullptr;
    {
        auto scope = e.building();
        poklon = &e.createObject("PoklonRiba");
        poklon->setActive(false);
        scenes::opremiPoklon(e, *poklon, 2);
    }
    Driver drive(e, 0.05f);
    poklon->setActive(true);
    drive.advance(1.5);
    poklon->setActive(false);
    poklon->setActive(true);  // shown again: its time starts over
    drive.advance(1.9);
    EXPECT_TRUE(poklon->activeSelf());
    drive.advance(0.2);
    EXPECT_FALSE(poklon->activeSelf());

    poklon->setActive(true);
    e.time().setTimeScale(0);  // game time: a paused game keeps the gift up
    drive.advance(5);
    EXPECT_TRUE(poklon->activeSelf());
    e.time().setTimeScale(1);
    drive.advance(2.1);
    EXPECT_FALSE(poklon->activeSelf());
}

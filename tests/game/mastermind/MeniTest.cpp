// The code-breaking game's start menu, its how-to and the keyboard: where the first visit, a
// later one and a restart from within the game begin, where each button and the back key lead.
#include <gtest/gtest.h>

#include "game/minigames/mastermind/Tutorial.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/Komunikacija.h"
#include "game/ui/kontrolaEkrana.h"
#include "scenes/minigames/mastermind/TastaturaMaster.h"
#include "support/GameStatics.h"
#include "support/MastermindScena.h"

using namespace engine;

namespace {

struct MasterMeni : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    mastermind_test::Master m{e};
    Tutorial& tutorijal() const { return *e.findAny("Tutorijal")->getComponent<Tutorial>(); }
    int zvuci() { return int(e.log().count("pushtazvuk1 ")); }
};

}  // namespace

TEST_F(MasterMeni, TheFirstVisitOpensTheHowToAndItsLastPageLeadsToTheMenu) {
    m.ucitaj(true);
    EXPECT_TRUE(Kljuc::MasterPrvi.exists(e.prefs()));
    EXPECT_TRUE(PocetniMastermind::IzMastermind);
    EXPECT_TRUE(m.aktivan("Tutorial1"));
    EXPECT_FALSE(m.aktivan("HolderPrviMeni"));
    for (const char* strana : {"Tutorial2", "Tutorial3"}) {
        m.drive.tap("DugmeForw");
        EXPECT_TRUE(m.aktivan(strana));
    }
    m.drive.tap("DugmeForw");
    EXPECT_FALSE(m.aktivan("Tutorijal"));
    EXPECT_TRUE(m.aktivan("HolderPrviMeni"));
    EXPECT_EQ(zvuci(), 3);
    // Opened again from the menu it starts on its first page; Back from there returns.
    m.drive.tap("HowToDugme");
    m.drive.frames(1);
    EXPECT_TRUE(m.aktivan("Tutorial1"));
    m.drive.tap("DugmeForw");
    m.drive.key("back");  // as Back, without the sound
    EXPECT_TRUE(m.aktivan("Tutorial1"));
    EXPECT_EQ(zvuci(), 5);
    m.drive.key("back");
    m.drive.frames(1);
    EXPECT_TRUE(m.aktivan("HolderPrviMeni"));
    EXPECT_EQ(e.scenes().activeScene(), "7Mastermind") << "the back key that closed the how-to is not the menu's too";
}

TEST_F(MasterMeni, ALaterVisitStaysOnTheMenuAndARestartFromWithinGoesStraightToTheBoard) {
    m.ucitaj();
    EXPECT_TRUE(m.aktivan("HolderPrviMeni"));
    EXPECT_FALSE(m.aktivan("Master"));
    EXPECT_FALSE(m.aktivan("Tutorijal"));
    m.drive.tap("PlayDugme");
    m.drive.frames(1);
    EXPECT_TRUE(KontrolaMacke::PoceoDaIgraMiniIgricu);
    EXPECT_TRUE(m.aktivan("Master"));
    EXPECT_TRUE(m.aktivan("ObjashnjenjeMaster")) << "the release on Play does not close the explanation";
    EXPECT_EQ(m.galavana().indekslinija, 0);
    EXPECT_FALSE(m.galavana().postavljeno[0]) << "nor does it reach the board";
    m.drive.tap("DugmeBoja2");  // the first tap only closes the explanation
    EXPECT_FALSE(m.aktivan("ObjashnjenjeMaster"));
    EXPECT_FALSE(m.galavana().postavljeno[0]);
    m.drive.key("back");
    m.drive.tap("Restart");
    m.drive.frames(2);
    EXPECT_TRUE(m.aktivan("Master"));
    EXPECT_FALSE(m.aktivan("HolderPrviMeni"));
    EXPECT_EQ(e.time().timeScale(), 1);
}

TEST_F(MasterMeni, TheMenuButtonsAndTheBackKey) {
    struct Slucaj { const char* dugme; const char* scena; const char* poslato; };
    for (const Slucaj& s : {Slucaj{"LeaderboardDugme", "7Mastermind", "ShowLeaderBoard 5"}, Slucaj{"ExitDugme", "glavna", nullptr},
                            Slucaj{"back", "glavna", nullptr}}) {
        SCOPED_TRACE(s.dugme);
        support::resetGameStatics();
        Engine e2;
        mastermind_test::Master m2{e2};
        m2.ucitaj();
        if (std::string(s.dugme) == "back") m2.drive.key("back");
        else m2.drive.tap(s.dugme);
        m2.drive.frames(1);
        EXPECT_EQ(e2.scenes().activeScene(), s.scena);
        // Back from a game, the house opens its mini-games screen again.
        EXPECT_EQ(m2.aktivan("MiniGamesEkran"), std::string(s.scena) == "glavna");
        EXPECT_EQ(m2.servis->texts(), s.poslato ? std::vector<std::string>{s.poslato} : std::vector<std::string>{});
    }
}

TEST_F(MasterMeni, UnderAFullScreenAdTheBackKeyOnlyAsksTheBridgeToTakeItAway) {
    m.ucitaj();
    Komunikacija::Chartboost = true;
    m.drive.key("back");
    m.drive.frames(1);
    EXPECT_EQ(e.scenes().activeScene(), "7Mastermind");
    EXPECT_EQ(m.most->count("SkloniChartboost"), 1);
    PocetniMastermind::IzMastermind = true;
    Komunikacija::Chartboost = false;
    e.scenes().load("7Mastermind");
    m.drive.frames(1);
    m.tabla({0, 0, 0, 0});
    Komunikacija::Chartboost = true;
    m.drive.key("back");
    EXPECT_FALSE(m.aktivan("HolderPauza"));
    EXPECT_EQ(m.most->count("SkloniChartboost"), 2);
}

TEST_F(MasterMeni, TheKeyboardPlaysAWholeLineAndWalksTheMenu) {
    m.ucitaj();
    auto& t = *e.findAny("Tastatura")->getComponent<scenes::mastermind::TastaturaMaster>();
    m.drive.key("down");
    EXPECT_TRUE(m.aktivan("FokusMeni"));
    m.drive.key("up");
    m.drive.key("return");  // Play
    m.drive.frames(1);
    ASSERT_TRUE(m.aktivan("Master"));
    m.drive.key("return");  // closes the explanation
    EXPECT_FALSE(m.aktivan("ObjashnjenjeMaster"));
    Galavana& g = m.tabla({1, 1, 4, 5});
    // Number keys put balls in at once; the arrows and Enter do the rest.
    m.drive.key("2");
    m.drive.key("2");
    for (const char* k : {"right", "right", "right", "right", "return"}) m.drive.key(k);  // the fifth colour
    m.drive.key("6");
    EXPECT_EQ(g.boje, (Galavana::Linija{1, 1, 4, 5}));
    EXPECT_TRUE(m.aktivan("FokusTabla"));
    // Up to the line: the ring on the second ball takes it out, and a 3 puts another in.
    m.drive.key("up");
    EXPECT_EQ(t.red(), 1);
    while (t.kolona() != 1) m.drive.key("right");
    m.drive.key("return");
    EXPECT_FALSE(g.postavljeno[1]);
    EXPECT_FALSE(m.aktivan("DugmeOK"));
    m.drive.key("2");
    while (t.kolona() != Galavana::kMesta) m.drive.key("right");
    m.drive.key("return");  // OK
    EXPECT_EQ(g.indekslinija, 1);
    EXPECT_FALSE(g.kraj);
    m.doKraja();
    ASSERT_TRUE(m.aktivan("KrajHolder"));
    m.drive.key("return");  // plays again
    m.drive.frames(1);
    EXPECT_TRUE(m.aktivan("Master"));
    EXPECT_EQ(m.pref(Kljuc::pobede), 1);
}

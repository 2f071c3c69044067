// The tic-tac-toe scene as the player meets it: the one-player board's results, levels and
// openers, the ad breaks, the two-player board, the statistics screen, the themes, the keys.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "game/minigames/tictactoe/StartScript.h"
#include "game/minigames/tictactoe/TemeIksOks.h"
#include "game/platform/Komunikacija.h"
#include "engine/core/Log.h"
#include "scenes/minigames/tictactoe/IksOksSlike.h"
#include "support/GameStatics.h"
#include "support/IksOksScena.h"

using namespace engine;
using iksoks::kO;
using iksoks::kPrazno;
using iksoks::kX;

namespace {

struct IksOksScena : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    iksoks_test::IksOks s{e};

    bool vidljiv(const Ref<GameObject>& o) const { return o.get() && o->activeInHierarchy(); }
    std::string tekst(const Ref<TextMesh>& t) const { return t->text; }
    bool svira(const Ref<AudioSource>& z) const { return z->isPlaying(); }
    int reklame() const { return s.most->count("Reklame \"KrajMiniIgrice\""); }
};

}  // namespace

TEST_F(IksOksScena, OpensOnTheGameAtEasyCountsTheVisitAndStartsTheCountersAtZero) {
    EXPECT_EQ(s.glavni->ekran(), GlavnaSve::kIgra);
    EXPECT_TRUE(s.aktivan("Singleplayer"));
    EXPECT_FALSE(s.aktivan("Multiplayer"));
    EXPECT_FALSE(s.aktivan("Statistike"));
    EXPECT_EQ(s.jedan->Tezina, iksoks::Easy);
    EXPECT_EQ(s.jedan->Obelezi->position().x, e.findAny("Easy")->position().x);
    EXPECT_EQ(s.kljuc("brojTicTac"), 1);
    for (const char* k : {"brojPobedaX", "brojPobedaO", "brojNereseno", "brojPobedaXEasy", "brojNeresenoExpert"})
        EXPECT_EQ(s.kljuc(k), 0) << k;
    EXPECT_EQ(s.jedan->Stanje, iksoks::prazna());  // the draw said the player opens
}

TEST_F(IksOksScena, APlayedWinIsStruckThroughCountedStoredAndShownUntilOK) {
    // The bot's answers: attack and defence skipped (r 0), then the random cell's index.
    s.r = {0, 0, 7};  // X on 0; O on the last empty cell, 8
    s.tapni("Polje0", 0.3);
    EXPECT_FALSE(s.jedan->mozeDaIgra);
    EXPECT_EQ(s.jedan->Stanje[8], kPrazno);  // the bot waits half a second
    s.drive.advance(0.3);
    EXPECT_EQ(s.jedan->Stanje[8], kO);
    EXPECT_TRUE(s.jedan->mozeDaIgra);
    s.r = {0, 0, 1};  // X on 1; O on 3, the second of 2 ... 7
    s.tapni("Polje1");
    EXPECT_EQ(s.jedan->Stanje[3], kO);
    s.tapni("Polje2", 0.05);
    EXPECT_TRUE(vidljiv(s.jedan->Linije[0]));
    for (int l = 1; l < 8; ++l) EXPECT_FALSE(vidljiv(s.jedan->Linije[size_t(l)]));
    EXPECT_TRUE(vidljiv(s.jedan->Poruka));
    EXPECT_TRUE(vidljiv(s.jedan->PobedioText));
    EXPECT_TRUE(vidljiv(s.jedan->PorukaX));
    EXPECT_FALSE(vidljiv(s.jedan->PorukaY));
    EXPECT_FALSE(vidljiv(s.jedan->NereshenoText));
    EXPECT_TRUE(svira(s.jedan->zvukPobedioSi));
    EXPECT_EQ(s.kljuc("brojPobedaX"), 1);
    EXPECT_EQ(s.kljuc("brojPobedaXEasy"), 1);
    EXPECT_EQ(tekst(s.jedan->Rezultati[0]), "1");
    // The board stays as it ended.
    s.tapni("Polje5");
    EXPECT_EQ(s.jedan->Stanje[5], kPrazno);
    s.tapni("OKDugme");
    EXPECT_FALSE(vidljiv(s.jedan->Poruka));
    EXPECT_EQ(s.jedan->Stanje, iksoks::prazna());
    EXPECT_FALSE(vidljiv(s.jedan->Linije[0]));
    EXPECT_TRUE(s.jedan->mozeDaIgra);
}

TEST_F(IksOksScena, LossesAndDrawsAreCountedAtTheirLevelAndTheBotOpensAfterItWins) {
    s.izgubi();
    EXPECT_TRUE(vidljiv(s.jedan->PorukaY));
    EXPECT_TRUE(vidljiv(s.jedan->PobedioText));
    EXPECT_TRUE(svira(s.jedan->zvukIzgubioSi));
    EXPECT_TRUE(s.jedan->BotPobedio);
    EXPECT_EQ(s.kljuc("brojPobedaO"), 1);
    EXPECT_EQ(s.kljuc("brojPobedaOEasy"), 1);
    s.tapni("OKDugme");  // the draw (99) says no, but the bot won: it opens
    EXPECT_EQ(iksoks::brojZnakova(s.jedan->Stanje), 1);
    EXPECT_FALSE(s.jedan->BotPobedio);
    s.nereseno();
    EXPECT_TRUE(vidljiv(s.jedan->NereshenoText));
    EXPECT_FALSE(vidljiv(s.jedan->PobedioText));
    EXPECT_FALSE(vidljiv(s.jedan->PorukaX) || vidljiv(s.jedan->PorukaY));
    EXPECT_EQ(s.kljuc("brojNereseno"), 1);
    EXPECT_EQ(s.kljuc("brojNeresenoEasy"), 1);
    EXPECT_EQ(tekst(s.jedan->Rezultati[1]), "1");
    EXPECT_EQ(tekst(s.jedan->Rezultati[2]), "1");
    s.tapni("OKDugme");  // after a draw the player opens
    EXPECT_EQ(s.jedan->Stanje, iksoks::prazna());
    // Three draws in ten open with the bot: r 29 opens, r 30 does not.
    s.jedan->Resetuj(1);
    s.r = {29};
    s.jedan->Resetuj(1);
    EXPECT_EQ(iksoks::brojZnakova(s.jedan->Stanje), 1);
    s.r = {30};
    s.jedan->Resetuj(1);
    EXPECT_EQ(iksoks::brojZnakova(s.jedan->Stanje), 0);
}

TEST_F(IksOksScena, TheFifthWinAtALevelMovesTheBotUpWithTheNextBoardAndExpertStays) {
    for (int tez = iksoks::Easy; tez <= iksoks::Expert; ++tez) {
        for (int i = 0; i < 4; ++i) {
            s.pobedi();
            s.tapni("OKDugme");
        }
        s.izgubi();  // losses and draws do not start the count again
        s.tapni("OKDugme");
        s.nereseno();
        s.tapni("OKDugme");
        ASSERT_EQ(s.jedan->Tezina, tez);
        s.pobedi();
        const int posle = tez < iksoks::Expert ? tez + 1 : tez;
        EXPECT_EQ(s.jedan->Tezina, posle);
        EXPECT_EQ(s.kljuc(std::string("brojPobedaX") + Manager::kImenaTezina[size_t(tez - 1)]), 5);
        s.tapni("OKDugme");
        EXPECT_EQ(s.jedan->Obelezi->position().x, e.findAny(Manager::kImenaTezina[size_t(posle - 1)])->position().x);
    }
    EXPECT_EQ(s.kljuc("brojPobedaX"), 20);
}

TEST_F(IksOksScena, EverySecondOKOfAVisitAsksForAnAdBreak) {
    const std::vector<int> ocekivano{0, 1, 1, 2, 2, 3};
    for (size_t i = 0; i < ocekivano.size(); ++i) {
        s.nereseno();
        s.tapni("OKDugme");
        EXPECT_EQ(reklame(), ocekivano[i]) << "OK " << i + 1;
    }
}

TEST_F(IksOksScena, TheCurrentLevelDoesNothingAnotherRestartsAtOnceAndDropsThePendingAnswer) {
    s.tapni("Polje0");
    const iksoks::Stanje pre = s.jedan->Stanje;
    s.tapni("Easy");
    EXPECT_EQ(s.jedan->Stanje, pre);
    EXPECT_FALSE(svira(s.jedan->ZvukEasy));
    // Medium right after a move, while the bot is still thinking.
    s.tapni("Polje1", 0.1);
    ASSERT_TRUE(s.jedan->botRazmislja());
    s.tapni("Medium", 0.1);
    EXPECT_TRUE(svira(s.jedan->ZvukMedium));
    EXPECT_EQ(s.jedan->Tezina, iksoks::Medium);
    EXPECT_EQ(s.jedan->brojPobedaNaTezini, 0);
    EXPECT_EQ(s.jedan->Obelezi->position().x, e.findAny("Medium")->position().x);
    s.drive.advance(1);
    EXPECT_EQ(s.jedan->Stanje, iksoks::prazna());  // no answer for the old board lands here
    EXPECT_TRUE(s.jedan->mozeDaIgra);
    // Mid-result too: the message goes with the old board.
    s.pobedi();
    s.tapni("Expert", 0.05);
    EXPECT_FALSE(vidljiv(s.jedan->Poruka));
    EXPECT_TRUE(s.jedan->mozeDaIgra);
    EXPECT_TRUE(svira(s.jedan->ZvukHard));
}

TEST_F(IksOksScena, ExitGoesBackToTheHouseWithTheAnalyticsEvent) {
    s.tapni("ExitDugme");
    EXPECT_EQ(s.most->count("FlurryDogadjaj \"Kraj IksOks\""), 1);
    EXPECT_EQ(e.scenes().activeScene(), "glavna");
    EXPECT_TRUE(e.log().contains("Da li se vracam iz MINI IGRICA True"));  // the house reopens the mini-games
}

TEST_F(IksOksScena, TheBackKeyLeavesTheGameButUnderAnAdOnlyClosesTheAd) {
    Komunikacija::Chartboost = true;
    ASSERT_TRUE(s.drive.key("back"));
    EXPECT_EQ(s.most->count("SkloniChartboost"), 1);
    EXPECT_EQ(e.scenes().activeScene(), "8IksOksProba");
    Komunikacija::Chartboost = false;
    ASSERT_TRUE(s.drive.key("back"));
    s.drive.frames(1);
    EXPECT_EQ(e.scenes().activeScene(), "glavna");
    EXPECT_TRUE(e.log().contains("Da li se vracam iz MINI IGRICA True"));
}

TEST_F(IksOksScena, TwoPlayersAlternateFromTheDrawnOpenerAndTheNextPlayerOpensTheNextBoard) {
    s.r = {50};  // 50 and above: O opens
    s.tapni("2PL");
    EXPECT_FALSE(s.aktivan("Singleplayer"));
    EXPECT_TRUE(s.aktivan("GornjiMulti"));
    EXPECT_FALSE(s.aktivan("GornjiSingle"));
    EXPECT_FALSE(s.dva->Igrac1);
    EXPECT_TRUE(vidljiv(s.dva->TurnZnakY));
    EXPECT_FALSE(vidljiv(s.dva->TurnZnakX));
    // O, X, O, X, O down the middle column and across: O fills column 1.
    for (int c : {1, 0, 4, 2, 7}) s.tapni("Polje" + std::to_string(c), 0.05);
    EXPECT_EQ(s.dva->Stanje, (iksoks::Stanje{kX, kO, kX, kPrazno, kO, kPrazno, kPrazno, kO, kPrazno}));
    EXPECT_TRUE(vidljiv(s.dva->Linije[4]));
    EXPECT_TRUE(vidljiv(s.dva->PorukaY));
    EXPECT_EQ(s.kljuc("brojPobedaOMulti"), 1);
    EXPECT_EQ(s.kljuc("brojPobedaO"), 0);  // the one-player counters stay
    // The message covers the board: a free cell under it takes no mark.
    s.tapni("Polje8", 0.05);
    EXPECT_EQ(s.dva->Stanje[8], kPrazno);
    s.tapni("OKDugme");
    EXPECT_EQ(s.dva->Stanje, iksoks::prazna());
    EXPECT_TRUE(s.dva->Igrac1);  // O moved last, so X opens
    EXPECT_TRUE(vidljiv(s.dva->TurnZnakX));
    s.tapni("Polje0", 0.05);
    EXPECT_EQ(s.dva->Stanje[0], kX);
    // Back to one player: a fresh Easy board.
    s.tapni("1PL");
    EXPECT_TRUE(s.aktivan("Singleplayer"));
    EXPECT_FALSE(s.aktivan("Multiplayer"));
    EXPECT_EQ(s.jedan->Tezina, iksoks::Easy);
    EXPECT_TRUE(s.jedan->mozeDaIgra);
}

TEST_F(IksOksScena, TheTwoPlayerOpenerIsXBelow50AndADrawIsCounted) {
    s.r = {49};
    s.tapni("2PL");
    EXPECT_TRUE(s.dva->Igrac1);
    s.postavi(*s.dva, "XOXXOOOX.");
    s.tapni("Polje8", 0.05);
    EXPECT_TRUE(vidljiv(s.dva->NereshenoText));
    EXPECT_EQ(s.kljuc("brojNeresenoMulti"), 1);
    EXPECT_EQ(tekst(s.dva->Rezultati[2]), "1");
}

TEST_F(IksOksScena, TheStatisticsShowEighteenCountersAndTheResetsClearTheirOwnRows) {
    s.pobedi();
    s.tapni("OKDugme");
    e.prefs().setInt("brojPobedaOMulti", 7);
    s.tapni("Stats");
    EXPECT_EQ(s.glavni->ekran(), GlavnaSve::kStatistika);
    auto* start = e.findAny("Start")->getComponent<StartScript>();
    EXPECT_EQ(tekst(start->Total[0]), "1");
    EXPECT_EQ(tekst(start->Easy[0]), "1");
    EXPECT_EQ(tekst(start->Medium[0]), "0");
    EXPECT_EQ(tekst(start->TwoPlayers[1]), "7");
    s.tapni("DugmeReset1Play");
    EXPECT_EQ(s.kljuc("brojPobedaX"), 0);
    EXPECT_EQ(s.kljuc("brojPobedaXEasy"), 0);
    EXPECT_EQ(tekst(start->Total[0]), "0");
    EXPECT_EQ(s.kljuc("brojPobedaOMulti"), 7);
    s.tapni("DugmeReset2Play");
    EXPECT_EQ(s.kljuc("brojPobedaOMulti"), 0);
    EXPECT_EQ(tekst(start->TwoPlayers[1]), "0");
    // Back on the board the reset holds: the next win is the first.
    s.tapni("CloseStats");
    EXPECT_EQ(s.glavni->ekran(), GlavnaSve::kIgra);
    EXPECT_EQ(tekst(s.jedan->Rezultati[0]), "0");
    s.pobedi();
    EXPECT_EQ(s.kljuc("brojPobedaX"), 1);
    EXPECT_EQ(s.kljuc("brojPobedaXEasy"), 1);
    // The back key closes the statistics too.
    s.tapni("OKDugme");
    s.tapni("Stats");
    ASSERT_TRUE(s.drive.key("back"));
    EXPECT_EQ(s.glavni->ekran(), GlavnaSve::kIgra);
    EXPECT_EQ(e.scenes().activeScene(), "8IksOksProba");
}

TEST_F(IksOksScena, ABotAnswerCutShortByTheStatisticsScreenStillComes) {
    s.tapni("Polje0", 0.1);
    s.tapni("Stats", 1);
    s.tapni("CloseStats", 0.6);
    EXPECT_EQ(iksoks::brojZnakova(s.jedan->Stanje), 2);
    EXPECT_TRUE(s.jedan->mozeDaIgra);
}

TEST_F(IksOksScena, AChosenThemeIsShownKeptAndBroughtBackNextVisit) {
    s.tapni("Themes");
    EXPECT_EQ(s.glavni->ekran(), GlavnaSve::kTeme);
    s.tapni("Tema2");
    EXPECT_EQ(s.kljuc("IksOksTema"), 2);
    s.tapni("CloseThemes");
    EXPECT_TRUE(s.aktivan("TablaTema2"));
    EXPECT_FALSE(s.aktivan("TablaTema0"));
    auto* teme = e.findAny("IksOksTeme")->getComponent<TemeIksOks>();
    EXPECT_EQ(s.jedan->PoljaXPolja[0]->getComponent<Renderer>()->color, scenes::iksoks::bojaX(2));
    EXPECT_EQ(s.dva->PoljaYPolja[4]->getComponent<Renderer>()->color, scenes::iksoks::bojaO(2));
    e.scenes().load("8IksOksProba");
    s.drive.frames(2);
    teme = e.findAny("IksOksTeme")->getComponent<TemeIksOks>();
    EXPECT_EQ(teme->tema(), 2);
    EXPECT_TRUE(s.aktivan("TablaTema2"));
    // A number the scene has no theme for is refused.
    teme->izaberi(9);
    EXPECT_EQ(s.kljuc("IksOksTema"), 2);
    // The back key closes the themes, and only them.
    s.tapni("Themes");
    ASSERT_TRUE(s.drive.key("back"));
    s.drive.frames(1);
    EXPECT_EQ(s.glavni->ekran(), GlavnaSve::kIgra);
    EXPECT_EQ(e.scenes().activeScene(), "8IksOksProba");
}

TEST_F(IksOksScena, ArrowsMoveTheFocusEnterPlacesAMarkAndPressesOK) {
    ASSERT_TRUE(s.drive.key("right"));  // the first press shows the focus on the centre
    EXPECT_TRUE(s.aktivan("Fokus"));
    EXPECT_EQ(s.jedan->Stanje, iksoks::prazna());
    for (const char* k : {"up", "left", "left"}) ASSERT_TRUE(s.drive.key(k));  // to cell 0, held at the edge
    ASSERT_TRUE(s.drive.key("return"));
    s.drive.advance(0.6);
    EXPECT_EQ(s.jedan->Stanje[0], kX);
    EXPECT_EQ(iksoks::brojZnakova(s.jedan->Stanje), 2);
    s.pobedi();
    ASSERT_TRUE(s.drive.key("return"));
    EXPECT_FALSE(vidljiv(s.jedan->Poruka));
    EXPECT_EQ(s.jedan->brojIgara, 1);
}

TEST_F(IksOksScena, AScreenNumberTheSceneDoesNotHaveIsRefused) {
    for (const char* los : {"3", "-1", "x", "1a", ""}) {
        s.glavni->UkljuciEkran(los);
        EXPECT_EQ(s.glavni->ekran(), GlavnaSve::kIgra) << los;
    }
    EXPECT_TRUE(s.aktivan("Igra"));
}

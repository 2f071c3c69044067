// The code-breaking board: the answer to a line, the points of a cracked code, the end of a game
// and what it stores and sends, and the taps that build a line.
#include <gtest/gtest.h>

#include <optional>

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "game/minigames/mastermind/Galavana.h"
#include "support/GameStatics.h"
#include "support/MastermindScena.h"

using namespace engine;
using Linija = Galavana::Linija;

namespace {

// The statics' guard comes first so that it is set up before the engine and torn down after it;
// the scene helper refers to the engine and so comes last.
struct MasterTabla : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    mastermind_test::Master m{e};

    // A later visit restarted from within the game: the board opens at once.
    Galavana& igra(Linija kod) {
        // The flag has to be set before the scene loads, since loading decides between the menu
        // and the board. The returned reference belongs to that load; a test that restarts the
        // game must fetch the board again.
        PocetniMastermind::IzMastermind = true;
        m.ucitaj();
        return m.tabla(kod);
    }
    // Counts hidden children as well as shown ones, which the test about a ball taken out depends
    // on.
    int dece(const std::string& ime) const { return int(e.findAny(ime)->children().size()); }
    int tacaka(const char* ime) const {
        int n = 0;
        // Spawned copies carry the prefab's name with "(Clone)" added, so the plain name would
        // match none of them. The comparison adds 1 or 0.
        for (GameObject* t : e.findAny("ParentZaTackice")->children()) n += t->name() == std::string(ime) + "(Clone)";
        return n;
    }
};

}  // namespace

TEST(MasterOdgovor, BlacksAreCountedFirstAndEachBallMatchesAtMostOnce) {
    struct Slucaj { Linija kod, pokusaj; Galavana::Odgovor odgovor; };
    // First case: the 1 in front matches in place, one black. That leaves 1, 2, 3 in the code and
    // 2, 1, 1 in the try; the 2 and one 1 find partners, the last 1 finds none, so two whites.
    // Counting whites before blacks could use up a ball that belongs to a black.
    for (const Slucaj& s : {Slucaj{{1, 1, 2, 3}, {1, 2, 1, 1}, {1, 2}}, Slucaj{{0, 0, 1, 2}, {0, 0, 0, 1}, {2, 1}},
                            Slucaj{{0, 1, 2, 3}, {3, 2, 1, 0}, {0, 4}}, Slucaj{{4, 4, 4, 4}, {4, 4, 4, 4}, {4, 0}},
                            Slucaj{{5, 5, 5, 5}, {0, 1, 2, 3}, {0, 0}}, Slucaj{{2, 3, 3, 3}, {3, 2, 2, 2}, {0, 2}}}) {
        const auto o = Galavana::oceni(s.pokusaj, s.kod);
        EXPECT_EQ(o, s.odgovor) << s.kod[0] << s.kod[1] << s.kod[2] << s.kod[3] << " / " << s.pokusaj[0] << s.pokusaj[1]
                                << s.pokusaj[2] << s.pokusaj[3] << ": " << o.crne << " " << o.bele;
    }
}

TEST_F(MasterTabla, ALineIsAnsweredWithBlackPegsFirstFromTheUpperLeftAndClearedForTheNext) {
    Galavana& g = igra({1, 1, 2, 3});
    // The same code and try as the first case above, so one black and two whites are due.
    m.linija({1, 2, 1, 1});
    m.potvrdi();
    EXPECT_TRUE(e.log().contains("pogodjenih i mesta i znaka : 1    a pogodjenih samo znaka : 2"));
    ASSERT_EQ(tacaka("CrnaTackica"), 1);
    ASSERT_EQ(tacaka("BelaTackica"), 2);
    // Black upper left, the whites upper right and lower left, beside the first line.
    const auto& t = e.findAny("ParentZaTackice")->children();
    // The first line's pegs form a small square: dole is its lower row, gore the upper one a step
    // higher.
    const float dole = Galavana::kTackeY0, gore = dole + Galavana::kTackeKorakY;
    EXPECT_NEAR(t[0]->position().x, Galavana::kTackeX, 1e-4f);
    EXPECT_NEAR(t[0]->position().y, gore, 1e-4f);
    EXPECT_NEAR(t[1]->position().x, Galavana::kTackeX + Galavana::kTackeKorakX, 1e-4f);
    EXPECT_NEAR(t[1]->position().y, gore, 1e-4f);
    EXPECT_NEAR(t[2]->position().x, Galavana::kTackeX, 1e-4f);
    EXPECT_NEAR(t[2]->position().y, dole, 1e-4f);
    // The next balls go into the second line, and OK waits beside it.
    EXPECT_EQ(g.indekslinija, 1);
    EXPECT_FALSE(m.aktivan("DugmeOK"));
    // The button is moved up one line step while still hidden, so it is already in place when the
    // second line fills.
    EXPECT_NEAR(e.findAny("DugmeOK")->localPosition().y, Galavana::kLinijaKorak - 1.3f, 1e-4f);
    // One ball is enough to show where input goes now: the second line gains a child and the
    // answered line keeps its four.
    m.drive.tap("DugmeBoja4");
    EXPECT_EQ(dece("Linija1"), 1);
    EXPECT_EQ(dece("Linija0"), 4);
}

TEST_F(MasterTabla, TakingABallOutOfAFullLineHidesOkUntilTheLineIsFullAgain) {
    Galavana& g = igra({0, 0, 0, 0});
    m.linija({1, 2, 3, 4});
    ASSERT_TRUE(m.aktivan("DugmeOK"));
    m.izvadi(2);
    EXPECT_FALSE(m.aktivan("DugmeOK"));
    EXPECT_FALSE(g.postavljeno[2]);
    m.potvrdi();  // hidden: nothing to press
    EXPECT_EQ(g.indekslinija, 0);
    // A new ball goes into the free place, here the third, and not behind the last one. That makes
    // the line full again and brings OK back.
    m.drive.tap("DugmeBoja5");  // fills the freed place
    EXPECT_TRUE(g.postavljeno[2]);
    EXPECT_EQ(g.boje[2], 5);
    EXPECT_TRUE(m.aktivan("DugmeOK"));
    // A fifth ball has no place.
    m.drive.tap("DugmeBoja0");
    // A refused ball must not leave an object behind either; had it been created, the count would
    // be 6.
    EXPECT_EQ(dece("Linija0"), 5);  // four shown and the one taken out, hidden
}

TEST_F(MasterTabla, ACrackedCodeScoresItsLineBonusAndTheTimeBonusOfTheWholeSecondsSinceTheSceneLoaded) {
    struct Slucaj { double sekundi; int linija; int poeni; };
    // The expected points fit a line bonus plus 10000 divided by the square of the whole seconds,
    // rounded down. At 5.5 s that is 200 + 10000 / 25 = 600; on the second line at 100.5 s it is
    // 100 + 1 = 101. At 0.5 s there are zero whole seconds and no time bonus.
    for (const Slucaj& s : {Slucaj{5.5, 1, 600}, Slucaj{120.2, 1, 200}, Slucaj{0.5, 1, 200}, Slucaj{10.5, 1, 300},
                            Slucaj{101.5, 8, 10}, Slucaj{100.5, 2, 101}}) {
        SCOPED_TRACE(s.sekundi);
        // Points are added to the stored streak, so it is set back to zero before each case.
        // Loading the scene again in igra also restarts the clock that the time bonus uses.
        Kljuc::skor.set(e.prefs(), 0);
        Galavana& g = igra({2, 4, 4, 1});
        // Starts at 1 so that one wrong line fewer than s.linija is played, and the code is
        // cracked on line s.linija itself.
        for (int i = 1; i < s.linija; ++i) {
            m.linija({0, 0, 0, 0});
            m.potvrdi();
        }
        m.linija({2, 4, 4, 1});
        // The line is filled first and the clock moved on afterwards, so nothing comes between the
        // wanted second and the confirming press.
        m.doSekunde(s.sekundi);
        m.potvrdi();
        EXPECT_EQ(g.poeni, s.poeni);
        EXPECT_EQ(m.pref(Kljuc::skor), s.poeni);
        m.doKraja();
        EXPECT_TRUE(m.aktivan("KrajHolder"));
        EXPECT_FALSE(m.aktivan("KrajHolder2"));  // the eighth line solved is a win
    }
}

TEST_F(MasterTabla, EightLinesWithoutTheCodeLoseAndEndTheStreak) {
    // The streak is stored before igra loads the scene. With no best stored yet, the loss turns
    // these 320 points into the best and sets the streak to 0.
    Kljuc::skor.set(e.prefs(), 320);
    igra({5, 5, 5, 5});
    for (int i = 0; i < Galavana::kLinija; ++i) {
        // None of these colours is in the code, so the eight lines cannot win by chance.
        m.linija({0, 1, 2, 3});
        m.potvrdi();
    }
    m.drive.frames(1);
    EXPECT_TRUE(e.findAny("Tabla")->getComponent<Animation>()->isPlaying("AnimacijaZaTablu"));
    m.doKraja();
    EXPECT_TRUE(m.aktivan("KrajHolder2"));
    EXPECT_FALSE(m.aktivan("DugmeOK"));
    EXPECT_EQ(m.pref(Kljuc::skor), 0);
    EXPECT_EQ(m.pref(Kljuc::high), 320);
    // The whole list is compared, so an extra message or a changed order fails too.
    EXPECT_EQ(m.most->texts(), std::vector<std::string>({"FlurryDogadjaj \"Mastermind\"", "SkorZaMastermind 320"}));
    EXPECT_TRUE(e.log().contains("pushtazvuk5"));
}

// After the last line or a cracked code the board only waits for its panel: a quick player's
// further balls neither go past the eighth line nor count the code twice.
TEST_F(MasterTabla, AfterTheGameEndsTheBoardTakesNoMoreBalls) {
    for (bool pobeda : {true, false}) {
        SCOPED_TRACE(pobeda ? "won" : "lost");
        Kljuc::skor.set(e.prefs(), 0);
        Galavana& g = igra({3, 3, 1, 1});
        // A won game skips the wrong lines and is cracked on the first one; a lost game uses up
        // all eight.
        for (int i = 0; i < (pobeda ? 0 : Galavana::kLinija); ++i) {
            m.linija({0, 0, 0, 0});
            m.potvrdi();
        }
        if (pobeda) {
            m.linija({3, 3, 1, 1});
            m.potvrdi();
        }
        // The values are noted once the game is over, then the right code is played again. If the
        // board still listened, the win would score twice, or the lost game would move past its
        // last line.
        const int poeni = g.poeni, linija = g.indekslinija;
        m.linija({3, 3, 1, 1});
        m.potvrdi();
        EXPECT_EQ(g.indekslinija, linija);
        EXPECT_EQ(g.poeni, poeni);
        EXPECT_FALSE(g.postavljeno[0]);
        m.doKraja();
        EXPECT_EQ(m.pref(Kljuc::skor), pobeda ? poeni : 0);
    }
}

TEST_F(MasterTabla, AnEndedStreakBecomesTheBestOnlyWhenItBeatsIt) {
    struct Slucaj { const char* kako; int skor; std::optional<int> high; int prikazan; const char* poslato; };
    // An empty high means the key is not stored at all, which counts as beaten even by a streak of
    // 0; an equal best does not. For poslato the test looks just at whether it is null and builds
    // the expected text from prikazan.
    for (const Slucaj& s : {Slucaj{"wins of 300 and 250 over a best of 500", 550, 500, 550, "SkorZaMastermind 550"},
                            Slucaj{"a streak below the best", 450, 500, 500, nullptr},
                            Slucaj{"a streak equal to the best", 500, 500, 500, nullptr},
                            Slucaj{"no best yet", 0, std::nullopt, 0, "SkorZaMastermind 0"},
                            Slucaj{"a streak past the top", 2000000, 10, 999999, "SkorZaMastermind 999999"}}) {
        SCOPED_TRACE(s.kako);
        // A new engine per case brings its own stored values; otherwise the case without a best
        // would find the 500 left by the one before it.
        Engine e2;
        mastermind_test::Master m2{e2};
        Kljuc::skor.set(e2.prefs(), s.skor);
        if (s.high) Kljuc::high.set(e2.prefs(), *s.high);
        PocetniMastermind::IzMastermind = true;
        m2.ucitaj();
        m2.tabla({5, 5, 5, 5});
        for (int i = 0; i < Galavana::kLinija; ++i) {
            m2.linija({0, 1, 2, 3});
            m2.potvrdi();
        }
        m2.doKraja();
        EXPECT_EQ(m2.pref(Kljuc::high), s.prikazan);
        EXPECT_EQ(m2.tekst("KrajHolder2", "Kartica/HighScoreText"), std::to_string(s.prikazan));
        // The shown streak is capped at kNajvisePoena, as the best is: 2000000 appears as 999999.
        EXPECT_EQ(m2.tekst("KrajHolder2", "Kartica/ScoreText"), std::to_string(std::min(s.skor, Galavana::kNajvisePoena)));
        EXPECT_EQ(m2.most->count("SkorZaMastermind " + std::to_string(s.prikazan)), s.poslato ? 1 : 0);
        EXPECT_EQ(m2.pref(Kljuc::skor), 0);
    }
}

TEST_F(MasterTabla, AWinShowsTheLargerOfTheBestAndTheStreakButStoresNoBest) {
    struct Slucaj { int high; int prikazan; };
    // A first-line win at 150 s earns 200 and no time bonus, so the streak of 500 becomes 700.
    // Against a best of 1000 the panel shows 1000, against 100 it shows 700.
    for (const Slucaj& s : {Slucaj{1000, 1000}, Slucaj{100, 700}}) {
        SCOPED_TRACE(s.high);
        Kljuc::skor.set(e.prefs(), 500);
        Kljuc::high.set(e.prefs(), s.high);
        Kljuc::pobede.set(e.prefs(), 3);
        igra({0, 1, 2, 3});
        m.linija({0, 1, 2, 3});
        m.doSekunde(150);
        m.potvrdi();
        m.doKraja();
        EXPECT_EQ(m.tekst("KrajHolder", "Kartica/HighScoreText"), std::to_string(s.prikazan));
        EXPECT_EQ(m.tekst("KrajHolder", "Kartica/ScoreText"), "700");
        // The two cases send different numbers, so each is found once even if the messages of both
        // rounds are kept.
        EXPECT_EQ(m.most->count("SkorZaMastermind " + std::to_string(s.prikazan)), 1);
        // The best stays as stored even when the streak has passed it; it is written when a loss
        // ends the streak.
        EXPECT_EQ(m.pref(Kljuc::high), s.high);
        EXPECT_EQ(m.pref(Kljuc::skor), 700);  // the streak goes on into the next game
        EXPECT_EQ(m.pref(Kljuc::pobede), 4);
    }
}

TEST_F(MasterTabla, TheStreakRunsOnThroughPlayAgainAndALossStoresItAsTheBest) {
    Kljuc::high.set(e.prefs(), 500);
    igra({1, 2, 3, 4});
    m.linija({1, 2, 3, 4});
    m.doSekunde(10.5);  // 200 + 100
    m.potvrdi();
    m.doKraja();
    m.drive.tap("Restart");
    m.drive.frames(2);
    ASSERT_TRUE(m.aktivan("Master")) << "play again goes straight to the board";
    // Restart loaded the scene anew, so the board is fetched again and given a known code. The 300
    // on display shows that the streak came through the reload.
    Galavana& g = m.tabla({1, 2, 3, 4});
    EXPECT_EQ(m.tekst("skor"), "300");
    m.linija({1, 2, 3, 4});
    // The clock began again with the reload: 10000 / (14 * 14) rounds down to 51, and 300 + 200 +
    // 51 gives 551.
    m.doSekunde(14.5);  // 200 + 51
    m.potvrdi();
    EXPECT_EQ(g.poeni, 551);
    m.doKraja();
    m.drive.tap("Restart");
    m.drive.frames(2);
    m.tabla({0, 0, 0, 0});
    for (int i = 0; i < Galavana::kLinija; ++i) {
        m.linija({5, 5, 5, 5});
        m.potvrdi();
    }
    m.doKraja();
    EXPECT_EQ(m.pref(Kljuc::high), 551);
    EXPECT_EQ(m.pref(Kljuc::skor), 0);
    EXPECT_EQ(m.most->count("SkorZaMastermind 551"), 2);  // the second win's best, then the loss's
    // Three games end here but Restart is tapped twice, and the count matches the restarts.
    EXPECT_EQ(m.most->count("Reklame \"KrajMiniIgrice\""), 2);
}

TEST_F(MasterTabla, AStoredChallengeIsPlayedOnceAndANewOneDrawnInItsPlace) {
    Kljuc::challenge.set(e.prefs(), 1);
    // Stores the colours 2, 3, 4, 5, which the board must take over as its code instead of drawing
    // one.
    for (int i = 0; i < 4; ++i) Kljuc::boja[size_t(i)].set(e.prefs(), i + 2);
    PocetniMastermind::IzMastermind = true;
    m.ucitaj();
    m.drive.frames(1);
    EXPECT_EQ(m.galavana().kombinacija, (Linija{2, 3, 4, 5}));
    EXPECT_EQ(m.pref(Kljuc::challenge), 0);
    EXPECT_EQ(m.pref(Kljuc::izdruge), 1);
    // The replacement code is random, so the test can check just that its four colours are stored
    // and lie below kBoja.
    for (const auto& k : Kljuc::boja) {
        EXPECT_TRUE(k.exists(e.prefs()));
        EXPECT_LT(k.get(e.prefs()), Galavana::kBoja);
    }
    // The code's balls sit under the lid, one of each colour in order.
    const auto& kod = e.findAny("TatkoZaKombinaciju")->children();
    // Stops the test here if a ball is missing, since the next lines read the fourth one.
    ASSERT_EQ(kod.size(), 4u);
    EXPECT_EQ(kod[3]->name(), "Lopta5(Clone)");
    EXPECT_NEAR(kod[3]->position().x, 3 * Galavana::kKodKorak + Galavana::kKodX0, 1e-4f);
}

TEST_F(MasterTabla, TheBackKeyAndThePauseButtonPauseAndThePauseScreenTakesTheNextBackKey) {
    igra({0, 0, 0, 0});
    m.linija({1, 1, 1, 1});
    m.potvrdi();
    m.drive.key("back");
    EXPECT_TRUE(m.aktivan("HolderPauza"));
    // Pausing by key stops the game's time, unlike the switch to the background at the end of this
    // test.
    EXPECT_EQ(e.time().timeScale(), 0);
    EXPECT_EQ(m.pref(Kljuc::klik), 1);
    m.drive.key("back");  // resumes, and the board does not pause again
    m.drive.frames(1);
    EXPECT_FALSE(m.aktivan("HolderPauza"));
    EXPECT_EQ(e.time().timeScale(), 1);
    m.drive.tap("DugmePauza");
    EXPECT_TRUE(m.aktivan("HolderPauza"));
    m.drive.tap("Resume");  // the tap that closes the card puts no ball on the board under it
    m.drive.frames(1);
    EXPECT_FALSE(m.aktivan("HolderPauza"));
    EXPECT_FALSE(m.galavana().postavljeno[0]);
    // Going to the background shows the pause screen but leaves the time running.
    m.drive.pause();
    m.drive.resume();
    m.drive.frames(1);
    EXPECT_TRUE(m.aktivan("HolderPauza"));
    EXPECT_EQ(e.time().timeScale(), 1);
}

TEST_F(MasterTabla, WithAnEndPanelShowingTheBackKeyLeavesForTheHouseAndDoesNotPause) {
    igra({0, 1, 0, 1});
    m.linija({0, 1, 0, 1});
    m.potvrdi();
    // The end panel has to be up before the key is pressed, because the same key during play would
    // open the pause screen.
    m.doKraja();
    m.drive.key("back");
    // Gives the scene change a frame to take effect before the active scene is read.
    m.drive.frames(1);
    EXPECT_FALSE(m.aktivan("HolderPauza"));
    EXPECT_EQ(e.scenes().activeScene(), "glavna");
}

// The jump game's cat: when a landing bounces, the climb bonus, launches and what they ignore,
// monsters, the death line and the statistics it stores, the best score, the screen's wrap,
// steering, power-ups and pausing.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "game/minigames/jump/HolderObicnePlatforme.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/Komunikacija.h"
#include "support/GameStatics.h"
#include "support/JumpScena.h"
#include "support/SceneFixtures.h"

using namespace engine;

namespace {

struct Macka : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    jump_test::Skok s{e};

    // An empty sky, the cat floating in it (so a test's waits do not drop it onto the death line).
    void SetUp() override {
        s.prazno();
        s.telo->gravityScale = 0;
        s.stavi(0, 0, 0);
    }
    // An ordinary platform at (x, y) carrying nothing.
    GameObject* daska(float x, float y) { return s.postavi("HolderObicnePlatforme", x, y); }
    int statistika(const char* k) { return e.prefs().getInt(k, 0); }
};

}  // namespace

TEST_F(Macka, AGameStartMarksTheVisitCountsAPlayAndSetsTheSolidGravity) {
    EXPECT_TRUE(KontrolaMacke::UsaoUMiniIgricu);
    EXPECT_EQ(e.prefs().getInt("brojJump"), 1);
    EXPECT_EQ(e.physics().gravity, (Vec3{0, -20, 0}));
    EXPECT_FLOAT_EQ(s.pudla->DuzinaStit, 5);
}

TEST(MackaNivoi, StoredUpgradeLevelsPickTheDurationsAndOddLevelsCountAsTheNearestEnd) {
    support::GameStatics statike;
    Engine e;
    e.prefs().setInt("NivoStit", 2);
    e.prefs().setInt("NivoRaketa", 9);
    e.prefs().setInt("NivoElisa", -3);
    jump_test::Skok s{e};
    EXPECT_FLOAT_EQ(s.pudla->DuzinaStit, 7);
    EXPECT_FLOAT_EQ(s.pudla->DuzinaRaketa, 9);
    EXPECT_FLOAT_EQ(s.pudla->DuzinaElisa, 5);
    EXPECT_FLOAT_EQ(s.pudla->DuzinaMagnet, 5);
}

TEST_F(Macka, OnlyAFallingCatWhoseFeetAreAboveThePlatformAndNearItBounces) {
    // The cat's box reaches 0.45 below its middle and 0.21 above; a platform's 0.1 either side:
    // each case starts just touching, dy and dx being the cat's place relative to the platform.
    struct Case { float dy, dx, vy; bool bounces; };
    for (auto c : {Case{0.5f, 0, -2, true}, Case{0.25f, 0, -2, true}, Case{0.15f, 0, -2, false},
                   Case{0.5f, 0, 3, false},      // rising through from below
                   Case{-0.25f, 0, 3, false},    // its head in the platform from below
                   Case{0.5f, 0.55f, -2, true}, Case{0.5f, -0.55f, -2, true}, Case{0.5f, 0.65f, -2, false}}) {
        s.prazno();
        GameObject* p = daska(0, 0);
        s.stavi(c.dx, c.dy, c.vy);
        s.korak();
        EXPECT_EQ(s.odskocio(), c.bounces) << "dy " << c.dy << " dx " << c.dx << " vy " << c.vy;
        p->setActive(false);
    }
}

TEST_F(Macka, EachPlatformPaysTheClimbBonusOnceAndOnlyMoreThanTwoAboveTheLastThatPaid) {
    daska(0, 0);
    auto bounce = [&](float y) {
        s.stavi(0, y + 0.5f, -2);
        s.korak();
        EXPECT_TRUE(s.odskocio()) << y;
        s.stavi(2.2f, y, 0);  // away from it
        s.korak();
    };
    bounce(0);
    EXPECT_EQ(Pudla::PoeniBroj, 20);
    bounce(0);  // the same platform again
    EXPECT_EQ(Pudla::PoeniBroj, 20);
    daska(0, 2);  // exactly 2 above: pays nothing
    bounce(2);
    EXPECT_EQ(Pudla::PoeniBroj, 20);
    daska(0, 2.1f);
    bounce(2.1f);
    EXPECT_EQ(Pudla::PoeniBroj, 40);
}

TEST_F(Macka, WhileALaunchCarriesTheCatSpringsTrampolinesMegaAndMonstersAreIgnored) {
    for (bool Pudla::*let : {&Pudla::FederAktivan, &Pudla::OdskocnaAktivna, &Pudla::RaketaAktivna, &Pudla::ElisaUkljucena}) {
        s.prazno();
        s.pudla->*let = true;
        const float pre = Pudla::PoeniBroj;
        GameObject* feder = s.postavi("FederiSve", 0, 0);
        s.stavi(0, 0.5f, -2);
        s.korak();
        EXPECT_LT(s.telo->velocity.y, 0) << "the spring threw a carried cat";
        GameObject* monster = s.postavi("MonsteriSve", 0, -3);
        s.stavi(0, -3, -2);
        s.korak();
        EXPECT_FALSE(Pudla::Mrtav);
        EXPECT_TRUE(monster->activeSelf());
        EXPECT_EQ(Pudla::PoeniBroj, pre);
        s.pudla->*let = false;
        feder->setActive(false);
        monster->setActive(false);
    }
    // A rocket or a propeller is not taken during a flight (a shield is, always).
    s.prazno();
    s.pudla->ElisaUkljucena = true;
    GameObject* raketa = s.postavi("RaketeSve", 0, 0);
    GameObject* stit = s.postavi("StitoviSve", 0, 0);
    s.stavi(0, 0, 0);
    s.korak();
    EXPECT_TRUE(raketa->activeSelf());
    EXPECT_FALSE(s.pudla->RaketaAktivna);
    EXPECT_FALSE(stit->activeSelf());
    EXPECT_TRUE(s.pudla->PokupljenStit);
}

TEST_F(Macka, SpringAndTrampolineThrowTheCatAndTheirFlagsEndByGameTime) {
    s.postavi("FederiSve", 0, 0);
    s.stavi(0, 0.5f, -2);
    s.korak();
    EXPECT_FLOAT_EQ(s.telo->velocity.y, Pudla::kFederBrzina);
    EXPECT_TRUE(s.pudla->FederAktivan);
    EXPECT_EQ(Pudla::PoeniBroj, 34);
    EXPECT_TRUE(s.pudla->Zvuci[Pudla::kFeder]->isPlaying());
    s.telo->velocity.y = 0;
    s.drive.advance(1.0);
    EXPECT_TRUE(s.pudla->FederAktivan);
    s.drive.advance(0.15);
    EXPECT_FALSE(s.pudla->FederAktivan);

    s.prazno();
    s.postavi("TrampolineSve", 0, 0);
    s.stavi(0, 0.5f, -2);
    const float pre = Pudla::PoeniBroj;
    s.korak();
    EXPECT_FLOAT_EQ(s.telo->velocity.y, Pudla::kTrambolinaBrzina);
    EXPECT_EQ(Pudla::PoeniBroj, pre + 60);
    s.telo->velocity.y = 0;
    // A pause holds the flag's clock.
    s.pudla->Pauziraj();
    s.drive.advance(5);
    s.pudla->Odpauziraj();
    EXPECT_TRUE(s.pudla->OdskocnaAktivna);
    s.drive.advance(1.6);
    EXPECT_FALSE(s.pudla->OdskocnaAktivna);
}

TEST_F(Macka, AMonsterIsStompedFromAboveButASideHitEndsTheGameAsAMonsterDeath) {
    auto& kom = support::messages(e, "Komunikacija", {"ScorezaJump"});
    GameObject* komad = s.postavi("MonsteriSve", 0, 0);
    s.stavi(2.5f, 0.6f, 0);
    s.korak();  // seen first, as a monster comes into view from above
    s.stavi(0, 0.6f, -2);
    s.korak();
    EXPECT_TRUE(s.odskocio());
    EXPECT_FALSE(komad->activeSelf());
    EXPECT_EQ(Pudla::PoeniBroj, 24);
    EXPECT_TRUE(e.findAny("ZvukGazenje")->getComponent<AudioSource>()->isPlaying());  // squashed in view

    // A shield lets a side hit pass, falling or not.
    s.pudla->StitPokupljen();
    for (float vy : {-2.0f, 2.0f}) {
        komad = s.postavi("MonsteriSve", 0, 0);
        s.stavi(0.5f, 0, vy);
        s.korak();
        EXPECT_FALSE(Pudla::Mrtav);
        komad->setActive(false);
        s.korak();
    }
    EXPECT_EQ(Pudla::PoeniBroj, 46);
    EXPECT_EQ(e.log().count("UbijMonstera"), 1u);

    s.pudla->PrekiniStit();
    s.postavi("MonsteriSve", 0, 0);
    s.stavi(0.5f, 0.02f, -2);  // falling, but beside it
    s.korak();
    EXPECT_TRUE(Pudla::Mrtav);
    EXPECT_TRUE(e.log().contains("KrajIgre"));
    EXPECT_EQ(statistika("JumpedInMonster"), 1);
    EXPECT_EQ(statistika("MissedPlatform"), 0);
    EXPECT_TRUE(s.pudla->Zvuci[Pudla::kSmrt]->isPlaying());
    EXPECT_EQ(kom.texts(), (std::vector<std::string>{"ScorezaJump 46"}));
}

TEST_F(Macka, TheDeathLineEndsTheGameStoresItsStatisticsAndShowsTheEndScreen) {
    auto& kom = support::messages(e, "Komunikacija", {"ScorezaJump"});
    auto& p = e.prefs();
    p.setInt("TotalGamesPlayed", 3);
    p.setFloat("AverageScore", 10);
    p.setFloat("LongestPlayTime", 100);
    p.setFloat("TotalPlayTime", 50);
    p.setInt("PoeniBroj", 100);
    s.drive.advance(2);
    Pudla::PoeniBroj = 50;
    KontrolaMacke::PoceoDaIgraMiniIgricu = false;
    GameObject* linija = e.findAny("KrajIgre");
    const float y = linija->position().y;
    s.stavi(0, y, -2);
    s.korak();
    ASSERT_TRUE(Pudla::Mrtav);
    const float t = p.getFloat("LastPlayTime");
    EXPECT_NEAR(t, 2.04f, 0.03f);  // game time since the game began
    EXPECT_FLOAT_EQ(p.getFloat("LongestPlayTime"), 100);
    EXPECT_FLOAT_EQ(p.getFloat("TotalPlayTime"), 50 + t);
    EXPECT_EQ(p.getInt("TotalGamesPlayed"), 4);
    EXPECT_FLOAT_EQ(p.getFloat("AverageScore"), (10 * 3 + 50) / 4.0f);
    EXPECT_EQ(statistika("MissedPlatform"), 1);
    EXPECT_EQ(statistika("JumpedInMonster"), 0);
    EXPECT_FLOAT_EQ(linija->position().y, y - 5);
    // Not a new best: the stored best is shown and sent.
    EXPECT_EQ(p.getInt("PoeniBroj"), 100);
    EXPECT_EQ(kom.texts(), (std::vector<std::string>{"ScorezaJump 100"}));
    EXPECT_EQ(s.pudla->HighScoreText->text, "100");
    EXPECT_EQ(s.pudla->ScoreText->text, "50");
    EXPECT_TRUE(s.pudla->GameOverEkran->activeSelf());
    EXPECT_TRUE(KontrolaMacke::PoceoDaIgraMiniIgricu);
    // The body is frozen: the cat stays where it died.
    const Vec3 gde = s.macka->position();
    s.korak(20);
    EXPECT_EQ(s.macka->position(), gde);
    EXPECT_FALSE(s.macka->getComponent<BoxCollider2D>()->enabled());
}

TEST_F(Macka, ANewBestIsStoredShownAndSent) {
    auto& kom = support::messages(e, "Komunikacija", {"ScorezaJump"});
    e.prefs().setInt("PoeniBroj", 30);
    Pudla::PoeniBroj = 31;
    s.pudla->PoginuoSiSkroz();
    EXPECT_EQ(e.prefs().getInt("PoeniBroj"), 31);
    EXPECT_EQ(s.pudla->HighScoreText->text, "31");
    EXPECT_EQ(kom.texts(), (std::vector<std::string>{"ScorezaJump 31"}));
}

TEST_F(Macka, CrossingAScreenEdgePutsTheCatAtTheOtherAtTheSameHeight) {
    const float g = s.pudla->granica();
    EXPECT_NEAR(g, -2.8125f, 1e-4);  // the left edge at 9:16 and size 5
    s.telo->gravityScale = 0;
    s.stavi(g - 0.01f, 1.5f, 0);
    s.korak();
    EXPECT_FLOAT_EQ(s.macka->position().x, -g);
    EXPECT_FLOAT_EQ(s.macka->position().y, 1.5f);
    s.stavi(-g + 0.01f, 1.5f, 0);
    s.korak();
    EXPECT_FLOAT_EQ(s.macka->position().x, g);
}

TEST_F(Macka, SteeringGathersSpeedAndAReversalFirstStops) {
    s.telo->gravityScale = 0;
    s.stavi(0, 1, 0);
    s.pudla->RightMove();
    std::vector<float> brzine;
    for (int i = 0; i < 8; ++i) {
        s.korak();
        brzine.push_back(s.pudla->moveSpeed());
    }
    s.pudla->LeftMove();
    s.korak();
    brzine.push_back(s.pudla->moveSpeed());
    s.korak();
    brzine.push_back(s.pudla->moveSpeed());
    s.pudla->StopMove();
    s.korak();
    brzine.push_back(s.pudla->moveSpeed());
    const std::vector<float> ocekivano{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.6f, 0.6f, 0, -0.1f, 0};
    ASSERT_EQ(brzine.size(), ocekivano.size());
    for (size_t i = 0; i < brzine.size(); ++i) EXPECT_NEAR(brzine[i], ocekivano[i], 1e-5) << i;
    // Eight steps right at up to 0.06 a step, one back.
    EXPECT_NEAR(s.macka->position().x, 0.01f + 0.02f + 0.03f + 0.04f + 0.05f + 0.06f * 3 - 0.01f, 1e-4);
}

TEST_F(Macka, APickedShieldOrMagnetStartsItsFullTimeAgainAndDoublePointsDoubleEveryGain) {
    s.pudla->StitPokupljen();
    s.pudla->MagnetPokupljen();
    s.drive.advance(4);
    s.pudla->StitPokupljen();
    s.pudla->MagnetPokupljen();
    s.drive.advance(4.5);
    EXPECT_TRUE(s.pudla->PokupljenStit);
    EXPECT_TRUE(s.pudla->Magnet);
    EXPECT_TRUE(s.pudla->Stit->activeSelf());  // its blink is the new one's, not yet begun
    EXPECT_TRUE(s.pudla->MagnetColl->activeSelf());
    s.drive.advance(0.6);
    EXPECT_FALSE(s.pudla->PokupljenStit);
    EXPECT_FALSE(s.pudla->Magnet);
    EXPECT_FALSE(s.pudla->MagnetColl->activeSelf());

    s.pudla->DupliPokupljen();
    GameObject* kovanica = s.postavi("DupliPoeniSve", 0, 2);  // picked up while doubling: 30
    s.stavi(2.5f, 2, 0);
    s.korak();  // seen first
    s.stavi(0, 2, 0);
    s.korak();
    EXPECT_FALSE(kovanica->activeSelf());
    EXPECT_EQ(Pudla::PoeniBroj, 30);
    EXPECT_TRUE(e.findAny("ZvukPokupljeno")->getComponent<AudioSource>()->isPlaying());
    s.telo->gravityScale = 0;
    s.stavi(0, 5.5f, 0);  // past the first five units: a generation step's 8, doubled
    s.korak();
    EXPECT_EQ(Pudla::PoeniBroj, 46);
    s.pudla->PovecajPoene(1);
    EXPECT_EQ(Pudla::PoeniBroj, 48);
}

TEST_F(Macka, APauseFreezesTheGameAndAResumeGivesBackItsSpeedAndSounds) {
    s.stavi(0, 1, 4);
    s.pudla->Zvuci[Pudla::kElisa]->play();
    ASSERT_TRUE(s.drive.key("back"));
    EXPECT_TRUE(Pudla::Mrtav);
    EXPECT_EQ(e.time().timeScale(), 0);
    EXPECT_TRUE(s.pudla->PauzaEkran->activeSelf());
    EXPECT_FALSE(s.pudla->HUD->activeSelf());
    EXPECT_FALSE(s.pudla->Zvuci[Pudla::kElisa]->isPlaying());
    EXPECT_TRUE(e.log().contains("Pauzirano"));
    const Vec3 gde = s.macka->position();
    s.drive.advance(1);
    EXPECT_EQ(s.macka->position(), gde);
    // The back key and the app going away do not pause a paused (or finished) game again.
    s.pudla->onApplicationPause(true);
    EXPECT_EQ(e.log().count("Pauzirano"), 1u);

    const Vec2 brzina = s.telo->velocity;
    s.pudla->Odpauziraj();
    EXPECT_FALSE(Pudla::Mrtav);
    EXPECT_EQ(e.time().timeScale(), 1);
    EXPECT_EQ(s.telo->velocity, brzina);
    EXPECT_TRUE(s.pudla->HUD->activeSelf());
    EXPECT_TRUE(s.macka->getComponent<BoxCollider2D>()->enabled());

    // The app going to the background pauses a running game.
    s.pudla->onApplicationPause(true);
    EXPECT_TRUE(Pudla::Mrtav);
}

TEST_F(Macka, ARocketCarriesTheCatItsFlagOutlastsTheFlightAndBuildsOnlyFlightPatterns) {
    GameObject* raketa = s.postavi("RaketeSve", 0, 1);
    s.stavi(0, 1, 0);
    s.korak();
    EXPECT_FALSE(raketa->activeSelf());
    EXPECT_TRUE(s.pudla->RaketaAktivna);
    EXPECT_TRUE(Pudla::ZmajKoske);
    EXPECT_TRUE(s.pudla->Zmaj1->activeSelf());
    EXPECT_TRUE(s.pudla->Zvuci[Pudla::kRaketa]->isPlaying());
    EXPECT_FLOAT_EQ(s.telo->velocity.y, Pudla::kRaketaBrzina);
    EXPECT_FLOAT_EQ(s.telo->gravityScale, 0);
    s.drive.advance(s.pudla->DuzinaRaketa + 0.05);
    EXPECT_FALSE(Pudla::ZmajKoske);
    EXPECT_TRUE(s.pudla->RaketaAktivna);
    EXPECT_FLOAT_EQ(s.telo->gravityScale, 1);
    EXPECT_FALSE(s.pudla->Zvuci[Pudla::kRaketa]->isPlaying());
    s.drive.advance(0.4);
    EXPECT_FALSE(s.pudla->RaketaAktivna);
    // Five seconds at 25 a second: every step of the flight built the bare flight pattern.
    ASSERT_GE(s.kontrola->koraci().size(), 20u);
    for (size_t i = 0; i + 2 < s.kontrola->koraci().size(); ++i) EXPECT_EQ(s.kontrola->koraci()[i].k, KontrolaPlatformi::kLet) << i;
}

TEST_F(Macka, ARevivedCatRisesShieldedForTwoSecondsAndPlaysOn) {
    s.pudla->PoginuoSiSkroz();
    s.pudla->Ozivi();
    EXPECT_FALSE(Pudla::Mrtav);
    EXPECT_TRUE(s.pudla->Ozivljavanje);
    EXPECT_TRUE(s.pudla->PokupljenStit);
    EXPECT_TRUE(s.pudla->HoverManja->activeSelf());
    EXPECT_TRUE(s.telo->simulated);
    EXPECT_FALSE(s.telo->isKinematic());
    EXPECT_EQ(s.telo->velocity, (Vec2{0, 40}));
    EXPECT_TRUE(s.macka->getComponent<BoxCollider2D>()->enabled());
    s.telo->velocity = {0, 0};
    s.drive.advance(2.05);
    EXPECT_FALSE(s.pudla->Ozivljavanje);
    EXPECT_FALSE(s.pudla->PokupljenStit);
    EXPECT_FALSE(s.pudla->HoverManja->activeSelf());
}

TEST_F(Macka, APieceLeftBelowTheCameraGoesBackSilently) {
    auto* zvuk = e.findAny("ZvukPokupljeno")->getComponent<AudioSource>();
    GameObject* kovanica = s.postavi("DupliPoeniSve", 1.5f, 2);
    s.korak(2);
    s.stavi(-2.5f, 9, 0);  // the camera rises past it
    s.korak(2);
    EXPECT_FALSE(kovanica->activeSelf());
    EXPECT_FALSE(zvuk->isPlaying());
    EXPECT_EQ(Pudla::PoeniBroj, 8);  // only the generation step's
}

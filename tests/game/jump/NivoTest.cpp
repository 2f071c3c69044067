// The jump game's level: the start field or the tutorial, the families each height band builds,
// the bare pattern of a carried cat, the spring scaffold, the items ordinary platforms carry,
// the switch state, the second kind's speed-up, and every member's pieces against the pools.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/animation/Animator.h"
#include "game/minigames/jump/HolderObicnePlatforme.h"
#include "game/minigames/jump/HolderPrekidaciPlatforme.h"
#include "scenes/minigames/jump/Jump.h"
#include "support/GameStatics.h"
#include "support/JumpScena.h"

using namespace engine;

namespace {

// The order here fixes what each position means in the count vectors below: index 0 is the
// ordinary pool, 5 the second left-and-right pool, 6 the HolderLazne2 pool. The member table and
// the limits in the last test use the same order, so a change here must be made there too.
constexpr const char* kPlatforme[] = {"HolderObicnePlatforme", "HolderLaznePlatforme", "HolderPrekidaciPlatforme",
                                      "HolderGoreDolePlatforme", "HolderLevoDesnoPlatforme", "HolderLevoDesno2Platforme",
                                      "HolderLazne2"};
// The last test compares these pools index by index with najvisePredmeta, so both lists must keep
// one order. The sum in predmeti() does not depend on it.
constexpr const char* kPredmeti[] = {"FederiSve", "TrampolineSve", "EliseSve", "RaketeSve", "DupliPoeniSve", "StitoviSve", "MonsteriSve"};

// Members are built top to bottom and destroyed in reverse, so the statics' guard is in place
// before the engine starts and outlives it, and the scene helper goes before the engine it refers
// to.
struct Nivo : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    jump_test::Skok s{e};

    // The scene opens with its start field laid, so the pools are emptied first to let counts
    // begin at zero. With gravity off the cat does not fall while a test steps time.
    void SetUp() override {
        s.prazno();
        s.telo->gravityScale = 0;
        s.stavi(0, 0, 0);
    }
    int koliko(const std::string& pool) { return s.bazen(pool)->zauzetih(); }
    // Pieces in use per platform pool, in kPlatforme's order.
    std::vector<int> platforme() {
        std::vector<int> v;
        for (const char* p : kPlatforme) v.push_back(koliko(p));
        return v;
    }
    int predmeti() {
        int n = 0;
        for (const char* p : kPredmeti) n += koliko(p);
        return n;
    }
    // The heights of the pieces a pool has out, lowest first.
    std::vector<float> visine(const std::string& pool) {
        std::vector<float> v;
        // A pool keeps its unused pieces as inactive children, so those are skipped. Child order
        // says nothing about height, hence the sort before comparing with a fixed list.
        for (GameObject* c : e.findAny(pool)->children())
            if (c->activeSelf()) v.push_back(c->position().y);
        std::sort(v.begin(), v.end());
        return v;
    }
    // One generation step with mark m, however soon after the last.
    void korakNivoa(float m) {
        // Puts the last step far in the past, so the tenth-of-a-second guard in Presao5Metra
        // cannot swallow this one. Without it a loop that steps no time would build just its first
        // pattern.
        s.kontrola->vreme = -1e9;
        s.kontrola->Presao5Metra(m);
    }
};

}  // namespace

// The inner block ends before the second engine is built, so the two games share neither engine
// nor statics. The second argument of the scene helper makes the first one a first game.
TEST(NivoPocetak, TheFirstGameShowsTheTutorialAndLaterGamesLayTheBareStartField) {
    {
        support::GameStatics statike;
        Engine e;
        jump_test::Skok s{e, true};
        EXPECT_TRUE(e.findAny("Tutorijal")->activeSelf());
        EXPECT_EQ(s.bazen("HolderObicnePlatforme")->zauzetih(), 0);
        EXPECT_EQ(e.prefs().getString("Tutorijal"), "aaa");
    }
    support::GameStatics statike;
    Engine e;
    jump_test::Skok s{e};
    EXPECT_FALSE(e.findAny("Tutorijal")->activeSelf());
    // Heights serve as map keys, so they are rounded to a tenth; otherwise two platforms of one
    // row with slightly different floats would land in separate rows. The 24 rows from -4.2 to
    // 14.2 leave 23 gaps, 0.8 on average.
    std::map<float, std::vector<float>> redovi;  // row height -> the platforms' x
    for (GameObject* c : e.findAny("HolderObicnePlatforme")->children())
        if (c->activeSelf()) redovi[std::round(c->position().y * 10) / 10].push_back(c->position().x);
    ASSERT_EQ(redovi.size(), 24u);
    EXPECT_FLOAT_EQ(redovi.begin()->first, -4.2f);
    EXPECT_FLOAT_EQ(redovi.rbegin()->first, 14.2f);
    for (auto& [y, xs] : redovi) {
        ASSERT_EQ(xs.size(), 2u) << y;
        std::sort(xs.begin(), xs.end());
        EXPECT_LT(xs[0], 0) << y;  // one on each half
        EXPECT_GT(xs[1], 0) << y;
    }
    for (const char* p : kPredmeti) EXPECT_EQ(s.bazen(p)->zauzetih(), 0) << p;  // bare
}

TEST_F(Nivo, BelowMark75EveryStepBuildsTheDenseOrdinaryMember) {
    // The marks run 0, 7.5 and so on to 67.5, ten in number, and 20 runs of them make 200 steps.
    // That is where the log count at the end comes from.
    for (int run = 0; run < 20; ++run) {
        for (float m = 0; m < 75; m += 7.5f) {
            s.prazno();
            korakNivoa(m);
            EXPECT_EQ(s.kontrola->koraci().back().k, 0);
            EXPECT_EQ(platforme(), (std::vector<int>{15, 0, 0, 0, 0, 0, 0})) << m;
            // The lowest platform lies 15 above the mark: a step at mark 7.5 starts its pattern at
            // 22.5.
            EXPECT_FLOAT_EQ(visine("HolderObicnePlatforme").front(), m + 15);
        }
    }
    EXPECT_GE(e.log().count("Generishe obicne"), 200u);
}

TEST_F(Nivo, BetweenMarks550And570EveryStepBuildsTheSecondLeftAndRightFamily) {
    std::set<int> lazne;
    // The 40 marks climb from 550 to 550 + 0.49 * 39 = 569.11, which stays under the band's upper
    // end at 570.
    for (int run = 0; run < 40; ++run) {
        s.prazno();
        korakNivoa(550 + 0.49f * float(run));
        EXPECT_EQ(s.kontrola->koraci().back().k, 13);
        const auto v = platforme();
        EXPECT_EQ(v[5], 3);
        EXPECT_EQ(v[0] + v[1] + v[2] + v[3] + v[4], 0);
        // The cloud count is drawn anew in each step, so it is gathered in a set; both outcomes
        // must turn up somewhere in the 40 runs.
        lazne.insert(v[6]);
    }
    EXPECT_EQ(lazne, (std::set<int>{0, 2}));  // with and without the two fake clouds
}

TEST_F(Nivo, WhileCarriedOrRevivingEveryStepBuildsTheBareFlightPattern) {
    // Pointers to members let one loop try the five flags in turn. A flag is set just around the
    // step and cleared again, so the next case starts with none of them on.
    for (bool Pudla::*z : {&Pudla::RaketaAktivna, &Pudla::ElisaUkljucena, &Pudla::FederAktivan, &Pudla::OdskocnaAktivna,
                           &Pudla::Ozivljavanje}) {
        // The three marks lie in different height bands, which shows that the flags override the
        // band's draw. At mark 10 an uncarried cat would get fifteen ordinary platforms instead of
        // three.
        for (float m : {10.0f, 600.0f, 1800.0f}) {
            s.prazno();
            s.pudla->*z = true;
            korakNivoa(m);
            s.pudla->*z = false;
            EXPECT_EQ(s.kontrola->koraci().back().k, KontrolaPlatformi::kLet);
            EXPECT_EQ(platforme(), (std::vector<int>{3, 0, 0, 0, 0, 0, 0})) << m;
            EXPECT_EQ(visine("HolderObicnePlatforme"), (std::vector<float>{m + 15, m + 16.5f, m + 18}));
            EXPECT_EQ(predmeti(), 0);
        }
    }
}

TEST_F(Nivo, TheSpringScaffoldsSecondHalfFollowsUnlessAFlightOrTrampolineIsOn) {
    // A null z means no flag is set. FederAktivan expects the second half although that flag alone
    // gives the bare pattern: a pending scaffold goes before the spring, while the rocket, the
    // propeller and the trampoline go before the scaffold.
    struct Case { bool Pudla::*z; bool drugaPola; };
    for (auto c : {Case{nullptr, true}, Case{&Pudla::FederAktivan, true}, Case{&Pudla::RaketaAktivna, false},
                   Case{&Pudla::ElisaUkljucena, false}, Case{&Pudla::OdskocnaAktivna, false}}) {
        s.prazno();
        // Building the first half sets FederSkela to 1, which marks the second half as due. The
        // next step clears it in both outcomes, so a half skipped for a flight is dropped and not
        // built later.
        s.kontrola->GenerishiFederSkela(100);
        EXPECT_EQ(s.kontrola->FederSkela, 1);
        EXPECT_EQ(koliko("FederiSve"), 1);  // the left-edge platform's spring
        s.prazno();
        if (c.z) s.pudla->*c.z = true;
        korakNivoa(300);
        if (c.z) s.pudla->*c.z = false;
        EXPECT_EQ(s.kontrola->FederSkela, 0);
        EXPECT_EQ(s.kontrola->koraci().back().k, c.drugaPola ? KontrolaPlatformi::kDrugaPolaSkele : KontrolaPlatformi::kLet);
        EXPECT_EQ(koliko("HolderObicnePlatforme"), c.drugaPola ? 2 : 3);
        if (c.drugaPola) {
            // The second half's platforms stand 17 and 19 above the step's own mark of 300, not
            // above the 100 at which the first half was built.
            EXPECT_EQ(visine("HolderObicnePlatforme"), (std::vector<float>{317, 319}));
        }
    }
}

TEST_F(Nivo, AStepWithinATenthOfASecondOfTheLastBuildsNothing) {
    // These calls go straight to Presao5Metra, since korakNivoa would reset the time the guard
    // looks at.
    s.kontrola->Presao5Metra(0);
    EXPECT_EQ(koliko("HolderObicnePlatforme"), 15);
    s.korak(4);  // 0.08 s
    s.kontrola->Presao5Metra(5);
    EXPECT_EQ(koliko("HolderObicnePlatforme"), 15);
    EXPECT_EQ(s.kontrola->koraci().size(), 1u);
    // Two more ticks bring the time since the first step to 0.12 s. The refused call at 0.08 s
    // must not restart the wait, or this step, 0.04 s after it, would be refused as well.
    s.korak(2);
    s.kontrola->Presao5Metra(10);
    EXPECT_EQ(koliko("HolderObicnePlatforme"), 30);
}

TEST_F(Nivo, ItemCodesPutWhatTheyNameOnAnOrdinaryPlatform) {
    auto* obicne = e.findAny("HolderObicnePlatforme")->getComponent<HolderObicnePlatforme>();
    // Below height 100 the chance table's draw is under 10, so kinds 1, 8 and 9 always come.
    struct Case { int kod; const char* pool; float iznad; };
    // A null pool marks a code that must leave the platform without an item. Elsewhere iznad is
    // the item's height above the platform: code 29 on a platform at 50 puts a shield at 50.3.
    for (auto c : {Case{-2, "FederiSve", 0.35f}, Case{22, "FederiSve", 0.35f}, Case{29, "StitoviSve", 0.3f},
                   Case{30, "MonsteriSve", 0.5f}, Case{-1, nullptr, 0}, Case{1, nullptr, 0}, Case{21, nullptr, 0},
                   Case{25, nullptr, 0}, Case{27, nullptr, 0}}) {
        // Ten placements per code guard against a result that merely happened to come out right in
        // one draw.
        for (int i = 0; i < 10; ++i) {
            s.prazno();
            obicne->NamestiNaPoziciji(1, 50, 0, c.kod);
            EXPECT_EQ(predmeti(), c.pool ? 1 : 0) << c.kod;
            if (c.pool) {
                EXPECT_EQ(visine(c.pool), (std::vector<float>{50 + c.iznad})) << c.kod;
            }
        }
    }
    EXPECT_EQ(e.log().count("nista"), 10u);
}

TEST_F(Nivo, TheSwitchStateStepsUpAndDownThroughTheThreeSlots) {
    auto* h = e.findAny("HolderPrekidaciPlatforme")->getComponent<HolderPrekidaciPlatforme>();
    std::vector<int> stanja;
    // Eight calls cover the cycle 1, 2, 1, 0 twice. The middle slot is left upward once and
    // downward once, so the state alone does not decide the next one; the direction has to be
    // remembered too.
    for (int i = 0; i < 8; ++i) {
        h->PromeniStanje();
        stanja.push_back(HolderPrekidaciPlatforme::StanjePrekidaci);
    }
    EXPECT_EQ(stanja, (std::vector<int>{1, 2, 1, 0, 1, 2, 1, 0}));
    EXPECT_EQ(e.log().count("StanjePrekidaci: 1"), 4u);
}

TEST_F(Nivo, SecondKindPlatformsRunFasterEveryTimeTheyAreUsed) {
    auto* pool = e.findAny("HolderLevoDesno2Platforme");
    // The same piece is watched throughout, so the test relies on the pool's first child being
    // among those taken in each round. Its speed must survive the return to the pool for the gain
    // to add up.
    GameObject* prvi = pool->child(0);
    auto* a = prvi->getComponent<Animator>();
    float brzina = a->speed;
    for (int i = 0; i < 3; ++i) {
        s.kontrola->GenerishiLevoDesno2(100);
        const float sada = a->speed;
        // One use adds between 0.02 and 0.04 to the speed; the 1e-5 allows for float rounding in
        // the subtraction.
        EXPECT_GE(sada - brzina, 0.02f - 1e-5f);
        EXPECT_LE(sada - brzina, 0.04f + 1e-5f);
        brzina = sada;
        s.prazno();
    }
}

TEST_F(Nivo, EveryMemberTakesTheLaidOutPiecesAndFitsThePools) {
    using K = KontrolaPlatformi;
    // The builders are called through a member pointer, past the band draw, the time guard and the
    // carried flags, so rare members are tested as often as common ones. The counts in komada
    // follow kPlatforme.
    struct Clan { const char* ime; void (K::*napravi)(float); std::vector<int> komada; };
    // GenerishiLevoDesno2 is missing from this table because its number of fake clouds varies from
    // draw to draw, so no fixed count fits; it is checked on its own after the loop.
    const std::vector<Clan> clanovi{
        {"guste", &K::GenerishiGusteObicne, {15, 0, 0, 0, 0, 0, 0}},
        {"normal", &K::GenerishiNormalObicne, {10, 0, 0, 0, 0, 0, 0}},
        {"hard", &K::GenerishiHardObicne, {3, 0, 0, 0, 0, 0, 0}},
        {"ultra", &K::GenerishiUltraObicne, {3, 0, 0, 0, 0, 0, 0}},
        {"kvadrat", &K::ObicneKvadrat, {4, 0, 0, 0, 0, 0, 0}},
        {"srce", &K::ObicneSrce, {8, 0, 0, 0, 0, 0, 0}},
        {"x", &K::ObicneX, {9, 0, 0, 0, 0, 0, 0}},
        {"shiljak", &K::ObicneShiljak, {5, 5, 0, 0, 0, 0, 0}},
        {"kvadrat2", &K::ObicneKvadrat2, {4, 2, 0, 0, 0, 0, 0}},
        {"kvadrat3", &K::ObicneKvadrat3, {2, 0, 0, 0, 1, 0, 0}},
        {"kvadrat4", &K::ObicneKvadrat4, {3, 2, 0, 0, 0, 0, 0}},
        {"kvadrat5", &K::ObicneKvadrat5, {4, 3, 0, 0, 0, 0, 0}},
        {"kvadrat6", &K::ObicneKvadrat6, {2, 0, 1, 0, 0, 0, 0}},
        {"lazne1", &K::GenerisiLazneSpec1, {3, 2, 0, 0, 0, 0, 0}},
        {"lazne4", &K::GenerisiLazneSpec4, {5, 4, 0, 0, 0, 0, 0}},
        {"lazne3", &K::GenerisiLazneSpec3, {4, 4, 0, 0, 0, 0, 0}},
        {"prekidaci", &K::GenerishiPrekidaciRandom, {0, 0, 3, 0, 0, 0, 0}},
        {"prekidaci1", &K::GenerishiPrekidaciSpec1, {0, 0, 5, 0, 0, 0, 0}},
        {"prekidaci2", &K::GenerishiPrekidaciSpec2, {0, 0, 2, 1, 0, 0, 0}},
        {"goreDole", &K::GenerishiGoreDoleRandom, {0, 0, 0, 2, 0, 0, 0}},
        {"goreDole1", &K::GenerishiGoreDoleSpec1, {0, 0, 0, 6, 0, 0, 0}},
        {"goreDole2", &K::GenerishiGoreDoleSpec2, {0, 0, 0, 2, 1, 0, 0}},
        {"goreDole3", &K::GenerishiGoreDoleSpec3, {0, 0, 0, 8, 0, 0, 0}},
        {"goreDole4", &K::GenerishiGoreDoleSpec4, {0, 0, 0, 9, 0, 0, 0}},
        {"goreDole5", &K::GenerishiGoreDoleSpec5, {0, 0, 0, 8, 0, 0, 0}},
        {"goreDole6", &K::GenerishiGoreDoleSpec6, {0, 0, 0, 7, 0, 0, 0}},
        {"goreDole7", &K::GenerishiGoreDoleSpec7, {0, 0, 0, 8, 0, 0, 0}},
        {"goreDole8", &K::GenerishiGoreDoleSpec8, {0, 0, 0, 5, 0, 0, 0}},
        {"levoDesno", &K::GenerishiLevoDesnoObicne, {0, 0, 0, 0, 2, 0, 0}},
        {"levoDesno1", &K::GenerishiLevoDesnoSpec1, {0, 0, 0, 0, 10, 0, 0}},
        {"levoDesno2", &K::GenerishiLevoDesnoSpec2, {0, 0, 0, 0, 8, 0, 0}},
        {"levoDesno3", &K::GenerishiLevoDesnoSpec3, {0, 0, 0, 0, 3, 0, 0}},
        {"stub", &K::GenerishiObicnePoslePomeranje, {3, 0, 0, 0, 0, 0, 0}},
        {"skela", &K::GenerishiFederSkela, {1, 0, 0, 0, 0, 0, 0}},
        {"skela2", &K::GenerishiFederSkelaDrugaPola, {2, 0, 0, 0, 0, 0, 0}},
        {"let", &K::GenerishiLet, {3, 0, 0, 0, 0, 0, 0}},
    };
    using scenes::jump::kNajvise;
    const std::vector<int> najvisePlatformi{kNajvise.obicne, kNajvise.lazne, kNajvise.prekidaci, kNajvise.goreDole,
                                            kNajvise.levoDesno, kNajvise.levoDesno2, kNajvise.lazne2};
    const std::vector<int> najvisePredmeta{kNajvise.federi, kNajvise.trampoline, kNajvise.elise, kNajvise.rakete,
                                           kNajvise.dupli, kNajvise.stitovi, kNajvise.monsteri};
    // Collects the largest count per pool over the table. The maxima come from guste (15), shiljak
    // (5), prekidaci1 (5), goreDole4 (9) and levoDesno1 (10); the last two stay 0 because no
    // member in the table uses those pools.
    std::vector<int> najvecePlatformi(7, 0);
    for (const Clan& c : clanovi) {
        for (float b : {50.0f, 1500.0f}) {  // items are commonest low and every kind is open high
            for (int i = 0; i < 60; ++i) {
                s.prazno();
                KontrolaPlatformi& k = *s.kontrola;
                (k.*c.napravi)(b);
                const auto v = platforme();
                EXPECT_EQ(v, c.komada) << c.ime;
                for (size_t j = 0; j < v.size(); ++j) najvecePlatformi[j] = std::max(najvecePlatformi[j], v[j]);
                // Items are drawn at random, so they are held to an upper limit, while the
                // platform counts must match exactly in each of the 60 draws.
                for (size_t j = 0; j < std::size(kPredmeti); ++j) EXPECT_LE(koliko(kPredmeti[j]), najvisePredmeta[j]) << c.ime;
            }
        }
    }
    // The pools' sizes rest on the densest members: each is reached, none passed.
    EXPECT_EQ(najvecePlatformi, (std::vector<int>{15, 5, 5, 9, 10, 0, 0}));
    s.prazno();
    s.kontrola->GenerishiLevoDesno2(100);
    // Redraws up to 30 times until the fake clouds appear, emptying the pools first so that one
    // draw's pieces are counted. If they do not appear, the cloud check below fails.
    for (int i = 0; i < 30 && koliko("HolderLazne2") == 0; ++i) {
        s.prazno();
        s.kontrola->GenerishiLevoDesno2(100);
    }
    EXPECT_EQ(koliko("HolderLevoDesno2Platforme"), kNajvise.levoDesno2);
    EXPECT_EQ(koliko("HolderLazne2"), kNajvise.lazne2);
    // The scene's real pools may be larger than the size worked out from one member's maximum, but
    // not smaller.
    for (size_t j = 0; j < std::size(kPlatforme); ++j)
        EXPECT_GE(s.bazen(kPlatforme[j])->velicina(), scenes::jump::velicinaBazena(najvisePlatformi[j])) << kPlatforme[j];
}

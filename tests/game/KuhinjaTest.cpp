// The kitchen's food logic on a small kitchen: plates filling, dragging to the mouth, eating,
// refusing, the food gliding back, the shared refill countdown and its keeping across scenes,
// the hot pepper, the plates' choice of food and the food belt.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/pet/SlotScript.h"
#include "support/GameStatics.h"
#include "support/KuhinjaScena.h"

using namespace engine;
using kuhinja_test::Kuhinja;

namespace {

struct KuhinjaTest : ::testing::Test {
    support::GameStatics statics;
    std::unique_ptr<Engine> e = std::make_unique<Engine>();
    std::unique_ptr<Kuhinja> k;

    void TearDown() override {
        k.reset();
        e.reset();
    }
    Kuhinja& napravi() {
        k = std::make_unique<Kuhinja>(*e);
        k->drive.frames(1);
        return *k;
    }
    // The app closes (or a scene is left, with `izlaz` false) and a new kitchen is made.
    Kuhinja& ponovo(bool izlaz) {
        // The store goes with the engine; the two unlock keys are carried over.
        int drugi = e->prefs().getInt("unlockSecondFoodSlot", 0), treci = e->prefs().getInt("unlockThirdFoodSlot", 0);
        if (izlaz) e->quit();
        k.reset();
        e = std::make_unique<Engine>();
        e->prefs().setInt("unlockSecondFoodSlot", drugi);
        e->prefs().setInt("unlockThirdFoodSlot", treci);
        return napravi();
    }
    // A kitchen opened a while ago, with the cat willing to eat `zalogaja` more foods.
    Kuhinja& otvorena(int zalogaja) {
        napravi().otvori();
        k->drive.advance(3);
        KontrolaMacke::kolikoDaJede = zalogaja;
        return *k;
    }
    void otkljucaj() {
        e->prefs().setInt("unlockSecondFoodSlot", 1);
        e->prefs().setInt("unlockThirdFoodSlot", 1);
    }
};

}  // namespace

TEST_F(KuhinjaTest, OpeningTheKitchenPutsOneFoodOnTheFirstPlateAndLeavesTheLockedPlatesEmpty) {
    auto& k = napravi();
    EXPECT_FALSE(k.nagrada->gameObject().activeSelf());  // the kitchen is closed
    k.otvori();
    k.drive.frames(1);
    EXPECT_TRUE(KontrolaMacke::Kuhinja);
    EXPECT_TRUE(k.nagrada->gameObject().activeSelf());
    EXPECT_EQ(k.tekst(), "<skriven>");
    EXPECT_TRUE(k.prikazane(0).empty());
    k.drive.advance(0.25);
    ASSERT_NE(k.hranaNa(0), nullptr);
    EXPECT_EQ(k.hranaNa(0)->localPosition().y, TanjirHrane::kMestoHrane.y);
    // The refill set off when the game started finds the plate filled: still one food, no pop.
    k.drive.advance(1.2);
    EXPECT_EQ(k.prikazane(0).size(), 1u);
    EXPECT_FALSE(k.svira(1));
    for (int t : {1, 2}) {
        EXPECT_TRUE(k.prikazane(t).empty());
        EXPECT_FALSE(k.tanjir[t]->child(TanjirHrane::PlateChildIndex)->activeInHierarchy());
    }
    k.zatvori();
    k.drive.frames(1);
    EXPECT_FALSE(KontrolaMacke::Kuhinja);
    EXPECT_FALSE(k.nagrada->gameObject().activeSelf());
}

TEST_F(KuhinjaTest, ALockedPlatesFoodCannotBePickedUpAndStartsNoOtherGesture) {
    auto& k = otvorena(3);
    GameObject* zakljucana = k.stavi(1, 4);  // shown although its plate is locked
    k.tanjir[1]->setActive(true);
    Vec2 p = k.naEkranu(zakljucana->position());
    k.drive.press(p);
    EXPECT_FALSE(k.km->vuceHranu());
    EXPECT_FALSE(KontrolaMacke::PodigoHranu);
    k.drive.move({p.x + 300, p.y});
    k.drive.release();
    EXPECT_FALSE(e->log().contains("Poceo swipe"));
    EXPECT_NE(k.km->trenutnaAnimacija(), 20);  // a press on nothing that moves this far is a swipe
    EXPECT_EQ(zakljucana->position().x, k.tanjir[1]->transformPoint(TanjirHrane::kMestoHrane).x);

    k.drive.press(k.naEkranu(k.hranaNa(0)->position()));  // the first plate's food can be
    EXPECT_TRUE(k.km->vuceHranu());
    EXPECT_EQ(k.km->trenutnaAnimacija(), 36);
}

TEST_F(KuhinjaTest, TheMouthOpensAsTheFoodNearsItAndAFoodLetGoCloseIsEaten) {
    auto& k = otvorena(3);
    GameObject* h = k.hranaNa(0);
    Vec3 u = k.usta->position();
    // Mouth opening by distance to the mouth in x and y (the food keeps its own depth).
    const std::pair<float, float> slucajevi[] = {{1.0f, 0}, {0.5f, 0}, {0.25f, 0.5f}, {0.1f, 0.8f}, {0, 1}};
    k.drive.press(k.naEkranu(h->position()));
    for (auto [d, otvor] : slucajevi) {
        k.drive.move(k.naEkranu({u.x + d, u.y, 0}));
        EXPECT_NEAR(k.anim->getFloat("JedeFloat"), otvor, 0.02f) << d;
    }
    float z = h->position().z;
    EXPECT_FLOAT_EQ(z, k.tanjir[0]->transformPoint(TanjirHrane::kMestoHrane).z);
    k.drive.release();
    EXPECT_FALSE(h->activeSelf());
    EXPECT_FALSE(KontrolaMacke::PodigoHranu);
    EXPECT_TRUE(KontrolaMacke::PojeoHranu);
    EXPECT_EQ(k.km->trenutnaAnimacija(), 40);
    EXPECT_TRUE(k.svira(2));
    EXPECT_TRUE(e->log().contains("------Pojedi Hranu-----------"));
    // No needs model in this kitchen: the meal's dirt goes straight to the store.
    EXPECT_EQ(e->prefs().getInt("EnergijaKupatilo", -1), 80);
    EXPECT_TRUE(k.km->cekaDopunu(0));
    EXPECT_EQ(k.tekst(), "整体食物刷新: 30s");
    EXPECT_FALSE(k.svira(24));  // not a pepper
    EXPECT_FALSE(k.efekat->activeSelf());
}

TEST_F(KuhinjaTest, AFoodLetGoFarFromTheMouthGlidesBackToItsPlateAtAFixedPace) {
    auto& k = otvorena(3);
    GameObject* h = k.hranaNa(0);
    const Vec3 kuci = h->position();
    k.ponesi(h, {1.5f, 0.5f, 0});
    k.drive.release();
    EXPECT_EQ(k.km->trenutnaAnimacija(), 1);
    EXPECT_TRUE(e->log().contains("------Vrati Hranu-----------"));
    EXPECT_TRUE(h->activeSelf());
    float d = Vec3::distance(h->position(), kuci);  // one step was taken on the release frame
    int koraci = 0;
    while (k.km->vracaHranu() && koraci < 500) {
        k.drive.frames(1);
        float sada = Vec3::distance(h->position(), kuci);
        if (k.km->vracaHranu()) {
            EXPECT_NEAR(d - sada, KontrolaMacke::kKorakPovratka, 1e-4f);
        }
        d = sada;
        ++koraci;
    }
    EXPECT_GT(koraci, 40);
    EXPECT_LT(Vec3::distance(h->position(), kuci), 0.001f);  // back on its plate, in the holder's frame
    EXPECT_FALSE(KontrolaMacke::PodigoHranu);
    EXPECT_FALSE(KontrolaMacke::PojeoHranu);
    EXPECT_EQ(k.tekst(), "<skriven>");
}

TEST_F(KuhinjaTest, ACatThatWillEatNoMoreRefusesEveryTimeAndTheFoodSlidesBack) {
    auto& k = otvorena(0);
    GameObject* h = k.hranaNa(0);
    for (int pokusaj = 0; pokusaj < 2; ++pokusaj) {
        k.ponesi(h, k.usta->position());
        EXPECT_TRUE(k.km->neceViseDaJede());
        EXPECT_NE(k.km->trenutnaAnimacija(), 36);  // the mouth does not open
        k.drive.advance(0.1);
        EXPECT_EQ(k.km->trenutnaAnimacija(), 12);
        EXPECT_FALSE(k.svira(23));
        k.drive.advance(0.3);
        EXPECT_TRUE(k.svira(23));
        k.drive.release();
        EXPECT_TRUE(h->activeSelf());
        EXPECT_FALSE(KontrolaMacke::PojeoHranu);
        EXPECT_TRUE(k.km->vracaHranu());
        k.drive.advance(3);
        EXPECT_FALSE(k.km->vracaHranu());
        k.zvuci->ZaustaviZvuk();
    }
    EXPECT_EQ(e->log().count("------Vrati VISE NECE DA JEDE Hranu-----------0"), 2u);
    EXPECT_FALSE(k.km->cekaDopunu(0));
}

TEST_F(KuhinjaTest, TwoMealsShareOneCountdownAndBothPlatesRefillTogetherAtItsEnd) {
    otkljucaj();
    auto& k = otvorena(5);
    GameObject* treca = k.hranaNa(2);
    ASSERT_NE(treca, nullptr);
    k.nahrani(0);
    k.drive.advance(5);
    k.nahrani(1);
    EXPECT_EQ(k.tekst(), "整体食物刷新: 25s");
    k.drive.advance(24.5);
    EXPECT_TRUE(k.prikazane(0).empty());
    EXPECT_TRUE(k.prikazane(1).empty());
    k.drive.advance(0.5);
    EXPECT_EQ(k.tekst(), "<skriven>");
    EXPECT_FALSE(KontrolaMacke::IsWaitingUnifiedFoodRefresh());
    EXPECT_TRUE(k.prikazane(0).empty());  // the refill takes a second
    k.drive.advance(1.0);
    EXPECT_NE(k.hranaNa(0), nullptr);
    EXPECT_NE(k.hranaNa(1), nullptr);
    EXPECT_TRUE(k.svira(1));
    EXPECT_EQ(k.hranaNa(2), treca);  // the untouched plate kept its food
    EXPECT_FALSE(k.km->cekaDopunu(0) || k.km->cekaDopunu(1));
}

TEST_F(KuhinjaTest, TheCountdownIsKeptAcrossAMiniGameButNotAcrossARestartOfTheApp) {
    otkljucaj();
    otvorena(5);
    k->nahrani(1);
    k->drive.advance(18.1);
    EXPECT_EQ(k->tekst(), "整体食物刷新: 12s");

    ponovo(false).otvori();  // the main scene comes back from the mini-game
    k->drive.advance(0.5);
    EXPECT_EQ(k->tekst(), "整体食物刷新: 12s");
    EXPECT_TRUE(k->km->cekaDopunu(1));
    EXPECT_TRUE(k->prikazane(1).empty());           // the eaten plate waits
    EXPECT_NE(k->hranaNa(0), nullptr);              // the others kept a food
    EXPECT_NE(k->hranaNa(2), nullptr);
    k->drive.advance(4);
    EXPECT_EQ(k->tekst(), "整体食物刷新: 8s");

    ponovo(true).otvori();  // closed and started again
    k->drive.advance(0.5);
    EXPECT_EQ(k->tekst(), "<skriven>");
    EXPECT_FALSE(k->km->cekaDopunu(1));
    k->drive.advance(1);
    for (int t = 0; t < 3; ++t) EXPECT_NE(k->hranaNa(t), nullptr) << t;
}

TEST_F(KuhinjaTest, AHotPepperTintsTheCatRedThenBackToWhite) {
    auto& k = otvorena(2);
    k.stavi(0, kuhinja_test::kPapricica);
    k.nahrani(0);
    EXPECT_TRUE(k.efekat->activeSelf());
    k.drive.advance(0.9);
    float g = k.mat->color.g;
    EXPECT_LT(g, 0.8f);
    EXPECT_FLOAT_EQ(k.mat->color.r, 1);
    EXPECT_FALSE(k.svira(24));
    k.drive.advance(0.2);
    EXPECT_TRUE(k.svira(24));
    k.drive.advance(1.3);  // 2.4 s: still reddening
    EXPECT_LT(k.mat->color.g, g);
    g = k.mat->color.g;
    EXPECT_NEAR(g, std::pow(1 - 0.005f, 145), 0.03f);
    k.drive.advance(0.3);  // 2.7 s: whitening
    EXPECT_GT(k.mat->color.g, g);
    k.drive.advance(1.7);  // 4.4 s
    EXPECT_TRUE(k.efekat->activeSelf());
    k.drive.advance(0.2);  // 4.6 s: over
    EXPECT_FALSE(k.efekat->activeSelf());
    g = k.mat->color.g;
    EXPECT_GT(g, 0.9f);
    k.drive.advance(1);
    EXPECT_EQ(k.mat->color.g, g);
}

TEST_F(KuhinjaTest, PlatesChooseFoodsApartFromTheirNeighboursAndNeverThePlateItself) {
    EXPECT_EQ(TanjirHrane::sledeci(0), 2);
    EXPECT_EQ(TanjirHrane::sledeci(5), 6);
    EXPECT_EQ(TanjirHrane::sledeci(16), 16);
    otkljucaj();
    auto& k = napravi();
    std::set<int> videne;
    for (int runda = 0; runda < 150; ++runda) {
        for (auto* t : k.tanjir) TanjirHrane::sakrijSve(*t);
        k.otvori();
        k.drive.advance(0.25);
        int izbor[3];
        for (int t = 0; t < 3; ++t) {
            ASSERT_EQ(k.prikazane(t).size(), 1u) << runda;
            GameObject* h = k.hranaNa(t);
            izbor[t] = std::stoi(h->name().substr(std::string(kuhinja_test::kPrefiksi[t]).size()));
            if (izbor[t] == 777) izbor[t] = kuhinja_test::kPapricica;
            videne.insert(izbor[t]);
        }
        EXPECT_EQ(izbor[0], slotHranaRandom::HranaPrva);
        EXPECT_EQ(izbor[1], slotHranaRandom1::HranaDruga);
        EXPECT_EQ(izbor[2], slotHranaRandom2::HranaTreca);
        if (izbor[2] != 16) {
            EXPECT_NE(izbor[0], izbor[2]) << runda;
            EXPECT_NE(izbor[1], izbor[2]) << runda;
        }
        k.zatvori();
        k.drive.frames(1);
    }
    EXPECT_EQ(videne.count(TanjirHrane::PlateChildIndex), 0u);
    EXPECT_EQ(videne.size(), 16u);
}

TEST_F(KuhinjaTest, AFoodBeltSlidesLeftUnlessAFoodIsHeldAndWrapsToTheRight) {
    auto& k = napravi();
    auto& traka = e->createObject("Traka");
    auto& prva = e->createObject("HranaTraka", &traka);
    prva.setActive(false);
    traka.addComponent<SlotScript>();
    k.drive.frames(10);
    EXPECT_NEAR(traka.position().x, -0.04f, 1e-4f);
    KontrolaMacke::PodigoHranu = true;
    k.drive.frames(10);
    EXPECT_NEAR(traka.position().x, -0.04f, 1e-4f);
    KontrolaMacke::PodigoHranu = false;
    traka.setPosition({-0.994f, 0, 0});
    k.drive.frames(1);
    EXPECT_FALSE(prva.activeSelf());
    k.drive.frames(1);
    EXPECT_NEAR(traka.position().x, -1.002f + SlotScript::kPovratak, 1e-4f);
    EXPECT_TRUE(prva.activeSelf());
    EXPECT_EQ(prva.localPosition().y, TanjirHrane::kMestoHrane.y);
}

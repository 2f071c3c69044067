// The real kitchen of the main scene, played as a player would: food dragged to the cat's
// mouth, the locked plates and their video, one shared refill countdown that outlives a
// mini-game, the cat that will eat no more, and the hot pepper.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/TanjirHrane.h"
#include "game/platform/AdManager.h"
#include "game/start/DodirEkrana.h"
#include "game/start/ZvuciSve.h"
#include "game/start/prvaScena.h"
#include "host/TestHost.h"
#include "scenes/Scenes.h"
#include "support/GameStatics.h"

using namespace engine;

namespace {

const char* const kSlotovi[3] = {"HranaPrviSlot*", "HranaDrugiSlot*", "HranaTreciSlot*"};

struct PravaKuhinja : ::testing::Test {
    support::GameStatics statics;
    Engine e;
    Driver drive{e};
    TestHost* host = nullptr;

    void SetUp() override {
        host = &TestHost::install(e);
        scenes::registerAll(e);
        e.scenes().add("jump", [](Engine& en) { en.createObject("JumpIgra"); });  // a mini-game stand-in
        auto& o = e.createObject("Start");
        o.addComponent<prvaScena>().PodesiNaPocetku();  // the first-run values: food 40, clean 35
        e.destroy(&o);
        KontrolaEnergija::tutorijalUklj = false;
        AdManager::GetInstance(e);
    }
    void otvoriKuhinju() {
        e.scenes().load("glavna");
        drive.advance(3);
        std::string greska;
        ASSERT_TRUE(drive.tap("DugmeKuhinja", &greska)) << greska;
        drive.advance(1.5);
    }
    void otkljucaj() {
        std::string greska;
        ASSERT_TRUE(drive.tap("DugmeVideoTanjiri", &greska)) << greska;
        EXPECT_FALSE(KontrolaMacke::PodigoHranu);  // the button is no food
        host->answer("AndroidObj", "GameVideoCallBack", "");
        drive.advance(1.5);
    }
    GameObject* plate(int t) const { return e.find("HolderHranaSve")->child(t); }
    // The one food plate `t` shows, or null.
    GameObject* hrana(int t) const {
        GameObject* nadjena = nullptr;
        GameObject* p = plate(t);
        for (int i = 0; p && i < p->childCount(); ++i)
            if (TanjirHrane::jeHrana(*p, i) && p->child(i)->activeInHierarchy()) {
                if (nadjena) return nullptr;
                nadjena = p->child(i);
            }
        return nadjena;
    }
    bool nahrani(int t, double sekundi = 0.5) { return drive.drag(kSlotovi[t], "UstaTacka", sekundi); }
    std::string odbrojavanje() const {
        GameObject* o = e.find("OdbrojavanjeHrane");
        return o ? o->getComponent<TextMesh>()->text : "<skriven>";
    }
    bool svira(int n) const { return e.findAny("ZvuciSve")->getComponent<ZvuciSve>()->Zvuci[size_t(n)]->isPlaying(); }
    int nivo(const char* kljuc) { return e.prefs().getInt(kljuc, -1); }
};

}  // namespace

TEST_F(PravaKuhinja, AFoodDraggedToTheMouthFeedsTheCatAndDirtiesIt) {
    otvoriKuhinju();
    GameObject* h = hrana(0);
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(nahrani(0));
    EXPECT_FALSE(h->activeSelf());
    EXPECT_EQ(KontrolaMacke::instance->trenutnaAnimacija(), 40);
    EXPECT_TRUE(svira(2));  // chewing
    drive.advance(2.5);     // the food need rises on its next tick
    EXPECT_EQ(nivo("EnergijaKuhinja"), 50);
    EXPECT_EQ(nivo("EnergijaKupatilo"), 15);
    EXPECT_EQ(odbrojavanje(), "整体食物刷新: 28s");
}

TEST_F(PravaKuhinja, ALockedPlatesCoveredDishStartsNoDragNorSwipeAndATapOnItOffersTheVideo) {
    otvoriKuhinju();
    for (int t : {1, 2}) EXPECT_EQ(hrana(t), nullptr);
    auto p = drive.screenPointOf("HranaTreciSlotZakljucan");
    ASSERT_TRUE(p);
    e.input().pointerMove(*p);
    EXPECT_EQ(DodirEkrana::pogodi(e, nullptr, 50), "HranaTreciSlotZakljucan");  // what the cat's press picks
    drive.press(*p);
    EXPECT_FALSE(KontrolaMacke::PodigoHranu);
    drive.move({p->x - 250, p->y});
    drive.release();
    drive.advance(0.5);
    EXPECT_FALSE(e.log().contains("Poceo swipe"));
    EXPECT_NE(KontrolaMacke::instance->trenutnaAnimacija(), 20);  // what a swipe this long plays
    EXPECT_EQ(host->count("GameVideo"), 0);                        // slid off: no tap
    ASSERT_TRUE(drive.tap("HranaTreciSlotZakljucan"));
    EXPECT_EQ(host->count("GameVideo"), 1);
    EXPECT_FALSE(KontrolaMacke::IsSecondFoodSlotUnlocked());  // not before the video is watched
}

TEST_F(PravaKuhinja, TheVideoUnlocksPlatesTwoAndThreeOnceAndForGood) {
    otvoriKuhinju();
    otkljucaj();
    EXPECT_EQ(nivo("unlockSecondFoodSlot"), 1);
    EXPECT_EQ(nivo("unlockThirdFoodSlot"), 1);
    EXPECT_EQ(e.find("DugmeVideoTanjiri"), nullptr);
    EXPECT_EQ(e.find("HranaTreciSlotZakljucan"), nullptr);
    for (int t = 0; t < 3; ++t) EXPECT_NE(hrana(t), nullptr) << t;
    GameObject* druga = hrana(1);
    host->answer("AndroidObj", "GameVideoCallBack", "");  // a late second answer pays nothing more
    drive.advance(1.5);
    EXPECT_EQ(hrana(1), druga);
    // The next visit to the main scene has all three plates and no video button.
    e.scenes().load("glavna");
    drive.advance(3);
    ASSERT_TRUE(drive.tap("DugmeKuhinja"));
    drive.advance(1.5);
    EXPECT_EQ(e.find("DugmeVideoTanjiri"), nullptr);
    for (int t = 0; t < 3; ++t) EXPECT_NE(hrana(t), nullptr) << t;
    EXPECT_EQ(host->count("GameVideo"), 1);
}

TEST_F(PravaKuhinja, TwoMealsStartOneCountdownAndBothPlatesRefillTogether) {
    otvoriKuhinju();
    otkljucaj();
    GameObject* treca = hrana(2);
    ASSERT_TRUE(nahrani(0));
    drive.advance(5);
    ASSERT_TRUE(nahrani(1));
    EXPECT_EQ(odbrojavanje(), "整体食物刷新: 25s");
    drive.advance(24);
    EXPECT_EQ(hrana(0), nullptr);
    EXPECT_EQ(hrana(1), nullptr);
    drive.advance(2.2);  // the countdown's end, then the plates' one-second refill
    EXPECT_EQ(odbrojavanje(), "<skriven>");
    EXPECT_NE(hrana(0), nullptr);
    EXPECT_NE(hrana(1), nullptr);
    EXPECT_EQ(hrana(2), treca);
}

TEST_F(PravaKuhinja, TwelveSecondsLeftAreStillTwelveAfterAMiniGame) {
    otvoriKuhinju();
    ASSERT_TRUE(nahrani(0));
    drive.advance(18.1);
    EXPECT_EQ(odbrojavanje(), "整体食物刷新: 12s");
    e.scenes().load("jump");
    drive.advance(20);  // time in the mini-game does not count
    e.scenes().load("glavna");
    drive.frames(1);
    EXPECT_NEAR(KontrolaMacke::instance->preostaloDoDopune(), 11.9f, 0.05f);
    drive.advance(3);  // and it runs on in every room of the house
    ASSERT_TRUE(drive.tap("DugmeKuhinja"));
    drive.advance(0.5);
    EXPECT_EQ(odbrojavanje(), "整体食物刷新: 9s");
    EXPECT_EQ(hrana(0), nullptr);  // the eaten plate still waits
    drive.advance(9.5);
    EXPECT_NE(hrana(0), nullptr);
}

TEST_F(PravaKuhinja, AFullCatRefusesAndTheFoodSlidesBackToItsPlate) {
    e.prefs().setInt("EnergijaKuhinja", 100);
    otvoriKuhinju();
    EXPECT_EQ(KontrolaMacke::kolikoDaJede, 0);
    GameObject* h = hrana(0);
    ASSERT_NE(h, nullptr);
    const Vec3 kuci = h->position();
    auto a = drive.screenPointOf(h->name()), b = drive.screenPointOf("UstaTacka");
    drive.press(*a);
    drive.move(*b);
    drive.advance(0.1);
    EXPECT_EQ(KontrolaMacke::instance->trenutnaAnimacija(), 12);
    drive.advance(0.3);
    EXPECT_TRUE(svira(23));
    drive.release();
    EXPECT_TRUE(h->activeSelf());
    float d = Vec3::distance(h->position(), kuci);
    drive.frames(1);
    EXPECT_NEAR(d - Vec3::distance(h->position(), kuci), KontrolaMacke::kKorakPovratka, 1e-4f);
    drive.advance(3);
    EXPECT_LT(Vec3::distance(h->position(), kuci), 0.001f);
    EXPECT_FALSE(KontrolaMacke::PodigoHranu);
    EXPECT_EQ(nivo("EnergijaKuhinja"), 100);
    EXPECT_EQ(odbrojavanje(), "<skriven>");
}

TEST_F(PravaKuhinja, AHotPepperTurnsTheCatRedForTwoAndAHalfSecondsThenWhiteAgain) {
    otvoriKuhinju();
    GameObject* p = plate(0);
    TanjirHrane::sakrijSve(*p);
    GameObject* papricica = e.findAny("HranaPrviSlot777");
    ASSERT_EQ(papricica->parent(), p);
    papricica->setActive(true);
    auto& mat = *KontrolaMacke::instance->MackaMat;
    const Color pre = mat.color;
    ASSERT_TRUE(nahrani(0));
    GameObject* efekat = e.find("EfekatPapricica");
    ASSERT_NE(efekat, nullptr);
    struct Tacka { double t; bool crveni; int sikce; };  // sikce: -1 not looked at
    // Sampled after the meal: redder until 2.5 s (the hiss from 1 s), whiter until 4.5 s.
    double sada = 0;
    float g = mat.color.g;
    for (Tacka k : {Tacka{0.9, true, 0}, Tacka{1.1, true, 1}, Tacka{2.4, true, -1}, Tacka{2.7, false, -1},
                    Tacka{4.4, false, -1}}) {
        drive.advance(k.t - sada);
        sada = k.t;
        if (k.sikce >= 0) {
            EXPECT_EQ(svira(24), k.sikce == 1) << k.t;
        }
        if (k.crveni) {
            EXPECT_LT(mat.color.g, g) << k.t;
        } else {
            EXPECT_GT(mat.color.g, g) << k.t;
        }
        EXPECT_FLOAT_EQ(mat.color.r, 1) << k.t;
        EXPECT_TRUE(efekat->activeSelf()) << k.t;
        g = mat.color.g;
    }
    drive.advance(0.3);
    EXPECT_FALSE(efekat->activeSelf());
    EXPECT_GT(mat.color.g, 0.9f * pre.g);
}

// The bathroom on a small scene of its own: soaping builds foam only where the cat can be
// soaped, the shower's water rinses it off, and only a soaped cat with no foam left counts as
// washed. Also the flies and the dirt streak, the splashes and the short-lived bubbles.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Preferences.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/rooms/Kupatilo.h"
#include "game/pet/rooms/Muve.h"
#include "game/pet/rooms/proveraKolizijePena.h"
#include "game/pet/rooms/proveraKolzije.h"
#include "game/pet/rooms/ugasiMehurice.h"
#include "game/start/ZvuciSve.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"

using namespace engine;
using KM = KontrolaMacke;

namespace {

constexpr int kVoda = PhysicsWorld::kIgnoreRaycastLayer;  // foam and splash surfaces: not picked
const float kZ = -10 + Kupatilo::kDubina;                    // where the sponge and shower are dragged

// The room as the main scene wires it, in plain shapes: the cat's root (scaled 2, to tell sizes
// in the world from sizes relative to the cat), the sponge and the shower with their hint clips,
// the water falling from the shower, the foam and bubbles templates, three hints, the flies and
// a floor the water splashes on.
struct Kupanje : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
    ZvuciSve* zvuci = nullptr;
    KontrolaMacke* km = nullptr;
    Animator* anim = nullptr;
    GameObject* cat = nullptr;
    GameObject* soba = nullptr;
    Kupatilo* k = nullptr;
    GameObject* tus = nullptr;
    GameObject* sundjer = nullptr;
    ParticleSystem* voda = nullptr;
    std::array<GameObject*, 3> hint{};
    GameObject* muveO = nullptr;
    Muve* muve = nullptr;
    ParticleSystem* roj = nullptr;
    std::shared_ptr<Material> stroka = std::make_shared<Material>();
    support::Messages* dugmici = nullptr;
    support::Messages* glavni = nullptr;
    proveraKolzije* pod = nullptr;

    void SetUp() override {
        e.prefs().setString("OstavljenDaSpava", "ne");
        auto scope = e.building();
        support::mainCamera(e);
        zvuci = &support::soundPlayer(e, 34, 3);
        for (int i : {Kupatilo::kZvukTus, ZvuciSve::kZujanjeMuva}) zvuci->Zvuci[size_t(i)]->loop = true;
        auto& macka = e.createObject("Macka");
        anim = &macka.addComponent<Animator>();
        km = &e.createObject("KontrolaMacke").addComponent<KontrolaMacke>();
        km->MackaAnim = anim;
        km->ctrlZvuka = zvuci;
        km->DuzineAnimacije.assign(102, 1.0f);
        auto& fig = e.createObject("XiZaoReakcija");
        auto& xz = fig.addComponent<Animator>();
        xz.addState({"idel", 1, true});
        xz.addState({"eat_happy", 1, false});
        km->XiZaoAnimator = &xz;
        cat = &e.createObject("MackaCela");
        cat->setLocalScale({2, 2, 2});
        dugmici = &support::messages(e, "Dugmici", {"IzracnajEnergijuKupatila"});
        glavni = &support::messages(e, "Glavni", {"ProveriTutorijal"});

        auto& pena = e.createObject("Pena");
        pena.setLayer(kVoda);
        pena.setTag("penatag");
        pena.addComponent<SphereCollider>().radius = 0.5f;
        pena.addComponent<proveraKolizijePena>();
        pena.setActive(false);
        auto& meh = e.createObject("Mehurici");
        meh.addComponent<ugasiMehurice>().vreme = 0.5f;
        meh.setActive(false);

        muveO = &e.createObject("Muve");
        muve = &muveO->addComponent<Muve>();
        roj = &muveO->addComponent<ParticleSystem>();
        roj->playOnAwake = false;
        muve->muve = roj;
        muve->stroka = stroka;
        muveO->setActive(false);

        soba = &e.createObject("KupatiloRoom");
        tus = &e.createObject("Tus", soba);
        tus->setPosition({1.45f, 2.3f, kZ});
        tus->addComponent<BoxCollider>().size = {0.7f, 1.0f, 0.4f};
        tus->addComponent<Animation>().addClip(klip("Tus"));
        auto& vo = e.createObject("VodaTus", tus);
        vo.setLocalEulerAngles({0, 0, 180});  // pours down
        voda = &vo.addComponent<ParticleSystem>();
        voda->playOnAwake = false;
        voda->emissionRate = 80;
        voda->startSpeed = 6;
        voda->startLifetime = 1;
        voda->spreadDegrees = 6;
        voda->maxParticles = 200;
        voda->collide = true;
        voda->planar = true;
        voda->collisionLayerMask = 1 << kVoda;
        sundjer = &e.createObject("Sundjer", soba);
        sundjer->setPosition({-1.5f, -2.2f, kZ});
        sundjer->addComponent<BoxCollider>().size = {0.75f, 0.55f, 0.4f};
        sundjer->addComponent<Animation>().addClip(klip("sundjer"));
        auto& sl = e.createObject("Slavina", soba);
        sl.setPosition({1.95f, -2.0f, 0.5f});
        sl.addComponent<BoxCollider>().size = {0.7f, 0.7f, 0.4f};
        auto& dno = e.createObject("KadaVoda", soba);
        dno.setPosition({0, -2.6f, kZ});
        dno.setLayer(kVoda);
        dno.addComponent<BoxCollider>().size = {4, 0.1f, 1};
        pod = &dno.addComponent<proveraKolzije>();
        auto& prsak = e.createObject("Prsak");
        prsak.addComponent<ugasiMehurice>().vreme = 0.3f;
        prsak.setActive(false);
        pod->splash = &prsak;

        k = &soba->addComponent<Kupatilo>();
        k->ctrlZvuka = zvuci;
        for (size_t i = 0; i < 3; ++i) {
            hint[i] = &e.createObject("Savet" + std::to_string(i), soba);
            k->deloviTutorijala.push_back(hint[i]);
        }
        k->Tus = tus;
        k->Sundjer = sundjer;
        k->vodaTus = voda;
        k->pena = &pena;
        k->celaMacka = cat;
        k->SkriptaMacka = km;
        k->mehurici = &meh;
    }

    static std::shared_ptr<AnimationClip> klip(const std::string& ime) {
        auto c = std::make_shared<AnimationClip>();
        c->name = ime;
        c->loop = true;
        c->curve(AnimProperty::RotationZ, {{0, 0}, {0.5f, 10}, {1, 0}});
        return c;
    }
    Vec2 ekran(Vec3 svet) {
        Vec3 s = Camera::main(e)->worldToScreenPoint(svet);
        return {s.x, s.y};
    }
    Vec2 ekran(const char* ime) { return *drive.screenPointOf(ime); }
    std::vector<GameObject*> pena() { return e.findAllWithTag("penatag"); }
    bool svira(int n) { return zvuci->Zvuci[size_t(n)]->isPlaying(); }
    // How often the cat was asked for animation `anim`.
    size_t puta(int anim) {
        const std::string t = "**************** " + std::to_string(anim);
        size_t n = 0;
        for (auto& z : e.log().entries()) n += z.text == t;
        return n;
    }
    bool animacija(GameObject* o) { return o->getComponent<Animation>()->isPlaying(); }

    // Picks the sponge up, rubs it at `gde` for `koraka` frames, lets go.
    void sapunaj(Vec3 gde, int koraka) {
        drive.press(ekran("Sundjer"));
        for (int i = 0; i < koraka; ++i) drive.move(ekran(gde));
        drive.release();
    }
    // Holds the shower at `gde` for `sekundi`, then lets go.
    void tusiraj(Vec3 gde, double sekundi) {
        drive.press(ekran("Tus"));
        drive.move(ekran(gde));
        drive.advance(sekundi);
        drive.release();
    }
};

}  // namespace

TEST_F(Kupanje, FoamIsMadeOnlyNearTheCentreLineBelowItsHeightAndNotLowOnTheLeft) {
    struct Slucaj { float x, y; bool pena; };
    const Slucaj slucajevi[] = {
        {0.2f, 0.7f, true},    {-0.2f, 0.7f, true},   // on the cat's chest, either side
        {0.29f, 1.39f, true},  {-0.29f, 1.39f, true}, // the zone's edges that still count
        {0.31f, 0.7f, false},  {-0.31f, 0.7f, false}, // too far out
        {0.1f, 1.41f, false},  {-0.1f, 1.41f, false}, // too high
        {0.1f, -0.01f, false}, {0.1f, 0.02f, true},   // right: above 0
        {-0.1f, 0.05f, false}, {-0.1f, 0.105f, true}, // left: from 0.1
    };
    for (const Slucaj& s : slucajevi) {
        SCOPED_TRACE(::testing::Message() << "(" << s.x << ", " << s.y << ")");
        for (auto* p : pena()) e.destroy(p);
        drive.frames(1);
        drive.press(ekran("Sundjer"));
        drive.move(ekran({s.x, s.y, kZ}));
        drive.frames(2);
        EXPECT_EQ(!pena().empty(), s.pena);
        EXPECT_EQ(KM::ImaPenu, s.pena);
        EXPECT_EQ(k->praviPenuDesno(), s.pena && s.x > 0);
        drive.release();
        drive.frames(40);  // the sponge goes back to its place
    }
    // Measured from the cat's centre where the scene puts it.
    k->sredisteMacke = {0, -1, 0};
    for (auto* p : pena()) e.destroy(p);
    drive.press(ekran("Sundjer"));
    drive.move(ekran({0.2f, 0.5f, kZ}));
    EXPECT_FALSE(KM::ImaPenu || !pena().empty());
    drive.move(ekran({0.2f, -0.5f, kZ}));
    EXPECT_EQ(pena().size(), 1u);
    drive.release();
}

TEST_F(Kupanje, FoamSitsOnTheCatSizedInTheWorldOnTheRightAndByTheCatOnTheLeft) {
    drive.press(ekran("Sundjer"));
    drive.move(ekran({0.1f, 0.6f, kZ}));
    drive.frames(34);  // steps 2..36 of the sponge in hand are in the zone (1 picked it up)
    drive.release();
    std::map<float, int> desno;
    for (auto* p : pena()) {
        EXPECT_EQ(p->name(), "Pena(Clone)");
        EXPECT_EQ(p->parent(), cat);
        EXPECT_NEAR(p->position().z, kZ, 1e-4);
        desno[std::round(p->lossyScale().x * 10) / 10]++;
    }
    // Every 5th step small, every 7th (not 5th) middling, the rest large; in the world.
    EXPECT_EQ(desno, (std::map<float, int>{{0.2f, 7}, {0.3f, 4}, {0.4f, 24}}));

    for (auto* p : pena()) e.destroy(p);
    drive.frames(60);
    const int pre = k->brojacPeneKoraka();  // the counter never starts again
    EXPECT_EQ(pre, 36);
    drive.press(ekran("Sundjer"));
    drive.move(ekran({-0.1f, 0.6f, kZ}));
    drive.frames(11);
    drive.release();
    std::map<float, int> levo;
    for (auto* p : pena()) levo[std::round(p->lossyScale().x * 10) / 10]++;
    // Steps 38..49: multiples of 4 small, of 6 (not 4) middling, relative to the cat (x2).
    EXPECT_EQ(levo, (std::map<float, int>{{0.4f, 3}, {0.6f, 1}, {0.8f, 8}}));
}

TEST_F(Kupanje, EveryFortiethStepBubblesThatGoAwayByThemselves) {
    drive.press(ekran("Sundjer"));
    drive.move(ekran({0.1f, 0.6f, kZ}));
    drive.frames(38);  // step 40
    auto* m = e.find("Mehurici(Clone)");
    ASSERT_NE(m, nullptr);
    EXPECT_NEAR(m->position().x, 0.1f, 0.02f);
    EXPECT_NEAR(m->position().z, -2, 1e-5);
    EXPECT_TRUE(svira(Kupatilo::kZvukMehurici));
    EXPECT_TRUE(e.find("Mehurici") == nullptr);  // the template itself stays hidden
    drive.release();
    drive.advance(0.6);
    EXPECT_EQ(e.find("Mehurici(Clone)"), nullptr);
    EXPECT_NE(e.findAny("Mehurici"), nullptr);
}

TEST_F(Kupanje, SoapingWetsTheCatOncePerHoldAndOnlyTheFirstReleaseStartsTheCleanlinessRise) {
    drive.press(ekran("Sundjer"));
    EXPECT_FALSE(animacija(sundjer));
    for (auto* h : hint) EXPECT_FALSE(h->activeSelf());
    drive.move(ekran({0.1f, 0.6f, kZ}));
    drive.advance(0.3);
    EXPECT_EQ(puta(1), 1u);  // rest, then being washed; not again on every foam step
    EXPECT_EQ(puta(16), 1u);
    EXPECT_EQ(anim->getInteger("MackaAnimacija"), 16);
    EXPECT_FALSE(KM::DaLiJeOkupana);
    drive.release();
    EXPECT_EQ(puta(161), 1u);
    EXPECT_TRUE(KM::DaLiJeOkupana);
    EXPECT_FALSE(hint[0]->activeSelf());
    EXPECT_FALSE(hint[1]->activeSelf());
    EXPECT_TRUE(hint[2]->activeSelf());
    EXPECT_TRUE(animacija(tus));  // the shower's turn now

    // Picking the sponge up again pauses the rise; this release does not start it again.
    drive.frames(60);
    drive.press(ekran("Sundjer"));
    EXPECT_FALSE(KM::DaLiJeOkupana);
    drive.move(ekran({0.1f, 0.6f, kZ}));
    drive.frames(3);
    drive.release();
    EXPECT_FALSE(KM::DaLiJeOkupana);
    EXPECT_EQ(puta(1), 2u);
}

TEST_F(Kupanje, HeldPiecesFollowTheFingerAndGoBackSlowlyWhenLetGo) {
    const Vec3 mesto = sundjer->position();
    drive.press(ekran("Sundjer"));
    drive.move(ekran({1.0f, 1.0f, kZ}));
    EXPECT_NEAR(sundjer->position().x, 1.0f, 0.02f);
    EXPECT_NEAR(sundjer->position().y, 1.0f, 0.02f);
    EXPECT_NEAR(sundjer->position().z, kZ, 1e-5);
    // It turns 5 % of the way a frame toward its right-side pose.
    const Quat cilj = Quat::euler(349, 254, 68);
    auto ugao = [](Quat a, Quat b) {
        float d = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
        return 2 * std::acos(std::min(1.0f, d)) * kRad2Deg;
    };
    const float pre = ugao(sundjer->rotation(), cilj);
    drive.frames(1);
    EXPECT_NEAR(ugao(sundjer->rotation(), cilj), pre * 0.95f, 0.5f);
    drive.release();
    const float daljina = Vec3::distance(sundjer->position(), mesto);
    drive.frames(10);
    EXPECT_NEAR(Vec3::distance(sundjer->position(), mesto), daljina - 0.5f, 0.01f);  // 0.05 a frame
    drive.advance(5);
    EXPECT_EQ(sundjer->position(), mesto);
    EXPECT_LT(ugao(sundjer->rotation(), Quat::identity()), 0.5f);
}

TEST_F(Kupanje, ShowerWithoutTheSpongeNeverCompletesAWash) {
    tusiraj({0.1f, 1.8f, kZ}, 1.0);
    EXPECT_TRUE(e.log().contains(" Zavrsio Tusiranje False"));
    EXPECT_FALSE(e.log().contains(" Zavrsio Tusiranje1"));
    EXPECT_EQ(puta(161), 1u);
    EXPECT_EQ(puta(17), 0u);
    EXPECT_FALSE(KM::DaLiJeOkupana);
    EXPECT_FALSE(svira(Kupatilo::kZvukTus));
    EXPECT_FALSE(voda->isPlaying());
    drive.advance(3.5);
    EXPECT_TRUE(glavni->empty());
}

TEST_F(Kupanje, WaterRinsesTheFoamAndLettingGoOfARinsedCatCompletesTheWash) {
    e.prefs().setInt("EnergijaKupatilo", 20);
    muveO->setActive(true);
    drive.advance(0.2);
    ASSERT_TRUE(svira(ZvuciSve::kZujanjeMuva));
    sapunaj({0.1f, 0.6f, kZ}, 20);
    const size_t penaPosle = pena().size();
    ASSERT_GE(penaPosle, 20u);

    // A shower that misses the foam: the cat still asks for a bath and the shower hint plays.
    KM::TraziDaSeKupa = false;
    tusiraj({-2.0f, 1.8f, kZ}, 0.3);
    EXPECT_EQ(pena().size(), penaPosle);
    EXPECT_TRUE(KM::TraziDaSeKupa);
    EXPECT_TRUE(animacija(tus));
    EXPECT_FALSE(e.log().contains(" Zavrsio Tusiranje1"));
    EXPECT_FALSE(muveO->activeSelf() && roj->emissionRate > 0);  // the shower in hand sent the flies off

    // Swept over the foam (it pours slanted toward the cat), the water washes it all away;
    // letting go then completes the wash.
    drive.press(ekran("Tus"));
    EXPECT_TRUE(svira(Kupatilo::kZvukTus));
    EXPECT_TRUE(voda->isPlaying());
    for (int i = 0; i < 240 && !pena().empty(); ++i) drive.move(ekran({-0.8f + 1.6f * float(i % 60) / 60, 1.6f, kZ}));
    EXPECT_TRUE(pena().empty());
    EXPECT_FALSE(KM::ImaPenu);
    drive.release();
    EXPECT_TRUE(e.log().contains(" Zavrsio Tusiranje True"));
    EXPECT_TRUE(e.log().contains(" Zavrsio Tusiranje1"));
    EXPECT_EQ(anim->getInteger("MackaAnimacija"), 17);
    EXPECT_EQ(km->XiZaoAnimator->currentState(), "eat_happy");  // the bath reaction
    EXPECT_FALSE(KM::TraziDaSeKupa);
    EXPECT_TRUE(KM::DaLiJeOkupana);
    EXPECT_FALSE(svira(ZvuciSve::kZujanjeMuva));
    EXPECT_FALSE(muveO->activeSelf());
    EXPECT_FALSE(k->koristioSundjerOdKupanja());
    drive.advance(2.9);
    EXPECT_TRUE(glavni->empty());
    drive.advance(0.2);
    EXPECT_EQ(glavni->texts(), std::vector<std::string>{"ProveriTutorijal 2"});

    // The next shower needs the sponge again.
    tusiraj({0.1f, 1.8f, kZ}, 0.2);
    EXPECT_EQ(e.log().count(" Zavrsio Tusiranje1"), 1u);
}

TEST_F(Kupanje, ClosingTheRoomRemovesAllFoamAndTheNextVisitStartsUnsoaped) {
    EXPECT_TRUE(KM::DaLiJeUKupatilo);
    EXPECT_EQ(dugmici->size(), 1u);
    sapunaj({0.1f, 0.6f, kZ}, 10);
    ASSERT_FALSE(pena().empty());
    soba->setActive(false);
    drive.frames(1);
    EXPECT_TRUE(pena().empty());
    EXPECT_EQ(e.findAny("Pena(Clone)"), nullptr);
    EXPECT_FALSE(KM::ImaPenu);
    EXPECT_FALSE(KM::DaLiJeUKupatilo);
    soba->setActive(true);
    drive.frames(1);
    EXPECT_TRUE(KM::DaLiJeUKupatilo);
    EXPECT_EQ(dugmici->size(), 2u);  // each visit opens a new washing window
    EXPECT_FALSE(k->koristioSundjerOdKupanja());
    tusiraj({0.1f, 1.8f, kZ}, 0.2);
    EXPECT_TRUE(e.log().contains(" Zavrsio Tusiranje False"));
    EXPECT_FALSE(e.log().contains(" Zavrsio Tusiranje1"));
}

TEST_F(Kupanje, TheTapRunsItsWaterAndNothingElseStarts) {
    drive.press(ekran("Slavina"));
    drive.release();
    EXPECT_TRUE(svira(Kupatilo::kZvukSlavina));
    EXPECT_FALSE(svira(Kupatilo::kZvukTus));
    EXPECT_FALSE(k->drziTus() || k->drziSundjer());
    // A press on nothing starts nothing either.
    drive.press(ekran(Vec3{-2.5f, 3.5f, kZ}));
    drive.release();
    EXPECT_FALSE(k->drziTus() || k->drziSundjer());
}

TEST_F(Kupanje, WaterLandingOnTheTubSplashesUnderTheShower) {
    drive.press(ekran("Tus"));
    drive.move(ekran({-1.2f, 0.5f, kZ}));
    drive.advance(0.8);
    auto* s = e.find("Prsak(Clone)");
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->position().x, tus->position().x, 1e-4);  // x of the water, not of the drop
    EXPECT_NEAR(s->position().y, -2.6f, 1e-4);
    EXPECT_NEAR(s->position().z, proveraKolzije::kDubinaPrska, 1e-5);
    EXPECT_EQ(pod->pozicija, s->position());
    drive.release();
    drive.advance(1.5);
    EXPECT_EQ(e.find("Prsak(Clone)"), nullptr);  // splashes are short-lived
}

// --- The flies and the dirt streak ---

TEST_F(Kupanje, FliesShowOnlyWhenTheStoredCleanlinessIsBelowFifty) {
    struct Slucaj { int sacuvano; bool muve; };
    for (const Slucaj s : {Slucaj{49, true}, Slucaj{50, false}, Slucaj{0, true}, Slucaj{100, false}}) {
        SCOPED_TRACE(s.sacuvano);
        zvuci->Zvuci[ZvuciSve::kZujanjeMuva]->stop();
        stroka->color.a = 0.5f;
        e.prefs().setInt("EnergijaKupatilo", s.sacuvano);
        muveO->setActive(true);
        drive.frames(3);  // not yet: the flies wait a tenth of a second
        EXPECT_EQ(stroka->color.a, 0.5f);
        drive.advance(0.1);
        EXPECT_EQ(svira(ZvuciSve::kZujanjeMuva), s.muve);
        EXPECT_EQ(stroka->color.a, s.muve ? 1.0f : 0.0f);
        EXPECT_EQ(roj->emissionRate, s.muve ? 2.0f : 0.0f);
        EXPECT_EQ(roj->startLifetime, s.muve ? 5.0f : 0.0f);
        muveO->setActive(false);
    }
}

TEST_F(Kupanje, TheStreakFadesFasterAndFasterUntilStoppedAndTheFliesGoQuiet) {
    e.prefs().setInt("EnergijaKupatilo", 10);
    muveO->setActive(true);
    drive.advance(0.2);
    ASSERT_EQ(stroka->color.a, 1.0f);
    e.send("Muve", "SmanjiStroku");
    drive.advance(0.5);
    const float pola = stroka->color.a;
    EXPECT_GT(pola, 0.0f);
    EXPECT_LT(pola, 0.2f);  // far below a straight fade's 0.83
    e.send("Muve", "StaniSmanjiStroku");
    drive.advance(0.5);
    EXPECT_EQ(stroka->color.a, pola);
    e.send("Muve", "SmanjiStroku");
    drive.advance(3.1);
    EXPECT_LT(stroka->color.a, 1e-4f);
    EXPECT_FALSE(muve->smanji);  // done after three seconds

    e.send("Muve", "SmanjiMuve");
    EXPECT_EQ(roj->emissionRate, 0.0f);
    EXPECT_EQ(roj->particleCount(), 0);
    drive.advance(4.9);
    EXPECT_TRUE(svira(ZvuciSve::kZujanjeMuva));
    drive.advance(0.2);
    EXPECT_FALSE(svira(ZvuciSve::kZujanjeMuva));
    e.send("Muve", "UgasiMuve");
    EXPECT_FALSE(muveO->activeSelf());
}

// The tap-to-laugh toggle: starting only on a full enough belly (with the needs model, or with
// the stored food level when there is none), the low-food tip and its timing, the food each laugh
// loop costs, and the ways the laugh ends.
#include <gtest/gtest.h>

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Gui.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "game/pet/KontrolaEnergija.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/rooms/ColliderClickToggleFeedback.h"
#include "game/platform/Komunikacija.h"
#include "game/start/StoredTime.h"
#include "game/ui/kontrolaEkrana.h"
#include "scenes/rooms/playroom/Smejanje.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

constexpr Color kCrveno{1, 0, 0, 1};
const char* const kSavet = "Feed the cat first";
constexpr int kSavetIndeks = 2;  // the tip's entry in the main scene's table

// A packaged-assets folder of its own with main-scene tables in two languages.
struct Tabele : support::TempDir {
    Tabele() : TempDir("purr-smeh") {
        write("Lokalizacija/Engleski.xml", std::string("<tekstovi><t>zero</t><t>one</t><t>") + kSavet + "</t></tekstovi>");
        write("Lokalizacija/Srpski.xml", "<tekstovi><t>nula</t><t>jedan</t><t>Prvo nahrani macu</t></tekstovi>");
    }
};

// A toggle button "DugmeSmeh" (with its own laugh states and sound source) under "Holder", its
// indicator "btn-belo2" beside it, a child collider on the button, another collider "Drugde", and
// the needs model with every need saved just now (food at `hrana`) unless there is none.
struct Smeh {
    support::GameStatics statike;
    Tabele tabele;
    Engine e;
    Driver drive{e};
    KontrolaEnergija* ke = nullptr;
    GameObject* holder = nullptr;
    Animator* anim = nullptr;
    AudioSource* izvor = nullptr;
    ShapeRenderer* indikator = nullptr;
    ColliderClickToggleFeedback* smeh = nullptr;
    std::shared_ptr<AudioClip> zvuk = AudioClip::make("smeh", 8000, 1, std::vector<float>(8000, 0.2f));

    Smeh(std::optional<int> hrana, bool saPotrebama, scenes::Smejanje s = {}, float duzinaSmeha = 1) {
        e.resources().setRoot(tabele.path());
        if (hrana) e.prefs().setInt("EnergijaKuhinja", *hrana);
        auto scope = e.building();
        support::mainCamera(e);
        if (saPotrebama) potrebe();

        holder = &e.createObject("Holder");
        indikator = &e.createObject("btn-belo2", holder).addComponent<ShapeRenderer>();
        indikator->color = kCrveno;
        auto& dugme = e.createObject("DugmeSmeh", holder);
        dugme.addComponent<BoxCollider>();
        anim = &dugme.addComponent<Animator>();
        anim->addState({"idel", 1, true});
        anim->addState({"happy", duzinaSmeha, true});
        izvor = &dugme.addComponent<AudioSource>();
        auto& dete = e.createObject("DeteSmeha", &dugme);
        dete.setLocalPosition({0, 1.5f, 0});
        dete.addComponent<BoxCollider>();
        auto& drugde = e.createObject("Drugde");
        drugde.setLocalPosition({2, -2, 0});
        drugde.addComponent<BoxCollider>();

        s.savet = kSavetIndeks;
        s.zvuk = zvuk;
        smeh = &scenes::opremiSmejanje(e, dugme, s);
    }

    void potrebe() {
        support::storeNeeds(e.prefs(), {80, 80, 80, std::nullopt, 80});
        support::storeSaveStamps(e);
        ke = &support::needsModel(e);  // nothing drains or fills during a test
    }
    int hrana() { return ke ? int(ke->energijaKuhinjaNivo()) : e.prefs().getInt("EnergijaKuhinja", -99); }
    const Gui::Label* savet(const std::string& tekst = kSavet) {
        for (const auto& l : e.gui().labels())
            if (l.text == tekst) return &l;
        return nullptr;
    }
    // Runs until the game clock reads `t` seconds.
    void doSekunde(double t) {
        while (e.time().time() + 1e-6 < t) drive.frames(1);
    }
    // The laugh is on: state, looping sound and green indicator.
    void proveriUkljucen() {
        EXPECT_TRUE(smeh->isActive());
        EXPECT_EQ(anim->currentState(), "happy");
        EXPECT_TRUE(izvor->isPlaying());
        EXPECT_TRUE(izvor->loop);
        EXPECT_EQ(izvor->clip, zvuk);
        EXPECT_EQ(indikator->color, (Color{0, 1, 0, 1}));
    }
    // The laugh is off: no looping sound, the indicator's own colour.
    void proveriIskljucen() {
        EXPECT_FALSE(smeh->isActive());
        EXPECT_FALSE(izvor->isPlaying());
        EXPECT_FALSE(izvor->loop);
        EXPECT_EQ(indikator->color, kCrveno);
        EXPECT_EQ(smeh->laughLoopConsumedCount(), 0);
    }
};

}  // namespace

// ---------------------------------------------------------------- starting and the tip

TEST(SobaSmejanje, StartsFromHalfAFullBellyAndOtherwiseShowsTheTip) {
    struct Slucaj {
        const char* ime;
        std::optional<int> hrana;
        bool saPotrebama;
        bool pocinje;
    } slucajevi[] = {
        {"needs model, 49", 49, true, false},
        {"needs model, 50", 50, true, true},
        {"stored level, 49", 49, false, false},
        {"stored level, 50", 50, false, true},
        {"nothing stored reads 40", std::nullopt, false, false},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        Smeh t(s.hrana, s.saPotrebama);
        t.drive.frames(1);
        ASSERT_TRUE(t.drive.tap("DugmeSmeh"));
        if (s.pocinje) {
            t.proveriUkljucen();
            EXPECT_FALSE(t.smeh->tipShowing());
            EXPECT_EQ(t.savet(), nullptr);
        } else {
            t.proveriIskljucen();
            EXPECT_EQ(t.anim->currentState(), "idel");
            EXPECT_TRUE(t.smeh->tipShowing());
            EXPECT_NE(t.savet(), nullptr);
        }
    }
}

TEST(SobaSmejanje, TheTipIsABoxAtTheTopForItsDurationEvenWhileTheGameIsStopped) {
    Smeh t(49, true);
    t.drive.frames(1);
    ASSERT_TRUE(t.drive.tap("DugmeSmeh"));  // pressed one frame ago
    const Gui::Label* l = t.savet();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->rect, (RectF{20, 120, 500, 92}));  // 540 wide: 500 across, centred
    EXPECT_EQ(l->style.fontSize, 46.0f);
    EXPECT_EQ(l->style.color, Color::white());
    EXPECT_EQ(l->style.background, (Color{0, 0, 0, 0.72f}));
    EXPECT_TRUE(l->style.centered);

    t.e.time().setTimeScale(0);  // a dialog stopped the game
    t.drive.advance(1.5);
    EXPECT_NE(t.savet(), nullptr);
    t.drive.advance(0.15);
    EXPECT_EQ(t.savet(), nullptr);
    EXPECT_FALSE(t.smeh->tipShowing());
}

TEST(SobaSmejanje, TheTipKeepsItsSmallestLengthAndSize) {
    Smeh t(10, false);
    t.smeh->lowSatietyTipDuration = 0;
    t.smeh->lowSatietyTipFontSize = 8;
    t.smeh->lowSatietyTipOffset = {15, 300};
    t.drive.frames(1);
    t.smeh->ShowLowSatietyTip();
    t.drive.frames(1);
    const Gui::Label* l = t.savet();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->style.fontSize, 18.0f);
    EXPECT_EQ(l->rect, (RectF{35, 300, 500, 92}));
    t.drive.advance(0.15);
    EXPECT_NE(t.savet(), nullptr);
    t.drive.advance(0.1);
    EXPECT_EQ(t.savet(), nullptr);  // 0.2 s at least, not 0
}

TEST(SobaSmejanje, TheTipIsReadInTheLanguageOfTheMomentItShows) {
    Smeh t(10, false);
    t.drive.frames(1);
    t.smeh->ShowLowSatietyTip();
    t.drive.frames(1);
    EXPECT_NE(t.savet(), nullptr);
    t.e.prefs().setString("jezik", "Srpski");  // the player switched language in the settings
    t.smeh->ShowLowSatietyTip();
    t.drive.frames(1);
    EXPECT_NE(t.savet("Prvo nahrani macu"), nullptr);
    EXPECT_EQ(t.e.gui().labels().size(), 1u);
}

// ---------------------------------------------------------------- what a laugh costs

TEST(SobaSmejanje, EachCompletedLoopCostsTheShareAndTheLaughEndsWhenTheFoodIsGone) {
    for (bool saPotrebama : {true, false}) {
        SCOPED_TRACE(saPotrebama ? "needs model" : "stored level");
        Smeh t(60, saPotrebama);
        t.drive.frames(1);
        ASSERT_TRUE(t.drive.tap("DugmeSmeh"));
        const double start = t.e.time().time();
        t.doSekunde(start + 0.9);
        EXPECT_EQ(t.hrana(), 60);  // nothing until a loop is complete
        t.doSekunde(start + 1.1);
        EXPECT_EQ(t.hrana(), 40);
        t.proveriUkljucen();
        EXPECT_LT(t.anim->normalizedTime(), 0.2f);  // the laugh started over
        t.doSekunde(start + 2.1);
        EXPECT_EQ(t.hrana(), 20);
        EXPECT_TRUE(t.smeh->isActive());
        t.doSekunde(start + 3.1);
        EXPECT_EQ(t.hrana(), 0);
        t.proveriIskljucen();
        EXPECT_EQ(t.anim->currentState(), "idel");
        EXPECT_EQ(t.e.prefs().getInt("EnergijaKuhinja", -1), 0);
        if (saPotrebama) {
            EXPECT_TRUE(KontrolaMacke::GladnaMacka);  // the needs model saw the change
        }
    }
}

TEST(SobaSmejanje, ALagFrameSpanningTwoLoopsTakesTheShareTwice) {
    Smeh t(80, true, {}, 0.1f);
    t.drive.frames(1);
    ASSERT_TRUE(t.drive.tap("DugmeSmeh"));
    ASSERT_EQ(t.hrana(), 80);
    t.e.step(0.25f);  // 2.5 loops of 0.1 s in one frame
    EXPECT_EQ(t.hrana(), 40);
    EXPECT_TRUE(t.smeh->isActive());
    EXPECT_LT(t.anim->normalizedTime(), 0.01f);
}

TEST(SobaSmejanje, AShareOfNothingLaughsForFree) {
    scenes::Smejanje s;
    s.hranePoKrugu = 0;
    Smeh t(50, false, s);
    t.drive.frames(1);
    ASSERT_TRUE(t.drive.tap("DugmeSmeh"));
    t.drive.advance(3.2);
    EXPECT_EQ(t.hrana(), 50);
    EXPECT_TRUE(t.smeh->isActive());
}

// ---------------------------------------------------------------- ending the laugh

TEST(SobaSmejanje, ASecondPressStopsTheLaugh) {
    Smeh t(90, true);
    t.drive.frames(1);
    ASSERT_TRUE(t.drive.tap("DugmeSmeh"));
    t.proveriUkljucen();
    ASSERT_TRUE(t.drive.tap("DugmeSmeh"));
    t.proveriIskljucen();
    EXPECT_EQ(t.anim->currentState(), "idel");
    EXPECT_EQ(t.hrana(), 90);
}

TEST(SobaSmejanje, APressElsewhereStopsItOnlyWhenAskedTo) {
    struct Slucaj {
        const char* ime;
        bool otkazi;
        std::optional<const char*> gde;  // an object, or empty space
        bool ostaje;
    } slucajevi[] = {
        {"another collider, cancelling on", true, "Drugde", false},
        {"empty space, cancelling on", true, std::nullopt, false},
        {"the button's own child", true, "DeteSmeha", true},
        {"another collider, cancelling off", false, "Drugde", true},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.ime);
        scenes::Smejanje podesavanja;
        podesavanja.otkaziDodiromDrugde = s.otkazi;
        Smeh t(90, true, podesavanja);
        t.drive.frames(1);
        ASSERT_TRUE(t.drive.tap("DugmeSmeh"));
        if (s.gde) {
            ASSERT_TRUE(t.drive.tap(*s.gde));
        } else {
            t.drive.press({500, 900});
            t.drive.release();
        }
        EXPECT_EQ(t.smeh->isActive(), s.ostaje);
    }
}

TEST(SobaSmejanje, PressesUnderAFullScreenAdDoNothing) {
    scenes::Smejanje podesavanja;
    podesavanja.otkaziDodiromDrugde = true;
    Smeh t(90, true, podesavanja);
    t.drive.frames(1);
    ASSERT_TRUE(t.drive.tap("DugmeSmeh"));
    Komunikacija::Chartboost = true;
    ASSERT_TRUE(t.drive.tap("Drugde"));
    EXPECT_TRUE(t.smeh->isActive());
    ASSERT_TRUE(t.drive.tap("DugmeSmeh"));
    EXPECT_TRUE(t.smeh->isActive());
    EXPECT_TRUE(t.e.log().contains("blokiran klik zbog chartboost"));
    Komunikacija::Chartboost = false;
    ASSERT_TRUE(t.drive.tap("DugmeSmeh"));
    EXPECT_FALSE(t.smeh->isActive());
}

TEST(SobaSmejanje, HidingTheButtonResetsItWithoutTheIdleState) {
    Smeh t(90, true);
    t.drive.frames(1);
    ASSERT_TRUE(t.drive.tap("DugmeSmeh"));
    ASSERT_TRUE(t.smeh->isActive());
    t.holder->setActive(false);
    EXPECT_FALSE(t.smeh->isActive());
    EXPECT_FALSE(t.izvor->loop);
    EXPECT_EQ(t.indikator->color, kCrveno);
    EXPECT_EQ(t.anim->currentState(), "happy");  // no idle state played on the way out
    t.holder->setActive(true);
    t.drive.advance(1.2);
    EXPECT_FALSE(t.smeh->isActive());  // shown again, it waits for a press
    EXPECT_EQ(t.hrana(), 90);
}

TEST(SobaSmejanje, FindsItsIndicatorInsideItWhenItsParentHasNone) {
    // The usual place, beside the button under the same parent, is the scene above.
    Engine e;
    ShapeRenderer* ind = nullptr;
    ColliderClickToggleFeedback* t = nullptr;
    {
        auto scope = e.building();
        auto& roditelj = e.createObject("Roditelj");
        auto& dugme = e.createObject("Sam", &roditelj);
        ind = &e.createObject("btn-belo2", &dugme).addComponent<ShapeRenderer>();
        ind->color = kCrveno;
        t = &scenes::opremiSmejanje(e, dugme, {});
    }
    EXPECT_EQ(t->indicator(), ind);
    EXPECT_EQ(t->originalColor(), kCrveno);
    EXPECT_TRUE(e.log().contains("no tip text wired"));  // the scene forgot the tip's text
}

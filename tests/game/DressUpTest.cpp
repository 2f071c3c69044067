// The dressing room's component on a small scene: the two buttons, the glasses and outfit
// cycles, what each change stores and shows, and what the room tells the rest of the house.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "game/pet/KontrolaMacke.h"
#include "game/pet/rooms/dressUp.h"
#include "game/start/ZvuciSve.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"
#include "support/TempDir.h"

using namespace engine;
using KM = KontrolaMacke;

namespace {

// Outfit pictures of one colour each (outfit n is 2x2 pixels of red n * 20), outfit 5 missing
// and outfit 7 a file that is no picture.
struct Odela {
    support::TempDir koren{"purr-dressup"};
    Odela() {
        for (int i = 0; i <= 10; ++i) {
            const std::string ime = "Odela/Textura" + std::to_string(i) + ".png";
            if (i == 5) continue;
            if (i == 7) {
                koren.write(ime, "not a picture");
                continue;
            }
            std::vector<uint8_t> png = Image(2, 2, {uint8_t(i * 20), 0, 0, 255}).encodePng();
            koren.write(ime, std::string(png.begin(), png.end()));
        }
    }
    static int crvena(const Material& m) { return m.mainTexture ? m.mainTexture->pixel(0, 0).r : -1; }
};

struct Garderober {
    support::GameStatics statike;
    Odela odela;
    Engine e;
    Driver drive{e};
    Camera* hud = nullptr;
    ZvuciSve* zvuci = nullptr;
    KontrolaMacke* km = nullptr;
    support::Messages* glavni = nullptr;
    GameObject* soba = nullptr;
    dressUp* du = nullptr;
    std::vector<GameObject*> naocare, efekti;
    std::shared_ptr<Material> odelo = std::make_shared<Material>();
    LineRenderer* linija = nullptr;
    GameObject* tacka = nullptr;

    Garderober() {
        e.resources().setRoot(odela.koren.path());
        auto scope = e.building();
        auto& h = e.createObject("HudCamera");
        h.setTag("MainCamera");
        h.setLocalPosition({0, 0, -10});
        hud = &h.addComponent<Camera>();

        zvuci = &support::soundPlayer(e, 34, 1.0);
        auto& macka = e.createObject("Macka");
        auto& anim = macka.addComponent<Animator>();
        km = &e.createObject("KontrolaMacke").addComponent<KontrolaMacke>();
        km->MackaAnim = &anim;
        km->DuzineAnimacije.assign(102, 1.0f);
        glavni = &support::messages(e, "Glavni", {"ProveriTutorijal"});

        soba = &e.createObject("DressUpRoom");
        auto dugme = [&](const char* ime, Vec3 at) {
            auto& o = e.createObject(ime, soba);
            o.setLocalPosition(at);
            o.addComponent<BoxCollider>().size = {1, 1, 0.2f};
            o.addComponent<Animation>().addClip(AnimationClip::buttonPress("click_Button"));
        };
        dugme("NaocareDuggme", {-2, 3, 0});
        dugme("SkinDuggme", {-2, 1.5f, 0});
        e.createObject("Zid", soba).addComponent<BoxCollider>().size = {0.5f, 0.5f, 0.2f};  // something else to touch

        du = &soba->addComponent<dressUp>();
        du->ctrlZvuka = zvuci;
        du->SkriptaMacka = km;
        du->HudCamera = hud;
        du->Odelo = odelo;
        for (int i = 0; i < 3; ++i) {
            naocare.push_back(&e.createObject("Naocare" + std::to_string(i), &macka));
            naocare.back()->setActive(false);
            du->Naocare.push_back(naocare.back());
        }
        for (const char* ime : {"EfekatNaocare", "EfekatOdelo"}) {
            efekti.push_back(&e.createObject(ime, soba));
            efekti.back()->setActive(false);
            du->Efekti.push_back(efekti.back());
        }
        tacka = &e.createObject("Tacka", soba);
        auto& lo = e.createObject("Linija", soba);
        lo.setLocalPosition({1, 1, 0});
        linija = &lo.addComponent<LineRenderer>();
        linija->positions = {{0, 0, 0}, {0, -1, 0}};
        du->Linije.push_back(linija);
        du->Tacke.push_back(tacka);
    }

    int vidljiveNaocare() const {
        int koje = -1, koliko = 0;
        for (size_t i = 0; i < naocare.size(); ++i)
            if (naocare[i]->activeSelf()) {
                koje = int(i);
                ++koliko;
            }
        return koliko > 1 ? -99 : koje;
    }
    bool plays(int n) { return zvuci->Zvuci[size_t(n)]->isPlaying(); }
};

}  // namespace

TEST(DressUp, GlassesCycleThroughNoneShowingExactlyOnePairAndStoreEachStep) {
    Garderober t;
    t.e.prefs().setInt("naocare", -1);  // the first run's value
    t.drive.frames(1);
    const int ocekivano[] = {0, 1, 2, -1, 0};
    for (int broj : ocekivano) {
        ASSERT_TRUE(t.drive.tap("NaocareDuggme"));
        EXPECT_EQ(t.du->naocare(), broj);
        EXPECT_EQ(t.vidljiveNaocare(), broj);
        EXPECT_EQ(t.e.prefs().getInt("naocare", -99), broj);
    }
}

TEST(DressUp, TheGlassesCycleGoesOnFromTheValueReadAtStartTheOutfitsFromTheStore) {
    Garderober t;
    t.e.prefs().setInt("naocare", 1);
    t.e.prefs().setInt("odelo", 3);
    t.drive.frames(1);
    // Stored values changed behind the room's back: only the outfit follows them.
    t.e.prefs().setInt("naocare", -1);
    t.e.prefs().setInt("odelo", 8);
    t.drive.tap("NaocareDuggme");
    t.drive.tap("SkinDuggme");
    EXPECT_EQ(t.du->naocare(), 2);
    EXPECT_EQ(t.du->odelo(), 9);
    // The scene's glasses stay as they were until the first change.
    Garderober u;
    u.naocare[1]->setActive(true);
    u.e.prefs().setInt("naocare", 1);
    u.drive.frames(3);
    EXPECT_EQ(u.vidljiveNaocare(), 1);
}

TEST(DressUp, OutfitsCycleFromTheStoredNumberAndWearTheirTexture) {
    struct Slucaj {
        std::optional<int> sacuvano;
        int sledece;
        int crvena;  // of the texture put on; -1 for none
    } slucajevi[] = {
        {std::nullopt, 1, 20},  // no key yet: the cycle starts at 1
        {0, 1, 20},
        {9, 10, 200},
        {10, 0, 0},   // after the last, the first
        {4, 5, -1},   // not packaged: no texture
        {6, 7, -1},   // not a picture: no texture
        {57, 0, 0},   // a damaged number does not count on past the outfits
        {-3, 0, 0},
    };
    for (const auto& s : slucajevi) {
        SCOPED_TRACE(s.sledece);
        Garderober t;
        if (s.sacuvano) t.e.prefs().setInt("odelo", *s.sacuvano);
        t.odelo->mainTexture = std::make_shared<Image>(1, 1);  // whatever was worn before
        t.drive.frames(1);
        ASSERT_TRUE(t.drive.tap("SkinDuggme"));
        EXPECT_EQ(t.du->odelo(), s.sledece);
        EXPECT_EQ(t.e.prefs().getInt("odelo", -99), s.sledece);
        EXPECT_EQ(Odela::crvena(*t.odelo), s.crvena);
    }
    Garderober t;
    t.e.prefs().setInt("odelo", 6);
    t.drive.frames(1);
    t.drive.tap("SkinDuggme");
    EXPECT_TRUE(t.e.log().contains("Odelo Odela/Textura7 nije slika"));
}

TEST(DressUp, AButtonPressSoundsAndSquashesAndOnlyAReleaseOnTheSameButtonChanges) {
    Garderober t;
    t.e.prefs().setInt("odelo", 2);
    t.drive.frames(1);
    auto* anim = t.e.findAny("SkinDuggme")->getComponent<Animation>();
    t.drive.press(*t.drive.screenPointOf("SkinDuggme"));
    t.drive.frames(1);
    EXPECT_TRUE(t.plays(dressUp::kZvukPritiska));
    EXPECT_TRUE(anim->isPlaying("click_Button"));
    EXPECT_FLOAT_EQ(anim->speed("click_Button"), 2.0f);
    EXPECT_FALSE(t.plays(dressUp::kZvukKlika));
    // Slid off onto the wall: nothing changes, nothing is stored.
    t.drive.move(*t.drive.screenPointOf("Zid"));
    t.drive.release();
    t.drive.frames(3);
    EXPECT_EQ(t.e.prefs().getInt("odelo", -99), 2);
    EXPECT_FALSE(t.du->promenjeno());
    EXPECT_FALSE(t.efekti[1]->activeSelf());
    // A real tap clicks and changes.
    t.drive.tap("SkinDuggme");
    EXPECT_TRUE(t.plays(dressUp::kZvukKlika));
    EXPECT_EQ(t.e.prefs().getInt("odelo", -99), 3);
    EXPECT_TRUE(t.e.log().contains("SkinDuggme"));
}

TEST(DressUp, EachChangePlaysItsEffectPosesTheCatAndTellsTheMainScreenOnce) {
    Garderober t;
    t.drive.frames(1);
    EXPECT_TRUE(KM::DaLiJeUDressUPSoba);
    EXPECT_FALSE(KM::DaLiJePromenioJednuKombinaciju);

    t.drive.tap("NaocareDuggme");
    EXPECT_TRUE(t.efekti[0]->activeSelf());
    EXPECT_FALSE(t.efekti[1]->activeSelf());
    EXPECT_TRUE(KM::DaLiJePromenioJednuKombinaciju);
    EXPECT_TRUE(t.du->promenjeno());
    EXPECT_EQ(t.km->trenutnaAnimacija(), dressUp::kPoziranje);
    t.drive.tap("SkinDuggme");
    EXPECT_TRUE(t.efekti[1]->activeSelf());

    t.drive.advance(1.5);
    EXPECT_TRUE(t.glavni->empty());
    t.drive.advance(1.0);
    EXPECT_EQ(t.glavni->texts(), std::vector<std::string>{"ProveriTutorijal 0"});  // two changes, one notice
    t.drive.tap("SkinDuggme");
    t.drive.advance(3);
    EXPECT_EQ(t.glavni->size(), 1u);  // at most once while the component lives

    // Closing clears the room's flag; opening again starts without a change.
    t.soba->setActive(false);
    EXPECT_FALSE(KM::DaLiJeUDressUPSoba);
    t.soba->setActive(true);
    EXPECT_TRUE(KM::DaLiJeUDressUPSoba);
    EXPECT_FALSE(KM::DaLiJePromenioJednuKombinaciju);
    EXPECT_FALSE(t.du->promenjeno());
}

TEST(DressUp, EachLineFollowsItsPoint) {
    Garderober t;
    t.tacka->setLocalPosition({3, 4, 0});
    t.drive.frames(1);
    EXPECT_FLOAT_EQ(t.linija->positions[0].x, 2);  // the line's own space: it sits at (1, 1)
    EXPECT_FLOAT_EQ(t.linija->positions[0].y, 3);
    EXPECT_FLOAT_EQ(t.linija->positions[1].y, -1);  // the other end stays
    t.linija->useWorldSpace = true;
    t.tacka->setLocalPosition({-1, 0.5f, 0});
    t.drive.frames(1);
    EXPECT_FLOAT_EQ(t.linija->positions[0].x, -1);
    EXPECT_FLOAT_EQ(t.linija->positions[0].y, 0.5f);
}

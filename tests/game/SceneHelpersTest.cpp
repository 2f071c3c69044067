// The small helpers scenes put on their objects: pins to the screen's edges, named drawing
// layers, timed hiding, the fading stars, the particle thinning, the curve, the rotation, the
// download arrows the host sets, and the development aids kept once across scene loads.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/backend/headless/Driver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Preferences.h"
#include "game/helpers/DebugText.h"
#include "game/helpers/FindCollideParticles.h"
#include "game/helpers/NaSloju.h"
#include "game/helpers/SortingSlojevi.h"
#include "game/helpers/ScreenShot.h"
#include "game/helpers/UgasiGameObjekatNaVreme.h"
#include "game/helpers/Zalepi.h"
#include "game/helpers/ZvezdiceEfekti.h"
#include "game/helpers/downloadStrelice.h"
#include "game/helpers/mCubicBezier.h"
#include "game/helpers/rotater.h"
#include "support/GameStatics.h"
#include "support/SceneFixtures.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The driver is bound to the engine and is destroyed before it; statike, built first, goes last.
struct Pomocnici : ::testing::Test {
    support::GameStatics statike;
    Engine e;
    Driver drive{e};
};

}  // namespace

TEST_F(Pomocnici, PinsTakeOneCoordinateOfTheScreensEdgeAndKeepTheRest) {
    e.input().setScreenSize(540, 960);  // 9:16 at orthographic size 5: x spans +-2.8125
    Camera& cam = support::mainCamera(e);
    const Vec3 start{0.5f, 0.25f, 3};
    // Each helper keeps its camera under a field name of its own, so the field comes in as a
    // pointer to member.
    auto pin = [&](auto& c, auto field) {
        c.*field = &cam;
        return &c.gameObject();
    };
    GameObject *desno, *levo, *dole, *gore;
    {
        // The inner braces end this scope, and with it the helpers wake. Camera and start position
        // must both be set by then, because LevoNew moves its object at once, while zalepiDesno
        // waits for the first frame.
        auto scope = e.building();  // as a scene is built: wired before anything wakes
        desno = pin(e.createObject("Desno").addComponent<zalepiDesno>(), &zalepiDesno::GlavnaKameran);
        levo = pin(e.createObject("Levo").addComponent<LevoNew>(), &LevoNew::HudKamera);
        dole = pin(e.createObject("Dole").addComponent<ZalepiDole>(), &ZalepiDole::GlavnaKameran);
        gore = pin(e.createObject("Gore").addComponent<ZalepiGore>(), &ZalepiGore::GlavnaKameran);
        for (GameObject* o : {desno, levo, dole, gore}) o->setLocalPosition(start);
    }
    EXPECT_NEAR(levo->position().x, -2.8125f, 1e-4f);  // on creation
    EXPECT_FLOAT_EQ(desno->position().x, start.x);     // not before its start
    drive.frames(1);
    // Half the width is 5 * 540 / 960 = 2.8125; top and bottom lie at the orthographic size
    // itself, 5.
    EXPECT_NEAR(desno->position().x, 2.8125f, 1e-4f);
    EXPECT_NEAR(levo->position().x, -2.8125f, 1e-4f);
    EXPECT_NEAR(dole->position().y, -5, 1e-4f);
    EXPECT_NEAR(gore->position().y, 5, 1e-4f);
    for (GameObject* o : {desno, levo}) EXPECT_FLOAT_EQ(o->position().y, start.y) << o->name();
    for (GameObject* o : {dole, gore}) EXPECT_FLOAT_EQ(o->position().x, start.x) << o->name();
    for (GameObject* o : {desno, levo, dole, gore}) EXPECT_FLOAT_EQ(o->position().z, start.z) << o->name();

    // Once only: a later screen size does not move them.
    e.input().setScreenSize(720, 960);
    // At 720 wide the edge would be 5 * 720 / 960 = 3.75, so a pin that followed the screen would
    // have left 2.8125.
    drive.frames(2);
    EXPECT_NEAR(desno->position().x, 2.8125f, 1e-4f);
}

TEST_F(Pomocnici, DrawingLayersGoByNameAndAnUnknownNameChangesNothing) {
    // The layers as a scene names them.
    SortingSlojevi::imenuj("TextMeni", 5);
    SortingSlojevi::imenuj("Zadnji", -2);
    SortingSlojevi::imenuj("IzaSvega", -3);
    SortingSlojevi::imenuj("ispred", 1);
    // The template keyword is needed because the helper's type is a parameter here; without it the
    // < would be read as less-than.
    auto naSloju = [&](auto& helper) {
        auto* r = helper.gameObject().template getComponent<ShapeRenderer>();
        return std::pair{r->sortingLayer, r->sortingOrder};
    };
    auto napravi = [&](const char* ime) -> GameObject& {
        auto& o = e.createObject(ime);
        auto& r = o.addComponent<ShapeRenderer>();
        // 7 and 9 match none of the layers or orders given in this test, so a value the helper
        // left alone can be recognised.
        r.sortingLayer = 7;
        r.sortingOrder = 9;
        return o;
    };
    auto& tekst = napravi("Tekst").addComponent<IspredText>();
    auto& zadnji = napravi("Zadnji").addComponent<izaSvega>();
    auto& crop = napravi("Crop").addComponent<Crop>();
    auto& m = napravi("Maska").addComponent<maska>();
    // This helper sets both layer and order, so both differ from 7 and 9 below. The fields are
    // filled in before the first frame, when they are applied.
    m.imeLayera = "IzaSvega";
    m.no_sortingLayer = 4;
    auto& cestice = napravi("Cestice").addComponent<LayerForParticle>();
    // A name that was not registered above: the renderer keeps 7 and 9, and the log names the
    // layer and the object.
    cestice.layer = "Nepostojeci";
    drive.frames(1);
    EXPECT_EQ(naSloju(tekst), std::pair(5, 9));
    EXPECT_EQ(naSloju(zadnji), std::pair(-2, 9));
    EXPECT_EQ(naSloju(crop), std::pair(1, 9));
    EXPECT_EQ(naSloju(m), std::pair(-3, 4));
    EXPECT_EQ(naSloju(cestice), std::pair(7, 9));
    EXPECT_TRUE(e.log().contains("Nema sloja Nepostojeci (Cestice)"));

    cestice.layer = "ispred";
    cestice.red_broj = 3;
    // Changed fields take effect through this call, with no frame in between.
    cestice.RefreshText();
    EXPECT_EQ(naSloju(cestice), std::pair(1, 3));
}

TEST_F(Pomocnici, TimedHidingCountsFromEveryShowing) {
    auto& brzo = e.createObject("Brzo");
    brzo.addComponent<UgasiSe>();
    auto& sporo = e.createObject("Sporo");
    // Seconds of being shown, counted anew from each activation.
    sporo.addComponent<UgasiGameObjekatNaVreme>().vreme = 2;
    drive.advance(0.5);
    EXPECT_TRUE(brzo.activeSelf());
    drive.advance(0.1);
    EXPECT_FALSE(brzo.activeSelf());  // 0.55 s
    EXPECT_TRUE(sporo.activeSelf());

    // Hidden and shown again before its time: the count starts over.
    drive.advance(1.0);
    // About 1.6 s have passed, short of the 2 s. Without a fresh count the object would be gone
    // 0.4 s from now; with one it is still there after 1.5 s and goes by 2.1 s.
    sporo.setActive(false);
    sporo.setActive(true);
    drive.advance(1.5);
    EXPECT_TRUE(sporo.activeSelf());
    drive.advance(0.6);
    EXPECT_FALSE(sporo.activeSelf());
}

TEST_F(Pomocnici, StarsFadeByThreeAFrameAndStartAgainAtAHundredWhenShownAgain) {
    auto& zvezde = e.createObject("Zvezde");
    auto& ps = zvezde.addComponent<ParticleSystem>();
    // A value other than 100, to show that the helper sets the starting number itself.
    ps.maxParticles = 40;
    zvezde.addComponent<ZvezdiceEfekti>();
    drive.frames(1);
    EXPECT_EQ(ps.maxParticles, 100);
    drive.advance(0.55);
    EXPECT_EQ(ps.maxParticles, 100);  // it waits 0.6 s first
    drive.advance(0.2);
    const int posle = ps.maxParticles;
    EXPECT_LT(posle, 100);
    // How many frames fall after the wait depends on rounding, so the check asks for a multiple of
    // 3 instead of an exact number.
    EXPECT_EQ((100 - posle) % 3, 0);

    // Hidden half faded and shown again: back at 100, and the fading waits again.
    zvezde.setActive(false);
    drive.frames(3);
    EXPECT_EQ(ps.maxParticles, posle);  // hidden, it stops shrinking
    zvezde.setActive(true);
    drive.frames(1);
    EXPECT_EQ(ps.maxParticles, 100);

    // From 100 by threes, 33 frames leave 1 and the 34th gives -2, which is why the end is tested
    // as zero or less. The object then hides itself.
    drive.advance(2.0);  // 0.6 s, then 34 frames
    EXPECT_FALSE(zvezde.activeSelf());
    EXPECT_LE(ps.maxParticles, 0);
}

TEST_F(Pomocnici, ParticlesWithMoreLifeThanTheBurstAllowsGoAndLeaveACopyWhereTheyWere) {
    auto& uzor = e.createObject("Prasak");
    // The pattern is inactive and its name lacks the (Clone) ending, so it is not counted among
    // the copies below.
    uzor.setActive(false);
    auto& o = e.createObject("Iskre");
    auto& ps = o.addComponent<ParticleSystem>();
    // No particles of its own, so the list holds just the three placed by hand.
    ps.emissionRate = 0;
    ps.playOnAwake = false;
    auto& f = o.addComponent<FindCollideParticles>();
    // The limit in seconds of remaining life; a particle with more than this is removed.
    f.burstEnergy = 1;
    f.explosionObject = &uzor;
    drive.frames(1);
    // The last two numbers are age and lifetime, and what counts is their difference: 0.5 - 0, 5 -
    // 0 and 5 - 4.5. The third shows that a long lifetime alone does not remove a particle. They
    // are put in after the first frame, so the next one judges them.
    ps.particles() = {{{1, 2, 0}, {}, 0, 0.5f}, {{3, 4, 0}, {}, 0, 5}, {{5, 6, 0}, {}, 4.5f, 5}};
    drive.frames(1);
    ASSERT_EQ(ps.particles().size(), 2u);  // 0.5 s and 0.5 s left stay; 5 s left goes
    int kopije = 0;
    for (auto& up : e.objects())
        if (up->name() == "Prasak(Clone)") {
            ++kopije;
            // The copy belongs to the removed particle at (3, 4); the tolerance leaves room for a
            // small shift.
            EXPECT_NEAR(up->position().x, 3, 0.2f);
            EXPECT_NEAR(up->position().y, 4, 0.2f);
        }
    EXPECT_EQ(kopije, 1);
}

TEST_F(Pomocnici, TheCurveIsFlatOnWholeUnitsAndLeavesItsLastPointAlone) {
    auto tacka = [&](const char* ime, Vec3 p) {
        auto& o = e.createObject(ime);
        o.setLocalPosition(p);
        return &o;
    };
    auto& o = e.createObject("Kriva");
    auto& b = o.addComponent<mCubicBezier>();
    // Fractions are cut towards zero, so 0.9 and also -0.5 become 0, where rounding down would
    // give -1. Height is dropped: the y values 7, 3, -2 and 1 leave no trace.
    b.anchor1 = tacka("A1", {0.9f, 7, 0.4f});   // whole units: (0, 0, 0)
    b.control1 = tacka("C1", {0, 3, 9.7f});     // (0, 0, 9)
    b.control2 = tacka("C2", {9.2f, -2, 9});    // (9, 0, 9)
    b.anchor2 = tacka("A2", {9.99f, 1, -0.5f}); // (9, 0, 0)
    // Four steps make five points, at t = 0, 0.25, 0.5, 0.75 and 1.
    b.InterpolationSteps = 4;
    drive.frames(1);
    // The test adds no line renderer; the curve brings its own.
    auto* l = o.getComponent<LineRenderer>();
    ASSERT_NE(l, nullptr);
    EXPECT_FLOAT_EQ(l->width, 0.5f);
    ASSERT_EQ(l->positions.size(), 5u);
    EXPECT_EQ(l->positions[0], (Vec3{0, 0, 0}));
    // t = 0.5: the middle of the arch.
    EXPECT_NEAR(l->positions[2].x, 4.5f, 1e-4f);
    // At t = 0.5 the weights are 1/8, 3/8, 3/8, 1/8. So z = 3/8 * 9 + 3/8 * 9 = 6.75, and x = 3/8
    // * 9 + 1/8 * 9 = 4.5.
    EXPECT_NEAR(l->positions[2].z, 6.75f, 1e-4f);
    EXPECT_EQ(l->positions[2].y, 0);
    // The curve's end would be (9, 0, 0); the zeros show the slot exists but was left as created.
    EXPECT_EQ(l->positions[4], (Vec3{0, 0, 0}));  // t = 1 is never written
}

TEST_F(Pomocnici, RotaterTurnsAboutTheWorldsAxesAtItsSpeeds) {
    auto& o = e.createObject("Vrti");
    auto& r = o.addComponent<rotater>();
    r.xSpeed = 90;  // around up
    r.ySpeed = 0;
    r.zSpeed = 0;
    drive.advance(1.0);
    const Vec3 napred = o.transformDirection({0, 0, 1});
    // 90 degrees in one second swings forward from z onto the x axis. The sign is left open, and
    // the tolerance covers a frame more or less.
    EXPECT_NEAR(std::fabs(napred.x), 1, 0.03f);
    EXPECT_NEAR(napred.y, 0, 1e-4f);

    // By hand only the keys turn it.
    r.manual = true;
    const Quat pre = o.rotation();
    drive.advance(0.5);
    // Compared exactly: without a key there must be no turn, not even a small one.
    EXPECT_EQ(o.rotation(), pre);
    e.input().keyPress(Key::Right);
    drive.advance(1.0);
    e.input().keyRelease(Key::Right);
    drive.frames(1);
    // The 90 degrees from before and 90 by key make 180, so forward now points along -z.
    EXPECT_NEAR(o.transformDirection({0, 0, 1}).z, -1, 0.05f);  // 90 more degrees
}

TEST_F(Pomocnici, DownloadArrowsHideWhereTheHostSaysIAndKeepThoseBeyondTheText) {
    auto& o = e.createObject("Strelice");
    auto& d = o.addComponent<downloadStrelice>();
    std::vector<GameObject*> s;
    for (int i = 0; i < 4; ++i) {
        s.push_back(&e.createObject("Strelica" + std::to_string(i)));
        d.strelice.push_back(s.back());
    }
    // Hidden beforehand, so the x in the text has to show it again and not just leave it.
    s[1]->setActive(false);
    // One letter per arrow, in order: i hides, another letter shows. Three letters for four arrows
    // leave the last one untouched.
    e.post("Strelice", "PodesiIkonice", Value(std::string("ixi")));
    drive.frames(1);
    EXPECT_FALSE(s[0]->activeSelf());
    EXPECT_TRUE(s[1]->activeSelf());
    EXPECT_FALSE(s[2]->activeSelf());
    EXPECT_TRUE(s[3]->activeSelf());  // past the text's end: as it was

    e.post("Strelice", "PodesiIkonice", Value(std::string("a")));
    drive.frames(1);
    EXPECT_TRUE(s[0]->activeSelf());
    // The one-letter text reaches the first arrow alone; this one stays hidden from the message
    // before.
    EXPECT_FALSE(s[2]->activeSelf());
}

namespace {

// Each scene brings its own screenshot key and debug text, as the game's scenes do.
void razvojniAlati(Engine& e, const std::string& tekst) {
    e.createObject("ScreenShot").addComponent<ScreenShot>();
    auto& d = e.createObject("DebugText");
    d.addComponent<TextMesh>().text = tekst;
    d.addComponent<DebugText>();
}

// A PNG opens with an 8-byte signature, then the header chunk's 4-byte length and 4-byte type, so
// the width sits in bytes 16 to 19, highest byte first. If the file cannot be opened the buffer
// stays zero and the result is 0.
int pngSirina(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    return (h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19];
}

}  // namespace

TEST_F(Pomocnici, DevelopmentAidsStayOnceAcrossSceneLoadsAndSSavesThreeTimesTheScreen) {
    support::TempDir dir("purr-shot");
    // The screenshot folder is expected beside the preferences file, so placing that file in the
    // temporary directory keeps the pictures there too.
    e.setPrefs(std::make_unique<Preferences>(dir / "prefs.sqlite", &e.log()));
    e.input().setScreenSize(60, 100);
    SceneRenderer renderer(e);
    renderer.attach();
    e.scenes().add("prva", [](Engine& en) {
        support::mainCamera(en);
        razvojniAlati(en, "prvi\n");
    });
    e.scenes().add("druga", [](Engine& en) {
        support::mainCamera(en);
        razvojniAlati(en, "drugi\n");
    });
    e.scenes().load("prva");
    drive.frames(2);
    // Raw pointers, kept to check after the second load that these are the same objects and not
    // equal replacements.
    ScreenShot* prviSnimak = ScreenShot::prvi.get();
    DebugText* prviTekst = DebugText::prvi.get();
    ASSERT_TRUE(prviSnimak && prviTekst);

    e.scenes().load("druga");
    drive.frames(2);
    // The second scene built its own pair, and within two frames those have given way to the
    // first.
    EXPECT_EQ(e.findObjectsOfType<ScreenShot>().size(), 1u);
    EXPECT_EQ(e.findObjectsOfType<DebugText>().size(), 1u);
    EXPECT_EQ(ScreenShot::prvi.get(), prviSnimak);
    EXPECT_EQ(DebugText::prvi.get(), prviTekst);
    e.send("DebugText", "Log", Value(std::string("zdravo")));
    // The new line is added to the first scene's text and ends in a line break; nothing of drugi
    // shows.
    EXPECT_EQ(prviTekst->tekst->text, "prvi\nzdravo\n");

    EXPECT_EQ(prviSnimak->folder(), dir / "Screen");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Screen"));
    // The key has to be down during a frame to be noticed. It is released before the next one, and
    // exactly one picture may result.
    e.input().keyPress(Key::S);
    drive.frames(1);
    e.input().keyRelease(Key::S);
    drive.frames(1);
    std::vector<std::filesystem::path> slike;
    for (auto& f : std::filesystem::directory_iterator(dir / "Screen")) slike.push_back(f.path());
    ASSERT_EQ(slike.size(), 1u);
    // Finding the text at position 0 means the name starts with it.
    EXPECT_EQ(slike[0].filename().string().rfind("Screen", 0), 0u);
    EXPECT_EQ(slike[0].extension(), ".png");
    // Three times the screen's width of 60.
    EXPECT_EQ(pngSirina(slike[0]), 180);
    EXPECT_TRUE(e.log().contains(slike[0].string()));
}

// The house's art: every room fills the screen with a picture of its own, every button can be
// picked through the HUD camera and pressed, the need meters fill by their cutoff, and the
// bedroom's and piano room's extras behave.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextMesh.h"
#include "scenes/Scenes.h"
#include "scenes/draw/Slojevi.h"
#include "scenes/main/buttons/Dugme.h"
#include "scenes/main/needs/Potrebe.h"
#include "scenes/rooms/Sobe.h"
#include "scenes/rooms/bathroom/Kupatilo.h"
#include "scenes/rooms/bedroom/LebdeciZ.h"
#include "scenes/rooms/bedroom/Spavaca.h"
#include "scenes/main/ZvezdicePraska.h"
#include "scenes/rooms/piano/Klavir.h"
#include "scenes/rooms/playroom/Igra.h"
#include "support/SceneFixtures.h"

using namespace engine;
using scenes::Ikona;

namespace {

// clearPixels() compares with this colour exactly, so a room that painted a pixel in it would be
// counted as having a hole there.
constexpr Color kPozadina{1, 0, 1, 1};  // a clear colour no room uses

// Sets up the house's two cameras over an empty world and gives tests two ways to examine what a
// scene builder returns: draw() followed by at(), mean() or clearPixels() for what is seen, and
// pick() for what a finger would hit. The pixel helpers read the last picture drawn, so draw() has
// to be repeated after anything changes in the scene.
struct KucaScene : ::testing::Test {
    Engine e;
    // Takes a reference to the engine, so it has to stay declared after it.
    SceneRenderer renderer{e};
    Camera* glavna = nullptr;
    Camera* hud = nullptr;
    Image img;

    void SetUp() override {
        e.input().setScreenSize(180, 320);
        auto kamere = support::houseCameras(e);
        glavna = kamere.main;
        hud = kamere.hud;
        glavna->backgroundColor = kPozadina;
        // The HUD camera draws over the main camera's picture; clearing the colour would wipe the
        // room out.
        hud->clearColor = false;
    }
    void draw() { renderer.render(img); }
    Rgba8 at(Vec3 world) {
        Vec3 s = glavna->worldToScreenPoint(world);
        // Screen y counts from the bottom and image rows from the top, hence the flip: in a 320
        // pixel high image, y = 10 is row 309. The point must lie on the screen, as nothing is
        // clamped here.
        return img.pixel(int(s.x), img.height() - 1 - int(s.y));
    }
    // Mean colour of a box of the screen, in world units.
    std::array<float, 3> mean(float x0, float y0, float x1, float y1) {
        std::array<float, 3> sum{};
        int n = 0;
        // Samples every 0.1 world units, so a box of 0.7 by 1.0 gives about 70 samples. The
        // channels stay on the 0 to 255 scale.
        for (float y = y0; y < y1; y += 0.1f)
            for (float x = x0; x < x1; x += 0.1f) {
                Rgba8 p = at({x, y, 0});
                sum[0] += p.r;
                sum[1] += p.g;
                sum[2] += p.b;
                ++n;
            }
        // The max keeps an empty box from dividing by zero; it yields black instead.
        for (auto& v : sum) v /= float(std::max(1, n));
        return sum;
    }
    // Returns the object hit by a ray from the given camera through a world point, or null when
    // nothing lies within 30 units. The camera matters because the ray starts from it: buttons are
    // tested through the HUD camera, bathroom pieces through the main one.
    GameObject* pick(Vec3 world, Camera& cam) {
        Vec3 s = cam.worldToScreenPoint(world);
        RaycastHit hit;
        if (!e.physics().raycast(cam.screenPointToRay({s.x, s.y}), hit, 30)) return nullptr;
        return hit.gameObject;
    }
    int clearPixels() {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == kPozadina.toRgba8()) ++n;
        return n;
    }
};

// Joins a base, a number and an optional ending, so ime("Dugme", 3, "Iznad") gives "Dugme3Iznad".
std::string ime(const char* osnova, int n, const char* kraj = "") {
    std::string s = osnova;
    s += std::to_string(n);
    s += kraj;
    return s;
}

// Straight-line distance between two mean colours, from 0 for equal ones to about 441 between
// black and white.
float distance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Checks the object itself and then its whole subtree, stopping at the first one on another layer.
// One stray child would be enough to be drawn by the wrong camera.
bool allOnLayer(const GameObject& o, int layer) {
    if (o.layer() != layer) return false;
    for (auto* c : o.children())
        if (!allOnLayer(*c, layer)) return false;
    return true;
}

}  // namespace

TEST_F(KucaScene, EveryRoomFillsTheScreenWithAPictureOfItsOwn) {
    // A signature per room: the wall high up, the window area, both sides, the floor.
    const std::array<std::array<float, 4>, 5> regions{{{-2.6f, 2.4f, -1.9f, 3.4f}, {-0.6f, 1.8f, 0.6f, 3.2f},
                                                       {1.9f, -1.5f, 2.7f, 0.5f}, {-2.7f, -1.5f, -1.9f, 0.5f},
                                                       {-2.5f, -3.4f, -1.4f, -2.6f}}};
    std::map<int, std::vector<std::array<float, 3>>> signatures;
    for (int soba : scenes::kSobe) {
        GameObject& root = scenes::pozadinaSobe(e, soba, nullptr);
        EXPECT_EQ(root.name(), ime("PozadinaSoba", soba));
        // The same room is tried at 9:16, on a taller screen and on a wider one, since a
        // background that just fits one shape can leave strips bare on another.
        for (auto [w, h] : {std::pair{180, 320}, {180, 390}, {240, 320}}) {
            e.input().setScreenSize(w, h);
            draw();
            EXPECT_EQ(clearPixels(), 0) << "room " << soba << " leaves the screen uncovered at " << w << "x" << h;
        }
        // Back to the common size, so that the signatures of all rooms are measured on the same
        // picture.
        e.input().setScreenSize(180, 320);
        draw();
        for (const auto& r : regions) signatures[soba].push_back(mean(r[0], r[1], r[2], r[3]));
        // The room is only hidden, which is enough to keep it out of the next room's pictures.
        root.setActive(false);
    }
    // Starting the inner loop after the outer one compares each pair once and never a room with
    // itself.
    for (auto a = signatures.begin(); a != signatures.end(); ++a)
        for (auto b = std::next(a); b != signatures.end(); ++b) {
            float most = 0;
            // Only the most different region counts, so rooms may share a wall or floor colour.
            // Differences of 5, 10, 55, 0 and 3 pass, because 55 is above 40.
            for (size_t i = 0; i < regions.size(); ++i) most = std::max(most, distance(a->second[i], b->second[i]));
            EXPECT_GT(most, 40.0f) << "rooms " << a->first << " and " << b->first << " look alike";
        }
}

TEST_F(KucaScene, AnUnknownRoomWarnsAndStaysEmpty) {
    GameObject& root = scenes::pozadinaSobe(e, 5, nullptr);
    // An unknown number still yields a usable root object, so callers get a reference to something
    // empty.
    EXPECT_EQ(root.childCount(), 0);
    EXPECT_TRUE(e.log().contains("There is no art for room 5"));
    draw();
    EXPECT_EQ(clearPixels(), img.width() * img.height());
}

TEST_F(KucaScene, RoomPiecesTheGamePicksHaveColliders) {
    GameObject& spavaca = scenes::pozadinaSobe(e, 1, nullptr);
    GameObject* krevet = spavaca.findChild("Krevet");
    ASSERT_NE(krevet, nullptr);
    EXPECT_NE(krevet->getComponent<BoxCollider>(), nullptr);
    EXPECT_EQ(pick({-1.5f, -1.0f, 0}, *hud), krevet);

    GameObject& kupatilo = scenes::pozadinaSobe(e, 4, nullptr);
    // Both rooms stand in the same place, so the bedroom must be hidden or its bed could answer
    // the picks below.
    spavaca.setActive(false);
    // The bathroom knows them by a picked name that contains theirs (the sponge is picked by
    // its child "SundjerKol", which faces the screen as its picture does).
    for (const char* name : {"Tus", "Sundjer", "Slavina"}) {
        GameObject* o = kupatilo.findChild(name);
        ASSERT_NE(o, nullptr) << name;
        // The collider may sit on the piece itself or on a child, and the check on the picked
        // object accepts both.
        auto* col = o->getComponentInChildren<BoxCollider>();
        ASSERT_NE(col, nullptr) << name;
        GameObject* picked = pick(col->worldCenter(), *glavna);
        ASSERT_NE(picked, nullptr) << name;
        EXPECT_TRUE(picked == o || picked->isChildOf(o)) << name;
        EXPECT_NE(picked->name().find(name), std::string::npos) << name;
    }
    // The shower and the sponge start where they are dragged, each with its hint clip.
    EXPECT_FLOAT_EQ(kupatilo.findChild("Tus")->position().z, scenes::kDubinaKupatila);
    EXPECT_FLOAT_EQ(kupatilo.findChild("Sundjer")->position().z, scenes::kDubinaKupatila);
    EXPECT_TRUE(kupatilo.findChild("Tus")->getComponent<Animation>()->hasClip("Tus"));
    // The clip name is lower case although the object is "Sundjer"; the lookup needs it spelled
    // this way.
    EXPECT_TRUE(kupatilo.findChild("Sundjer")->getComponent<Animation>()->hasClip("sundjer"));
}

TEST_F(KucaScene, EveryButtonIsPickedThroughTheHudCameraAndHasItsPressClips) {
    // The cast to Ikona relies on the icons being numbered without gaps from 0 to kBrojIkona - 1.
    for (int i = 0; i < scenes::kBrojIkona; ++i) {
        for (bool istaknuto : {false, true}) {
            std::string name = ime("Dugme", i, istaknuto ? "Iznad" : "");
            // Spreads the buttons over a grid of seven columns. Icon 9 falls in column 2 of row 1,
            // at x = -1.5 + 1.0 = -0.5 and y = -2.5 + 0.9 = -1.6.
            Vec3 where{-1.5f + 0.5f * float(i % 7), -2.5f + 0.9f * float(i / 7), 0};
            GameObject& b = istaknuto ? scenes::istaknutoDugme(e, name, Ikona(i), where, nullptr, 0.8f)
                                      : scenes::dugme(e, name, Ikona(i), where, nullptr, 0.8f);
            SCOPED_TRACE(name);
            EXPECT_TRUE(allOnLayer(b, scenes::kSlojInterfejs));
            auto* col = b.getComponent<BoxCollider>();
            ASSERT_NE(col, nullptr);
            EXPECT_GE(col->size.x, 0.8f);
            auto* anim = b.getComponent<Animation>();
            ASSERT_NE(anim, nullptr);
            EXPECT_TRUE(anim->hasClip("click_Button"));
            EXPECT_TRUE(anim->hasClip("click_Button1"));
            EXPECT_EQ(pick(where, *hud), &b);
            // The pickable area has to end before 0.55 to the side, so a button can't take presses
            // far beyond its picture.
            EXPECT_EQ(pick(where + Vec3{0.55f, 0, 0}, *hud), nullptr);
            // Drawn by the HUD camera only.
            draw();
            EXPECT_NE(at(where), kPozadina.toRgba8());
            // With an empty mask the HUD camera draws no layer. If the button's spot then shows
            // the clear colour, the main camera isn't drawing it as well.
            hud->cullingMask = 0;
            draw();
            EXPECT_EQ(at(where), kPozadina.toRgba8());
            // The mask has one bit per layer, and it must be restored before the next button is
            // drawn.
            hud->cullingMask = 1 << scenes::kSlojInterfejs;
            // Hidden so that it can't be picked or drawn in place of a later button; the
            // highlighted variant uses the very same spot.
            b.setActive(false);
        }
    }
}

TEST_F(KucaScene, TheMeterCutoffHidesTheTopOfTheFill) {
    scenes::IkonaPotrebe p = scenes::napraviIkonuPotrebe(e, scenes::Potreba::Hrana, {0, 0, 0}, nullptr);
    ASSERT_NE(p.merac, nullptr);
    ASSERT_NE(p.procenat, nullptr);
    EXPECT_TRUE(p.procenat->text.empty());
    // Both must be the same material object, otherwise setting the cutoff through p.merac would
    // leave the drawn meter unchanged.
    EXPECT_TRUE(p.meracObjekat->getComponent<Renderer>()->material == p.merac);
    // The icons would cover the fill at the sampled points.
    for (auto* ik : p.ikone) ik->setActive(false);
    const Vec3 gore{0.2f, 0.22f, 0}, dole{0.2f, -0.22f, 0};
    draw();
    Rgba8 punGore = at(gore), punDole = at(dole);
    // A higher cutoff means an emptier meter. At 0.5 the point above the centre loses its fill and
    // the one below keeps it; at 1.0 the lower one loses it too.
    p.merac->setFloat("_Cutoff", 0.5f);
    draw();
    EXPECT_NE(at(gore), punGore);  // the top half is empty now
    EXPECT_EQ(at(dole), punDole);
    p.merac->setFloat("_Cutoff", 1.0f);
    draw();
    EXPECT_NE(at(dole), punDole);
}

TEST_F(KucaScene, TheLightSwitchHasItsTwoIconsAndThePotionItsCount) {
    scenes::PrekidacSvetla s = scenes::prekidacSvetla(e, {-1, 0, 0}, nullptr);
    ASSERT_NE(s.dugme, nullptr);
    EXPECT_EQ(s.dugme->name(), "DugmeSpavanje");
    for (auto* ik : s.ikone) {
        ASSERT_NE(ik, nullptr);
        EXPECT_EQ(ik->parent(), s.dugme);
    }
    EXPECT_NE(s.ikone[0], s.ikone[1]);
    // Switching the pictures changes what the button shows.
    s.ikone[1]->setActive(false);
    draw();
    Rgba8 upaljeno = at({-1.0f, 0.1f, 0});
    s.ikone[0]->setActive(false);
    s.ikone[1]->setActive(true);
    draw();
    EXPECT_NE(at({-1.0f, 0.1f, 0}), upaljeno);

    scenes::DugmeSaBrojem d = scenes::dugmePotion(e, {1, 0, 0}, nullptr);
    EXPECT_EQ(d.dugme->name(), "DugmePotion");
    ASSERT_NE(d.broj, nullptr);
    EXPECT_TRUE(allOnLayer(*d.dugme, scenes::kSlojInterfejs));
}

TEST_F(KucaScene, TheDarkOverlayCoversTheWorldButNotTheButtons) {
    scenes::pozadinaSobe(e, 1, nullptr);
    scenes::dugme(e, "DugmeSettings", Ikona::Podesavanja, {2, 3, 0}, nullptr);
    draw();
    // Both colours are read before the overlay exists, as the reference for the comparison after
    // it.
    Rgba8 zid = at({0, 0.5f, 0}), dugme = at({2, 3, 0});
    scenes::tamnaSoba(e, nullptr);
    draw();
    Rgba8 tamniZid = at({0, 0.5f, 0});
    // Compares the sum of the three channels, at most 765, and asks for a drop of more than 120. A
    // wall of 200, 180, 160 sums to 540 and must end below 420.
    EXPECT_LT(int(tamniZid.r) + tamniZid.g + tamniZid.b, int(zid.r) + zid.g + zid.b - 120);
    // The button must match to the last bit, so the overlay may not tint it even slightly.
    EXPECT_EQ(at({2, 3, 0}), dugme);
}

TEST_F(KucaScene, ZLettersRiseAndFadeInALoop) {
    GameObject& z = scenes::slovaZ(e, {0, 0, 0}, nullptr);
    EXPECT_EQ(z.name(), "Z");
    auto* c = z.getComponent<scenes::LebdeciZ>();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(z.childCount(), 3);
    GameObject* prvo = z.child(0);
    auto alpha = [&] { return prvo->getComponent<Renderer>()->color.a; };
    e.step(0.01f);
    float y0 = prvo->localPosition().y;
    EXPECT_LT(alpha(), 0.2f);  // just born: faint
    // Times are fractions of the component's own period, so changing the period doesn't break the
    // test. The letter is checked at about 0.4 of its cycle, where it is nearly opaque, and at
    // about 0.9, where it is fading.
    e.run(c->period * 0.4f, 0.02f);
    EXPECT_GT(prvo->localPosition().y, y0 + 0.3f);
    EXPECT_GT(alpha(), 0.9f);
    e.run(c->period * 0.5f, 0.02f);
    EXPECT_LT(alpha(), 0.4f);  // near the top it fades
    // The letters are staggered, and after a whole period the picture repeats.
    EXPECT_NE(z.child(1)->localPosition().y, prvo->localPosition().y);
    // Sets the picture for a given time directly, without running the engine. Two times one period
    // apart must agree up to float rounding.
    c->postavi(0.7f);
    float a = prvo->localPosition().y;
    c->postavi(0.7f + c->period);
    EXPECT_NEAR(prvo->localPosition().y, a, 1e-4f);
}

TEST_F(KucaScene, PotionStarsBurstOutThenHideAndPlayAgainWhenShown) {
    GameObject& z = scenes::zvezdicePotion(e, {0, 0, 0}, nullptr);
    auto* c = z.getComponent<scenes::ZvezdicePraska>();
    ASSERT_NE(c, nullptr);
    ASSERT_GT(z.childCount(), 5);
    e.step(0.01f);
    EXPECT_LT(z.child(0)->localPosition().length(), 0.2f);
    e.run(c->trajanje * 0.5f, 0.02f);
    EXPECT_GT(z.child(0)->localPosition().length(), 0.6f);
    // About one and a half durations have now passed, so the burst is over and has switched its
    // own object off.
    e.run(c->trajanje, 0.02f);
    EXPECT_FALSE(z.activeSelf());
    // Showing the object is all it takes to replay: after one short step the first star is close
    // to the centre again.
    z.setActive(true);
    e.step(0.01f);
    EXPECT_LT(z.child(0)->localPosition().length(), 0.2f);
}

TEST_F(KucaScene, PlayRoomExtrasHaveTheirNamesAndGiftsStartHidden) {
    GameObject& srce = scenes::poljubac(e, {0, 1, 0}, nullptr);
    EXPECT_EQ(srce.name(), "Poljubac");
    scenes::PoklonKutija k = scenes::poklonKutija(e, {0.8f, -2.5f, 0}, nullptr);
    ASSERT_NE(k.kolajder, nullptr);
    EXPECT_EQ(k.kolajder->name(), "PoklonceCol");
    // What gets picked is the separate collider object, so code that looks at the picked name sees
    // "PoklonceCol".
    EXPECT_EQ(pick({0.8f, -2.5f, 0}, *hud), k.kolajder);
    for (auto* g : k.pokloni) {
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->activeSelf());
        // All gifts hang under one parent, so they share its transform.
        EXPECT_EQ(g->parent(), k.pokloni[0]->parent());
    }
    GameObject& kovceg = scenes::kovceg(e, {-1.5f, -3, 0}, nullptr);
    EXPECT_EQ(kovceg.name(), "KovcegDuggme");
    EXPECT_TRUE(kovceg.getComponent<Animation>()->hasClip("click_Button"));
    EXPECT_EQ(pick({-1.5f, -3, 0}, *hud), &kovceg);
}

TEST_F(KucaScene, PianoKeysArePickedBlackOverWhite) {
    scenes::Klavijatura k = scenes::klavijatura(e, {0, -5, 0}, nullptr);
    ASSERT_EQ(k.tipke.size(), 19u);  // B3 up to F5: an octave and a half
    ASSERT_EQ(k.aktivne.size(), 19u);
    // The range is inclusive: 77 - 59 + 1 = 19 keys.
    EXPECT_EQ(k.midi.front(), 59);
    EXPECT_EQ(k.midi.back(), 77);
    for (size_t i = 0; i < k.tipke.size(); ++i) {
        // Names count from 1 and the vectors from 0, so tipke[2] is "Nota3" with MIDI number 59 +
        // 2 = 61.
        EXPECT_EQ(k.tipke[i]->name(), ime("Nota", int(i) + 1));
        EXPECT_EQ(k.midi[i], 59 + int(i));
        EXPECT_TRUE(k.neaktivne[i]->activeSelf());
        EXPECT_FALSE(k.aktivne[i]->activeSelf());
    }
    EXPECT_TRUE(allOnLayer(*k.holder, scenes::kSlojInterfejs));
    // C#4 (key 3) sits between C4 and D4 near the top; low down the same x belongs to the white keys.
    Vec3 cis = k.tipke[2]->position();
    // The black key must win where it overlaps the white ones. Lower down it has ended, and 0.12
    // to either side finds C4 (60) and D4 (62).
    EXPECT_EQ(pick(cis + Vec3{0, 2.0f, 0}, *hud), k.tipke[2]);
    EXPECT_EQ(pick(cis + Vec3{-0.12f, 0.4f, 0}, *hud), k.tipke[1]);
    EXPECT_EQ(pick(cis + Vec3{0.12f, 0.4f, 0}, *hud), k.tipke[3]);
    // Between B3 and C4, and between E and F, there is no black key.
    EXPECT_EQ(pick(k.tipke[0]->position() + Vec3{0.2f, 2.0f, 0}, *hud), k.tipke[0]);
    EXPECT_EQ(pick(k.tipke[6]->position() + Vec3{-0.2f, 2.0f, 0}, *hud), k.tipke[6]);
    EXPECT_EQ(pick(k.tipke[18]->position() + Vec3{0, 1.0f, 0}, *hud), k.tipke[18]);
    // A pressed picture draws differently from the released one.
    draw();
    Vec3 d = k.tipke[2]->position() + Vec3{0, 1.5f, 0};
    Rgba8 pusteno = at(d);
    // The two pictures of a key are swapped as a pair, so exactly one of them is active.
    k.neaktivne[2]->setActive(false);
    k.aktivne[2]->setActive(true);
    draw();
    EXPECT_NE(at(d), pusteno);
}

TEST(KucaProbe, EveryTryOutSceneLoadsAndDraws) {
    for (int soba : scenes::kSobe) {
        // A fresh engine per room keeps log entries and objects of one scene from affecting the
        // next.
        Engine e;
        e.input().setScreenSize(90, 160);
        scenes::registerDev(e);
        std::string name = ime("kuca", soba);
        ASSERT_TRUE(e.scenes().has(name));
        SceneRenderer r(e);
        e.scenes().load(name);
        // One frame runs between loading and drawing, so the picture shows the scene after its
        // first step.
        e.step(1.0f / 60);
        Image img;
        r.render(img);
        EXPECT_FALSE(img.isBlank()) << name;
        EXPECT_NE(e.find("HudCamera"), nullptr) << name;
        // Anything logged at error level during registration, loading, the step or drawing fails
        // the room, with its text in the message.
        for (const auto& entry : e.log().entries()) EXPECT_NE(entry.level, LogLevel::Error) << name << ": " << entry.text;
    }
}

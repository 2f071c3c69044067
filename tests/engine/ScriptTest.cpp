// The input scripts: what each line means, the errors a bad line gives, and the verbs that
// need more than one frame (holds, drags, the app in the background).
#include <gtest/gtest.h>

#include <iostream>

#include "engine/backend/headless/Driver.h"
#include "engine/backend/headless/Script.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

using namespace engine;
using Verb = ScriptLine::Verb;

// The script text is tested first by itself and then through the Driver, which turns verbs into
// frames of a live Engine. parseScript returns an optional: on bad text it is empty and the reason
// is in the string passed along, so a test checks the result before it reads the lines. The
// Driver's verbs report failure the same way, with false and a message. What really reached the
// game is judged by small components that record input or application events in their update and
// callbacks.
TEST(Script, NewVerbsAndQuotedArgumentsParse) {
    std::string why;
    auto parsed = parseScript("hold Dugme 1.5\ndrag Hrana Usta\ndrag A B 2\npause\nresume\n"
                              "host Komunikacija Poruka \"two words\"\n", &why);
    ASSERT_TRUE(parsed) << why;
    const Script& lines = *parsed;
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].verb, Verb::Hold);
    EXPECT_EQ(lines[0].name, "Dugme");
    EXPECT_DOUBLE_EQ(lines[0].number, 1.5);
    EXPECT_EQ(lines[1].verb, Verb::Drag);
    EXPECT_EQ(lines[1].target, "Usta");
    EXPECT_DOUBLE_EQ(lines[1].number, 0.5);  // the default drag time
    EXPECT_DOUBLE_EQ(lines[2].number, 2);
    EXPECT_EQ(lines[3].verb, Verb::Pause);
    EXPECT_EQ(lines[4].verb, Verb::Resume);
    // The argument is optional in a line, so its presence is asserted before it is read. The
    // quotes are gone from the value and the space inside them stays.
    ASSERT_TRUE(lines[5].arg);
    EXPECT_EQ(*lines[5].arg, "two words");
}

TEST(Script, BadLinesNameTheirLineAndWhatWasExpected) {
    struct Case { const char* text; const char* error; };
    // The second row has a good first line, which shows that the number counts lines and not
    // errors. For drag, one name or four words give the usage text, while a third word that is not
    // a number gets the number error.
    for (auto c : {Case{"hold Dugme", "line 1: expected 'hold NAME SECONDS'"},
                   Case{"wait 1\nhold Dugme -1", "line 2: '-1' is not a valid number"},
                   Case{"drag A", "line 1: expected 'drag FROM TO [SECONDS]'"},
                   Case{"drag A B C D", "line 1: expected 'drag FROM TO [SECONDS]'"},
                   Case{"drag A B soon", "line 1: 'soon' is not a valid number"},
                   Case{"pause now", "line 1: expected 'pause'"},
                   Case{"host A B \"open", "line 1: unterminated quote"}}) {
        // New for each case, so a message left from the last one cannot pass for this one.
        std::string why;
        EXPECT_FALSE(parseScript(c.text, &why)) << c.text;
        EXPECT_EQ(why, c.error) << c.text;
    }
}

namespace {

// Remembers where the pointer went down and came up, and for how many frames it was held.
struct Prst : Component {
    // No real press lands at -1, so a press or release that never came fails the position checks.
    Vec2 dole{-1, -1}, gore{-1, -1};
    int drzano = 0;
    int pomeraja = 0;
    Vec2 poslednje{-1, -1};
    void update() override {
        auto& in = input();
        if (in.getMouseButtonDown(0)) dole = in.mousePosition();
        if (in.getMouseButton(0)) {
            ++drzano;
            // Counts held frames whose position differs from the last held one. The frame of the
            // press counts too, because poslednje starts at -1.
            if (in.mousePosition().x != poslednje.x || in.mousePosition().y != poslednje.y) ++pomeraja;
            poslednje = in.mousePosition();
        }
        if (in.getMouseButtonUp(0)) gore = in.mousePosition();
    }
};

// Two box targets at x = -2 and x = 2, seen by a camera at 960 / 10 = 96 px a unit, so they sit
// 384 px apart on screen. Tests call a verb on drive and then read from prst what the pointer did.
struct Pokretanje : ::testing::Test {
    Engine e;
    Driver drive{e};
    Camera* cam = nullptr;
    Prst* prst = nullptr;
    void SetUp() override {
        e.input().setScreenSize(540, 960);
        auto& c = e.createObject("Main Camera");
        c.setLocalPosition({0, 0, -10});
        cam = &c.addComponent<Camera>();
        cam->orthographicSize = 5;
        for (auto [name, x] : {std::pair{"Levo", -2.0f}, std::pair{"Desno", 2.0f}}) {
            auto& o = e.createObject(name);
            o.setLocalPosition({x, 1, 0});
            o.addComponent<BoxCollider>().size = {1, 1, 1};
        }
        prst = &e.createObject("Prst").addComponent<Prst>();
        drive.frames(1);
    }
    // Projects the object's position through the camera, as an independent check of where the
    // Driver should press. The name must exist, since the result of find is used unchecked.
    Vec2 ekran(const char* name) {
        Vec3 s = cam->worldToScreenPoint(e.find(name)->position());
        return {s.x, s.y};
    }
};

}  // namespace

TEST_F(Pokretanje, HoldPressesAndReleasesOnTheObjectAfterTheTimeGiven) {
    ASSERT_TRUE(drive.hold("Levo", 1.0));
    EXPECT_FLOAT_EQ(prst->dole.x, ekran("Levo").x);
    EXPECT_FLOAT_EQ(prst->gore.x, ekran("Levo").x);
    EXPECT_GE(prst->drzano, 60);  // a second of frames at 60 a second
    // Two frames of room above the 60, for the press and the release.
    EXPECT_LE(prst->drzano, 62);
    std::string why;
    EXPECT_FALSE(drive.hold("Nigde", 1.0, &why));
    EXPECT_EQ(why, "no active object named 'Nigde'");
}

TEST_F(Pokretanje, DragMovesInStepsFromOneObjectToTheOther) {
    ASSERT_TRUE(drive.drag("Levo", "Desno", 0.5));
    EXPECT_FLOAT_EQ(prst->dole.x, ekran("Levo").x);
    EXPECT_FLOAT_EQ(prst->gore.x, ekran("Desno").x);
    EXPECT_FLOAT_EQ(prst->gore.y, ekran("Desno").y);
    EXPECT_GE(prst->pomeraja, 30);  // one step a frame for half a second
    // The starting object exists and the target does not, so a press could have begun before the
    // failure.
    EXPECT_FALSE(drive.drag("Levo", "Nigde", 0.5));
    EXPECT_FALSE(e.input().getMouseButton(0));  // a failed drag lets go
}

namespace {

struct Pozadina : Component {
    std::vector<std::string> dogadjaji;
    int frejmova = 0;
    void onApplicationPause(bool p) override { dogadjaji.push_back(p ? "pauza" : "nastavak"); }
    void onApplicationFocus(bool f) override { dogadjaji.push_back(f ? "fokus" : "bez fokusa"); }
    void update() override { ++frejmova; }
};

}  // namespace

TEST(Script, PauseLetsTimePassWithoutFramesAndResumeComesBack) {
    Engine e;
    Driver drive{e};
    auto& p = e.createObject("App").addComponent<Pozadina>();
    drive.frames(1);
    const double zid = e.wallClock().now().totalSeconds();
    drive.pause();
    // Read after pause(), so a frame that pause itself might run is not blamed on the time in the
    // background.
    const int pre = p.frejmova;
    drive.advance(3600);
    EXPECT_EQ(p.frejmova, pre);  // nothing runs in the background
    EXPECT_NEAR(e.wallClock().now().totalSeconds() - zid, 3600, 0.1);
    drive.resume();
    EXPECT_EQ(p.frejmova, pre + 1);
    // The two directions mirror each other: focus goes before the pause, and comes back after the
    // pause has ended.
    EXPECT_EQ(p.dogadjaji, (std::vector<std::string>{"bez fokusa", "pauza", "nastavak", "fokus"}));
}

TEST(Script, KeysCanBeHeldTogetherAndLetGo) {
    std::string why;
    auto parsed = parseScript("keydown a\nkeydown semicolon\nframes 3\nkeyup a\nframes 1\n", &why);
    ASSERT_TRUE(parsed) << why;
    EXPECT_EQ((*parsed)[0].verb, Verb::KeyDown);
    EXPECT_EQ((*parsed)[3].verb, Verb::KeyUp);
    EXPECT_FALSE(parseScript("keydown", &why));
    EXPECT_EQ(why, "line 1: expected 'keydown NAME'");

    struct Tasteri : Component {
        int obaDrzana = 0, samoTacka = 0;
        void update() override {
            const bool a = input().getKey(Key::A), tz = input().getKey(Key::Semicolon);
            // Adds 1 for a frame in which both keys are down, since a bool counts as 0 or 1.
            obaDrzana += a && tz;
            samoTacka += !a && tz;
        }
    };
    Engine e;
    Driver drive{e};
    auto& t = e.createObject("Tasteri").addComponent<Tasteri>();
    std::string fail;
    // Each key verb takes one frame of its own. The frame of "keydown a" has only A down and so
    // counts for neither total.
    ASSERT_TRUE(drive.run(*parsed, std::cout, &fail)) << fail;
    EXPECT_EQ(t.obaDrzana, 4);  // from the second key's frame through the three frames
    EXPECT_EQ(t.samoTacka, 2);  // after A was let go: its own frame and one more
    std::string greska;
    EXPECT_FALSE(drive.keyDown("nokey", &greska));
    EXPECT_EQ(greska, "unknown key 'nokey'");
}

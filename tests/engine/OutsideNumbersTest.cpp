// Numbers and texts from outside the game (host messages, script lines, file addresses) at and
// past the ends of their range: refused with a clear error, or held at the ends of the range.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/audio/ClipUrl.h"
#include "engine/backend/headless/Driver.h"
#include "engine/backend/headless/Script.h"
#include "engine/core/Engine.h"
#include "engine/core/Value.h"

using namespace engine;

namespace {

struct IntReceiver : Component {
    std::vector<int> got;
    IntReceiver() { on("Broj", &IntReceiver::broj); }
    void broj(int v) { got.push_back(v); }
};

}  // namespace

// A float asked for as an int stops at the ends of the int range; NaN is 0.
TEST(OutsideNumbers, FloatsReadAsIntsStayWithinTheIntRange) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float in;
        int out;
    };
    for (const Case c : {Case{1e38f, INT_MAX}, Case{-1e38f, INT_MIN}, Case{inf, INT_MAX}, Case{-inf, INT_MIN},
                         Case{std::nanf(""), 0}, Case{2147483648.0f, INT_MAX}, Case{-2147483648.0f, INT_MIN},
                         Case{2147483520.0f, 2147483520}, Case{-1.9f, -1}, Case{1.9f, 1}})
        EXPECT_EQ(Value(c.in).asInt(), c.out) << c.in;
}

// Host messages with numbers an int handler cannot hold reach it at the ends of the range.
TEST(OutsideNumbers, HostNumbersOutOfRangeReachIntHandlersSaturated) {
    Engine e;
    auto& r = e.createObject("Prijemnik").addComponent<IntReceiver>();
    Driver d(e);
    for (const char* arg : {"1e38", "-1e38", "nan", "-inf", "2147483648", "-2147483649", "7"})
        d.host("Prijemnik", "Broj", std::string(arg));
    d.frames(1);
    EXPECT_EQ(r.got, (std::vector<int>{INT_MAX, INT_MIN, 0, INT_MIN, INT_MAX, INT_MIN, 7}));
}

// Script numbers past what a frame count, a wait or a screen point can be are refused with the
// line they are on; the largest allowed ones are read.
TEST(OutsideNumbers, ScriptNumbersOutOfRangeAreRefused) {
    struct Case {
        const char* line;
        const char* says;
    };
    for (const Case c : {Case{"frames 1e10", "out of range"}, Case{"frames 4294967297", "out of range"},
                         Case{"wait 1e300", "out of range"}, Case{"wait 31536001", "out of range"},
                         Case{"press 1e300 10", "out of range"}, Case{"move 10 -2e6", "out of range"},
                         Case{"hold Cat 1e300", "out of range"}, Case{"drag A B 4e7", "out of range"},
                         Case{"wait inf", "not a valid number"}, Case{"frames -1", "not a valid number"}}) {
        std::string error;
        EXPECT_FALSE(parseScript(std::string("wait 1\n") + c.line + "\n", &error)) << c.line;
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << c.line << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.line << ": " << error;
    }
    std::string error;
    const auto ok = parseScript("frames 2147483647\nwait 31536000\npress -1000000 1000000\nhold X 31536000\n", &error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ((*ok)[0].number, 2147483647.0);
}

// A "file://" address with a NUL in it (literal or escaped) names no file: it is refused, not
// cut short at the NUL.
TEST(OutsideNumbers, FileAddressesWithANulAreRefused) {
    std::string error;
    const std::string literal("file:///tmp/a.wav\0/../../etc/passwd", 35);
    EXPECT_FALSE(pathFromFileUrl(literal, &error));
    EXPECT_NE(error.find("NUL"), std::string::npos) << error;
    EXPECT_FALSE(pathFromFileUrl("file:///tmp/a%00b.wav", &error));
    EXPECT_EQ(pathFromFileUrl("file:///tmp/a%20b.wav").value_or(""), "/tmp/a b.wav");
}

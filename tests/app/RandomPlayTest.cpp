// Random play: every scene driven by a few thousand random script lines (taps on any object,
// pointer events anywhere, keys, host messages of every name with arguments at the edges of
// their types, screenshots, numbers out of every range), with a fixed seed so a finding can be
// replayed. The sanitizer build (scripts/sanitize) runs it too; here it asserts that the game
// never fails inside, refuses what it must and keeps its stored state in range.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include "app/Options.h"
#include "app/Program.h"
#include "engine/backend/headless/Driver.h"
#include "engine/backend/headless/Script.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SceneRenderer.h"
#include "engine/storage/Preferences.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLinesPerScene = 2500;
constexpr const char* kScenes[] = {"prvaScena", "glavna", "tekstovi", "mackaProba", "kuca0",     "kuca1",
                                   "kuca2",     "kuca3",  "kuca4",    "kuca6",      "kuca7",     "jump",
                                   "flappy",    "foodDrop", "CatSpikes", "7Mastermind", "8IksOks",   "watchOut"};

// Every message name a component of the game or the host registers, read from the sources.
const std::vector<std::string>& messageNames() {
    // Built once, on the first call; later calls hand back the same vector. The set drops names
    // registered in several places and sorts the rest, so an index drawn from the seed means the
    // same name whatever order the directory walk takes.
    static const std::vector<std::string> names = [] {
        std::set<std::string> found;
        const fs::path root = fs::path(PURR_TEST_DATA_DIR) / ".." / "..";
        // The word boundary keeps calls such as button("x") out. Only a name written as a literal
        // right after the parenthesis is found.
        const std::regex handler(R"re(\bon\("([A-Za-z_0-9]+)")re");
        for (const char* dir : {"game", "host"})
            for (const auto& f : fs::recursive_directory_iterator(root / dir)) {
                if (f.path().extension() != ".cpp") continue;
                std::ifstream in(f.path());
                const std::string text((std::istreambuf_iterator<char>(in)), {});
                for (std::sregex_iterator m(text.begin(), text.end(), handler), end; m != end; ++m)
                    found.insert((*m)[1]);
            }
        return std::vector<std::string>(found.begin(), found.end());
    }();
    return names;
}

class LineMaker {
public:
    // The seed fixes the draws, but objectName() also reads the live scene, so a replay needs the
    // same engine state at each line.
    LineMaker(uint64_t seed, fs::path shots) : rng_(seed), shots_(std::move(shots)) {}

    std::string line(engine::Engine& e) {
        // Weights out of 20: taps and host messages get 4 each, waits, presses, moves and releases
        // 2 each, the rest 1 each.
        switch (pick(20)) {
        case 0: case 1: return "wait " + seconds();
        case 2: return "frames " + frames();
        case 3: case 4: case 5: case 6: return "tap " + quoted(objectName(e));
        case 7: case 8: return "press " + coordinate(e.input().screenWidth()) + " " + coordinate(e.input().screenHeight());
        case 9: case 10: return "move " + coordinate(e.input().screenWidth()) + " " + coordinate(e.input().screenHeight());
        case 11: case 12: return "release";
        case 13: return "key " + key();
        case 14: case 15: case 16: case 17: {
            const auto& names = messageNames();
            // Three in four messages go to an object name, the others to one of two fixed
            // receivers.
            std::string l = "host " + quoted(pick(4) ? objectName(e) : std::string(pick(2) ? "AndroidObj" : "Komunikacija")) +
                            " " + names[pick(names.size())];
            // One message in five carries no argument. An empty argument still shows up, as a pair
            // of quotes.
            if (pick(5)) l += " " + quoted(argument());
            return l;
        }
        // One in ten takes a screenshot; three file names are reused, so the folder holds at most
        // three.
        case 18: return pick(10) ? "prefs" : "shot " + (shots_ / ("shot" + std::to_string(pick(3)) + ".png")).string();
        default: return pick(2) ? "# a comment" : junk();
        }
    }

private:
    // The range includes both ends, hence n - 1. n must be at least 1: zero would wrap round to
    // the largest size_t.
    size_t pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }
    template <size_t N>
    std::string oneOf(const char* const (&options)[N]) { return options[pick(N)]; }
    std::string number(double lo, double hi) {
        std::ostringstream s;
        s << std::uniform_real_distribution<double>(lo, hi)(rng_);
        return s.str();
    }
    // Values beside or beyond the numeric types: 2147483648 is one above the largest 32-bit int,
    // 4294967297 cut to 32 bits becomes 1, 1e300 fits a double but not a float. The empty string
    // leaves the command without its number.
    static constexpr const char* kEdges[] = {"1e38",  "-1e38", "nan",  "inf",  "-inf", "2147483648", "-2147483649",
                                             "4294967297", "1e10", "1e300", "-0", "0x10", "", "1e-320", "-1"};
    std::string seconds() { return pick(12) ? number(0, 0.4) : oneOf(kEdges); }
    std::string frames() { return pick(12) ? std::to_string(pick(6)) : oneOf(kEdges); }
    // Reaches 20 past both edges, so for an extent of 720 the usual draw lies between -20 and 740;
    // one in twelve is an edge value.
    std::string coordinate(int extent) { return pick(12) ? number(-20, extent + 20) : oneOf(kEdges); }
    std::string key() {
        static constexpr const char* keys[] = {"back", "escape", "backspace", "return", "space", "tab", "left",
                                               "right", "up", "down", "a", "z", "0", "9", "f13", "\x1b"};
        return oneOf(keys);
    }
    std::string objectName(const engine::Engine& e) {
        // Read afresh for each line, as earlier lines may have changed the scene. The empty test
        // comes first, since pick(0) is not allowed.
        const auto& objects = e.objects();
        if (objects.empty() || !pick(10)) return "NoSuchObject";
        return objects[pick(objects.size())]->name();
    }
    std::string argument() {
        static constexpr const char* texts[] = {"ima", "nema", "da", "ne", "1", "Vivo", "error:mic", "ERROR:",
                                                "/etc/passwd", "/proc/self/environ", "file:///dev/zero",
                                                "file:///tmp/%00x", "\x1b[2J\x07", "\xff\xfe", "Mačka"};
        switch (pick(4)) {
        case 0: return oneOf(kEdges);
        // From -5 to 34.
        case 1: return std::to_string(int(pick(40)) - 5);
        case 2: return std::string(pick(2) ? 3000 : 1, char('a' + pick(26)));
        default: return oneOf(texts);
        }
    }
    std::string junk() {
        static constexpr const char* lines[] = {"jump 3", "wait", "frames 1 2", "tap", "press 1", "host x",
                                                "\"unterminated", "shot", "prefs now", "wait 1 # late"};
        return oneOf(lines);
    }
    // Quotes text that is empty or holds a space, tab or quote, so that it stays one argument.
    static std::string quoted(const std::string& s) {
        return s.find_first_of(" \t\"") == std::string::npos && !s.empty() ? s : "\"" + s + "\"";
    }

    std::mt19937_64 rng_;
    fs::path shots_;
};

class RandomPlay : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(RandomPlay, TheSceneSurvivesRandomInput) {
    const std::string scene = GetParam();
    // Declared before the engine, so it is destroyed after it and the folder outlasts everything
    // that writes there.
    const support::TempDir tmp("purr-random");
    const fs::path& dir = tmp.path();

    app::Options o;
    o.headless = true;
    o.dataDir = dir / "data";
    o.seed = 1234;
    o.videoSeconds = 0.2;
    o.devScenes = true;  // the try-out scenes too
    engine::Engine e;
    std::string error;
    ASSERT_TRUE(app::prepareEngine(e, o, error)) << error;
    ASSERT_TRUE(e.scenes().has(scene));
    engine::SceneRenderer renderer(e);
    renderer.attach();
    e.scenes().load(scene);
    engine::Driver driver(e);
    driver.setScreenshotHook([&](const std::string& file, std::string* why) { return renderer.screenshot(file, why); });

    // Each scene gets its own sequence. The value of std::hash is up to the standard library, so a
    // replay needs the same one.
    LineMaker make(std::hash<std::string>{}(scene) ^ 0x5eed, dir);
    std::ostringstream dumps;
    int refused = 0, ran = 0;
    for (int i = 0; i < kLinesPerScene; ++i) {
        const std::string line = make.line(e);
        // Fresh for each line, so an old message cannot pass the check below.
        std::string error;
        const auto p = engine::parseScript(line, &error);
        if (!p) {
            ++refused;
            // rfind from position 0 tests the prefix. Each script is a single line, so the number
            // is 1.
            EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << line << ": " << error;
            continue;
        }
        driver.run(*p, dumps, &error);  // a tap on a hidden object fails its line; play goes on
        ++ran;
    }
    // Quitting comes before the checks, so what it logs or stores is judged too.
    e.quit();
    e.prefs().save();

    EXPECT_GT(refused, 0);
    // At least 1251 of the 2500 lines must parse, or the play would mostly test the parser.
    EXPECT_GT(ran, kLinesPerScene / 2);
    // Errors as such are allowed, as bad input may log them; only these two texts fail the test.
    for (const auto& entry : e.log().entries()) {
        if (entry.level != engine::LogLevel::Error) continue;
        EXPECT_EQ(entry.text.find("Exception in"), std::string::npos) << entry.text;
        EXPECT_EQ(entry.text.rfind("Routine '", 0), std::string::npos) << entry.text;
    }
    for (const char* need : {"EnergijaSpavacaSoba", "EnergijaSobaIgra", "EnergijaSobaDress", "EnergijaKuhinja",
                             "EnergijaKupatilo"}) {
        // A need never stored reads as 50 and passes, so only a stored value can fail.
        const int level = e.prefs().getInt(need, 50);
        EXPECT_GE(level, 0) << need;
        EXPECT_LE(level, 100) << need;
    }
    EXPECT_GE(e.prefs().getInt("kolicinaPotoins"), 0);
}

// The scene name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(EveryScene, RandomPlay, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param); });

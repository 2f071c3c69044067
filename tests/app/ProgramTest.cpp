// The program's command line, its headless runs and its stored state, as a player or a CI
// script meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

#include "app/Options.h"
#include "app/Program.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Drives the command-line parser and the program from end to end, then judges them by exit code,
// printed preference dumps, the log and the files left in a temporary data directory. Arguments
// pass through the parser into the run, and the captured output comes back as one value that small
// text searches pick apart. Most walks copy a script from the docs without its picture steps, run
// it under a fixed set of flags, and then look for expected log lines and for unexpected errors.
// The data directory is what carries state from one launch to the next, so tests about later
// launches reuse it and must prime it first. Runs made in the test process also share the game's
// static state, so two tests start the built executable as a process of its own.
struct Result {
    int code;
    std::string out, err;
};

// Parses and runs in the test process, with string streams in place of the terminal. A parse
// failure comes back as code 2 with the parser's message in `err` and never reaches the run, so a
// caller checks bad flags and failed runs in the same way.
Result runProgram(std::vector<std::string> args) {
    app::Options o;
    std::string error;
    if (!app::parseOptions(args, o, error)) return {2, "", error};
    std::ostringstream out, err;
    int code = app::run(o, out, err);
    return {code, out.str(), err.str()};
}

// The temporary stream is destroyed at the end of the statement, which flushes and closes the
// file, so a run started on the next line reads the whole text.
void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Returns the first line whose first field is exactly `key`, or an empty string when there is
// none, which is how tests state that a preference is not stored. The tab belongs to the search:
// "brojPobedaX" must not match the line for "brojPobedaXEasy". With several dumps in one output,
// only the earliest is seen.
std::string lineOf(const std::string& dump, const std::string& key) {
    std::istringstream in(dump);
    for (std::string l; std::getline(in, l);)
        if (l.rfind(key + "\t", 0) == 0) return l;
    return "";
}

// A script of docs/scripts/ run headless without its pictures, logging to "log.txt" in `d`.
Result runDocScript(const std::string& name, const support::TempDir& d, std::vector<std::string> flags) {
    std::ifstream in(std::string(PURR_TEST_DATA_DIR) + "/../../docs/scripts/" + name);
    std::ostringstream script;
    // Only lines that begin with "shot " are dropped, and they leave no blank line behind. A line
    // number in a script error therefore counts lines in the copy written to `d`, not in the
    // script under docs.
    for (std::string l; std::getline(in, l);)
        if (l.rfind("shot ", 0) != 0) script << l << '\n';
    writeFile(d.path() / name, script.str());
    std::vector<std::string> args{"--headless", "--data-dir", d.path(), "--script", (d.path() / name).string(), "--log",
                                  (d.path() / "log.txt").string()};
    // The caller's flags go after the fixed ones. Since `--dump-prefs` is not among the fixed
    // ones, a test that wants a final dump passes it here or relies on the script's own `prefs`
    // lines.
    args.insert(args.end(), flags.begin(), flags.end());
    return runProgram(args);
}

// The log's errors and warnings, but for the ad manager's refusals (its gates warn by design).
std::vector<std::string> problemsIn(const fs::path& log) {
    // Calling rfind with position 0 can match only at the very start, so it is a prefix test: an
    // "E: " in the middle of a message does not count as an error. Lines keep their order, so the
    // first one a failing test prints is the earliest problem.
    std::ifstream in(log);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);)
        if (l.rfind("E: ", 0) == 0 || (l.rfind("W: ", 0) == 0 && l.rfind("W: [AdManager]", 0) != 0)) out.push_back(l);
    return out;
}

}  // namespace

TEST(Options, BadFlagsAndValuesAreClearErrors) {
    // `says` is only a fragment of the expected message, so the wording around it can change
    // without breaking the case. What must stay is the part that tells the user which flag or
    // value was refused.
    struct Case { std::vector<std::string> args; const char* says; };
    for (const auto& c : {Case{{"--bogus"}, "unknown option '--bogus'"}, Case{{"--data-dir"}, "--data-dir needs a value"},
                          Case{{"--seconds", "soon"}, "not 'soon'"}, Case{{"--seconds", "-1"}, "--seconds"},
                          Case{{"--frames", "2.5"}, "whole number"}, Case{{"--seconds", "1", "--frames", "2"}, "together"}}) {
        app::Options o;
        std::string error;
        EXPECT_FALSE(app::parseOptions(c.args, o, error)) << c.args[0];
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // A fresh `Options` is used for the good command line, so nothing a refused parse may have set
    // can help the checks below pass.
    app::Options o;
    std::string error;
    ASSERT_TRUE(app::parseOptions({"--headless", "--data-dir", "/x", "--frames", "3", "--dump-prefs"}, o, error));
    EXPECT_TRUE(o.headless && o.dumpPrefs);
    EXPECT_EQ(*o.frames, 3);
    EXPECT_EQ(app::dataDirectory(o), fs::path("/x"));
}

// Launches share one data directory, so each reads what the one before it stored. "rate" goes 1,
// 2, 3, while "sesija" is absent after the first launch and then equals the launch number.
TEST(Program, FirstRunShowsTheFirstRunValuesThenLaunchesCount) {
    support::TempDir d{"purr-app"};
    auto first = runProgram({"--headless", "--data-dir", d.path(), "--seconds", "1", "--dump-prefs"});
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(lineOf(first.out, "rate"), "rate\tint\t1");
    EXPECT_EQ(lineOf(first.out, "EnergijaKuhinja"), "EnergijaKuhinja\tint\t40");
    EXPECT_EQ(lineOf(first.out, "jezik"), "jezik\tstring\tEngleski");
    EXPECT_EQ(lineOf(first.out, "naocare"), "naocare\tint\t-1");
    EXPECT_EQ(lineOf(first.out, "sesija"), "");
    // One line per stored preference makes this a count of the whole first-run store. A new
    // first-run value changes it here and in the killed-run test, which expects the same 17
    // entries.
    EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 17);
    std::istringstream in(first.out);
    std::string prev, l;
    // `prev` starts empty, which sorts before any non-empty line. The strict comparison asks for
    // sorted output and also refuses two identical lines in a row.
    while (std::getline(in, l)) { EXPECT_LT(prev, l); prev = l; }

    for (int launch = 2; launch <= 3; ++launch) {
        auto r = runProgram({"--headless", "--data-dir", d.path(), "--frames", "2", "--dump-prefs"});
        ASSERT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(lineOf(r.out, "rate"), "rate\tint\t" + std::to_string(launch));
        EXPECT_EQ(lineOf(r.out, "sesija"), "sesija\tint\t" + std::to_string(launch));
    }
}

TEST(Program, ScriptErrorsNameTheirLineAndExitNonZero) {
    support::TempDir d{"purr-app"};
    writeFile(d.path() / "bad.script", "# a comment\nwait 1\njump 3\n");
    auto bad = runProgram({"--headless", "--data-dir", d.path(), "--script", (d.path() / "bad.script").string()});
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("line 3: unknown command 'jump'"), std::string::npos) << bad.err;

    // Here the script itself is well formed and fails only while playing, so the exit code is 1
    // and not the 2 of a script that cannot be read. "rate" is still 1 in this run although the
    // directory was used before: the refused script above did not count as a launch.
    writeFile(d.path() / "tap.script", "frames 2\nprefs\ntap NoSuchButton\nwait 1\n");
    auto tap = runProgram({"--headless", "--data-dir", d.path(), "--script", (d.path() / "tap.script").string()});
    EXPECT_EQ(tap.code, 1);
    EXPECT_NE(tap.err.find("line 3: no active object named 'NoSuchButton'"), std::string::npos) << tap.err;
    EXPECT_NE(tap.out.find("rate\tint\t1"), std::string::npos);  // the prefs line ran first

    auto missing = runProgram({"--headless", "--data-dir", d.path(), "--script", (d.path() / "none.script").string()});
    EXPECT_EQ(missing.code, 2);
    auto scene = runProgram({"--headless", "--data-dir", d.path(), "--scene", "nowhere", "--frames", "1"});
    EXPECT_EQ(scene.code, 2);
    EXPECT_NE(scene.err.find("no scene 'nowhere'"), std::string::npos);
}

TEST(Program, ACorruptStoreIsMovedAsideAndPlayGoesOn) {
    support::TempDir d{"purr-app"};
    // Plain text under the store's own file name stands for a damaged database. The same words are
    // compared again below, so both strings must change together.
    writeFile(d.path() / "prefs.sqlite", "this is not a database, just a broken file of bytes");
    auto r = runProgram({"--headless", "--data-dir", d.path(), "--frames", "2", "--dump-prefs", "--log",
                         (d.path() / "game.log").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(lineOf(r.out, "rate"), "rate\tint\t1");  // a fresh store, first-run values
    bool kept = false;
    for (auto& f : fs::directory_iterator(d.path())) {
        // The moved file has a suffix after "corrupt-" that the test does not know in advance, so
        // it searches by prefix and compares contents. That proves the player's old bytes were
        // kept and not just that some file was made.
        if (f.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) != 0) continue;
        std::ifstream in(f.path());
        // A default-made iterator, written here as `{}`, marks the end of the stream, so the
        // string takes everything left in the file.
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        kept = bytes == "this is not a database, just a broken file of bytes";
    }
    EXPECT_TRUE(kept);
    std::ifstream log(d.path() / "game.log");
    std::string text((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(text.find("moved it to"), std::string::npos) << text;
}

// Needs a real process, because SIGKILL cannot be caught and so gives the program no chance to
// save on the way out. What the store holds afterwards must have been written during play.
TEST(Program, AKilledRunLosesNoWriteMadeBeforeTheKill) {
    support::TempDir d{"purr-app"};
    std::string exe = std::string(PURR_BINARY_DIR) + "/purrhouse";
    ASSERT_TRUE(fs::exists(exe));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Both output streams go to /dev/null so the child's text does not mix with the test
        // report. The duplicates must be made before `execl`, since the new program inherits the
        // open descriptors.
        int devnull = ::open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execl(exe.c_str(), exe.c_str(), "--headless", "--data-dir", d.path().c_str(), "--seconds", "100000", nullptr);
        // Reached only when `execl` fails. `_exit` ends the child at once, without running the
        // exit handlers or flushing the buffers it copied from the test process, which would
        // otherwise print things twice.
        _exit(127);
    }
    // Wait until the first run has written its last first-run value, then kill it mid-play.
    bool written = false;
    for (int i = 0; i < 2400 && !written; ++i) {  // up to a minute on a busy machine
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        // Until the child has made the file there is nothing to read, so the probe waits and the
        // store it opens is the child's own.
        if (!fs::exists(d.path() / "prefs.sqlite")) continue;
        // The log is declared before the preferences that hold a pointer to it, so it is destroyed
        // after them. Both live for one pass only, which means each probe opens the store anew and
        // sees what the child has written since.
        engine::Log log;
        engine::Preferences p(d.path() / "prefs.sqlite", &log);
        written = p.getInt("rate") == 1;
    }
    ::kill(child, SIGKILL);
    // The child is killed and reaped before any assertion can leave the test, so a failed wait
    // does not leave a game running for its 100000 seconds.
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(written);
    // True only if the signal ended the child. Had it finished or failed to start, it would have
    // exited by itself and the checks below would say nothing about a kill.
    ASSERT_TRUE(WIFSIGNALED(status));
    engine::Log log;
    // Opens the store once more, now that no other process holds it. It must open as it stands,
    // without the recovery path, and still hold the complete first-run set.
    engine::Preferences p(d.path() / "prefs.sqlite", &log);
    EXPECT_FALSE(p.recoveredFromCorruptFile());
    EXPECT_EQ(p.getInt("rate"), 1);
    EXPECT_EQ(p.getInt("EnergijaKuhinja"), 40);
    EXPECT_EQ(p.getString("OstavljenDaSpava"), "ne");
    EXPECT_EQ(p.all().size(), 17u);
}

TEST(Program, ScriptedCatGesturesShowTheirReactionsInTheLog) {
    support::TempDir d{"purr-app"};
    std::string script = std::string(PURR_TEST_DATA_DIR) + "/../../docs/scripts/cat-gestures.script";
    // This short launch only fills the store; the scripted run after it opens the scene "glavna"
    // directly on the same directory.
    ASSERT_EQ(runProgram({"--headless", "--data-dir", d.path(), "--frames", "1"}).code, 0);  // the first run's values
    auto r = runProgram({"--headless", "--data-dir", d.path(), "--scene", "glavna", "--script", script, "--log",
                         (d.path() / "log.txt").string()});
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(d.path() / "log.txt");
    std::vector<std::string> reactions;
    // The prefix is 14 characters long, so the text from index 14 to the next space is the
    // reaction number: "Za animaciju: 27 ..." gives "27". If no space follows, the length becomes
    // huge and the substring simply runs to the end of the line.
    for (std::string l; std::getline(in, l);)
        if (l.rfind("Za animaciju: ", 0) == 0) reactions.push_back(l.substr(14, l.find(' ', 14) - 14));
    // Three head taps, the fourth one angry; the head's vertical swipe adds nothing; the swipe
    // beside the cat jumps (23); the belly hold purrs without a reaction timer.
    // Opening the play room puts the cat at rest (1) first.
    auto first = std::find_if(reactions.begin(), reactions.end(), [](const std::string& r) { return r != "1"; });
    // Must be an ASSERT: the next line forms `first + 5`, which would run past the end of a
    // shorter list.
    ASSERT_GE(reactions.end() - first, 5);
    EXPECT_EQ(std::vector<std::string>(first, first + 5), (std::vector<std::string>{"27", "27", "27", "24", "23"}));
    std::ifstream again(d.path() / "log.txt");
    std::string text((std::istreambuf_iterator<char>(again)), {});
    EXPECT_NE(text.find("Poceo stomak PREDE"), std::string::npos);
}

TEST(Program, PlaceholderAdsBlockTapsUntilClosedAndAVideoPaysOnePotion) {
    support::TempDir d{"purr-app"};
    // Three seconds of placeholder video keep the walk short, and the script's waits have to be
    // long enough for that length.
    auto r = runDocScript("ads.script", d, {"--video-seconds", "3"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream logFile(d.path() / "log.txt");
    std::string log((std::istreambuf_iterator<char>(logFile)), {});
    EXPECT_NE(log.find("Palim sobu 3"), std::string::npos);
    EXPECT_NE(log.find("blokiran klik zbog chartboost"), std::string::npos);
    EXPECT_EQ(log.find("Palim sobu 4"), std::string::npos);  // the tap under the ad did nothing
    EXPECT_NE(log.find("Palim sobu 1"), std::string::npos);  // after closing it, taps work again
    // One potion drunk, one paid by the video: the count is back at one, and only one.
    std::istringstream out(r.out);
    // Collects every dump's line, because the script prints the preferences twice and `lineOf`
    // would stop at the first. A reward paid twice would show up as 2 in one of them.
    std::vector<std::string> counts;
    for (std::string l; std::getline(out, l);)
        if (l.rfind("kolicinaPotoins\t", 0) == 0) counts.push_back(l);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0], "kolicinaPotoins\tint\t1");
    EXPECT_EQ(counts[1], "kolicinaPotoins\tint\t1");
    EXPECT_NE(log.find("DugmePotion 0"), std::string::npos);
}

// From a fresh install through the microphone screen and the loaders to the house, then every
// menu opened and closed both ways, with nothing wrong in the log and the settings' choices
// stored as the walk left them.
TEST(Program, TheMenusWalkOpensAndClosesEveryScreenWithoutAnError) {
    support::TempDir d{"purr-app"};
    auto r = runDocScript("menus.script", d, {"--no-ads"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream logFile(d.path() / "log.txt");
    std::string log((std::istreambuf_iterator<char>(logFile)), {});
    // Each text is looked for on its own, so the list proves that every step happened but not in
    // which order.
    for (const char* line : {"PrikaziPrviDijalog: microphone", "PALIM LOADER IZ mic1", "ovde zovi reklame admob", "Loading complete",
                             "OtvorioGlavnuScenu", "Izabran je jezik Arapski", "[DesktopHost] scores view shown",
                             "service placeholder shown for 'More'", "service placeholder shown for 'YinSi'"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    // The log above shows Arabic being chosen, yet the store must end on English with index 0.
    // Together they prove that the language was changed and then changed back, not left alone.
    EXPECT_EQ(lineOf(r.out, "jezik"), "jezik\tstring\tEngleski");
    EXPECT_EQ(lineOf(r.out, "brojJezika"), "brojJezika\tint\t0");
    EXPECT_EQ(lineOf(r.out, "KeepOnScreen"), "KeepOnScreen\tint\t2");
    EXPECT_EQ(lineOf(r.out, "upaliorejt"), "upaliorejt\tstring\tsads");
    auto problems = problemsIn(d.path() / "log.txt");
    // The streamed part of an assertion is evaluated only when it fails, so `front()` is not
    // called on an empty list. The same form closes the other walks.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// From the house's mini-games screen into the code-breaking game: the first visit's how-to, a
// game won on the sixth line under a fixed seed, its win panel's Exit back to the house, and a
// second visit that opens on the game's menu (the walk's taps fail if a screen is not there).
TEST(Program, TheCodeBreakerWalkWinsAGameAndComesBackToTheHouse) {
    support::TempDir d{"purr-app"};
    // The seed fixes the hidden code, and the script's guesses were written for it. Drawing random
    // numbers in another order before the game starts would give another code, and the win on the
    // sixth line would be lost.
    auto r = runDocScript("mastermind.script", d, {"--no-ads", "--seed", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream logFile(d.path() / "log.txt");
    std::string log((std::istreambuf_iterator<char>(logFile)), {});
    EXPECT_NE(log.find("pogodjenih i mesta i znaka : 4    a pogodjenih samo znaka : 0"), std::string::npos);
    EXPECT_NE(log.find("Skor za SkorZaMastermind je:  102"), std::string::npos);
    EXPECT_EQ(lineOf(r.out, "pobede"), "pobede\tint\t1");
    EXPECT_EQ(lineOf(r.out, "skor"), "skor\tint\t102");  // the streak goes on into the next game
    EXPECT_EQ(lineOf(r.out, "MasterPrvi"), "MasterPrvi\tstring\taa");
    EXPECT_EQ(lineOf(r.out, "high"), "");  // a win stores no best
    auto problems = problemsIn(d.path() / "log.txt");
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(Program, AWalkThroughEveryRoomLogsNoError) {
    support::TempDir d{"purr-app"};
    auto r = runDocScript("rooms.script", d, {"--no-ads"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream logFile(d.path() / "log.txt");
    std::vector<std::string> rooms;
    // "Palim sobu " is 11 characters, so what is kept is the room number as text. Comparing whole
    // strings below means that room "1" would not be satisfied by a "10".
    for (std::string l; std::getline(logFile, l);)
        if (l.rfind("Palim sobu ", 0) == 0) rooms.push_back(l.substr(11));
    auto problems = problemsIn(d.path() / "log.txt");
    EXPECT_TRUE(problems.empty()) << problems.front();
    // Asks only that each listed room was lit at least once, in any order and any number of times.
    // The care walk is the one that fixes an exact sequence.
    for (const char* room : {"0", "1", "2", "3", "4", "6", "7"})
        EXPECT_NE(std::find(rooms.begin(), rooms.end(), room), rooms.end()) << "room " << room;
}

TEST(Program, TheKitchenScriptFeedsTheCatUntilItIsFullAndThenItRefuses) {
    support::TempDir d{"purr-app"};
    auto r = runDocScript("kitchen.script", d, {"--no-ads"});
    ASSERT_EQ(r.code, 0) << r.err;
    // A fresh store starts this level at 40, as the first-run test shows, so 100 can only come
    // from the meals in the script.
    EXPECT_EQ(lineOf(r.out, "EnergijaKuhinja"), "EnergijaKuhinja\tint\t100");
    EXPECT_EQ(lineOf(r.out, "EnergijaKupatilo"), "EnergijaKupatilo\tint\t0");  // each meal dirties the cat
    EXPECT_EQ(lineOf(r.out, "unlockThirdFoodSlot"), "unlockThirdFoodSlot\tint\t1");
    std::ifstream logFile(d.path() / "log.txt");
    // Meals and refusals are counted apart, so one refusal after six meals shows that the full cat
    // took no seventh. The markers are searched anywhere in the line and need not stand at its
    // start.
    int meals = 0, refusals = 0;
    for (std::string l; std::getline(logFile, l);) {
        if (l.find("------Pojedi Hranu-----------") != std::string::npos) ++meals;
        if (l.find("------Vrati VISE NECE DA JEDE Hranu-----------0") != std::string::npos) ++refusals;
    }
    EXPECT_EQ(meals, 6);
    EXPECT_EQ(refusals, 1);
    auto problems = problemsIn(d.path() / "log.txt");
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(Program, TheCareWalkFillsFoodCleanlinessAndDressingAndPutsTheCatToSleep) {
    support::TempDir d{"purr-app"};
    auto r = runDocScript("care-loop.script", d, {"--no-ads"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The stored level of `key` in each of the script's four dumps (after the kitchen, the
    // bathroom, the dressing room, and asleep at the end).
    auto nivoi = [&](const std::string& key) {
        // Lists the values in dump order. The text between key and number, "\tint\t", is 5
        // characters, so for "EnergijaKuhinja" (15) the number starts at index 20.
        std::vector<int> v;
        std::istringstream in(r.out);
        for (std::string l; std::getline(in, l);)
            if (l.rfind(key + "\tint\t", 0) == 0) v.push_back(std::stoi(l.substr(key.size() + 5)));
        return v;
    };
    const auto hrana = nivoi("EnergijaKuhinja"), cistoca = nivoi("EnergijaKupatilo"), odelo = nivoi("EnergijaSobaDress");
    // These sizes guard the fixed indexes below. A `prefs` line added to or removed from the
    // script shifts which dump belongs to which room, so it fails here first.
    ASSERT_EQ(hrana.size(), 4u);
    ASSERT_EQ(cistoca.size(), 4u);
    ASSERT_EQ(odelo.size(), 4u);
    // Each need is read in the dump taken right after its own room: food in 0, cleanliness in 1,
    // dressing in 2. Later dumps may be lower, since levels drain, and only food has a lower limit
    // there.
    EXPECT_EQ(hrana[0], 100);
    EXPECT_EQ(cistoca[1], 100);
    EXPECT_EQ(odelo[2], 100);
    for (int i = 1; i < 4; ++i) EXPECT_GE(hrana[i], 95) << "a few points drain while the walk goes on";
    std::ifstream logFile(d.path() / "log.txt");
    std::vector<std::string> rooms;
    bool zaspala = false;
    for (std::string l; std::getline(logFile, l);) {
        if (l.rfind("Palim sobu ", 0) == 0) rooms.push_back(l.substr(11));
        zaspala = zaspala || l == "SPAVAM I PALIM REKLAME";
    }
    // The exact order counts here, repeats included: room 2 must be lit again after room 7. A room
    // lit once too often fails just as a missing one does.
    EXPECT_EQ(rooms, (std::vector<std::string>{"0", "3", "4", "2", "7", "2", "1"}));
    EXPECT_TRUE(zaspala);
    auto problems = problemsIn(d.path() / "log.txt");
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(Program, TheDressingAndPianoScriptDressesTheCatAndPlaysWithoutAProblem) {
    support::TempDir d{"purr-app"};
    auto r = runDocScript("garderober-klavir.script", d, {"--no-ads"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(lineOf(r.out, "odelo"), "odelo\tint\t9");
    // The first-run value is -1, so 0 is a real choice made by the script and not an untouched
    // default.
    EXPECT_EQ(lineOf(r.out, "naocare"), "naocare\tint\t0");
    auto problems = problemsIn(d.path() / "log.txt");
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(Program, MicDeniedRefusesTheRecordButtonAsWellAsTheHost) {
    support::TempDir dir{"purr-app"};
    // Script and log lie beside the "data" directory, not in it, so the store's directory holds
    // only what the program puts there.
    fs::path script = dir.path() / "mic.script";
    // Two taps are needed because they take different branches: the first one asks for the
    // microphone permission, and the second finds it still refused. The half second between them
    // lets the first be dealt with.
    writeFile(script, "tap DugmeSnimanje\nwait 0.5\ntap DugmeSnimanje\nwait 0.5\n");
    fs::path log = dir.path() / "mic.log";
    auto r = runProgram({"--headless", "--no-ads", "--mic-denied", "--scene", "glavna", "--data-dir",
                         (dir.path() / "data").string(), "--script", script.string(), "--log", log.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(log);
    // The extra parentheses around the first argument matter: without them the compiler would read
    // the line as the declaration of a function named `text`.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("首次点击已发起麦克风权限请求"), std::string::npos) << text;
    EXPECT_NE(text.find("麦克风权限仍未授权"), std::string::npos) << text;  // the refused branch
    // Neither tap may get as far as the message that recording has started.
    EXPECT_EQ(text.find("开始录制"), std::string::npos) << text;
}

TEST(Program, TheThanksDialogOverTheVideoOfferIsOnTopAndTakesTheTap) {
    support::TempDir dir{"purr-app"};
    fs::path script = dir.path() / "dialogs.script";
    // The first potion is drunk; the second press finds none and opens the video offer; the
    // host then reports a watched video while the offer is still open.
    writeFile(script,
              "wait 9\ntap ContinueButton\nwait 3\ntap DugmeSpavacaSoba\nwait 1\ntap DugmePotion\nwait 1\n"
              "tap DugmePotion\nwait 1\nhost Komunikacija OdgledaoVideoReklame x\nwait 1\n"
              "tap OKDuggme\nwait 1\n");
    fs::path log = dir.path() / "dialogs.log";
    auto r = runProgram({"--headless", "--no-ads", "--data-dir", (dir.path() / "data").string(), "--script",
                         script.string(), "--log", log.string(), "--dump-prefs"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The count goes from 1 to 0 with the drunk potion and back to 1 with the video the host
    // reports. An OK tap that reached the offer underneath could pay again and leave 2.
    EXPECT_EQ(lineOf(r.out, "kolicinaPotoins"), "kolicinaPotoins\tint\t1");  // no second video paid
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("GameVideo"), std::string::npos) << "the OK tap started a video";
}

TEST(Program, TheFeathersLaughEndsWhenThePlayRoomCloses) {
    support::TempDir dir{"purr-app"};
    const fs::path data = dir.path() / "data";
    // Creates the store with its first-run values, so that the block below changes an existing
    // level and the scripted launch is not a first run.
    ASSERT_EQ(runProgram({"--headless", "--no-ads", "--data-dir", data.string(), "--seconds", "1"}).code, 0);
    {
        // The inner scope closes the store, after the explicit save, before the program opens the
        // same file. Food goes from its first-run 40 to 80.
        engine::Preferences p(data / "prefs.sqlite", nullptr);
        p.setInt("EnergijaKuhinja", 80);
        p.save();
    }
    fs::path script = dir.path() / "laugh.script";
    // The laugh gets only 30 frames before the kitchen button is tapped, so the room closes while
    // it is under way. The 10 seconds that follow give a leftover timer time to show itself in the
    // log.
    writeFile(script, "wait 9\ntap ContinueButton\nwait 3\ntap SmehPero\nframes 30\ntap DugmeKuhinja\nwait 10\n");
    fs::path log = dir.path() / "laugh.log";
    auto r = runProgram({"--headless", "--no-ads", "--data-dir", data.string(), "--script", script.string(), "--log",
                         log.string(), "--dump-prefs"});
    ASSERT_EQ(r.code, 0) << r.err;
    std::ifstream in(log);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first lighting of room 3 splits the log in two. `rfind` looks back from it for the laugh
    // in the play room, and `find` looks forward for one in the kitchen.
    const size_t kuhinja = text.find("Palim sobu 3");
    ASSERT_NE(kuhinja, std::string::npos) << text;
    // An ASSERT, because the check after it would pass for the wrong reason if the cat had never
    // laughed at all.
    ASSERT_NE(text.rfind("Za animaciju: 21", kuhinja), std::string::npos) << "the laugh never started";
    EXPECT_EQ(text.find("Za animaciju: 21", kuhinja), std::string::npos) << "the cat still giggles in the kitchen";
}

namespace {

// Reads the bytes as they are, which the PNG header needs. A file that cannot be opened gives an
// empty string.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const fs::path& p) {
    std::string b = readText(p);
    // A PNG starts with an 8-byte signature, then the first chunk's 4-byte length and 4-byte type,
    // so width is at offset 16 and height at 20. Both fit only if there are at least 24 bytes;
    // anything shorter gives 0 by 0.
    if (b.size() < 24) return {0, 0};
    auto be = [&](size_t at) {
        // PNG numbers are stored with the highest byte first: 00 00 05 00 is 5 * 256 = 1280. The
        // casts to `uint8_t` come before the shifts because a plain `char` may be signed, and a
        // byte such as D0 in 720 (02 D0) would turn negative.
        return int((uint8_t(b[at]) << 24) | (uint8_t(b[at + 1]) << 16) | (uint8_t(b[at + 2]) << 8) | uint8_t(b[at + 3]));
    };
    return {be(16), be(20)};
}

}  // namespace

TEST(Program, PauseSavesAndResumeCatchesUpOnTheTimeAway) {
    support::TempDir dir{"purr-app"};
    const std::string data = (dir.path() / "data").string();
    // The first launch in a process of its own: the game's static state starts fresh, as it does
    // when a player starts the game again.
    const std::string first = std::string(PURR_BINARY_DIR) + "/purrhouse --headless --no-ads --data-dir '" + data +
                              "' --seconds 1 >/dev/null";
    ASSERT_EQ(std::system(first.c_str()), 0);
    fs::path script = dir.path() / "away.script";
    // The `prefs` line stands between `pause` and the long wait, so the first dump holds what the
    // pause saved. The flag `--dump-prefs` adds the second one after the 7200 seconds, two hours,
    // and the resume.
    writeFile(script, "wait 9\ntap ContinueButton\nwait 4\npause\nprefs\nwait 7200\nresume\nwait 1\n");
    fs::path log = dir.path() / "away.log";
    auto r = runProgram({"--headless", "--no-ads", "--data-dir", data, "--script", script.string(), "--log",
                         log.string(), "--dump-prefs"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(readText(log).find("****** Vraca se u IGRU *****"), std::string::npos);
    // Two hours away drain the food need further than the few seconds played before the pause.
    auto food = [](const std::string& dump, size_t from) {
        size_t at = dump.find("EnergijaKuhinja\tint\t", from);
        return at == std::string::npos ? -1 : std::stoi(dump.substr(at + 20));
    };
    const int before = food(r.out, 0);
    // Starting one character after the first match skips that entry, so the search lands on the
    // second dump.
    const int after = food(r.out, r.out.find("EnergijaKuhinja\tint\t") + 1);
    ASSERT_GE(before, 0) << r.out;
    ASSERT_GE(after, 0) << r.out;
    EXPECT_LT(after, before);
}

TEST(Program, HeadlessScreenSizeSoundTraceAndMicrophoneCaps) {
    support::TempDir dir{"purr-app"};
    const std::string data = (dir.path() / "data").string();
    fs::path shot = dir.path() / "wide.png";
    auto sized = runProgram({"--headless", "--size", "1280x720", "--scene", "glavna", "--data-dir", data, "--frames",
                             "2", "--screenshot", shot.string()});
    ASSERT_EQ(sized.code, 0) << sized.err;
    // Reads the size from the written picture itself, so the flag must have reached the rendered
    // output and not only the options.
    EXPECT_EQ(pngSize(shot), std::make_pair(1280, 720));

    fs::path script = dir.path() / "record.script";
    writeFile(script, "tap DugmeSnimanje\nwait 0.2\nhold DugmeSnimanje 1\nwait 0.5\ntap DugmeKuhinja\nwait 0.5\n");
    // The same script runs without and with the sound trace, each time with a log of its own, so
    // the flag is the one thing that can explain a difference.
    for (bool trace : {false, true}) {
        fs::path log = dir.path() / (trace ? "trace.log" : "plain.log");
        std::vector<std::string> args{"--headless", "--no-ads", "--scene", "glavna", "--data-dir", data, "--mic-caps",
                                      "8000", "16000", "--script", script.string(), "--log", log.string()};
        if (trace) args.push_back("--trace-sounds");
        auto r = runProgram(args);
        ASSERT_EQ(r.code, 0) << r.err;
        const std::string text = readText(log);
        EXPECT_NE(text.find("录制结束，播放录音..."), std::string::npos) << text;  // recorded within the caps
        // Compares two booleans: the trace line must be there when the flag is given and must be
        // absent when it is not.
        EXPECT_EQ(text.find("Zvuk: ZvuciSve pusti ") != std::string::npos, trace) << text;
    }

    // The cases cover a value that is incomplete, one that is well formed but refused (8x8), a
    // pair in the wrong order, a zero minimum, and a pair cut short. All end in code 2 with a
    // message that names the flag.
    struct Bad { std::vector<std::string> args; const char* error; };
    for (const auto& b : {Bad{{"--size", "1280"}, "--size needs WIDTHxHEIGHT"},
                          Bad{{"--size", "8x8"}, "--size needs WIDTHxHEIGHT"},
                          Bad{{"--mic-caps", "16000", "8000"}, "--mic-caps needs MIN MAX"},
                          Bad{{"--mic-caps", "0", "8000"}, "--mic-caps needs MIN MAX"},
                          Bad{{"--mic-caps", "8000"}, "option --mic-caps needs a value"}}) {
        auto r = runProgram(b.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(b.error), std::string::npos) << r.err;
    }
}

TEST(Program, TheScoresScriptSignsInKeepsTheBestScoresAndUnlocksAndShowsThem) {
    support::TempDir d{"purr-app"};
    // Ads stay on in this walk, so the ad manager may warn in the log; `problemsIn` leaves those
    // warnings out.
    auto r = runDocScript("leaderboard.script", d, {"--dump-prefs"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(lineOf(r.out, "GameServices.best.phlb-jump-00000001"), "GameServices.best.phlb-jump-00000001\tint\t128");
    EXPECT_EQ(lineOf(r.out, "GameServices.progress.phac-fd50-00000005"), "GameServices.progress.phac-fd50-00000005\tfloat\t100");
    // Only progress that was reported is stored: the other entry must have no line at all, not a
    // line with zero.
    EXPECT_EQ(lineOf(r.out, "GameServices.progress.phac-jm50-00000002"), "");
    EXPECT_EQ(lineOf(r.out, "LogovanSaGoogle"), "LogovanSaGoogle\tstring\taaa");
    EXPECT_EQ(lineOf(r.out, "brojSpikes"), "brojSpikes\tint\t50");
    std::ifstream logFile(d.path() / "log.txt");
    std::string log((std::istreambuf_iterator<char>(logFile)), {});
    EXPECT_NE(log.find("scores view shown at phlb-jump-00000001"), std::string::npos);
    auto problems = problemsIn(d.path() / "log.txt");
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(Program, TheJumpWalkOpensTheGameFromTheHouseClimbsASeededLevelAndGoesBack) {
    support::TempDir d{"purr-app"};
    auto r = runDocScript("jump.script", d, {"--seed", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The written-down steering still climbs this seed's level: well past height 400.
    const std::string najbolji = lineOf(r.out, "PoeniBroj");
    // Must stop the test when the line is missing, since `stoi` throws on the empty text that
    // would follow.
    ASSERT_FALSE(najbolji.empty());
    // The value is the last field, so everything after the last tab is the number. A lower limit
    // is used instead of an exact score, which leaves room for small changes in how the climb
    // goes.
    EXPECT_GE(std::stoi(najbolji.substr(najbolji.rfind('\t') + 1)), 1500) << najbolji;
    EXPECT_EQ(lineOf(r.out, "TotalGamesPlayed"), "TotalGamesPlayed\tint\t1");
    EXPECT_EQ(lineOf(r.out, "MissedPlatform"), "MissedPlatform\tint\t1");
    std::ifstream logFile(d.path() / "log.txt");
    std::string log((std::istreambuf_iterator<char>(logFile)), {});
    EXPECT_NE(log.find("brojPaljenjajump 1"), std::string::npos);  // opened from the mini-games screen
    EXPECT_NE(log.find("Pauzirano"), std::string::npos);
    EXPECT_NE(log.find("Da li se vracam iz MINI IGRICA True"), std::string::npos);  // the house opened the mini-games
    auto problems = problemsIn(d.path() / "log.txt");
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(Program, TheSpikesWalkOpensTheGameFromTheHouseBouncesBetweenTheWallsAndGoesBack) {
    support::TempDir d{"purr-app"};
    auto r = runDocScript("spikes.script", d, {"--seed", "32"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The steady beat passes this seed's spikes for a while: past the first colour step.
    const std::string najbolji = lineOf(r.out, "score");
    ASSERT_FALSE(najbolji.empty());
    const int skor = std::stoi(najbolji.substr(najbolji.rfind('\t') + 1));
    EXPECT_GE(skor, 5) << najbolji;
    // The expected text is built from the best score just read, so it holds for whatever the run
    // reached. With one game played, the current score, the best and the score sent to the log
    // must be the same number.
    EXPECT_EQ(lineOf(r.out, "trenutniSkor"), "trenutniSkor\tint\t" + std::to_string(skor));
    std::ifstream logFile(d.path() / "log.txt");
    std::string log((std::istreambuf_iterator<char>(logFile)), {});
    EXPECT_NE(log.find("brojPaljenjaspikes 1"), std::string::npos);  // opened from the mini-games screen
    EXPECT_NE(log.find("Skor za ScorezaCatSpikes je:  " + std::to_string(skor)), std::string::npos);
    EXPECT_NE(log.find("Da li se vracam iz MINI IGRICA True"), std::string::npos);  // the house opened the mini-games
    auto problems = problemsIn(d.path() / "log.txt");
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(Program, TheTicTacToeWalkPlaysASeededGameToItsResultAndGoesBackToTheHouse) {
    support::TempDir d{"purr-app"};
    auto r = runDocScript("tictactoe.script", d, {"--seed", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The seeded game ends in the player's win at Easy; the keyboard's mark starts a second board.
    EXPECT_EQ(lineOf(r.out, "brojPobedaX"), "brojPobedaX\tint\t1");
    EXPECT_EQ(lineOf(r.out, "brojPobedaXEasy"), "brojPobedaXEasy\tint\t1");
    EXPECT_EQ(lineOf(r.out, "brojPobedaO"), "brojPobedaO\tint\t0");
    EXPECT_EQ(lineOf(r.out, "brojTicTac"), "brojTicTac\tint\t1");
    EXPECT_EQ(lineOf(r.out, "IksOksTema"), "IksOksTema\tint\t3");
    std::ifstream logFile(d.path() / "log.txt");
    std::string log((std::istreambuf_iterator<char>(logFile)), {});
    EXPECT_NE(log.find("brojPaljenjaxo 1"), std::string::npos);  // opened from the mini-games screen
    EXPECT_NE(log.find("Da li se vracam iz MINI IGRICA True"), std::string::npos);
    auto problems = problemsIn(d.path() / "log.txt");
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(Program, TheFoodDropWalkOpensTheGameFromTheHousePlaysItOutAndGoesBack) {
    support::TempDir d{"purr-app"};
    auto r = runDocScript("fooddrop.script", d, {"--seed", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(lineOf(r.out, "FoodStart"), "FoodStart\tint\t1");
    const std::string najbolji = lineOf(r.out, "HighScoreVocke");
    ASSERT_FALSE(najbolji.empty());
    // The exact catch depends on where the food falls, so only a minimum of 3 is asked for.
    EXPECT_GE(std::stoi(najbolji.substr(najbolji.rfind('\t') + 1)), 3) << najbolji;  // the held lanes catch some
    std::ifstream logFile(d.path() / "log.txt");
    std::string log((std::istreambuf_iterator<char>(logFile)), {});
    EXPECT_NE(log.find("brojPaljenjafood 1"), std::string::npos);
    EXPECT_NE(log.find("majmun pojeo vocku"), std::string::npos);
    EXPECT_NE(log.find(" Skor za SkorZaFoodDrop je:  "), std::string::npos);  // the game ended and sent its best
    EXPECT_NE(log.find("Da li se vracam iz MINI IGRICA True"), std::string::npos);  // back in the house's mini-games
    auto problems = problemsIn(d.path() / "log.txt");
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(Program, TheFlyingWalkOpensTheGameFromTheHouseFliesASeededCourseAndGoesBack) {
    support::TempDir d{"purr-app"};
    auto r = runDocScript("flappy.script", d, {"--seed", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The written-down taps still fly this seed's poles: through all fourteen gaps.
    EXPECT_EQ(lineOf(r.out, "HighScoreFlappy"), "HighScoreFlappy\tint\t14");
    EXPECT_EQ(lineOf(r.out, "brojFlappy"), "brojFlappy\tint\t1");
    std::ifstream logFile(d.path() / "log.txt");
    std::string log((std::istreambuf_iterator<char>(logFile)), {});
    EXPECT_NE(log.find("brojPaljenjaflappy 1"), std::string::npos);  // opened from the mini-games screen
    EXPECT_NE(log.find("PauzaDugme"), std::string::npos);
    EXPECT_NE(log.find("Skor za Flappy je:  14"), std::string::npos);
    EXPECT_NE(log.find("Da li se vracam iz MINI IGRICA True"), std::string::npos);  // the house opened the mini-games
    auto problems = problemsIn(d.path() / "log.txt");
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST(Program, TheCatVsDogWalkOpensTheGameFromTheHousePlaysTwelveTurnsAndGoesBack) {
    support::TempDir d{"purr-app"};
    auto r = runDocScript("watchout.script", d, {"--seed", "1"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The written-down jumps still clear this seed's twelve turns, and the thirteenth ends it.
    EXPECT_EQ(lineOf(r.out, "HighScoreWatch"), "HighScoreWatch\tint\t12");
    EXPECT_EQ(lineOf(r.out, "tutWatch"), "tutWatch\tstring\taa");
    std::ifstream logFile(d.path() / "log.txt");
    std::string log((std::istreambuf_iterator<char>(logFile)), {});
    // The score line is matched with its leading space and its two spaces before the number, just
    // as the game writes it.
    for (const char* line : {"****** GASIM TAP ********", "KlikLevo", "pauza", " Skor za WatchOut je:  12",
                             "Reklame obicne KrajMiniIgrice", "Da li se vracam iz MINI IGRICA True"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    auto problems = problemsIn(d.path() / "log.txt");
    EXPECT_TRUE(problems.empty()) << problems.front();
}

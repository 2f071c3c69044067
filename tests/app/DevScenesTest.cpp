// The try-out scenes are not part of the game: the program offers them only when asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "app/Options.h"
#include "app/Program.h"

namespace fs = std::filesystem;

namespace {

// Runs the program inside the test process and keeps its exit code and error text, so the test can
// compare launches with and without the developer flag.
struct Outcome {
    int code;
    std::string err;
};

// Options that fail to parse give code 2 without a run, with the parser's message as the error
// text. The data folder carries the process id and is removed after each run, so no launch sees
// what an earlier one stored.
Outcome runProgram(std::vector<std::string> args) {
    const fs::path dir = fs::temp_directory_path() / ("purr-dev-" + std::to_string(::getpid()));
    args.insert(args.end(), {"--headless", "--frames", "2", "--data-dir", dir.string()});
    app::Options o;
    std::string error;
    if (!app::parseOptions(args, o, error)) return {2, error};
    std::ostringstream out, err;
    const int code = app::run(o, out, err);
    fs::remove_all(dir);
    return {code, err.str()};
}

}  // namespace

TEST(DevScenes, TryOutScenesOpenOnlyWithTheFlag) {
    for (const char* scene : {"kuca3", "mackaProba"}) {
        Outcome without = runProgram({"--scene", scene});
        EXPECT_EQ(without.code, 2) << scene;
        // The message is checked too, since code 2 alone could also come from rejected options.
        EXPECT_NE(without.err.find(std::string("there is no scene '") + scene + "'"), std::string::npos) << without.err;
        Outcome with = runProgram({"--dev-scenes", "--scene", scene});
        EXPECT_EQ(with.code, 0) << scene << ": " << with.err;
    }
    // The game's own scenes are there either way.
    EXPECT_EQ(runProgram({"--scene", "glavna"}).code, 0);
    EXPECT_EQ(runProgram({"--dev-scenes", "--scene", "glavna"}).code, 0);
}

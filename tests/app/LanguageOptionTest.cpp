// --language: the player's (or a screenshot's) language, stored before the run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "app/Options.h"
#include "app/Program.h"
#include "support/TempDir.h"

namespace {

// Checks the language option from parsing to storage: which names the parser takes, the real
// program's exit code, and the value found in the dumped preferences after one launch and after
// the next. This helper picks a dump line by its key at the line's start, with the tab included so
// that a longer key cannot match; a missing key gives an empty string.
std::string lineOf(const std::string& dump, const std::string& key) {
    std::istringstream in(dump);
    for (std::string l; std::getline(in, l);)
        if (l.rfind(key + "\t", 0) == 0) return l;
    return "";
}

}  // namespace

TEST(LanguageOption, OnlyTheGamesLanguageNamesAreTakenAndAnythingElseExitsWithTwo) {
    for (const char* ime : {"Engleski", "Arapski", "Tajlandski", "Poljski"}) {
        app::Options o;
        std::string error;
        EXPECT_TRUE(app::parseOptions({"--language", ime}, o, error)) << error;
        EXPECT_EQ(o.language, ime);
    }
    // An unknown name, a wrong case, the English word and a path ending in a valid name: only an
    // exact match passes.
    for (const char* ime : {"Klingonski", "engleski", "English", "../Lokalizacija/Engleski"}) {
        app::Options o;
        std::string error;
        EXPECT_FALSE(app::parseOptions({"--language", ime}, o, error)) << ime;
        EXPECT_NE(error.find(std::string("not '") + ime + "'"), std::string::npos) << error;
    }
    app::Options o;
    std::string error;
    EXPECT_FALSE(app::parseOptions({"--language"}, o, error));
    EXPECT_NE(error.find("--language needs a value"), std::string::npos) << error;

    // The built program runs through the shell here, because parseOptions alone cannot show the
    // exit code. The result is a wait status, so it must be a normal exit before the code is read.
    const std::string bad = std::string(PURR_BINARY_DIR) + "/purrhouse --headless --language Klingonski 2>/dev/null";
    const int status = std::system(bad.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

TEST(LanguageOption, TheLanguageIsStoredBeforeTheRunAndOutlivesTheFirstRunsValues) {
    support::TempDir d{"purr-jezik"};
    app::Options o;
    std::string error;
    ASSERT_TRUE(app::parseOptions({"--headless", "--data-dir", d.path().string(), "--language", "Ruski", "--seconds", "1",
                                   "--dump-prefs"},
                                  o, error));
    std::ostringstream out, err;
    ASSERT_EQ(app::run(o, out, err), 0) << err.str();
    EXPECT_EQ(lineOf(out.str(), "jezik"), "jezik\tstring\tRuski");
    EXPECT_EQ(lineOf(out.str(), "brojJezika"), "brojJezika\tint\t3");  // its place on the settings screen
    EXPECT_EQ(lineOf(out.str(), "rate"), "rate\tint\t1");               // the first run's values are written too

    // Without the option, the next launch keeps it.
    app::Options next;
    // The same data folder without --language: Ruski can now come only from what the first run
    // stored.
    ASSERT_TRUE(app::parseOptions({"--headless", "--data-dir", d.path().string(), "--frames", "2", "--dump-prefs"}, next, error));
    std::ostringstream out2, err2;
    ASSERT_EQ(app::run(next, out2, err2), 0) << err2.str();
    EXPECT_EQ(lineOf(out2.str(), "jezik"), "jezik\tstring\tRuski");
}

/*
 * Runs the preferences store against real files in a temporary folder: values and types across a
 * reopen, awkward SQL text, a process killed while writing, damaged files and paths that can't
 * hold a store. Where a test is about what reaches the disk, it ends one store's scope or process
 * first and then reads through a second store, so the values can't come from the first one's
 * memory. The damaged-file tests plant a bad file at `file_` and hand its bytes to
 * `expectRecovered`, which opens the store there twice.
 */
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/core/Log.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::Log;
using engine::LogLevel;
using engine::Preferences;
using Type = Preferences::Type;

namespace {

// A missing file reads as an empty string, so comparing with non-empty bytes also shows that the
// file is there.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The killed child and its parent both build their keys here, so they agree on the name: 12 gives
// "k12".
std::string numberedKey(int i) {
    std::string key = "k";
    key += std::to_string(i);
    return key;
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes are written out before a store opens the file. The folder must exist already.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Keeps log order and drops the other levels, so a test can ask for exactly one error without
// counting warnings or notes.
std::vector<std::string> errors(const Log& log) {
    std::vector<std::string> out;
    for (const auto& e : log.entries())
        if (e.level == LogLevel::Error) out.push_back(e.text);
    return out;
}

class PreferencesTest : public ::testing::Test {
protected:
    // "nested" is not created here: a test that opens the store first relies on the store to make
    // it, and one that plants a file makes it itself.
    void SetUp() override { file_ = dir_ / "nested" / "prefs.db"; }

    // Files in the store's folder whose name starts with "prefs.db.corrupt-".
    std::vector<fs::path> movedAside() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(file_.parent_path())) {
            const std::string name = e.path().filename().string();
            // `rfind` with position 0 is a starts-with test. The -wal and -shm files moved along
            // with a store are left out, so one damaged store counts once.
            if (name.rfind("prefs.db.corrupt-", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos)
                out.push_back(e.path());
        }
        return out;
    }

    // Opens `file_`, which holds a bad file, and checks the recovery every such file must get.
    void expectRecovered(const std::string& originalBytes) {
        // The bad file must be in place and closed before this call. A failed ASSERT in here
        // leaves only this helper, and the calling test goes on.
        Log log;
        testing::internal::CaptureStderr();
        // Declared outside the scope because the moved file is compared after the store has
        // closed.
        fs::path aside;
        {
            Preferences prefs(file_, &log);
            const std::string stderrText = testing::internal::GetCapturedStderr();
            EXPECT_TRUE(prefs.recoveredFromCorruptFile());
            EXPECT_EQ(prefs.file(), file_);
            aside = prefs.movedAsideTo();
            ASSERT_FALSE(aside.empty());
            EXPECT_EQ(aside.parent_path(), file_.parent_path());
            EXPECT_EQ(aside.filename().string().rfind("prefs.db.corrupt-", 0), 0u) << aside;

            const auto errs = errors(log);
            // One error has to name both paths, so the player learns which file was bad and where
            // it went.
            ASSERT_EQ(errs.size(), 1u);
            EXPECT_NE(errs[0].find(file_.string()), std::string::npos) << errs[0];
            EXPECT_NE(errs[0].find(aside.string()), std::string::npos) << errs[0];
            EXPECT_NE(stderrText.find(aside.string()), std::string::npos) << stderrText;

            EXPECT_TRUE(prefs.all().empty());
            // Shows that the replacement store takes writes; the second open below must find this
            // value and have nothing left to recover.
            prefs.setInt("afterRecovery", 7);
        }
        EXPECT_EQ(readBytes(aside), originalBytes);
        Log again;
        Preferences reopened(file_, &again);
        EXPECT_FALSE(reopened.recoveredFromCorruptFile());
        EXPECT_TRUE(errors(again).empty());
        EXPECT_EQ(reopened.getInt("afterRecovery"), 7);
    }

    support::TempDir dir_{"purr-prefs"};
    fs::path file_;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossReopen) {
    const std::string unicode = "Мачка 🐱 قطة ไทย";
    {
        Log log;
        Preferences prefs(file_, &log);
        EXPECT_EQ(prefs.file(), file_);
        EXPECT_FALSE(prefs.recoveredFromCorruptFile());
        EXPECT_TRUE(errors(log).empty());
        prefs.setInt("int", -42);
        prefs.setInt("intMax", std::numeric_limits<int>::max());
        prefs.setInt("intMin", std::numeric_limits<int>::min());
        prefs.setFloat("tenth", 0.1f);
        prefs.setFloat("tiny", std::numeric_limits<float>::denorm_min());
        prefs.setFloat("big", std::numeric_limits<float>::max());
        // -0.0f == 0.0f is true, so the sign is checked with `signbit` after the reopen; the
        // default of 1.0f there makes an absent key fail too.
        prefs.setFloat("negZero", -0.0f);
        prefs.setFloat("inf", std::numeric_limits<float>::infinity());
        // SQLite turns a NaN bound as a double into NULL, so this value tests how the store
        // represents floats.
        prefs.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs.setString("text", unicode);
        prefs.setString("empty", "");
        // The length is given because a string built from the bare literal would stop at the NUL
        // and hold just "a".
        prefs.setString("withNul", std::string("a\0b", 3));
        EXPECT_EQ(prefs.getInt("int"), -42);  // visible at once, before any save()
    }
    Preferences prefs(file_, nullptr);
    EXPECT_EQ(prefs.getInt("int"), -42);
    EXPECT_EQ(prefs.getInt("intMax"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs.getInt("intMin"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs.getFloat("tenth"), 0.1f);  // exact, not merely near
    EXPECT_EQ(prefs.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(prefs.getFloat("big"), std::numeric_limits<float>::max());
    EXPECT_TRUE(std::signbit(prefs.getFloat("negZero", 1.0f)));
    EXPECT_EQ(prefs.getFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(prefs.getFloat("nan")));
    EXPECT_EQ(prefs.getString("text"), unicode);
    EXPECT_TRUE(prefs.hasKey("empty"));
    // An empty string is a stored value: "def" coming back would mean it was taken for an absent
    // key.
    EXPECT_EQ(prefs.getString("empty", "def"), "");
    EXPECT_EQ(prefs.getString("withNul"), std::string("a\0b", 3));
    EXPECT_EQ(prefs.typeOf("int"), Type::Int);
    EXPECT_EQ(prefs.typeOf("tenth"), Type::Float);
    EXPECT_EQ(prefs.typeOf("text"), Type::String);
}

TEST_F(PreferencesTest, AbsentAndWrongTypeReadAsDefault) {
    Preferences prefs;
    EXPECT_EQ(prefs.file(), fs::path());
    EXPECT_FALSE(prefs.hasKey("missing"));
    EXPECT_EQ(prefs.typeOf("missing"), std::nullopt);
    EXPECT_EQ(prefs.getInt("missing"), 0);
    EXPECT_EQ(prefs.getInt("missing", 5), 5);
    EXPECT_EQ(prefs.getFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(prefs.getString("missing", "Engleski"), "Engleski");

    prefs.setInt("n", 3);
    prefs.setFloat("f", 1.5f);
    prefs.setString("s", "12");
    // Nothing is converted between types: the int 3 doesn't read as 3.0f, nor the string "12" as
    // 12. The defaults differ from the stored values, so a conversion would show.
    EXPECT_EQ(prefs.getFloat("n", -1.0f), -1.0f);
    EXPECT_EQ(prefs.getString("n", "d"), "d");
    EXPECT_EQ(prefs.getInt("f", -1), -1);
    EXPECT_EQ(prefs.getInt("s", -1), -1);

    // A write replaces the type as well as the value.
    prefs.setString("n", "three");
    EXPECT_EQ(prefs.typeOf("n"), Type::String);
    EXPECT_EQ(prefs.getInt("n", -1), -1);
    EXPECT_EQ(prefs.getString("n"), "three");
    prefs.setInt("n", 4);
    EXPECT_EQ(prefs.getInt("n"), 4);
}

TEST_F(PreferencesTest, AllIsSortedByKeyBytesWithTypes) {
    Preferences prefs(file_, nullptr);
    prefs.setString("zeta", "z");
    prefs.setFloat("alpha", 0.5f);
    prefs.setInt("Beta", -7);
    prefs.setFloat("tenth", 0.1f);
    prefs.setString("\xc3\xa9t\xc3\xa9", "summer");  // "été": its first byte sorts after ASCII
    prefs.setInt("alpha2", 1);
    prefs.setInt("alpha", 2);  // replaces the float

    const auto entries = prefs.all();
    // Seven writes give six entries, as "alpha" is written twice. Byte order puts 'B' (0x42)
    // before 'a' (0x61), "alpha" before the longer "alpha2", and 0xC3 after 'z' (0x7A). The float
    // 0.1f is listed as the short "0.1".
    const std::vector<std::tuple<std::string, Type, std::string>> expected = {
        {"Beta", Type::Int, "-7"},     {"alpha", Type::Int, "2"},       {"alpha2", Type::Int, "1"},
        {"tenth", Type::Float, "0.1"}, {"zeta", Type::String, "z"},     {"\xc3\xa9t\xc3\xa9", Type::String, "summer"},
    };
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(entries[i].key, std::get<0>(expected[i])) << i;
        EXPECT_EQ(entries[i].type, std::get<1>(expected[i])) << i;
        EXPECT_EQ(entries[i].text, std::get<2>(expected[i])) << i;
    }
}

TEST_F(PreferencesTest, QuotesAndSqlTextAreStoredLiterally) {
    const std::vector<std::string> texts = {
        "it's", "\"quoted\"", "Robert'); DROP TABLE prefs;--", "' OR '1'='1", "%_*?", "?1 :a @b $c",
        "semi;colon\nnew line",
    };
    {
        Preferences prefs(file_, nullptr);
        // Each text serves as key and as value, so both have to pass through SQL unchanged.
        for (const auto& t : texts) prefs.setString(t, t + "|value");
        prefs.setInt("x' OR 1=1 --", 9);
    }
    Preferences prefs(file_, nullptr);
    for (const auto& t : texts) EXPECT_EQ(prefs.getString(t), t + "|value") << t;
    EXPECT_EQ(prefs.getInt("x' OR 1=1 --"), 9);
    EXPECT_FALSE(prefs.hasKey("x"));
    // Seven texts and one int make eight entries: no key was merged with another and the DROP
    // TABLE text did not run.
    EXPECT_EQ(prefs.all().size(), texts.size() + 1);
}

// A child process writes key after key and reports each one once its set call returned; the
// parent kills it with SIGKILL in the middle of that, reopens the store and must find every
// reported write.
TEST_F(PreferencesTest, EveryReturnedWriteSurvivesSigkill) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        // Opened after the fork, since an SQLite connection must not be carried into a child
        // process.
        Preferences prefs(file_, nullptr);
        prefs.setFloat("tenth", 0.1f);
        prefs.setString("name", "Mačka");
        prefs.setInt("overwritten", 1);
        prefs.setInt("overwritten", 2);
        for (int i = 0;; ++i) {
            prefs.setInt(numberedKey(i), i);
            // The number goes out only after `setInt` has returned, so a number in the pipe stands
            // for a finished write. A write this small is atomic on a pipe, so the parent gets
            // whole ints.
            if (write(pipeFds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
        }
    }
    // With this end still open in the parent, the reads below would wait forever once the child is
    // dead instead of seeing end of file.
    close(pipeFds[1]);
    int last = -1;
    int reported = 0;
    while (last < 300 && read(pipeFds[0], &reported, sizeof reported) == static_cast<ssize_t>(sizeof reported))
        last = reported;
    // The child is still writing when this lands. Reports already in the pipe are then drained, so
    // `last` may end above 300.
    ASSERT_EQ(kill(child, SIGKILL), 0);
    while (read(pipeFds[0], &reported, sizeof reported) == static_cast<ssize_t>(sizeof reported)) last = reported;
    close(pipeFds[0]);
    int status = 0;
    // Waiting makes sure the child is gone, and its file locks with it, before the store is opened
    // again.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    ASSERT_GE(last, 300);

    Log log;
    Preferences prefs(file_, &log);
    EXPECT_FALSE(prefs.recoveredFromCorruptFile());
    EXPECT_TRUE(errors(log).empty());
    EXPECT_EQ(prefs.getFloat("tenth"), 0.1f);
    EXPECT_EQ(prefs.getString("name"), "Mačka");
    EXPECT_EQ(prefs.getInt("overwritten"), 2);
    // Checks up to `last` only: the kill may fall between a write and its report, so a further key
    // may or may not be there.
    for (int i = 0; i <= last; ++i) ASSERT_EQ(prefs.getInt(numberedKey(i), -1), i) << numberedKey(i);
}

TEST_F(PreferencesTest, GarbageFileIsMovedAsideAndStoreStartsEmpty) {
    fs::create_directories(file_.parent_path());
    std::string garbage = "this is not a database\n";
    // 37 is odd, so the low byte runs through all 256 values before repeating: 11, 48, 85 and so
    // on, the same on every run.
    for (int i = 0; i < 4096; ++i) garbage += static_cast<char>((i * 37 + 11) & 0xff);
    writeBytes(file_, garbage);
    // A journal left at the old name would sit beside the new store, so it has to move along under
    // the name given to the bad file.
    writeBytes(fs::path(file_.string() + "-wal"), "stale journal");
    expectRecovered(garbage);
    ASSERT_EQ(movedAside().size(), 1u);
    EXPECT_EQ(readBytes(movedAside()[0].string() + "-wal"), "stale journal");

    // A second bad file in the same second never overwrites the first one kept aside.
    writeBytes(file_, garbage + "again");
    // Removing a file that isn't there is no error, so this works whether or not the closed store
    // left these behind.
    fs::remove(file_.string() + "-wal");
    fs::remove(file_.string() + "-shm");
    expectRecovered(garbage + "again");
    const auto aside = movedAside();
    ASSERT_EQ(aside.size(), 2u);
    // Directory order is unspecified, so the two are compared with each other and not with a fixed
    // content.
    EXPECT_NE(readBytes(aside[0]), readBytes(aside[1]));
}

TEST_F(PreferencesTest, DatabaseWithForeignSchemaIsMovedAside) {
    fs::create_directories(file_.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file_.string().c_str(), &db), SQLITE_OK);
    // A sound SQLite file with a table of the right name but the wrong columns: being readable is
    // not enough to be accepted.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(k TEXT, v TEXT); INSERT INTO prefs VALUES('a', 'b');", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    expectRecovered(readBytes(file_));
}

TEST_F(PreferencesTest, TruncatedStoreIsMovedAside) {
    {
        Preferences prefs(file_, nullptr);
        for (int i = 0; i < 400; ++i) prefs.setString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
    }
    // 400 values of 200 bytes are 80,000 bytes, above the 65,536 asked for here, so the cut to
    // 16,384 really loses data while the file's header stays intact.
    ASSERT_GT(fs::file_size(file_), 16u * 4096u);
    fs::resize_file(file_, 4u * 4096u);
    expectRecovered(readBytes(file_));
}

TEST_F(PreferencesTest, UnusablePathFallsBackToMemory) {
    fs::create_directories(file_);  // the store's path is a folder
    // The parent of this path is a plain file, so the store's folder can't be created.
    const fs::path underAFile = dir_ / "plain-file" / "prefs.db";
    writeBytes(dir_ / "plain-file", "x");
    for (const fs::path& path : {file_, underAFile}) {
        Log log;
        testing::internal::CaptureStderr();
        Preferences prefs(path, &log);
        const std::string stderrText = testing::internal::GetCapturedStderr();
        const auto errs = errors(log);
        ASSERT_EQ(errs.size(), 1u) << path;
        EXPECT_NE(errs[0].find(path.string()), std::string::npos) << errs[0];
        EXPECT_NE(errs[0].find("in memory"), std::string::npos) << errs[0];
        EXPECT_NE(stderrText.find(path.string()), std::string::npos);
        // An empty path is how the store tells that it lives in memory; this is not counted as a
        // recovery, as nothing was moved.
        EXPECT_EQ(prefs.file(), fs::path());
        EXPECT_FALSE(prefs.recoveredFromCorruptFile());
        prefs.setInt("still", 1);
        EXPECT_EQ(prefs.getInt("still"), 1);
        prefs.save();
    }
    // The fallback must leave what stood in the way as it was: the folder still empty, the plain
    // file still "x".
    EXPECT_TRUE(fs::is_directory(file_));
    EXPECT_TRUE(fs::is_empty(file_));
    EXPECT_EQ(readBytes(dir_ / "plain-file"), "x");
}

}  // namespace

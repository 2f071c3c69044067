// The store against files it cannot open or write, locks held by other processes, and several
// processes opening and updating one store at once.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::Log;
using engine::Preferences;
using testsupport::runChild;

namespace {

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Another process's connection to the store file, as raw SQLite.
struct OtherConnection {
    sqlite3* db = nullptr;
    explicit OtherConnection(const fs::path& file) { sqlite3_open(file.string().c_str(), &db); }
    ~OtherConnection() { sqlite3_close(db); }
    int exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
    // The int stored under `key`, read from the file (-1 when absent).
    int intAt(const std::string& key) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        int v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
        sqlite3_finalize(s);
        return v;
    }
};

class PreferencesHardening : public ::testing::Test {
protected:
    void TearDown() override { fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add); }
    // A good store holding "potions" = 7, closed.
    void makeStore() {
        Preferences p(file_, nullptr);
        p.setInt("potions", 7);
        p.setString("jezik", "Srpski");
    }
    bool anythingMovedAside() const {
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().find(".corrupt-") != std::string::npos) return true;
        return false;
    }
    // Hands the folder (and what is in it) to the unprivileged player.
    void giveToPlayer(const fs::path& p) const {
        ASSERT_EQ(chown(p.c_str(), testsupport::playerUid(), testsupport::playerGid()), 0) << p;
    }

    support::TempDir tmp_{"purr-prefs-hard"};
    fs::path dir_ = tmp_.path();
    fs::path file_ = dir_ / "prefs.db";
};

// A file this player may not open (another user's, mode 600) is no damaged file: it stays where
// it is, untouched, and this run keeps its values in memory with a clear message.
TEST_F(PreferencesHardening, AStoreThePlayerCannotOpenIsLeftAlone) {
    makeStore();
    const std::string before = readBytes(file_);
    ASSERT_EQ(chmod(file_.c_str(), 0600), 0);  // owned by us, not by the player
    giveToPlayer(dir_);                          // the folder is the player's: a rename would work
    auto r = runChild([&] {
        Log log;
        Preferences p(file_, &log);
        if (p.recoveredFromCorruptFile() || !p.movedAsideTo().empty()) return 1;
        if (!p.file().empty() || p.getInt("potions", -1) != -1) return 2;
        p.setInt("potions", 1);
        if (p.getInt("potions") != 1) return 3;  // play goes on in memory
        if (!log.contains("cannot use the store file") || !log.contains("left as it is")) return 4;
        return 0;
    }, /*asPlayer=*/true);
    EXPECT_TRUE(r.exitedWith(0)) << r.status << "\n" << r.stderrText;
    EXPECT_NE(r.stderrText.find("in memory"), std::string::npos) << r.stderrText;
    EXPECT_FALSE(anythingMovedAside());
    EXPECT_EQ(readBytes(file_), before);
}

// A good store the player may read but not write: in a read-only folder (no journal can be made
// beside it) and as a read-only file. Its values are played; changes stay in memory; the player
// is told that nothing will be saved; the file is not changed.
TEST_F(PreferencesHardening, AReadOnlyStoreIsPlayedAndNothingIsSaved) {
    struct Case {
        const char* what;
        bool folderWritable;
    };
    for (const Case c : {Case{"read-only folder", false}, Case{"read-only file", true}}) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        makeStore();
        ASSERT_EQ(chmod(file_.c_str(), c.folderWritable ? 0444 : 0644), 0);
        ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
        if (c.folderWritable) giveToPlayer(dir_);
        giveToPlayer(file_);  // the file is the player's; only its mode or its folder stops writes
        const std::string before = readBytes(file_);
        auto r = runChild([&] {
            Log log;
            Preferences p(file_, &log);
            if (!p.readOnly() || p.recoveredFromCorruptFile()) return 1;
            if (p.getInt("potions") != 7 || p.getString("jezik") != "Srpski") return 2;
            p.setInt("potions", 8);
            if (p.getInt("potions") != 8 || p.all().size() != 2) return 3;
            p.save();
            if (!log.contains("nothing will be saved")) return 4;
            return 0;
        }, /*asPlayer=*/true);
        EXPECT_TRUE(r.exitedWith(0)) << r.status << "\n" << r.stderrText;
        EXPECT_NE(r.stderrText.find("nothing will be saved"), std::string::npos) << r.stderrText;
        EXPECT_FALSE(anythingMovedAside());
        EXPECT_EQ(readBytes(file_), before);
        ASSERT_EQ(chmod(file_.c_str(), 0644), 0);
        EXPECT_EQ(Preferences(file_, nullptr).getInt("potions"), 7);
    }
}

// A link planted at the store's name (in a shared folder, say) is not followed: the file it
// points at is neither read nor written.
TEST_F(PreferencesHardening, ALinkAtTheStoresNameIsNotFollowed) {
    const fs::path elsewhere = dir_ / "elsewhere.db";
    { Preferences(elsewhere, nullptr).setInt("potions", 3); }
    const std::string before = readBytes(elsewhere);
    fs::create_symlink(elsewhere, file_);
    Log log;
    testing::internal::CaptureStderr();
    Preferences p(file_, &log);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(log.contains("it is a link, which is not followed"));
    EXPECT_EQ(p.getInt("potions", -1), -1);
    p.setInt("potions", 9);
    p.save();
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
    EXPECT_EQ(readBytes(elsewhere), before);
}

// A store another process keeps locked while we open it is waited for, not judged damaged.
TEST_F(PreferencesHardening, AStoreLockedAtOpenIsWaitedFor) {
    makeStore();
    OtherConnection other(file_);
    ASSERT_EQ(other.exec("PRAGMA journal_mode=DELETE; PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE"), SQLITE_OK);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        other.exec("COMMIT");
        other.exec("PRAGMA locking_mode=NORMAL; SELECT 1 FROM prefs");
    });
    Log log;
    Preferences p(file_, &log);
    release.join();
    EXPECT_FALSE(p.recoveredFromCorruptFile());
    EXPECT_FALSE(anythingMovedAside());
    EXPECT_EQ(p.file(), file_);
    EXPECT_EQ(p.getInt("potions"), 7);
}

// Writes made while another process holds the write lock wait, in order, and reach the file
// once the lock is free; the session never gives the file up.
TEST_F(PreferencesHardening, WritesWaitForABusyStoreAndReachItLater) {
    Log log;
    Preferences p(file_, &log);
    p.setInt("before", 1);
    OtherConnection other(file_);
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    testing::internal::CaptureStderr();
    p.setInt("during", 2);
    p.setInt("again", 3);
    p.setInt("again", 4);                            // the later value wins
    p.transaction([&] { p.setInt("counter", p.getInt("counter") + 1); });
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_NE(stderrText.find("written as soon as the file takes it"), std::string::npos) << stderrText;
    EXPECT_EQ(p.file(), file_);
    EXPECT_EQ(p.waitingWrites(), 3u);
    EXPECT_EQ(p.getInt("during"), 2);
    EXPECT_EQ(p.getInt("again"), 4);
    ASSERT_EQ(p.all().size(), 4u);
    EXPECT_EQ(p.all()[0].key, "again");
    EXPECT_EQ(other.intAt("during"), -1);
    ASSERT_EQ(other.exec("ROLLBACK"), SQLITE_OK);

    // A moment later the next read sends them along.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(p.getInt("before"), 1);
    EXPECT_EQ(p.waitingWrites(), 0u);
    EXPECT_EQ(other.intAt("during"), 2);
    EXPECT_EQ(other.intAt("again"), 4);
    EXPECT_EQ(other.intAt("counter"), 1);
    EXPECT_TRUE(log.contains("wrote the 3 waiting change(s)"));
    p.setInt("after", 5);  // straight to the file again
    EXPECT_EQ(other.intAt("after"), 5);
}

// Closing the store while writes still wait gives the lock holder a last chance to let go.
TEST_F(PreferencesHardening, WaitingWritesAreWrittenWhenTheStoreCloses) {
    std::optional<Preferences> p;
    p.emplace(file_, nullptr);
    OtherConnection other(file_);
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    testing::internal::CaptureStderr();
    p->setInt("late", 9);
    testing::internal::GetCapturedStderr();
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        other.exec("ROLLBACK");
    });
    p.reset();
    release.join();
    EXPECT_EQ(Preferences(file_, nullptr).getInt("late"), 9);
}

// Several processes creating the same new store at once: each finds or makes the table, none
// takes the others' work for a damaged file, and every write arrives.
TEST_F(PreferencesHardening, ProcessesCreatingOneStoreAtOnceAllSucceed) {
    constexpr int kRounds = 12;
    constexpr int kProcesses = 6;
    for (int round = 0; round < kRounds; ++round) {
        const fs::path file = dir_ / ("race-" + std::to_string(round) + ".db");
        const auto statuses = testsupport::raceChildren(kProcesses, [&](int i) {
            Preferences p(file, nullptr);
            if (p.recoveredFromCorruptFile() || p.file() != file) return 1;
            p.setInt("writer" + std::to_string(i), i);
            return 0;
        });
        ASSERT_EQ(statuses.size(), size_t(kProcesses));
        for (int status : statuses) EXPECT_TRUE(testsupport::exitedWith(status, 0)) << "round " << round << ": " << status;
        Preferences p(file, nullptr);
        EXPECT_EQ(p.all().size(), size_t(kProcesses)) << "round " << round;
    }
    EXPECT_FALSE(anythingMovedAside());
}

// Two processes raising one counter a few hundred times each: with each step one transaction,
// no raise is lost.
TEST_F(PreferencesHardening, CounterRaisedByTwoProcessesLosesNothing) {
    makeStore();
    constexpr int kEach = 150;
    const auto statuses = testsupport::raceChildren(2, [&](int) {
        Preferences p(file_, nullptr);
        for (int i = 0; i < kEach; ++i) p.transaction([&] { p.setInt("potions", p.getInt("potions") + 1); });
        return p.waitingWrites() == 0 ? 0 : 1;
    });
    ASSERT_EQ(statuses.size(), 2u);
    for (int status : statuses) EXPECT_TRUE(testsupport::exitedWith(status, 0)) << status;
    EXPECT_EQ(Preferences(file_, nullptr).getInt("potions"), 7 + 2 * kEach);
}

// A kill inside a transaction keeps none of it; a finished one keeps all of it.
TEST_F(PreferencesHardening, AKillInsideATransactionKeepsNoneOfIt) {
    auto r = runChild([&] {
        Preferences p(file_, nullptr);
        p.transaction([&] { p.setInt("whole", 1); });
        p.transaction([&] {
            p.setInt("a", 1);
            p.setInt("b", 2);
            ::kill(::getpid(), SIGKILL);
        });
        return 0;
    });
    ASSERT_TRUE(r.killed()) << r.status << r.stderrText;
    Preferences p(file_, nullptr);
    EXPECT_EQ(p.getInt("whole"), 1);
    EXPECT_FALSE(p.hasKey("a"));
    EXPECT_FALSE(p.hasKey("b"));
}

}  // namespace

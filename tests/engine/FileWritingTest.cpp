// Files the program writes by path (screenshots, recordings, the log): never through a link,
// never over anything but a regular file, and every failed write reported with its reason.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"
#include "engine/render/Image.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::Image;

namespace {

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileWriting : public ::testing::Test {
protected:
    void SetUp() override { std::ofstream(victim_) << "the player's own file"; }
    // Names in the folder other than the ones a test made itself (left-over temporary files).
    std::vector<std::string> leftovers(std::initializer_list<std::string> known) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const std::string name = e.path().filename().string();
            if (std::find(known.begin(), known.end(), name) == known.end()) out.push_back(name);
        }
        return out;
    }
    static bool isPng(const fs::path& file) { return readBytes(file).rfind("\x89PNG", 0) == 0; }

    support::TempDir tmp_{"purr-write"};
    fs::path dir_ = tmp_.path();
    fs::path victim_ = dir_ / "victim.txt";
    Image picture_{4, 4, {200, 100, 50, 255}};
};

// The old fixed temporary name is no way in any more: a link planted there is not followed.
TEST_F(FileWriting, ALinkPlantedAtTheOldTemporaryNameIsNotFollowed) {
    const fs::path shot = dir_ / "shot.png";
    fs::create_symlink(victim_, dir_ / "shot.png.part");
    std::string error;
    ASSERT_TRUE(picture_.savePng(shot, &error)) << error;
    EXPECT_EQ(readBytes(victim_), "the player's own file");
    EXPECT_TRUE(isPng(shot));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(shot)));
    EXPECT_EQ(leftovers({"victim.txt", "shot.png", "shot.png.part"}), std::vector<std::string>{});
}

// Only a regular file is ever replaced; whatever else has the name is refused and left alone.
TEST_F(FileWriting, OnlyARegularFileIsReplaced) {
    const fs::path link = dir_ / "link.png", pipe = dir_ / "pipe.png", folder = dir_ / "folder.png",
                   device = dir_ / "device.png", plain = dir_ / "plain.png";
    fs::create_symlink(victim_, link);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    fs::create_directory(folder);
    std::ofstream(plain) << "an old screenshot";
    // Root may make a device node (a copy of the null device); others cannot, and skip that case.
    const bool haveDevice = mknod(device.c_str(), S_IFCHR | 0644, makedev(1, 3)) == 0;

    struct Case {
        fs::path target;
        const char* says;
        fs::file_type stays;
    };
    std::vector<Case> cases = {{link, "a link", fs::file_type::symlink},
                               {pipe, "a pipe", fs::file_type::fifo},
                               {folder, "a folder", fs::file_type::directory}};
    if (haveDevice) cases.push_back({device, "a device", fs::file_type::character});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.filename().string());
        std::string error;
        EXPECT_FALSE(picture_.savePng(c.target, &error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find(c.target.string()), std::string::npos) << error;
        EXPECT_EQ(fs::symlink_status(c.target).type(), c.stays);
    }
    EXPECT_EQ(readBytes(victim_), "the player's own file");
    std::string error;
    ASSERT_TRUE(picture_.savePng(plain, &error)) << error;
    EXPECT_TRUE(isPng(plain));
    EXPECT_EQ(leftovers({"victim.txt", "link.png", "pipe.png", "folder.png", "device.png", "plain.png"}),
              std::vector<std::string>{});

    // A recording is always a new file: not even a regular file is replaced.
    EXPECT_FALSE(engine::writeFileSafely(plain, std::vector<uint8_t>{1, 2}, engine::Replace::Never, 0600, &error));
    EXPECT_NE(error.find("already exists"), std::string::npos) << error;
    EXPECT_TRUE(isPng(plain));
}

// A write the system refuses (here: past the process's file size limit) fails with the
// system's reason, leaves no half file behind and keeps the old file; a log that cannot be
// written says so, and nothing reads ": Success".
TEST_F(FileWriting, AFailedWriteIsReportedAndLeavesNothingBehind) {
    const fs::path shot = dir_ / "big.png";
    const fs::path logFile = dir_ / "game.log";
    std::ofstream(shot) << "the old picture";
    auto r = testsupport::runChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG
        const rlimit limit{64, 64};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 90;
        Image big(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) big.setPixel(x, y, {uint8_t(x * 37 + y), uint8_t(y * 11), uint8_t(x ^ y), 255});
        std::string error;
        if (big.savePng(shot, &error)) return 1;
        std::fprintf(stderr, "png: %s\n", error.c_str());
        engine::Log log;
        if (!log.setFile(logFile)) return 2;
        log.info(std::string(100, 'x'));
        std::fprintf(stderr, "log: %s\n", log.fileError().c_str());
        return 0;
    });
    ASSERT_TRUE(r.exitedWith(0)) << r.status << "\n" << r.stderrText;
    EXPECT_NE(r.stderrText.find("png: cannot write '" + shot.string() + "': File too large"), std::string::npos)
        << r.stderrText;
    EXPECT_NE(r.stderrText.find("log: writing the log file '" + logFile.string() + "' failed: File too large"),
              std::string::npos)
        << r.stderrText;
    EXPECT_EQ(r.stderrText.find("Success"), std::string::npos) << r.stderrText;
    EXPECT_EQ(readBytes(shot), "the old picture");
    EXPECT_EQ(leftovers({"victim.txt", "big.png", "game.log"}), std::vector<std::string>{});
}

// The log is appended to a regular file (or a pipe or a terminal), never through a link; what
// comes from outside cannot forge a line or drive the terminal that shows it.
TEST_F(FileWriting, TheLogRefusesLinksAndEscapesControlBytes) {
    engine::Log log;
    std::string why;
    fs::create_symlink(victim_, dir_ / "link.log");
    EXPECT_FALSE(log.setFile(dir_ / "link.log", &why));
    EXPECT_NE(why.find("link"), std::string::npos) << why;
    EXPECT_FALSE(log.setFile(dir_, &why));
    EXPECT_EQ(readBytes(victim_), "the player's own file");

    ASSERT_TRUE(log.setFile(dir_ / "game.log", &why)) << why;
    log.warning("host said: \x1b]0;owned\x07 done\nE: forged line");
    log.info("Mačka \xe2\x80\x94 \xc2\x9b" "2J \xff tab\there");
    EXPECT_EQ(readBytes(dir_ / "game.log"),
              "W: host said: \\x1b]0;owned\\x07 done\\x0aE: forged line\n"
              "Mačka \xe2\x80\x94 \\u009b2J \\xff tab\\x09here\n");
    EXPECT_EQ(log.entries().back().text, "Mačka \xe2\x80\x94 \xc2\x9b" "2J \xff tab\there");  // kept as said
    EXPECT_TRUE(log.fileError().empty());
}

}  // namespace

// The program against a second game on the same data folder, outputs that cannot be written,
// command lines and scripts with numbers out of range, scripts that are no script files, and
// control bytes on their way to the terminal.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/Options.h"
#include "app/Program.h"
#include "engine/storage/Preferences.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

struct Folder {
    support::TempDir tmp{"purr-prog"};
    const fs::path& path = tmp.path();
};

struct Outcome {
    int code;
    std::string out, err;
};

Outcome inProcess(const std::vector<std::string>& args) {
    app::Options o;
    std::string error;
    if (!app::parseOptions(args, o, error)) return {2, "", error};
    std::ostringstream out, err;
    const int code = app::run(o, out, err);
    return {code, out.str(), err.str()};
}

const std::string kProgram = std::string(PURR_BINARY_DIR) + "/purrhouse";

// Runs the real program with its standard output sent to `stdoutFile`; returns its exit code
// and what it wrote on standard error.
Outcome program(const std::vector<std::string>& args, const char* stdoutFile = "/dev/null") {
    int errPipe[2];
    if (pipe(errPipe) != 0) return {-1, "", "no pipe"};
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = ::open(stdoutFile, O_WRONLY);
        dup2(out, STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        close(errPipe[0]);
        std::vector<char*> argv{const_cast<char*>(kProgram.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(kProgram.c_str(), argv.data());
        _exit(127);
    }
    close(errPipe[1]);
    Outcome r{-1, "", ""};
    char buf[4096];
    for (ssize_t n; (n = read(errPipe[0], buf, sizeof buf)) > 0;) r.err.append(buf, size_t(n));
    close(errPipe[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

}  // namespace

// While one game plays from a data folder, a second one on the same folder is refused with a
// clear message and changes nothing there; once the first has ended, the folder is free again.
TEST(ProgramHardening, ASecondGameOnTheSameDataFolderIsRefused) {
    Folder d;
    ASSERT_TRUE(fs::exists(kProgram));
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execl(kProgram.c_str(), kProgram.c_str(), "--headless", "--data-dir", d.path.c_str(), "--seconds", "100000",
              nullptr);
        _exit(127);
    }
    // Until the first game has its first run stored (it holds the folder by then).
    bool playing = false;
    for (int i = 0; i < 2400 && !playing; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        if (fs::exists(d.path / "prefs.sqlite")) playing = engine::Preferences(d.path / "prefs.sqlite", nullptr).getInt("rate") == 1;
    }
    ASSERT_TRUE(playing);
    const Outcome second = inProcess({"--headless", "--data-dir", d.path.string(), "--frames", "2"});
    const Outcome third = program({"--headless", "--data-dir", d.path.string(), "--frames", "2"});
    ::kill(first, SIGKILL);
    waitpid(first, nullptr, 0);

    for (const Outcome& r : {second, third}) {
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find("another game is already playing from the data folder '" + d.path.string() + "'"),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("(" + std::to_string(first) + ")"), std::string::npos) << r.err;
    }
    EXPECT_EQ(engine::Preferences(d.path / "prefs.sqlite", nullptr).getInt("rate"), 1);  // no launch counted
    const Outcome after = inProcess({"--headless", "--data-dir", d.path.string(), "--frames", "2"});
    EXPECT_EQ(after.code, 0) << after.err;
    EXPECT_EQ(engine::Preferences(d.path / "prefs.sqlite", nullptr).getInt("rate"), 2);
}

// A prefs dump or a log sent where nothing can be written (a device that is always full) fails
// the run with the system's reason.
TEST(ProgramHardening, OutputsThatCannotBeWrittenFailTheRun) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    Folder d;
    const Outcome dump = program({"--headless", "--data-dir", d.path.string(), "--frames", "1", "--dump-prefs"}, "/dev/full");
    EXPECT_NE(dump.code, 0);
    EXPECT_NE(dump.err.find("writing to standard output failed: No space left on device"), std::string::npos) << dump.err;
    const Outcome log = program({"--headless", "--data-dir", d.path.string(), "--frames", "1", "--log", "/dev/full"});
    EXPECT_NE(log.code, 0);
    EXPECT_NE(log.err.find("writing the log file '/dev/full' failed: No space left on device"), std::string::npos)
        << log.err;
    for (const Outcome& r : {dump, log}) EXPECT_EQ(r.err.find("Success"), std::string::npos) << r.err;
    const Outcome fine = program({"--headless", "--data-dir", d.path.string(), "--frames", "1", "--dump-prefs"});
    EXPECT_EQ(fine.code, 0) << fine.err;
}

// Numbers a run cannot hold are refused up front, on the command line and in a script.
TEST(ProgramHardening, NumbersOutOfRangeAreRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    for (const Case& c : {Case{{"--frames", "4294967297"}, "--frames needs a whole number from 0 to 2147483647"},
                          Case{{"--seconds", "1e300"}, "--seconds needs a number of seconds from 0 to 31536000"},
                          Case{{"--video-seconds", "1e300"}, "--video-seconds needs a number of seconds"}}) {
        app::Options o;
        std::string error;
        EXPECT_FALSE(app::parseOptions(c.args, o, error)) << c.args[1];
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    Folder d;
    writeFile(d.path / "far.script", "frames 1\nframes 4294967297\n");
    const Outcome r = inProcess({"--headless", "--data-dir", d.path.string(), "--script", (d.path / "far.script").string()});
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("line 2: '4294967297' is out of range"), std::string::npos) << r.err;
}

// --script takes a regular file of a script's size: no device, pipe or folder is read.
TEST(ProgramHardening, AScriptMustBeARegularFileOfASaneSize) {
    Folder d;
    const fs::path big = d.path / "big.script";
    writeFile(big, "wait 1\n");
    fs::resize_file(big, 5u << 20);
    const fs::path pipe = d.path / "pipe.script";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    struct Case {
        std::string file;
        const char* says;
    };
    for (const Case& c : {Case{"/dev/zero", "it is not a regular file"}, Case{d.path.string(), "it is not a regular file"},
                          Case{pipe.string(), "it is not a regular file"}, Case{big.string(), "it is larger than"}}) {
        const Outcome r = inProcess({"--headless", "--data-dir", (d.path / "data").string(), "--script", c.file});
        EXPECT_EQ(r.code, 2) << c.file;
        EXPECT_NE(r.err.find("cannot read the script '" + c.file + "': " + c.says), std::string::npos) << r.err;
    }
}

// What a script says comes back on the terminal escaped: it cannot move the cursor, clear the
// screen or retitle the window.
TEST(ProgramHardening, ControlBytesFromAScriptAreEscapedOnTheTerminal) {
    Folder d;
    writeFile(d.path / "esc.script", "tap \"\x1b[2J\x1b]0;owned\x07\"\n");
    const Outcome r = inProcess({"--headless", "--data-dir", d.path.string(), "--script", (d.path / "esc.script").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x07'), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("no active object named '\\x1b[2J\\x1b]0;owned\\x07'"), std::string::npos) << r.err;
}

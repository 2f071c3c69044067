#pragma once
// The program's command line.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<std::filesystem::path> dataDir;
    std::string scene;  // empty: the start scene
    bool devScenes = false;  // also offer the try-out scenes
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> logFile;
    std::optional<std::filesystem::path> screenshot;
    bool dumpPrefs = false;
    std::optional<uint64_t> seed;
    // The headless screen in pixels (portrait 540 x 960 when not given).
    std::optional<std::pair<int, int>> size;
    // Every sound a sound player starts or stops goes to the log.
    bool traceSounds = false;
    // The headless microphone's frequency range; 0 and 0 take any rate.
    std::optional<std::pair<int, int>> micCaps;
    bool help = false;
    // The desktop host's answers.
    std::string channel = "APK";
    bool ads = true;
    bool network = true;
    bool video = true;
    bool chest = true;
    bool micPermission = true;
    double videoSeconds = 5;
    std::optional<std::filesystem::path> recordDir;
    // The apps the host reports on the device, by store package id.
    std::vector<std::string> installedApps;
    bool gameServices = true;

    // The language stored before the run ("jezik"): one of the game's 19 language names.
    std::optional<std::string> language;

    // When the program started (for the window's first-frame timing line).
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

// Parses argv. On a bad flag or value returns false with a message naming it.
bool parseOptions(const std::vector<std::string>& args, Options& out, std::string& error);
const char* usage();

// Where the stored state lives: --data-dir, else $XDG_DATA_HOME/purrhouse, else ~/.local/share/purrhouse.
std::filesystem::path dataDirectory(const Options& o);

}  // namespace app

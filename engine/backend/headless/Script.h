#pragma once
// Input scripts for headless runs and scenario tests. One command a line:
//   wait S            run S seconds of frames
//   frames N          run N frames
//   tap NAME          press and release on the active object NAME, through the camera that shows it
//   press X Y         pointer down at screen pixel (X, Y), origin bottom-left
//   move X Y          pointer moves (held or not)
//   release           pointer up where it is
//   key NAME          press and release a key ("back"/"escape", "z", ...)
//   host OBJECT MESSAGE [ARG]   a host message, delivered at the start of the next frame
//   shot FILE         a screenshot
//   prefs             print every stored key
//   # comment
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What a number in a script (or on the command line) may be: a frame count fits an int, a wait
// is at most a year of game time, a screen point lies within a million pixels of the screen.
inline constexpr long long kMaxScriptFrames = 2147483647;
inline constexpr double kMaxScriptSeconds = 365.0 * 24 * 3600;
inline constexpr double kMaxScriptCoordinate = 1e6;

struct ScriptLine {
    enum class Verb { Wait, Frames, Tap, Press, Move, Release, Key, Host, Shot, Prefs };
    Verb verb;
    int lineNumber = 0;
    double number = 0;      // wait seconds, frame count
    float x = 0, y = 0;     // press / move
    std::string name;       // tap object, key, host object, shot file
    std::string message;    // host message
    std::optional<std::string> arg;  // host argument, as written (quotes removed)
};

struct ScriptParse {
    std::vector<ScriptLine> lines;
    std::string error;  // "line N: ..." for the first bad line; empty when the script is good
    bool ok() const { return error.empty(); }
};

ScriptParse parseScript(const std::string& text);

}  // namespace engine

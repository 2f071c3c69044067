#pragma once
// Input scripts for headless runs and scenario tests. One command a line:
//   wait S            run S seconds of frames
//   frames N          run N frames
//   tap NAME          press and release on the active object NAME, through the camera that shows it
//   press X Y         pointer down at screen pixel (X, Y), origin bottom-left
//   move X Y          pointer moves (held or not)
//   release           pointer up where it is
//   hold NAME S       press on the active object NAME, hold it S seconds, release on it
//   drag FROM TO [S]  press on FROM, move over S seconds (default 0.5) and release over TO
//   pause, resume     the app goes to the background (focus lost, paused) and comes back;
//                     while paused, waits pass on the clocks without frames
//   key NAME          press and release a key ("back"/"escape", "z", ...)
//   keydown NAME, keyup NAME   press a key and hold it, let it go (several may be held at once)
//   host OBJECT MESSAGE [ARG]   a host message, delivered at the start of the next frame;
//                     a "quoted argument" may hold blanks
//   shot FILE         a screenshot
//   prefs             print every stored key
//   # comment
// An object NAME ending in '*' is the first active object whose name starts with the rest
// ("drag HranaPrviSlot* UstaTacka" feeds the cat whatever food the first plate shows).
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
    enum class Verb { Wait, Frames, Tap, Press, Move, Release, Hold, Drag, Pause, Resume, Key, KeyDown, KeyUp, Host, Shot, Prefs };
    Verb verb;
    int lineNumber = 0;
    double number = 0;      // wait, hold and drag seconds, frame count
    float x = 0, y = 0;     // press / move
    std::string name;       // tap, hold and drag object, key, host object, shot file
    std::string target;     // where a drag ends
    std::string message;    // host message
    std::optional<std::string> arg;  // host argument, as written (quotes removed)
};

using Script = std::vector<ScriptLine>;

// The script's lines; nullopt at the first bad line, with "line N: ..." in `error`.
std::optional<Script> parseScript(const std::string& text, std::string* error = nullptr);

}  // namespace engine

/*
 * Turns script text into a list of checked commands, or into nothing plus one message naming the
 * first bad line. Each line is split into words, the first word picks the branch, and the branch
 * checks the word count before it touches any argument. Range limits are applied here, so the
 * driver can convert the numbers without checking them again.
 */
#include "engine/backend/headless/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine {

namespace {

// Splits on blanks; a double-quoted word may hold blanks.
bool splitWords(const std::string& line, std::vector<std::string>& out, std::string* error) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) { if (error) *error = "unterminated quote"; return false; }
            // The quotes are dropped and there is no escape for a quote inside. A pair with
            // nothing between them still gives a word, an empty one.
            out.push_back(line.substr(i + 1, end - i - 1));
            // Text straight after the closing quote starts a new word: "a"b is two words.
            i = end + 1;
        } else {
            size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
            // A quote that is not at the start of a word is an ordinary character, so a"b stays
            // one word.
            out.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

bool toNumber(const std::string& s, double& v) {
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto r = std::from_chars(b, e, v);
    // The whole word must be used, so "12x" is refused. The finite test is needed because
    // from_chars also reads "inf" and "nan".
    return r.ec == std::errc() && r.ptr == e && std::isfinite(v);
}

}  // namespace

std::optional<Script> parseScript(const std::string& text, std::string* error) {
    Script lines;
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    // Captures n by reference, so the message carries the number of the line being read at the
    // time of the call.
    auto fail = [&](const std::string& why) {
        if (error) *error = "line " + std::to_string(n) + ": " + why;
    };
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, which keeps the numbers equal to those in a text
        // editor.
        ++n;
        // getline removes only the newline; in a file with CRLF ends the carriage return would
        // stick to the last word.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::vector<std::string> w;
        std::string err;
        if (!splitWords(raw, w, &err)) { fail(err); return std::nullopt; }
        // Only a # that begins the first word makes a comment; later in a line it is part of an
        // argument.
        if (w.empty() || w[0][0] == '#') continue;
        ScriptLine l;
        l.lineNumber = n;
        const std::string& verb = w[0];
        // The count includes the verb itself, so "wait SECONDS" wants 2.
        auto want = [&](size_t count, const char* usage) {
            if (w.size() != count) { fail(std::string("expected '") + usage + "'"); return false; }
            return true;
        };
        auto number = [&](size_t i, double& v, bool nonNegative) {
            if (!toNumber(w[i], v) || (nonNegative && v < 0)) { fail("'" + w[i] + "' is not a valid number"); return false; }
            return true;
        };
        auto atMost = [&](size_t i, double v, double limit, const char* what) {
            // Compares the magnitude, so one limit serves negative coordinates as well.
            if (std::fabs(v) <= limit) return true;
            fail("'" + w[i] + "' is out of range: " + what);
            return false;
        };
        auto seconds = [&](size_t i, double& v) {
            return number(i, v, true) && atMost(i, v, kMaxScriptSeconds, "a time is at most 31536000 seconds (a year)");
        };
        if (verb == "wait") {
            if (!want(2, "wait SECONDS") || !seconds(1, l.number)) return std::nullopt;
            l.verb = ScriptLine::Verb::Wait;
        } else if (verb == "frames") {
            if (!want(2, "frames N") || !number(1, l.number, true)) return std::nullopt;
            // Tests the value, not the spelling: 1e3 passes as 1000 frames, 2.5 is refused.
            if (l.number != std::floor(l.number)) { fail("frame count must be a whole number"); return std::nullopt; }
            if (!atMost(1, l.number, double(kMaxScriptFrames), "a frame count is at most 2147483647")) return std::nullopt;
            l.verb = ScriptLine::Verb::Frames;
        } else if (verb == "tap") {
            if (!want(2, "tap NAME")) return std::nullopt;
            l.verb = ScriptLine::Verb::Tap;
            l.name = w[1];
        } else if (verb == "press" || verb == "move") {
            if (!want(3, verb == "press" ? "press X Y" : "move X Y")) return std::nullopt;
            double x, y;
            if (!number(1, x, false) || !number(2, y, false) ||
                !atMost(1, x, kMaxScriptCoordinate, "a screen point is within 1000000 pixels") ||
                !atMost(2, y, kMaxScriptCoordinate, "a screen point is within 1000000 pixels"))
                return std::nullopt;
            // Both verbs share the checks above and differ only here.
            l.verb = verb == "press" ? ScriptLine::Verb::Press : ScriptLine::Verb::Move;
            l.x = float(x);
            l.y = float(y);
        } else if (verb == "hold") {
            if (!want(3, "hold NAME SECONDS") || !seconds(2, l.number)) return std::nullopt;
            l.verb = ScriptLine::Verb::Hold;
            l.name = w[1];
        } else if (verb == "drag") {
            if (w.size() != 3 && w.size() != 4) { fail("expected 'drag FROM TO [SECONDS]'"); return std::nullopt; }
            // The default stands unless a fourth word replaces it.
            l.number = 0.5;
            if (w.size() == 4 && !seconds(3, l.number)) return std::nullopt;
            l.verb = ScriptLine::Verb::Drag;
            l.name = w[1];
            l.target = w[2];
        } else if (verb == "pause" || verb == "resume") {
            if (!want(1, verb == "pause" ? "pause" : "resume")) return std::nullopt;
            l.verb = verb == "pause" ? ScriptLine::Verb::Pause : ScriptLine::Verb::Resume;
        } else if (verb == "release") {
            if (!want(1, "release")) return std::nullopt;
            l.verb = ScriptLine::Verb::Release;
        } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
            // The joined usage text is a temporary that lives until this whole condition is done,
            // long enough for want() to copy it into a message.
            if (!want(2, (verb + " NAME").c_str())) return std::nullopt;
            l.verb = verb == "key" ? ScriptLine::Verb::Key : verb == "keydown" ? ScriptLine::Verb::KeyDown : ScriptLine::Verb::KeyUp;
            l.name = w[1];
        } else if (verb == "host") {
            if (w.size() != 3 && w.size() != 4) { fail("expected 'host OBJECT MESSAGE [ARG]'"); return std::nullopt; }
            l.verb = ScriptLine::Verb::Host;
            l.name = w[1];
            l.message = w[2];
            // Left unset without a fourth word, which the driver sends as a message with no
            // argument; a quoted empty word is sent as empty text instead.
            if (w.size() == 4) l.arg = w[3];
        } else if (verb == "shot") {
            if (!want(2, "shot FILE")) return std::nullopt;
            l.verb = ScriptLine::Verb::Shot;
            l.name = w[1];
        } else if (verb == "prefs") {
            if (!want(1, "prefs")) return std::nullopt;
            l.verb = ScriptLine::Verb::Prefs;
        } else {
            fail("unknown command '" + verb + "'");
            return std::nullopt;
        }
        // Reached only when every check of the branch has passed.
        lines.push_back(std::move(l));
    }
    // Text with no commands gives an empty script, which is a success and not the same as nullopt.
    return lines;
}

}  // namespace engine

/*
 * Turns the command line into an Options record and picks the folder for the stored state. Parsing
 * is one pass from left to right: a switch sets its field, and an option with a value takes the
 * next argument, so a repeated single-valued option keeps its last value. Fields are written as
 * the pass goes on, so a failed parse leaves the record partly filled. Numbers are bounded here,
 * while names that need a running engine, such as the scene, are checked later.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/backend/headless/Script.h"
#include "game/localization/Jezici.h"

namespace app {

// The text spells out defaults that really live elsewhere, such as APK and 5 seconds in Options,
// so a changed default has to be changed here too. Both the --help output and the message after a
// bad argument print it.
const char* usage() {
    return "usage: purrhouse [options]\n"
           "  --headless           run without a window or sound device\n"
           "  --data-dir DIR       keep the stored state in DIR\n"
           "  --scene NAME         start in scene NAME instead of the start scene\n"
           "  --dev-scenes         also offer the try-out scenes (kuca0 ... kuca7, mackaProba)\n"
           "  --seconds S          stop after S seconds of game frames\n"
           "  --frames N           stop after N frames\n"
           "  --script FILE        play the input script FILE (headless), then stop\n"
           "  --log FILE           append the debug log to FILE, one line per entry\n"
           "  --screenshot FILE    save a PNG of the last frame\n"
           "  --dump-prefs         after the run, print every stored key as key<TAB>type<TAB>value\n"
           "  --seed N             seed of the random source\n"
           "  --size WxH           the headless screen in pixels (default 540x960)\n"
           "  --trace-sounds       log every sound a sound player starts or stops\n"
           "  --language NAME      store the language NAME before the run (Engleski, Francuski, Spanski,\n"
           "                       Ruski, Nemacki, Portugalski, Arapski, Holandski, Srpski, Hrvatski,\n"
           "                       Malezijski, Turski, Italijanski, Indonezanski, Vietnamski, Grcki,\n"
           "                       Danski, Tajlandski, Poljski)\n"
           "host (the stand-in for the phone's app around the game):\n"
           "  --channel NAME       the ad channel the host reports (default APK)\n"
           "  --no-ads             no placeholder ads: rewarded videos pay out at once\n"
           "  --offline            the host reports no network\n"
           "  --no-video           the host reports no rewarded video available\n"
           "  --no-chest           the host turns the chest off\n"
           "  --mic-denied         the player refuses the microphone permission\n"
           "  --mic-caps MIN MAX   the headless microphone's rate range in Hz (0 0: any rate)\n"
           "  --video-seconds S    how long a placeholder video runs (default 5)\n"
           "  --record-dir DIR     where recordings go (default DATA_DIR/recordings)\n"
           "  --installed-apps IDS the apps on the device, store package ids split by commas\n"
           "                       (default none: the cat's thought bubbles promote them)\n"
           "  --no-game-services   the game service cannot be reached: nobody signs in\n"
           "  --help               this text\n";
}

namespace {

constexpr int kSmallestScreen = 16, kLargestScreen = 8192;
constexpr int kHighestRate = 384000;

// Succeeds just when the whole string is one number that fits an int: "540" passes, while "",
// "540px", "+5" and 99999999999 fail. A minus sign is accepted, so callers check the range
// themselves. After a failure n may still have changed, as with "540px", which leaves 540 in it.
bool wholeNumber(const std::string& s, int& n) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
}

}  // namespace

bool parseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i onto it, so the loop's own step then
        // passes over it. The value is not examined for dashes: "--log --headless" logs to a file
        // named --headless and does not switch the window off. A missing or empty value is an
        // error.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "option " + a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--dev-scenes") {
            o.devScenes = true;
        } else if (a == "--dump-prefs") {
            o.dumpPrefs = true;
        } else if (a == "--no-ads") {
            o.ads = false;
        } else if (a == "--offline") {
            o.network = false;
        } else if (a == "--no-video") {
            o.video = false;
        } else if (a == "--no-chest") {
            o.chest = false;
        } else if (a == "--mic-denied") {
            o.micPermission = false;
        } else if (a == "--channel") {
            if (!value(v)) return false;
            o.channel = v;
        } else if (a == "--no-game-services") {
            o.gameServices = false;
        } else if (a == "--installed-apps") {
            if (!value(v)) return false;
            // Empty pieces are dropped: "a,,b" gives "a" at 0, nothing at 2 and "b" at 3. After
            // the last piece at becomes size + 1, which ends the loop. Giving the option again
            // adds to the list instead of replacing it.
            for (size_t at = 0; at <= v.size();) {
                size_t comma = v.find(',', at);
                if (comma == std::string::npos) comma = v.size();
                if (comma > at) o.installedApps.push_back(v.substr(at, comma - at));
                at = comma + 1;
            }
        } else if (a == "--record-dir") {
            // When this is left out, prepareEngine uses the recordings folder inside the data
            // directory.
            if (!value(v)) return false;
            o.recordDir = v;
        } else if (a == "--video-seconds") {
            if (!value(v)) return false;
            double s = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), s);
            // from_chars also reads "inf" and "nan". A NaN would slip through both comparisons, as
            // they are false for it, so isfinite has to refuse it. The end pointer test refuses
            // trailing text such as "5s".
            if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(s) || s < 0 ||
                s > engine::kMaxScriptSeconds) {
                error = "--video-seconds needs a number of seconds from 0 to 31536000, not '" + v + "'";
                return false;
            }
            o.videoSeconds = s;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the line still ends in an error
            // instead of the help text.
            o.help = true;
        } else if (a == "--data-dir") {
            if (!value(v)) return false;
            o.dataDir = v;
        } else if (a == "--scene") {
            // Any name is accepted at this point; prepareRun looks it up once the scenes are
            // registered, since --dev-scenes may come later in the line and add to them.
            if (!value(v)) return false;
            o.scene = v;
        } else if (a == "--script") {
            // A script makes run choose the headless path even without --headless.
            if (!value(v)) return false;
            o.script = v;
        } else if (a == "--log") {
            if (!value(v)) return false;
            o.logFile = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return false;
            o.screenshot = v;
        } else if (a == "--seconds") {
            if (!value(v)) return false;
            double s = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), s);
            // The bound comes from kMaxScriptSeconds but the message writes it out as a number, so
            // the two must change together. A value of 0 is valid and differs from leaving the
            // option out: a headless run with no length and no script goes on for 10 seconds.
            if (r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(s) || s < 0 ||
                s > engine::kMaxScriptSeconds) {
                error = "--seconds needs a number of seconds from 0 to 31536000, not '" + v + "'";
                return false;
            }
            o.seconds = s;
        } else if (a == "--frames") {
            if (!value(v)) return false;
            long long n = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), n);
            // The count is read as a long long, but runHeadless narrows it to int, so the upper
            // bound must stay within an int.
            if (r.ec != std::errc() || r.ptr != v.data() + v.size() || n < 0 || n > engine::kMaxScriptFrames) {
                error = "--frames needs a whole number from 0 to 2147483647, not '" + v + "'";
                return false;
            }
            o.frames = n;
        } else if (a == "--size") {
            if (!value(v)) return false;
            int w = 0, h = 0;
            const size_t x = v.find('x');
            // The test for a missing x must come first: with npos both substr calls would return
            // the whole text, and "540" would pass as 540 by 540. A second x, as in "540x960x2",
            // fails because "960x2" is not a whole number.
            if (x == std::string::npos || !wholeNumber(v.substr(0, x), w) || !wholeNumber(v.substr(x + 1), h) ||
                w < kSmallestScreen || h < kSmallestScreen || w > kLargestScreen || h > kLargestScreen) {
                error = "--size needs WIDTHxHEIGHT, each from " + std::to_string(kSmallestScreen) + " to " +
                        std::to_string(kLargestScreen) + " pixels, not '" + v + "'";
                return false;
            }
            o.size = {w, h};
        } else if (a == "--trace-sounds") {
            o.traceSounds = true;
        } else if (a == "--mic-caps") {
            std::string lo, hi;
            // Two arguments are consumed, one by each call, and the && keeps them in order: the
            // minimum, then the maximum.
            if (!value(lo) || !value(hi)) return false;
            int mn = 0, mx = 0;
            // Zero is allowed just as the pair 0 0. "16000 48000" passes, "0 48000" fails the last
            // test because one end alone is zero, and "48000 0" fails because the minimum is the
            // larger.
            if (!wholeNumber(lo, mn) || !wholeNumber(hi, mx) || mn < 0 || mx > kHighestRate || mn > mx ||
                (mx == 0) != (mn == 0)) {
                error = "--mic-caps needs MIN MAX in Hz (0 0 for any rate, else 1 to " + std::to_string(kHighestRate) +
                        " with MIN <= MAX), not '" + lo + " " + hi + "'";
                return false;
            }
            o.micCaps = {mn, mx};
        } else if (a == "--language") {
            if (!value(v)) return false;
            // A negative index means the name is not known. prepareEngine stores this index beside
            // the name, so an unknown name must not get past here.
            if (jezici::indeks(v) < 0) {
                error = "--language needs one of the game's language names (see --help), not '" + v + "'";
                return false;
            }
            o.language = v;
        } else if (a == "--seed") {
            if (!value(v)) return false;
            uint64_t n = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), n);
            // For an unsigned type from_chars takes no minus sign, so "-1" is refused instead of
            // wrapping round to a huge seed. Numbers above 64 bits are refused too.
            if (r.ec != std::errc() || r.ptr != v.data() + v.size()) {
                error = "--seed needs a whole number, not '" + v + "'";
                return false;
            }
            o.seed = n;
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    // Checked after the loop, so the order of the two options does not matter. The test is whether
    // each was given, not its value, so "--seconds 0 --frames 0" is refused as well.
    if (o.seconds && o.frames) {
        error = "--seconds and --frames cannot be used together";
        return false;
    }
    return true;
}

// Both the folder lock and the preferences store find their folder through this function, so it
// must give the same answer throughout a run. It only builds the path; the callers create the
// folder.
std::filesystem::path dataDirectory(const Options& o) {
    if (o.dataDir) return *o.dataDir;
    // A variable that is set but empty counts as unset; otherwise the path would become relative
    // to the current directory.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "purrhouse";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/share/purrhouse";
    return std::filesystem::current_path() / "purrhouse-data";
}

}  // namespace app

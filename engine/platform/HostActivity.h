#pragma once
// The host activity the game runs inside (on a phone, the app's activity): the game calls it
// by method name with no arguments; it answers later with named messages of one text argument
// to scene objects ("AndroidObj", "Komunikacija"), which the engine delivers on the main thread
// (Engine::post). Stand-ins for the desktop and for tests live in host/.
#include <filesystem>
#include <string>

namespace engine {

class HostActivity {
public:
    virtual ~HostActivity() = default;
    // Calls an instance method of the activity. Returns false (with `error`) when the call
    // itself fails (no such method, host gone): callers that wrap host calls log it.
    virtual bool call(const std::string& method, std::string* error = nullptr) = 0;
    // Called once a frame on the main thread (stand-ins that answer after a while use it).
    virtual void update(double /*realDt*/) {}
    // The folder the host records the player's voice into (on a phone, a folder of the app's
    // own storage). The game reads a recording the host names only from inside it; empty: the
    // host keeps no recordings the game may read.
    virtual std::filesystem::path recordingsFolder() const { return {}; }
};

// No host at all: every call fails with a clear reason.
class NoHostActivity : public HostActivity {
public:
    bool call(const std::string& method, std::string* error = nullptr) override {
        if (error) *error = "no host activity: '" + method + "' was not delivered";
        return false;
    }
};

}  // namespace engine

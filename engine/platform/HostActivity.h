#pragma once
// The host activity the game runs inside (on a phone, the app's activity): the game calls it
// by method name with no arguments; it answers later with named messages of one text argument
// to scene objects ("AndroidObj", "Komunikacija"), which the engine delivers on the main thread
// (Engine::post). Stand-ins for the desktop and for tests live in host/.
#include <filesystem>
#include <string>

#include "engine/platform/GameServices.h"

namespace engine {

class HostActivity {
public:
    virtual ~HostActivity() = default;
    // Calls an instance method of the activity. Returns false (with `error`) when the call
    // itself fails (no such method, host gone): callers that wrap host calls log it.
    virtual bool call(const std::string& method, std::string* error = nullptr) = 0;
    // Called once a frame on the main thread (stand-ins that answer after a while use it).
    virtual void update(double /*realDt*/) {}

    // --- Queries and services beside the method calls ---
    // Whether the app with this store package id is on the device. A phone's bridge that
    // cannot tell answers yes, so nothing is promoted that may already be there.
    virtual bool isAppInstalled(const std::string& /*packageId*/) { return true; }
    // Opens a page by its address (an app's store page). False (with `error`) when it cannot.
    virtual bool openUrl(const std::string& url, std::string* error = nullptr) {
        if (error) *error = "this host opens no pages: '" + url + "' was not opened";
        return false;
    }
    // The platform's game service (leaderboards and achievements); none by default.
    virtual GameServices& gameServices() {
        static NoGameServices none;
        return none;
    }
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

#pragma once
// A host activity for tests: it records every call by method name, in order, and answers
// nothing by itself. A test answers (or sends unasked messages) as the host would, makes chosen
// calls fail, or has a call answered on the spot. Apps count as installed only when the test
// says so; opened pages and the game service's calls are recorded too.
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/HostActivity.h"
#include "host/TestGameServices.h"

namespace engine { class Engine; }

class TestHost : public engine::HostActivity {
public:
    explicit TestHost(engine::Engine& e) : engine_(e) {}
    // Makes a TestHost the engine's host and returns it (the engine owns it).
    static TestHost& install(engine::Engine& e);

    bool call(const std::string& method, std::string* error = nullptr) override;

    // Every call made so far, failed ones included.
    const std::vector<std::string>& calls() const { return calls_; }
    int count(std::string_view method) const;
    bool called(std::string_view method) const { return count(method) > 0; }
    void clearCalls() { calls_.clear(); }

    // From now on, calls of `method` fail with `reason` (until heal).
    void fail(const std::string& method, std::string reason = "test host: call failed");
    void heal(const std::string& method) { failing_.erase(method); }
    // Runs `reply` whenever `method` is called (after recording it), e.g. to answer at once.
    void whenCalled(const std::string& method, std::function<void()> reply) { replies_[method] = std::move(reply); }

    // Where the recordings this host names live (empty until a test sets it).
    std::filesystem::path recordingsFolder() const override { return recordings_; }
    void setRecordingsFolder(std::filesystem::path folder) { recordings_ = std::move(folder); }

    // A host message of one text argument, delivered at the start of the next frame.
    void answer(const std::string& object, const std::string& message, const std::string& text);
    void unasked(const std::string& object, const std::string& message, const std::string& text) {
        answer(object, message, text);
    }

    // --- Installed apps, opened pages, the game service ---
    std::set<std::string, std::less<>> installedApps;
    bool everyAppInstalled = false;
    bool isAppInstalled(const std::string& packageId) override;
    const std::vector<std::string>& appsAsked() const { return appsAsked_; }
    bool openUrl(const std::string& url, std::string* error = nullptr) override;
    const std::vector<std::string>& opened() const { return opened_; }
    engine::GameServices& gameServices() override { return games_; }
    TestGameServices& games() { return games_; }

private:
    engine::Engine& engine_;
    std::vector<std::string> calls_;
    std::map<std::string, std::string, std::less<>> failing_;
    std::map<std::string, std::function<void()>, std::less<>> replies_;
    std::vector<std::string> appsAsked_, opened_;
    TestGameServices games_;
    std::filesystem::path recordings_;
};

/*
 * Stands in for the host by looking each call up in tables the test has filled. call() records
 * first, then lets a set failure win over a set reply, and otherwise succeeds, so both must be set
 * before the call they are meant for.
 */
#include "host/TestHost.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"

TestHost& TestHost::install(engine::Engine& e) {
    auto h = std::make_unique<TestHost>(e);
    // Taken before the move, which leaves h empty; the object itself stays where it is.
    TestHost& ref = *h;
    e.setHost(std::move(h));
    return ref;
}

bool TestHost::call(const std::string& method, std::string* error) {
    calls_.push_back(method);
    if (auto it = failing_.find(method); it != failing_.end()) {
        if (error) *error = it->second;
        return false;
    }
    if (auto it = replies_.find(method); it != replies_.end() && it->second) {
        auto reply = it->second;  // a copy: the reply may replace itself
        reply();
    }
    return true;
}

int TestHost::count(std::string_view method) const {
    return int(std::count(calls_.begin(), calls_.end(), method));
}

void TestHost::fail(const std::string& method, std::string reason) { failing_[method] = std::move(reason); }

void TestHost::answer(const std::string& object, const std::string& message, const std::string& text) {
    engine_.post(object, message, engine::Value(text));
}

bool TestHost::isAppInstalled(const std::string& packageId) {
    appsAsked_.push_back(packageId);
    return everyAppInstalled || installedApps.count(packageId) > 0;
}

// Succeeds for any address, so the error text is left untouched.
bool TestHost::openUrl(const std::string& url, std::string*) {
    opened_.push_back(url);
    return true;
}

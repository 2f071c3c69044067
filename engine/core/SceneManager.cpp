/*
 * Keeps named scene builders and switches scenes by unloading the old objects and running the new
 * builder. A load asked for during a frame waits in pending_; a background load advances in async_
 * and moves its name there when finished, so both switch through perform() in endOfFrame().
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

void SceneManager::add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

bool SceneManager::load(const std::string& name) {
    if (!has(name)) {
        engine_.log().error("Scene '" + name + "' couldn't be loaded: no such scene");
        return false;
    }
    if (engine_.inFrame()) pending_ = name;
    else perform(name);
    return true;
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(const std::string& name) {
    auto op = std::make_shared<AsyncLoad>();
    op->scene_ = name;
    if (!has(name)) {
        engine_.log().error("Scene '" + name + "' couldn't be loaded: no such scene");
        op->done_ = true;
        return op;
    }
    op->startedAt_ = engine_.time().realtimeSinceStartup();
    op->seconds_ = asyncSeconds_;
    // Takes the place of a background load still under way, whose handle then stops advancing.
    async_ = op;
    return op;
}

void SceneManager::endOfFrame() {
    if (async_) {
        ++async_->frames_;
        double t = engine_.time().realtimeSinceStartup() - async_->startedAt_;
        // With 0.6 s set and 0.3 s gone, p is 0.5. A load of 0 s still shows 0.3, 0.6, then 1 on
        // its third frame, and switches on the fourth.
        float p = async_->seconds_ > 0 ? float(std::min(1.0, t / async_->seconds_)) : 1.0f;
        // A background load always takes a few frames, so its progress can be seen.
        if (async_->frames_ < 3) p = std::min(p, 0.3f * float(async_->frames_));
        async_->progress_ = p;
        if (async_->done_) {
            // Done was seen for one frame; now the scene switches.
            if (pending_.empty()) pending_ = async_->scene_;
            async_.reset();
        } else if (p >= 1.0f) {
            async_->done_ = true;
        }
    }
    if (!pending_.empty()) {
        std::string name;
        // Emptied before the builder runs, so a load requested meanwhile stays pending for the
        // next frame.
        name.swap(pending_);
        perform(name);
    }
}

void SceneManager::perform(const std::string& name) {
    engine_.world().unloadSceneObjects();
    active_ = name;
    {
        auto scope = engine_.building();
        builders_[name](engine_);
    }
    ++loads_;
}

}  // namespace engine

#include "engine/core/Engine.h"

#include <algorithm>
#include <exception>

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/HostActivity.h"
#include "engine/render/Gui.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;
}

Engine* Engine::current() { return gCurrent; }

Engine::Engine()
    : wall_(std::make_unique<SteppedWallClock>()),
      real_(std::make_unique<ManualRealClock>()),
      time_(wall_.get(), real_.get()),
      prefs_(std::make_unique<Preferences>()),
      resources_(std::make_unique<Resources>()),
      scenes_(std::make_unique<SceneManager>(*this)),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      audio_(std::make_unique<AudioSystem>()),
      gui_(std::make_unique<Gui>()),
      host_(std::make_unique<NoHostActivity>()) {
    gCurrent = this;
}

Engine::~Engine() {
    tasks_.clear();
    invokes_.clear();
    // Weak: a component's last hooks may move or remove other objects meanwhile.
    std::vector<Ref<GameObject>> roots;
    for (auto& o : objects_)
        if (!o->parent()) roots.emplace_back(o.get());
    for (auto& r : roots)
        if (GameObject* g = r.get()) destroyNow(*g);
    objects_.clear();
    if (gCurrent == this) gCurrent = nullptr;
}

void Engine::setWallClock(std::unique_ptr<WallClock> c) {
    wall_ = std::move(c);
    time_.setClocks(wall_.get(), real_.get());
}

void Engine::setRealClock(std::unique_ptr<RealClock> c) {
    real_ = std::move(c);
    time_.setClocks(wall_.get(), real_.get());
}

void Engine::setPrefs(std::unique_ptr<Preferences> p) { prefs_ = std::move(p); }

void Engine::setAudio(std::unique_ptr<AudioSystem> a) { audio_ = std::move(a); }

void Engine::setHost(std::unique_ptr<HostActivity> h) { host_ = h ? std::move(h) : std::make_unique<NoHostActivity>(); }

// ---------------------------------------------------------------- objects

GameObject& Engine::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject& o = *objects_.back();
    if (parent) o.setParent(parent, false);
    return o;
}

GameObject* Engine::find(std::string_view name) const {
    size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        std::string_view first = name.substr(0, slash);
        for (auto& o : objects_)
            if (!o->parent() && !o->destroyed() && o->name() == first && o->activeInHierarchy()) {
                GameObject* c = o->findChild(name.substr(slash + 1));
                if (c && c->activeInHierarchy()) return c;
            }
        return nullptr;
    }
    for (auto& o : objects_)
        if (!o->destroyed() && o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* Engine::findAny(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->name() == name) return o.get();
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->tag() == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed() && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

GameObject* Engine::cloneTree(const GameObject& src, GameObject* parent, CloneMap& map, bool top) {
    GameObject& o = createObject(top ? src.name() + "(Clone)" : src.name(), nullptr);
    o.tag_ = src.tag_;
    o.layer_ = src.layer_;
    o.activeSelf_ = src.activeSelf_;
    o.localPosition_ = src.localPosition_;
    o.localRotation_ = src.localRotation_;
    o.localScale_ = src.localScale_;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    map.add(&src, &o);
    for (auto& c : src.components_) {
        if (c->destroyed_) continue;
        if (auto copy = c->clone()) {
            copy->object_ = &o;
            o.components_.push_back(std::move(copy));
        }
    }
    for (auto* ch : src.children_)
        if (!ch->destroyed_) cloneTree(*ch, &o, map, false);
    return &o;
}

GameObject& Engine::instantiate(const GameObject& tmpl, GameObject* parent) {
    CloneMap map;
    GameObject* top = cloneTree(tmpl, parent, map, true);
    std::vector<GameObject*> all;
    collectSubtree(*top, all);
    for (auto* o : all)
        for (auto& c : o->components_) c->remapReferences(map);
    auto scope = building();
    for (auto* o : all)
        for (auto& c : o->components_) registerComponent(c.get());
    return *top;
}

void Engine::destroy(GameObject* o, float delay) {
    if (!o || o->destroyed_) return;
    if (delay > 0) {
        delayedDestroy_.push_back({Ref<GameObject>(o), time_.time() + delay});
        return;
    }
    o->destroyed_ = true;
    pendingDestroy_.emplace_back(o);
}

void Engine::destroy(Component* c) {
    if (!c || c->destroyed_) return;
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        safeCall(*c, "onDisable", [c] { c->onDisable(); });
    }
    cancelTasksOf(*c, false);
    if (c->awoken_) safeCall(*c, "onDestroy", [c] { c->onDestroy(); });
    c->destroyed_ = true;
    c->markDead();
}

void Engine::dontDestroyOnLoad(GameObject& o) { o.root()->persistent_ = true; }

void Engine::collectSubtree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (auto* c : o.children_) collectSubtree(*c, out);
}

void Engine::destroyNow(GameObject& o) {
    std::vector<GameObject*> all;
    collectSubtree(o, all);
    for (auto* x : all) x->destroyed_ = true;
    for (auto* x : all)
        for (auto& c : x->components_)
            if (!c->destroyed_) destroy(c.get());
    for (auto* x : all) x->markDead();
    if (o.parent_) {
        auto& sib = o.parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &o), sib.end());
        o.parent_ = nullptr;
    }
    // The objects themselves go when the frame's component list is compacted.
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](Component* c) { return c->destroyed_; }), components_.end());
    pendingWake_.erase(std::remove_if(pendingWake_.begin(), pendingWake_.end(),
                                      [](Component* c) { return c->destroyed_; }), pendingWake_.end());
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [&](const std::unique_ptr<GameObject>& p) {
        return std::find(all.begin(), all.end(), p.get()) != all.end();
    }), objects_.end());
}

void Engine::unloadSceneObjects() {
    std::vector<Ref<GameObject>> roots;
    for (auto& o : objects_)
        if (!o->parent_ && !o->persistent_) roots.emplace_back(o.get());
    for (auto& r : roots)
        if (GameObject* g = r.get()) destroyNow(*g);
}

// ---------------------------------------------------------------- lifecycle

void Engine::registerComponent(Component* c) {
    components_.push_back(c);
    wake(*c);
}

void Engine::wake(Component& c) {
    if (building_ > 0) {
        pendingWake_.push_back(&c);
        return;
    }
    if (c.destroyed_ || !c.gameObject().activeInHierarchy()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        safeCall(c, "awake", [&] { c.awake(); });
    }
    if (c.enabled_ && !c.enabledCalled_ && !c.destroyed_ && c.gameObject().activeInHierarchy()) {
        c.enabledCalled_ = true;
        safeCall(c, "onEnable", [&] { c.onEnable(); });
    }
}

void Engine::wakePending() {
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    for (auto* c : pending) wake(*c);
}

void Engine::onActivationChanged(GameObject& o, bool nowActive) {
    // The objects whose state follows `o`: itself and every descendant reached through
    // children that are themselves active.
    std::vector<GameObject*> affected;
    std::function<void(GameObject&)> walk = [&](GameObject& g) {
        affected.push_back(&g);
        for (auto* ch : g.children_)
            if (ch->activeSelf_) walk(*ch);
    };
    walk(o);
    std::vector<Ref<Component>> comps;
    for (auto* g : affected)
        for (auto& c : g->components_)
            if (!c->destroyed_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c) continue;
        if (nowActive) {
            wake(*c);
        } else {
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                safeCall(*c, "onDisable", [c] { c->onDisable(); });
            }
            cancelTasksOf(*c, false);  // routines end when their object goes inactive
        }
    }
}

void Engine::componentEnabledChanged(Component& c) {
    if (c.destroyed_ || !c.gameObject().activeInHierarchy()) return;
    if (c.enabled_) {
        wake(c);
    } else if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        safeCall(c, "onDisable", [&] { c.onDisable(); });
    }
}

void Engine::safeCall(Component& c, const char* what, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        log_.error(std::string("Exception in ") + what + " of '" + c.gameObject().name() + "': " + e.what());
    } catch (...) {
        log_.error(std::string("Exception in ") + what + " of '" + c.gameObject().name() + "'");
    }
}

// ---------------------------------------------------------------- messages

bool Engine::send(std::string_view object, std::string_view method, const Value& arg) {
    GameObject* o = find(object);
    return o ? o->sendMessage(method, arg) : false;
}

void Engine::post(std::string object, std::string method, Value arg) {
    std::lock_guard<std::mutex> lock(postedMutex_);
    posted_.push_back({std::move(object), std::move(method), std::move(arg)});
}

void Engine::flushPosted() {
    std::vector<Posted> batch;
    {
        std::lock_guard<std::mutex> lock(postedMutex_);
        batch.swap(posted_);
    }
    for (auto& p : batch) send(p.object, p.method, p.arg);
}

// ---------------------------------------------------------------- routines and delayed calls

void Engine::startRoutine(Component& owner, std::string name, Routine r) {
    if (!r.valid()) return;
    if (owner.destroyed_ || !owner.gameObject().activeInHierarchy()) {
        log_.warning("Coroutine couldn't be started because the the game object '" + owner.gameObject().name() +
                     "' is inactive!");
        return;
    }
    auto& clock = currentRoutineClock();
    clock = {time_.time(), time_.realtimeSinceStartup(), time_.frameCount()};
    tasks_.push_back({Ref<Component>(&owner), &owner, std::move(name), std::move(r)});
    size_t index = tasks_.size() - 1;
    // Runs up to its first wait at once. The task list may grow meanwhile, so use the index.
    tasks_[index].running = true;
    std::exception_ptr error;
    Routine running = std::move(tasks_[index].routine);
    bool finished = beginRoutine(running, error);
    tasks_[index].routine = std::move(running);
    tasks_[index].running = false;
    if (error) {
        try { std::rethrow_exception(error); }
        catch (const std::exception& e) { log_.error("Routine '" + tasks_[index].name + "' of '" + owner.gameObject().name() + "' failed: " + e.what()); }
        catch (...) { log_.error("Routine '" + tasks_[index].name + "' failed"); }
    }
    if (finished || error) tasks_[index].cancelled = true;
}

void Engine::cancelTasksOf(Component& c, bool) {
    for (auto& t : tasks_)
        if (t.ownerRaw == &c) t.cancelled = true;
    // Frames of cancelled routines are freed when no routine is running (end of frame).
}

void Engine::stopRoutine(Component& owner, std::string_view name) {
    for (auto& t : tasks_)
        if (t.ownerRaw == &owner && !t.name.empty() && t.name == name) t.cancelled = true;
}

void Engine::stopAllRoutines(Component& owner) { cancelTasksOf(owner, false); }

bool Engine::routineRunning(const Component& owner, std::string_view name) const {
    for (auto& t : tasks_)
        if (t.ownerRaw == &owner && !t.cancelled && t.name == name) return true;
    return false;
}

void Engine::runRoutines() {
    auto& clock = currentRoutineClock();
    clock = {time_.time(), time_.realtimeSinceStartup(), time_.frameCount()};
    size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        if (tasks_[i].cancelled) continue;
        Component* owner = tasks_[i].owner.get();
        if (!owner || owner->destroyed_ || !owner->gameObject().activeInHierarchy()) {
            tasks_[i].cancelled = true;
            continue;
        }
        // Move the routine out while it runs: starting new routines may grow the list.
        Routine r = std::move(tasks_[i].routine);
        tasks_[i].running = true;
        std::exception_ptr error;
        bool finished = stepRoutine(r, error);
        tasks_[i].running = false;
        tasks_[i].routine = std::move(r);
        if (error) {
            try { std::rethrow_exception(error); }
            catch (const std::exception& e) { log_.error("Routine '" + tasks_[i].name + "' failed: " + e.what()); }
            catch (...) { log_.error("Routine '" + tasks_[i].name + "' failed"); }
        }
        if (finished || error) tasks_[i].cancelled = true;
    }
}

void Engine::invoke(Component& owner, std::string method, float delay, float rate) {
    invokes_.push_back({Ref<Component>(&owner), &owner, std::move(method), time_.time() + delay, rate});
}

void Engine::cancelInvoke(Component& owner, std::string_view method) {
    for (auto& v : invokes_)
        if (v.ownerRaw == &owner && (method.empty() || v.method == method)) v.cancelled = true;
}

bool Engine::isInvoking(const Component& owner, std::string_view method) const {
    for (auto& v : invokes_)
        if (v.ownerRaw == &owner && !v.cancelled && (method.empty() || v.method == method)) return true;
    return false;
}

void Engine::runInvokes() {
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled || time_.time() + 1e-9 < invokes_[i].at) continue;
        Component* c = invokes_[i].owner.get();
        if (!c || c->destroyed_) { invokes_[i].cancelled = true; continue; }
        std::string method = invokes_[i].method;
        if (invokes_[i].rate > 0) invokes_[i].at += invokes_[i].rate;
        else invokes_[i].cancelled = true;
        if (!c->receives(method)) {
            log_.warning("Trying to Invoke method: " + method + " couldn't be called.");
            continue;
        }
        safeCall(*c, "invoke", [&] { c->receive(method, {}); });
    }
}

// ---------------------------------------------------------------- frame loop

void Engine::runStarts() {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->started_ || !c->awoken_ || c->destroyed_ || !c->enabled_ || !c->gameObject().activeInHierarchy()) continue;
        c->started_ = true;
        safeCall(*c, "start", [c] { c->start(); });
    }
}

void Engine::passTimeWithoutFrames(double seconds) {
    if (!(seconds > 0)) return;
    if (auto* r = dynamic_cast<ManualRealClock*>(real_.get())) r->advance(seconds);
    if (auto* w = dynamic_cast<SteppedWallClock*>(wall_.get())) w->advance(seconds);
}

void Engine::step(float unscaledDt) {
    inFrame_ = true;
    float dt = std::clamp(unscaledDt, 0.0f, Time::maximumDeltaTime);
    if (auto* r = dynamic_cast<ManualRealClock*>(real_.get())) r->advance(dt);
    if (auto* w = dynamic_cast<SteppedWallClock*>(wall_.get())) w->advance(dt);
    time_.beginFrame(dt);
    input_.beginFrame();
    flushPosted();
    runStarts();

    auto forEachLive = [&](const char* what, void (Component::*hook)()) {
        size_t n = components_.size();
        for (size_t i = 0; i < n && i < components_.size(); ++i) {
            Component* c = components_[i];
            if (!c->started_ || c->destroyed_ || !c->enabled_ || !c->gameObject().activeInHierarchy()) continue;
            safeCall(*c, what, [&] { (c->*hook)(); });
        }
    };

    fixedAccumulator_ += time_.deltaTime();
    int steps = 0;
    while (fixedAccumulator_ + 1e-7 >= Time::fixedDeltaTime && steps < 20) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        ++steps;
        forEachLive("fixedUpdate", &Component::fixedUpdate);
        physics_->simulate(Time::fixedDeltaTime);
    }
    if (steps == 20) fixedAccumulator_ = 0;

    forEachLive("update", &Component::update);
    runRoutines();
    runInvokes();
    forEachLive("lateUpdate", &Component::lateUpdate);
    gui_->beginPass();
    forEachLive("onGUI", &Component::onGUI);
    if (renderHook_) renderHook_();
    audio_->update(dt);
    host_->update(dt);
    finishFrame();
    inFrame_ = false;
}

void Engine::run(double seconds, float dt) {
    double t = 0;
    while (t + 1e-9 < seconds) {
        step(dt);
        t += dt;
    }
}

void Engine::finishFrame() {
    for (auto& d : delayedDestroy_) {
        if (GameObject* o = d.object.get(); o && time_.time() + 1e-9 >= d.at) {
            destroy(o);
            d.object = nullptr;
        }
    }
    delayedDestroy_.erase(std::remove_if(delayedDestroy_.begin(), delayedDestroy_.end(),
                                         [](const DelayedDestroy& d) { return !d.object; }), delayedDestroy_.end());
    auto doomed = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& ref : doomed) {
        // A child may already have gone with its parent, or a scene load may have taken it.
        if (GameObject* o = ref.get()) destroyNow(*o);
    }
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return t.cancelled && !t.running; }),
                 tasks_.end());
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](const Invocation& v) { return v.cancelled; }),
                   invokes_.end());
    scenes_->endOfFrame();
    input_.endFrame();
}

void Engine::setPaused(bool paused) {
    paused_ = paused;
    std::vector<Ref<Component>> comps(components_.begin(), components_.end());
    for (auto& r : comps)
        if (Component* c = r.get(); c && c->isActiveAndEnabled())
            safeCall(*c, "onApplicationPause", [&] { c->onApplicationPause(paused); });
}

void Engine::setFocused(bool focused) {
    std::vector<Ref<Component>> comps(components_.begin(), components_.end());
    for (auto& r : comps)
        if (Component* c = r.get(); c && c->isActiveAndEnabled())
            safeCall(*c, "onApplicationFocus", [&] { c->onApplicationFocus(focused); });
}

void Engine::quit() {
    std::vector<Ref<Component>> comps(components_.begin(), components_.end());
    for (auto& r : comps)
        if (Component* c = r.get(); c && c->isActiveAndEnabled())
            safeCall(*c, "onApplicationQuit", [&] { c->onApplicationQuit(); });
}

}  // namespace engine

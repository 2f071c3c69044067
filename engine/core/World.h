#pragma once
// The world: every object and component of the running game, finding them, making copies of
// templates, destroying them at the end of the frame, and moving components through their
// lifecycle (awake -> onEnable -> start -> ... -> onDisable -> onDestroy) as objects are
// activated, components enabled and things destroyed.
//
// For the frame loop it keeps, per frame hook, the components whose class overrides that hook,
// in the order they were added, and it keeps lists of components by kind (renderers, cameras,
// colliders...) for the services that walk one kind each frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Hooks.h"

namespace engine {

class Engine;
class Log;
class Scheduler;
class Time;

class World {
public:
    World(Engine& engine, Log& log, const Time& time, Scheduler& scheduler);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() const { return engine_; }
    Log& log() const { return log_; }

    // --- Objects ---
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // An active object by name, or by path "Parent/Child"; null if none is active.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    // Any object by name, active or not (for tools and tests, not game logic).
    GameObject* findAny(std::string_view name) const;
    template <class T>
    T* findObjectOfType() const {
        for (auto* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed() && c->gameObject().activeInHierarchy()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (auto* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed() && c->gameObject().activeInHierarchy()) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // A copy of `tmpl` and its children, named "<name>(Clone)", under `parent` (or a root).
    GameObject& instantiate(const GameObject& tmpl, GameObject* parent = nullptr);
    // Removed at the end of the frame (or after `delay` game seconds), with its children.
    void destroy(GameObject* o, float delay = 0);
    // At once: onDisable, onDestroy, its routines end.
    void destroy(Component* c);
    void dontDestroyOnLoad(GameObject& o);
    // Scene loads: everything that does not survive goes, now.
    void unloadSceneObjects();
    // The engine's end: everything goes, each component still hearing its onDestroy.
    void destroyAll();

    // While a scope is open, new components wait for awake/onEnable until it closes, so a
    // scene builder can wire every field first (as a loaded scene is complete before it wakes).
    class BuildScope {
    public:
        explicit BuildScope(World& w) : w_(&w) { ++w_->building_; }
        BuildScope(BuildScope&& o) noexcept : w_(o.w_) { o.w_ = nullptr; }
        ~BuildScope() { if (w_ && --w_->building_ == 0) w_->wakePending(); }
    private:
        World* w_;
    };
    BuildScope building() { return BuildScope(*this); }

    // --- Components of one kind, in the order they were added ---
    // The first call lists the kind once; from then on components join the list as they are
    // added and leave it when their object goes. Destroyed ones may still be listed until the
    // frame ends: check destroyed() (or isActiveAndEnabled()) while walking.
    template <class T>
    class Kind {
    public:
        using Items = std::vector<std::pair<Component*, void*>>;
        explicit Kind(const Items& items) : items_(&items), size_(items.size()) {}
        // Walks the components listed when the view was taken; ones added meanwhile are not
        // visited (the list may grow under the walk, so it goes by index).
        size_t size() const { return size_; }
        T* operator[](size_t i) const { return static_cast<T*>((*items_)[i].second); }
        class iterator {
        public:
            iterator(const Kind* k, size_t i) : k_(k), i_(i) {}
            T* operator*() const { return (*k_)[i_]; }
            iterator& operator++() { ++i_; return *this; }
            bool operator==(const iterator& o) const { return i_ == o.i_; }
        private:
            const Kind* k_;
            size_t i_;
        };
        iterator begin() const { return iterator(this, 0); }
        iterator end() const { return iterator(this, size_); }
    private:
        const Items* items_;
        size_t size_;
    };
    template <class T>
    Kind<T> kind() const {
        return Kind<T>(kindList(kindKey<T>(), [](Component* c) -> void* { return dynamic_cast<T*>(c); }));
    }

    // --- What objects and components report ---
    // A component joined an object: it wakes now, or when the build scope closes.
    void adopt(Component& c);
    void activationChanged(GameObject& o, bool nowActive);
    void enabledChanged(Component& c);
    // A fresh stamp for a transform change (see GameObject::poseStamp), or for anything else
    // that needs a number no earlier one in this world had.
    uint64_t nextStamp() { return ++stamp_; }
    uint64_t& stampCount() { return stamp_; }
    // The error boundary for one call into a component.
    template <class F>
    void guard(Component& c, const char* what, F&& f) { guarded(log_, c, what, std::forward<F>(f)); }

    // --- The frame, as the engine runs it ---
    // start on every component that is due for it.
    void runStarts();
    // `hook` on every live component whose class overrides it, in the order they were added.
    // Components added meanwhile wait for the next pass.
    void runHook(Hook hook);
    // `f(component)` on every active and enabled component (application events).
    template <class F>
    void broadcast(const char* what, F&& f) {
        std::vector<Ref<Component>> comps(components_.begin(), components_.end());
        for (auto& r : comps)
            if (Component* c = r.get(); c && c->isActiveAndEnabled()) guard(*c, what, [&] { f(*c); });
    }
    // Delayed and pending destroys.
    void endOfFrame();

private:
    struct DelayedDestroy { Ref<GameObject> object; double at; };
    struct KindList {
        const void* key;
        void* (*match)(Component*);  // the component as the kind, or null
        std::vector<std::pair<Component*, void*>> items;
    };
    template <class T>
    static const void* kindKey() {
        static const char key = 0;
        return &key;
    }
    const std::vector<std::pair<Component*, void*>>& kindList(const void* key, void* (*match)(Component*)) const;

    void wakePending();
    void wake(Component& c);
    void disable(Component& c);
    void destroyNow(GameObject& o);
    void forget(const std::vector<GameObject*>& gone);
    static void collectSubtree(GameObject& o, std::vector<GameObject*>& out);
    GameObject* cloneTree(const GameObject& src, GameObject* parent, CloneMap& map, bool top);

    Engine& engine_;
    Log& log_;
    const Time& time_;
    Scheduler& scheduler_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // the order they were added; destroyed ones leave with their object
    std::vector<Component*> hooked_[kHookCount];  // per hook, the components that override it
    // Made on first ask (a const one too: listing a kind changes nothing the world shows);
    // each list is its own allocation, as views point into them.
    mutable std::vector<std::unique_ptr<KindList>> kinds_;
    std::vector<Component*> unstarted_;  // joined and not started yet, the order they were added
    std::vector<Component*> pendingWake_;
    std::vector<Ref<GameObject>> pendingDestroy_;  // weak: a scene load may destroy them first
    std::vector<DelayedDestroy> delayedDestroy_;
    uint64_t stamp_ = 0;
    int building_ = 0;
};

}  // namespace engine

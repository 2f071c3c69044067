#pragma once
// A behaviour attached to a GameObject. The engine calls its lifecycle hooks in this order:
// awake (once, when its object is first active) -> onEnable -> start (before its first frame)
// -> each frame: fixedUpdate (0..n times, 0.02 s of game time each), update, routines and
// delayed calls, lateUpdate, onGUI -> onDisable -> onDestroy.
// Methods reachable by named message are registered in the constructor with on(...).
// The frame loop calls fixedUpdate, update, lateUpdate and onGUI only on components whose
// class overrides them (addComponent notes which, see hooksOf).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Hooks.h"
#include "engine/core/MethodName.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Value.h"

namespace engine {

class Engine;
class Time;
class Input;
class Log;
class Preferences;
class Random;
class Resources;
class Collider;
class Collider2D;
struct Collision;

// Maps objects of an instantiated template to their copies, for components that keep
// references inside their own hierarchy.
class CloneMap {
public:
    void add(const GameObject* from, GameObject* to) { pairs_.push_back({from, to}); }
    GameObject* map(GameObject* o) const {
        for (auto& [f, t] : pairs_) if (f == o) return t;
        return o;
    }
    template <class T>
    T* mapComponent(T* c) const;

private:
    std::vector<std::pair<const GameObject*, GameObject*>> pairs_;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *object_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const { return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy(); }
    bool destroyed() const { return destroyed_; }
    // Where it is in its life (the world moves it along, see Lifecycle).
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    // awake, onEnable and start have run and it is enabled on an active object: its frame hooks run.
    bool live() const { return started_ && enabled_ && !destroyed_ && object_->activeInHierarchy(); }

    // The per-frame hooks this component's class overrides, and how to tell them for a class.
    HookSet hooks() const { return hooks_; }
    template <class T>
    static constexpr HookSet hooksOf();

    // The world's handle on a component's life: the transitions it makes, each once and in
    // order. Each answers whether it happened, so the world runs the matching hook only then.
    // Game code reads where a component is (awoken(), started(), destroyed()); it has no
    // reason to take this handle.
    class Lifecycle {
    public:
        explicit Lifecycle(Component& c) : c_(&c) {}
        // Becomes one of `owner`'s components; `hooks` are the frame hooks its class overrides.
        void join(GameObject& owner, HookSet hooks);
        bool awaken();   // awake is due (once, never after destroy)
        bool enable();   // onEnable is due: enabled, and onEnable has not run since the last onDisable
        bool disable();  // onDisable is due: onEnable ran
        bool start();    // start is due (once, after awake, while enabled)
        // Destroyed: every Ref to it reads null from now on.
        void destroy();

    private:
        Component* c_;
    };
    Lifecycle lifecycle() { return Lifecycle(*this); }

    // Template copies: components that can be instantiated return a copy of themselves
    // (use PURR_CLONEABLE); the rest cannot be copied and are left out of the copy.
    virtual std::unique_ptr<Component> clone() const { return nullptr; }
    virtual void remapReferences(const CloneMap&) {}

    // Named messages, by name or by interned id (see MethodName.h).
    bool receives(MethodId method) const;
    bool receives(std::string_view method) const { return receives(findMethod(method)); }
    void receive(MethodId method, const Value& arg);
    void receive(std::string_view method, const Value& arg) { receive(findMethod(method), arg); }

    // --- Lifecycle hooks, called by the engine ---
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onGUI() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    // Contacts of the flat world (physics/Physics2D.h).
    virtual void onTriggerEnter2D(Collider2D&) {}
    virtual void onTriggerExit2D(Collider2D&) {}
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationQuit() {}

    // --- What components use ---
    Engine& engine() const { return object_->engine(); }
    Time& time() const;
    Input& input() const;
    Log& log() const;
    Preferences& prefs() const;
    Random& random() const;
    Resources& resources() const;
    // An active object by name or path; null if none.
    GameObject* find(std::string_view name) const;
    // A named message to the active object `object`; nothing happens if it or the method is absent.
    void send(std::string_view object, std::string_view method, const Value& arg = {}) const;

    // Timed routines owned by this component. A routine started while the object is inactive
    // does not run (and a warning is logged).
    void startRoutine(std::string name, Routine r);
    void startRoutine(Routine r) { startRoutine(std::string(), std::move(r)); }
    void stopRoutine(std::string_view name);
    void stopAllRoutines();
    bool routineRunning(std::string_view name) const;

    // Delayed calls of a method registered by name, in game seconds.
    void invoke(std::string method, float seconds);
    void invokeRepeating(std::string method, float delay, float rate);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;

protected:
    // Register message handlers (in the constructor). Handlers take the receiving component,
    // so copies made from templates keep working. The name is interned here, once.
    template <class C> void on(std::string_view name, void (C::*fn)()) {
        handle(name, [fn](Component& self, const Value&) { (static_cast<C&>(self).*fn)(); });
    }
    template <class C> void on(std::string_view name, void (C::*fn)(int)) {
        handle(name, [fn](Component& self, const Value& v) { (static_cast<C&>(self).*fn)(v.asInt()); });
    }
    template <class C> void on(std::string_view name, void (C::*fn)(float)) {
        handle(name, [fn](Component& self, const Value& v) { (static_cast<C&>(self).*fn)(v.asFloat()); });
    }
    template <class C> void on(std::string_view name, void (C::*fn)(std::string)) {
        handle(name, [fn](Component& self, const Value& v) { (static_cast<C&>(self).*fn)(v.asString()); });
    }
    template <class C> void on(std::string_view name, void (C::*fn)(const std::string&)) {
        handle(name, [fn](Component& self, const Value& v) { (static_cast<C&>(self).*fn)(v.asString()); });
    }
    template <class C> void on(std::string_view name, void (C::*fn)(GameObject*)) {
        handle(name, [fn](Component& self, const Value& v) { (static_cast<C&>(self).*fn)(v.asObject()); });
    }
    template <class C> void on(std::string_view name, void (C::*fn)(const Value&)) {
        handle(name, [fn](Component& self, const Value& v) { (static_cast<C&>(self).*fn)(v); });
    }

private:
    using Call = std::function<void(Component&, const Value&)>;
    struct Handler {
        MethodId method;
        Call call;
    };
    void handle(std::string_view name, Call call) { handlers_.push_back({internMethod(name), std::move(call)}); }

    GameObject* object_ = nullptr;
    std::vector<Handler> handlers_;
    HookSet hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not
    bool destroyed_ = false;
};

// A hook counts as used when the class (or a base between it and Component) declares it: the
// member pointer's class is then not Component. Decided at compile time, per class, so hooks
// are overridden in a public section (as every hook here is declared).
template <class T>
constexpr HookSet Component::hooksOf() {
    static_assert(std::is_base_of_v<Component, T>);
    using Plain = void (Component::*)();
    HookSet h = 0;
    if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), Plain>) h |= hookBit(Hook::FixedUpdate);
    if constexpr (!std::is_same_v<decltype(&T::update), Plain>) h |= hookBit(Hook::Update);
    if constexpr (!std::is_same_v<decltype(&T::lateUpdate), Plain>) h |= hookBit(Hook::LateUpdate);
    if constexpr (!std::is_same_v<decltype(&T::onGUI), Plain>) h |= hookBit(Hook::OnGUI);
    return h;
}

template <class T>
T* CloneMap::mapComponent(T* c) const {
    if (!c) return nullptr;
    GameObject* to = map(&c->gameObject());
    if (to == &c->gameObject()) return c;
    return to->getComponent<T>();
}

}  // namespace engine

// Lets a component class be copied when its object's template is instantiated.
#define PURR_CLONEABLE(T) \
    std::unique_ptr<::engine::Component> clone() const override { return std::make_unique<T>(*this); }

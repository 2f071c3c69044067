#pragma once
// A named object of a scene: active flag, tag, layer, transform hierarchy and components.
// "Active in hierarchy" is kept up to date as flags and parents change (the frame loop asks
// it of every component every frame), and every change of the local transform or the parent
// takes a new stamp from the world, so a cache of the world pose knows when it is stale.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Hooks.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/math/Vec.h"

namespace engine {

class Component;
class Engine;
class World;

class GameObject : public Object {
public:
    // Objects are made by World::createObject, which keeps them.
    GameObject(World& world, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    // Survives scene loads (set on the root of its hierarchy).
    bool persistent() const;
    // True once the engine has destroyed (or is about to destroy) this object.
    bool destroyed() const { return destroyed_; }

    // --- Transform ---
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; touched(); }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) { localRotation_ = q; touched(); }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 deg) { localRotation_ = Quat::euler(deg); touched(); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; touched(); }
    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    Vec3 lossyScale() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    Vec3 transformDirection(Vec3 local) const { return rotation().rotate(local); }
    void translate(Vec3 d) { localPosition_ += d; touched(); }
    // The newest transform stamp of this object and its ancestors: when it is no newer than a
    // cache's, the world pose has not moved since the cache was made.
    uint64_t poseStamp() const;

    GameObject* parent() const { return parent_; }
    // Keeps the world position by default, as scene editors do; pass false to keep the local one.
    void setParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<GameObject*>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    GameObject* child(int i) const { return i >= 0 && i < childCount() ? children_[size_t(i)] : nullptr; }
    // A descendant by name or slash-separated path ("Ruka/Prst"), active or not.
    GameObject* findChild(std::string_view path) const;
    GameObject* root();
    bool isChildOf(const GameObject* ancestor) const;

    // --- Components ---
    template <class T, class... A>
    T& addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        attach(std::move(c), T::template hooksOf<T>());
        return ref;
    }
    // Adds a component made elsewhere (a template's copy) that calls the frame hooks in `hooks`.
    void attach(std::unique_ptr<Component> c, HookSet hooks);
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isDying(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !isDying(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth-first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto* ch : children_)
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls every component method registered under `method` on this object. Returns whether any
    // component had one; no receiver means no effect.
    bool sendMessage(std::string_view method, const Value& arg = {});

    Engine& engine() const { return *engine_; }
    World& world() const { return *world_; }

    // The world's handle on an object's life, as Component::Lifecycle is for components.
    class Lifecycle {
    public:
        explicit Lifecycle(GameObject& o) : o_(&o) {}
        // Marked destroyed (it goes at the end of the frame); true the first time only.
        bool markDestroyed();
        void keepAcrossLoads() { o_->persistent_ = true; }
        // Leaves its parent without any lifecycle call (its components are already gone).
        void leaveParent();
        // Gone: every Ref to it reads null from now on.
        void die() { o_->markDead(); }

    private:
        GameObject* o_;
    };
    Lifecycle lifecycle() { return Lifecycle(*this); }

private:
    bool isDying(const Component* c) const;
    // Recomputes activeInHierarchy here and below after a flag or parent change; returns
    // whether it changed here.
    bool refreshActive();
    // A transform change: the next stamp of the world's count (inline: movers call it every frame).
    void touched() { transformStamp_ = ++*stamps_; }
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (auto* ch : children_) ch->collectInChildren<T>(out, includeInactive);
    }

    World* world_;
    Engine* engine_;
    uint64_t* stamps_;  // the world's stamp count
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // activeSelf_ here and on every ancestor
    bool destroyed_ = false;
    bool persistent_ = false;
    uint64_t transformStamp_ = 0;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

/*
 * Keeps a tree of objects whose local transforms are stored and whose world pose is worked out on
 * demand by walking up the parents. The active state goes the other way: it is cached in each
 * object and pushed down when a flag or parent changes, after which the world is told once, for
 * the top object that changed. A move stamps only the moved object, so readers look up the chain
 * for the newest stamp.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), engine_(&world.engine()), stamps_(&world.stampCount()), name_(std::move(name)),
      transformStamp_(world.nextStamp()) {}

GameObject::~GameObject() = default;

bool GameObject::refreshActive() {
    bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return false;  // then nothing below changes either
    activeInHierarchy_ = now;
    for (auto* c : children_) c->refreshActive();
    return true;
}

uint64_t GameObject::poseStamp() const {
    uint64_t s = transformStamp_;
    for (const GameObject* o = parent_; o; o = o->parent_) s = std::max(s, o->transformStamp_);
    return s;
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    // By the time the world hears of it, the whole subtree already holds its new state.
    if (refreshActive()) world_->activationChanged(*this, activeInHierarchy_);
}

bool GameObject::persistent() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->persistent_;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

bool GameObject::isChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

Vec3 GameObject::transformPoint(Vec3 p) const {
    // Scale, then rotation, then offset: with scale 2, no rotation and position (5,0,0), the point
    // (1,0,0) becomes (7,0,0). The inverse below undoes these in reverse order.
    Vec3 inParent = localPosition_ + localRotation_.rotate(p.scaled(localScale_));
    return parent_ ? parent_->transformPoint(inParent) : inParent;
}

Vec3 GameObject::inverseTransformPoint(Vec3 w) const {
    Vec3 q = parent_ ? parent_->inverseTransformPoint(w) : w;
    Vec3 d = localRotation_.inverse().rotate(q - localPosition_);
    // An axis scaled to 0 has no inverse; it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(d.x, localScale_.x), safeDiv(d.y, localScale_.y), safeDiv(d.z, localScale_.z)};
}

Vec3 GameObject::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void GameObject::setPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
    touched();
}

Quat GameObject::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void GameObject::setRotation(Quat world) {
    localRotation_ = parent_ ? parent_->rotation().inverse() * world : world;
    touched();
}

Vec3 GameObject::lossyScale() const { return parent_ ? parent_->lossyScale().scaled(localScale_) : localScale_; }

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    // Refusing itself and its own descendants keeps the tree free of cycles, on which root() and
    // the other upward walks would never end.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(this))) return;
    // The world pose must be read before the parent changes, since it is computed through parent_.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Needed even if the local values stay: the new ancestors' stamps may all be older than a
    // cached pose's, which would then pass as current.
    touched();
    if (worldPositionStays) {
        setPosition(wp);
        setRotation(wr);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent of scale 2 gives local 3; under a parent axis of 0 the
        // world value is kept as the local one.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
    }
    if (refreshActive()) world_->activationChanged(*this, activeInHierarchy_);
}

GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty()) {
        // "A/B" takes "A", then "B" below it. Only the first live child of a matching name is
        // followed, with no return to try a namesake.
        size_t slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto* c : at->children_)
            if (c->name_ == seg && !c->destroyed_) { next = c; break; }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path ends here with no step taken and gives null, not this object.
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

void GameObject::attach(std::unique_ptr<Component> c, HookSet hooks) {
    Component* raw = c.get();
    // The component joins its object before the world adopts it, so the world receives one that
    // already has an owner and its hooks.
    raw->lifecycle().join(*this, hooks);
    components_.push_back(std::move(c));
    world_->adopt(*raw);
}

bool GameObject::isDying(const Component* c) const { return c->destroyed(); }

bool GameObject::sendMessage(std::string_view method, const Value& arg) {
    MethodId id = findMethod(method);
    if (id == kNoMethod) return false;  // no handler anywhere was ever registered under it
    // Receivers are gathered first because a handler may add or remove components, which would
    // upset a loop over components_. A Ref also shows when one has gone before its turn.
    std::vector<Ref<Component>> receivers;
    for (auto& c : components_)
        if (!c->destroyed() && c->receives(id)) receivers.emplace_back(c.get());
    for (auto& r : receivers)
        if (Component* c = r.get()) world_->guard(*c, "message", [&] { c->receive(id, arg); });
    // Counts the receivers found, even if one was gone before its call.
    return !receivers.empty();
}

bool GameObject::Lifecycle::markDestroyed() {
    if (o_->destroyed_) return false;
    o_->destroyed_ = true;
    return true;
}

void GameObject::Lifecycle::leaveParent() {
    if (!o_->parent_) return;
    auto& sib = o_->parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), o_), sib.end());
    o_->parent_ = nullptr;
    // An object that was inactive only through its parent becomes active here; the world is not
    // told, unlike in setParent().
    o_->refreshActive();
}

}  // namespace engine

/*
 * Owns the game objects and drives their components through their lifecycle. A component enters by
 * adopt(), which lists it and wakes it, or parks it in pendingWake_ while a build scope is open;
 * runStarts() and runHook() then call it from the lists. Destroying an object marks it at once,
 * but its hooks run and its memory goes in endOfFrame(), through destroyNow() and forget(). The
 * lists hold raw pointers into the objects, so forget() has to clear them before objects_ lets go.
 * Calls into component hooks go through guard().
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

World::World(Engine& engine, Log& log, const Time& time, Scheduler& scheduler)
    : engine_(engine), log_(log), time_(time), scheduler_(scheduler) {}

World::~World() = default;

// ---------------------------------------------------------------- objects

GameObject& World::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    // The reference outlives growth of objects_, which holds pointers to separately allocated
    // objects.
    GameObject& o = *objects_.back();
    if (parent) o.setParent(parent, false);
    return o;
}

GameObject* World::find(std::string_view name) const {
    size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        std::string_view first = name.substr(0, slash);
        for (auto& o : objects_)
            if (!o->parent() && !o->destroyed() && o->name() == first && o->activeInHierarchy()) {
                // For "A/B/C" the root must be named "A" and findChild() gets "B/C". If that child
                // is absent or inactive, the search goes on with the next root of the same name.
                GameObject* c = o->findChild(name.substr(slash + 1));
                if (c && c->activeInHierarchy()) return c;
            }
        return nullptr;
    }
    for (auto& o : objects_)
        if (!o->destroyed() && o->name() == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

GameObject* World::findAny(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->name() == name) return o.get();
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (!o->destroyed() && o->tag() == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed() && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

GameObject* World::cloneTree(const GameObject& src, GameObject* parent, CloneMap& map, bool top) {
    GameObject& o = createObject(top ? src.name() + "(Clone)" : src.name(), parent);
    o.setTag(src.tag());
    o.setLayer(src.layer());
    o.setLocalPosition(src.localPosition());
    o.setLocalRotation(src.localRotation());
    o.setLocalScale(src.localScale());
    o.setActive(src.activeSelf());  // no component is there yet to hear it
    // Recorded for each object of the tree, so that instantiate() can turn references into the
    // template into references into the copy.
    map.add(&src, &o);
    // Copies join the world now; the caller's build scope holds their awake until every
    // reference inside the copy is remapped.
    for (auto& c : src.components()) {
        if (c->destroyed()) continue;
        if (auto copy = c->clone()) o.attach(std::move(copy), c->hooks());
    }
    for (auto* ch : src.children())
        if (!ch->destroyed()) cloneTree(*ch, &o, map, false);
    return &o;
}

GameObject& World::instantiate(const GameObject& tmpl, GameObject* parent) {
    // Declared first so that it closes last: the copies wake as this method returns, with their
    // references remapped, or later if an outer scope is still open.
    auto scope = building();
    CloneMap map;
    GameObject* top = cloneTree(tmpl, parent, map, true);
    std::vector<GameObject*> all;
    collectSubtree(*top, all);
    // Needs a second pass over the finished tree, as a component may refer to an object that is
    // cloned after it.
    for (auto* o : all)
        for (auto& c : o->components()) c->remapReferences(map);
    return *top;
}

void World::destroy(GameObject* o, float delay) {
    if (!o || o->destroyed()) return;
    if (delay > 0) {
        // Due in game time, which stands still at time scale 0. destroy(o, 0.5) at time 2.0 is due
        // at 2.5, and until then the object is not marked destroyed.
        delayedDestroy_.push_back({Ref<GameObject>(o), time_.time() + delay});
        return;
    }
    // Marked now, so find() and the other searches skip it for the rest of the frame, while its
    // components hear onDestroy in endOfFrame().
    o->lifecycle().markDestroyed();
    pendingDestroy_.emplace_back(o);
}

void World::destroy(Component* c) {
    if (!c || c->destroyed()) return;
    // onDisable comes before onDestroy, and a component that never awoke hears no onDestroy. The
    // destroyed mark is set last, after both hooks have run.
    disable(*c);
    scheduler_.stopAll(*c);
    if (c->awoken()) guard(*c, "onDestroy", [c] { c->onDestroy(); });
    c->lifecycle().destroy();
}

// Marks the root, because unloadSceneObjects() looks at roots alone and takes or spares whole
// trees.
void World::dontDestroyOnLoad(GameObject& o) { o.root()->lifecycle().keepAcrossLoads(); }

void World::collectSubtree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (auto* c : o.children()) collectSubtree(*c, out);
}

void World::destroyNow(GameObject& o) {
    std::vector<GameObject*> all;
    collectSubtree(o, all);
    // The whole subtree is marked before the first hook runs, so an onDestroy that searches the
    // world finds none of it. Hooks run parent first, and the memory is freed at the end by
    // forget().
    for (auto* x : all) x->lifecycle().markDestroyed();
    for (auto* x : all)
        for (auto& c : x->components())
            if (!c->destroyed()) destroy(c.get());
    for (auto* x : all) x->lifecycle().die();
    o.lifecycle().leaveParent();
    forget(all);
}

void World::forget(const std::vector<GameObject*>& gone) {
    // Every list lets go of destroyed components before their objects (which own them) are freed.
    auto dead = [](Component* c) { return c->destroyed(); };
    std::erase_if(components_, dead);
    std::erase_if(unstarted_, dead);
    std::erase_if(pendingWake_, dead);
    for (auto& list : hooked_) std::erase_if(list, dead);
    for (auto& k : kinds_) std::erase_if(k->items, [](const auto& item) { return item.first->destroyed(); });
    // Sorted so that each lookup is a binary search, which matters when a large tree goes from a
    // long object list.
    std::vector<const GameObject*> sorted(gone.begin(), gone.end());
    std::sort(sorted.begin(), sorted.end());
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& p) {
        return std::binary_search(sorted.begin(), sorted.end(), p.get());
    });
}

void World::unloadSceneObjects() {
    // Roots are listed first because destroyNow() erases from objects_, and held weakly because
    // one root's hooks may take another with them.
    std::vector<Ref<GameObject>> roots;
    for (auto& o : objects_)
        if (!o->parent() && !o->persistent()) roots.emplace_back(o.get());
    for (auto& r : roots)
        if (GameObject* g = r.get()) destroyNow(*g);
}

void World::destroyAll() {
    // Weak: a component's last hooks may move or remove other objects meanwhile.
    std::vector<Ref<GameObject>> roots;
    for (auto& o : objects_)
        if (!o->parent()) roots.emplace_back(o.get());
    for (auto& r : roots)
        if (GameObject* g = r.get()) destroyNow(*g);
    // Frees what is left, such as objects created by hooks after the roots were listed.
    objects_.clear();
}

// ---------------------------------------------------------------- kinds

const std::vector<std::pair<Component*, void*>>& World::kindList(const void* key, void* (*match)(Component*)) const {
    // The key is the address of a static that kindKey() has per type, so comparing pointers is
    // enough. The first ask scans components_; afterwards adopt() and forget() keep the list
    // current.
    for (auto& k : kinds_)
        if (k->key == key) return k->items;
    auto k = std::make_unique<KindList>(KindList{key, match, {}});
    for (Component* c : components_)
        if (void* t = match(c)) k->items.emplace_back(c, t);
    kinds_.push_back(std::move(k));
    return kinds_.back()->items;
}

// ---------------------------------------------------------------- lifecycle

void World::adopt(Component& c) {
    // Listed everywhere before wake(), so that awake can already find the component by type or
    // kind. This also holds for components that are inactive or waiting on a build scope.
    components_.push_back(&c);
    unstarted_.push_back(&c);
    for (int h = 0; h < kHookCount; ++h)
        if (c.hooks() & hookBit(Hook(h))) hooked_[h].push_back(&c);
    for (auto& k : kinds_)
        if (void* t = k->match(&c)) k->items.emplace_back(&c, t);
    wake(c);
}

void World::wake(Component& c) {
    if (building_ > 0) {
        // The outermost scope's end calls wakePending(), which brings the component back here with
        // building_ at 0.
        pendingWake_.push_back(&c);
        return;
    }
    // A component of an inactive object stays asleep until activationChanged() calls wake() again.
    if (c.destroyed() || !c.gameObject().activeInHierarchy()) return;
    if (c.lifecycle().awaken()) guard(c, "awake", [&] { c.awake(); });
    // awake may have disabled, deactivated or destroyed it.
    if (c.gameObject().activeInHierarchy() && c.lifecycle().enable()) guard(c, "onEnable", [&] { c.onEnable(); });
}

void World::disable(Component& c) {
    if (c.lifecycle().disable()) guard(c, "onDisable", [&] { c.onDisable(); });
}

void World::wakePending() {
    // Taken out first, as an awake may open and close a build scope of its own, which fills
    // pendingWake_ and enters this method again.
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    for (auto* c : pending) wake(*c);
}

void World::activationChanged(GameObject& o, bool nowActive) {
    // The objects whose state follows `o`: itself and every descendant reached through
    // children that are themselves active, depth first.
    std::vector<GameObject*> affected;
    auto walk = [&](auto& self, GameObject& g) -> void {
        affected.push_back(&g);
        for (auto* ch : g.children())
            if (ch->activeSelf()) self(self, *ch);
    };
    // With o -> A -> B and A itself switched off, the walk stops before A: A and B were inactive
    // and remain so whatever o does.
    walk(walk, o);
    // Gathered before any hook is called, since hooks may add, move or destroy objects; weak
    // references let the loop skip those that are gone.
    std::vector<Ref<Component>> comps;
    for (auto* g : affected)
        for (auto& c : g->components())
            if (!c->destroyed()) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        if (!c) continue;
        if (nowActive) {
            wake(*c);
        } else {
            disable(*c);
            scheduler_.stopAll(*c);  // routines end when their object goes inactive
        }
    }
}

void World::enabledChanged(Component& c) {
    // On an inactive object nothing happens now; the object's activation leads to wake() later.
    if (c.destroyed() || !c.gameObject().activeInHierarchy()) return;
    if (c.enabled()) wake(c);
    else disable(c);
}

// ---------------------------------------------------------------- frame

void World::runStarts() {
    // By index: a start may add components, and those start in this same pass.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        // Stays in unstarted_ and is tried again in a later pass.
        if (!c->gameObject().activeInHierarchy()) continue;
        if (c->lifecycle().start()) guard(*c, "start", [c] { c->start(); });
    }
    // Erased after the loop, so indexes hold while starts append to the list.
    std::erase_if(unstarted_, [](Component* c) { return c->started() || c->destroyed(); });
}

void World::runHook(Hook hook) {
    auto& list = hooked_[int(hook)];
    size_t n = list.size();
    // n leaves out components added during the pass, and the second bound ends the walk in time if
    // a hook's work shrank the list.
    for (size_t i = 0; i < n && i < list.size(); ++i) {
        Component* c = list[i];
        if (!c->live()) continue;
        switch (hook) {
        case Hook::FixedUpdate: guard(*c, "fixedUpdate", [c] { c->fixedUpdate(); }); break;
        case Hook::Update: guard(*c, "update", [c] { c->update(); }); break;
        case Hook::LateUpdate: guard(*c, "lateUpdate", [c] { c->lateUpdate(); }); break;
        case Hook::OnGUI: guard(*c, "onGUI", [c] { c->onGUI(); }); break;
        }
    }
}

void World::endOfFrame() {
    for (auto& d : delayedDestroy_) {
        if (GameObject* o = d.object.get(); o && time_.time() + 1e-9 >= d.at) {
            // Moves the object to pendingDestroy_, so one that falls due now goes in this same
            // call. Clearing the reference lets the erase below drop the entry, along with those
            // whose object went earlier.
            destroy(o);
            d.object = nullptr;
        }
    }
    std::erase_if(delayedDestroy_, [](const DelayedDestroy& d) { return !d.object; });
    // Moved out because onDestroy may destroy further objects; those collect in pendingDestroy_
    // and go at the end of the next frame.
    auto doomed = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& ref : doomed) {
        // A child may already have gone with its parent, or a scene load may have taken it.
        if (GameObject* o = ref.get()) destroyNow(*o);
    }
}

}  // namespace engine

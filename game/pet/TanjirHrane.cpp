/*
 * Finds, shows and hides the foods among a plate's children, picks food indices and computes glide
 * steps. It keeps no state: the children's active flags say what a plate shows, and jeHrana()
 * decides which children count as food.
 */
#include "game/pet/TanjirHrane.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace TanjirHrane {

bool jeHrana(const engine::GameObject& tanjir, int i) {
    const engine::GameObject* c = tanjir.child(i);
    return c && i != PlateChildIndex && c->name().find("Hrana") != std::string::npos;
}

engine::GameObject* ocisti(engine::GameObject& tanjir) {
    engine::GameObject* prva = nullptr;
    for (int i = 0; i < tanjir.childCount(); ++i) {
        // Only a child's own active flag counts, so the result does not depend on whether the
        // plate itself is active.
        if (!jeHrana(tanjir, i) || !tanjir.child(i)->activeSelf()) continue;
        if (!prva) prva = tanjir.child(i);
        else tanjir.child(i)->setActive(false);
    }
    return prva;
}

void sakrijSve(engine::GameObject& tanjir) {
    for (int i = 0; i < tanjir.childCount(); ++i)
        if (jeHrana(tanjir, i)) tanjir.child(i)->setActive(false);
}

void pokaziTanjir(engine::GameObject& tanjir) {
    if (auto* t = tanjir.child(PlateChildIndex)) t->setActive(true);
}

int izvuci(engine::Random& r) {
    int i = r.range(0, BrojDece);
    // Draws of 1 and 2 both give 2, so that food comes up twice as often as another.
    return i == PlateChildIndex ? PlateChildIndex + 1 : i;
}

int sledeci(int i) {
    int n = i + 1;
    if (n == PlateChildIndex) return PlateChildIndex + 1;
    return n >= BrojDece ? i : n;
}

engine::GameObject* pokazi(engine::GameObject& tanjir, int i) {
    // This also rejects the plate art and an index with no child, so the caller's plate stays
    // unchanged.
    if (!jeHrana(tanjir, i)) return nullptr;
    engine::GameObject* h = tanjir.child(i);
    h->setLocalPosition(kMestoHrane);
    h->setActive(true);
    return h;
}

engine::Vec3 primakni(engine::Vec3 od, engine::Vec3 ka, float korak) {
    engine::Vec3 d = ka - od;
    float l = d.length();
    // The nearer-than-a-step case also covers a distance of zero, which would otherwise divide by
    // zero.
    return l <= korak ? ka : od + d * (korak / l);
}

}  // namespace TanjirHrane

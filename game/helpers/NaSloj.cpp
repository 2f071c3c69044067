/*
 * Looks up the renderer and the layer's number before writing anything, so a failed lookup leaves
 * layer and order as they were.
 */
#include "game/helpers/NaSloj.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/helpers/SortingSlojevi.h"

void naSloj(engine::Component& c, const std::string& sloj, std::optional<int> red) {
    auto* r = c.gameObject().getComponent<engine::Renderer>();
    if (!r) {
        c.log().warning("Nema renderera na " + c.gameObject().name() + " za sloj " + sloj);
        return;
    }
    const auto broj = SortingSlojevi::broj(sloj);
    if (!broj) {
        c.log().warning("Nema sloja " + sloj + " (" + c.gameObject().name() + ")");
        return;
    }
    r->sortingLayer = *broj;
    // Tests whether an order was given, not its value, so an order of 0 is applied too.
    if (red) r->sortingOrder = *red;
}

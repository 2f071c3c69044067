/*
 * Checks the badge's text in lateUpdate and switches renderers on or off, leaving the object
 * itself active.
 */
#include "scenes/main/buttons/BezNule.h"

#include "engine/render/TextMesh.h"

namespace scenes {

void BezNule::lateUpdate() {
    const engine::TextMesh* t = broj.get();
    const bool vidljiv = t && !t->text.empty() && t->text != "0";
    for (auto* r : gameObject().getComponentsInChildren<engine::Renderer>(true))
        if (r->enabled() != vidljiv) r->setEnabled(vidljiv);
}

}  // namespace scenes

/*
 * Gathers the renderers under the tagged obstacles once, at start, then tints them all together
 * while the shared flag is up. Colours come from its own list, but the steps come from the
 * camera's component, which also raises the flag.
 */
#include "game/minigames/spikes/menjanjePozadinePrepreka.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "game/minigames/spikes/menjanjePozadineKamere.h"

void menjanjePozadinePrepreka::start() {
    for (const char* oznaka : kOznake)
        for (engine::GameObject* o : engine().findAllWithTag(oznaka))
            for (engine::Renderer* r : o->getComponentsInChildren<engine::Renderer>(true)) {
                // Each obstacle gets a material of its own, so a colour set here stays here.
                if (!r->material) r->material = std::make_shared<engine::Material>();
                prepreke_.emplace_back(r);
            }
}

void menjanjePozadinePrepreka::update() {
    if (!menjanjePozadineKamere::menjanjebojePrepreka) return;
    const engine::Color c = menjanjePozadineKamere::mesavina(boja, t);
    // Renderers that no longer exist are skipped.
    for (auto& r : prepreke_)
        if (auto* p = r.get()) p->material->color = c;
    // Progress is kept in this component's own t, so the obstacles' fade ends by its own duration;
    // the last step lowers the shared flag until the next colour change.
    menjanjePozadineKamere::menjanjebojePrepreka = menjanjePozadineKamere::korak(t, time().deltaTime(), duration);
}

/*
 * Derives the runner's picture and shadow size from its local height.
 */
#include "scenes/minigames/watchout/Trkac.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace scenes::watchout {

void Trkac::lateUpdate() {
    const float visina = std::max(0.0f, gameObject().localPosition().y);
    if (auto* s = slika.get()) {
        vreme_ += float(time().deltaTime());
        // Above 0.03 picture 2 shows; lower down, 0 and 1 alternate every kKorak seconds.
        const size_t k = visina > 0.03f ? 2 : size_t(int(vreme_ / kKorak) % 2);
        if (slike[k]) s->image = slike[k];
    }
    if (auto* o = senka.get()) {
        // Height 0.75 leaves 0.725 of the width; from 1.5 up it stays at 0.45.
        const float w = sirinaSenke * (1 - 0.55f * std::min(visina / 1.5f, 1.0f));
        o->setLocalScale({w, w, 1});
    }
}

}  // namespace scenes::watchout

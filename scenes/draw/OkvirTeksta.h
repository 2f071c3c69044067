#pragma once
// The room a text has in its scene: a box centred on the text's position, in its parent's
// units (the card, bubble or button it sits on), that the text must fit in whatever its
// language. Nothing reads it while playing; the layout checks measure every text against it.
#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"

namespace scenes {

class OkvirTeksta : public engine::Component {
public:
    float sirina = 0;  // width
    float visina = 0;  // height; 0: only the width is checked (one-line texts)
};

// Gives `t` a box `sirina` x `visina` (nothing when `sirina` is 0).
inline void okvirTeksta(engine::TextMesh& t, float sirina, float visina = 0) {
    if (sirina <= 0) return;
    auto& k = t.gameObject().addComponent<OkvirTeksta>();
    k.sirina = sirina;
    k.visina = visina;
}

}  // namespace scenes

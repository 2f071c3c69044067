#pragma once
// The room a text has in its scene: a width centred on the text's position, in its parent's
// units (the card, bubble or button it sits on), and a number of lines, that the text must fit
// in whatever its language. Nothing reads it while playing; the layout checks measure every
// text against it.
#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"

namespace scenes {

class OkvirTeksta : public engine::Component {
public:
    float sirina = 0;  // width
    int redova = 1;    // how many lines it has room for
};

// Gives `t` a box `sirina` wide with room for `redova` lines (nothing when `sirina` is 0).
inline void okvirTeksta(engine::TextMesh& t, float sirina, int redova = 1) {
    if (sirina <= 0) return;
    auto& k = t.gameObject().addComponent<OkvirTeksta>();
    k.sirina = sirina;
    k.redova = redova;
}

}  // namespace scenes

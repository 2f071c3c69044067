#include "scenes/main/cat/NosiOdelo.h"

#include "engine/render/Material.h"
#include "engine/render/ShapeRenderer.h"

namespace scenes {

void NosiOdelo::obuci() {
    auto* r = slika.get();
    if (!r || sloj >= r->layers.size()) return;
    std::shared_ptr<const engine::Image> t = odelo ? odelo->mainTexture : nullptr;
    if (t && t->empty()) t = nullptr;
    if (obucena_ && t == nosi_) return;
    nosi_ = t;
    obucena_ = true;
    auto& l = r->layers[sloj];
    l.visible = t != nullptr;
    if (!t) return;
    // As wide as the shape, at the picture's own proportions, its middle on the shape's middle.
    const engine::RectF b = l.path.bounds();
    const float s = b.w / float(t->width());
    const float visina = s * float(t->height());
    l.fill = engine::Paint::pattern(t, engine::Affine(s, 0, 0, -s, b.x, b.y + b.h / 2 + visina / 2), true);
}

}  // namespace scenes

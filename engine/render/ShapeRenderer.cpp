/*
 * Draws a stack of vector paths, each with an optional fill and stroke, in list order so later
 * layers cover earlier ones. Bounds, key and drawing all walk the same list: the bounds decide
 * whether the shape is on screen and how a cutoff is measured, and the key must cover whatever
 * draw() reads.
 */
#include "engine/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/render/DrawKey.h"

namespace engine {

ShapeLayer& ShapeRenderer::add(Path path, std::optional<Paint> fill, std::optional<Paint> stroke, float strokeWidth) {
    ShapeLayer l;
    l.path = std::move(path);
    l.fill = std::move(fill);
    l.stroke = std::move(stroke);
    l.strokeWidth = strokeWidth;
    layers.push_back(std::move(l));
    // Refers to the layer inside the list, so changes made through it are drawn.
    return layers.back();
}

RectF ShapeRenderer::localBounds() const {
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const auto& l : layers) {
        if (!l.visible || l.path.empty()) continue;
        RectF b = l.path.bounds();
        // A stroke straddles its path, so half its width sticks out: a path from 0 to 10 with a
        // stroke of 2 spans -1 to 11.
        float pad = l.stroke ? l.strokeWidth * 0.5f : 0;
        // The first layer sets the box outright; starting from zeros would pull in the local
        // origin.
        if (!any) { x0 = b.x - pad; y0 = b.y - pad; x1 = b.right() + pad; y1 = b.bottom() + pad; any = true; }
        else {
            x0 = std::min(x0, b.x - pad); y0 = std::min(y0, b.y - pad);
            x1 = std::max(x1, b.right() + pad); y1 = std::max(y1, b.bottom() + pad);
        }
    }
    return any ? RectF{x0, y0, x1 - x0, y1 - y0} : RectF{};
}

bool ShapeRenderer::drawKey(DrawKey& key) const {
    if (typeid(*this) != typeid(ShapeRenderer)) return false;  // a subclass may draw more
    addSurface(key);
    key.add(useCutoff).add(cutoffSideways).add(uint64_t(layers.size()));
    for (const auto& l : layers) {
        key.add(l.visible);
        // A hidden layer adds only its flag, so editing it causes no redraw.
        if (!l.visible) continue;
        // The two flags keep a fill alone and a stroke alone from giving the same key.
        key.add(l.path.stamp()).add(l.fill.has_value()).add(l.stroke.has_value());
        if (l.fill) l.fill->addTo(key);
        if (l.stroke) {
            l.stroke->addTo(key);
            key.add(l.strokeWidth).add(int(l.join)).add(int(l.cap));
        }
        key.add(int(l.rule));
    }
    return true;
}

void ShapeRenderer::draw(DrawContext& ctx) const {
    Canvas& c = ctx.canvas;
    Color tint = finalColor();
    if (tint.a <= 0) return;
    c.save();
    if (useCutoff && material) {
        float cutoff = std::clamp(material->getFloat("_Cutoff", 0), 0.0f, 1.0f);
        RectF b = localBounds();
        // A cutoff of 0.25 on a shape 8 high keeps the bottom 6; a cutoff of 1 leaves nothing to
        // draw.
        if (cutoffSideways) b.w *= (1 - cutoff);
        else b.h *= (1 - cutoff);  // local y is up: keep the bottom part
        if (b.empty()) { c.restore(); return; }
        // The clip is in device space: take the bounding box of the kept part.
        Point corners[4] = {{b.x, b.y}, {b.right(), b.y}, {b.x, b.bottom()}, {b.right(), b.bottom()}};
        float dx0 = 1e9f, dy0 = 1e9f, dx1 = -1e9f, dy1 = -1e9f;
        for (auto p : corners) {
            Point d = c.transform().apply(p);
            dx0 = std::min(dx0, d.x); dy0 = std::min(dy0, d.y);
            dx1 = std::max(dx1, d.x); dy1 = std::max(dy1, d.y);
        }
        // The transform is set aside so the clip can be given in device pixels, then put back for
        // the layers.
        Affine keep = c.transform();
        c.resetTransform();
        c.clipRect({dx0, dy0, dx1 - dx0, dy1 - dy0});
        c.setTransform(keep);
    }
    bool tinted = !(tint == Color::white());
    for (const auto& l : layers) {
        if (!l.visible || l.path.empty()) continue;
        if (l.fill) {
            // A solid fill takes the full tint by multiplication. Other fills take only its alpha,
            // which is reset afterwards so it does not carry over to the stroke.
            if (tinted && l.fill->kind() == Paint::Kind::Solid) c.fill(l.path, Paint(l.fill->color() * tint), l.rule);
            else {
                c.setGlobalAlpha(tint.a);
                c.fill(l.path, *l.fill, l.rule);
                c.setGlobalAlpha(1);
            }
        }
        if (l.stroke) {
            StrokeStyle st;
            st.width = l.strokeWidth;
            st.join = l.join;
            st.cap = l.cap;
            Paint p = *l.stroke;
            if (tinted && p.kind() == Paint::Kind::Solid) p = Paint(p.color() * tint);
            c.stroke(l.path, p, st);
        }
    }
    c.restore();
}

}  // namespace engine

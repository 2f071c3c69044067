/*
 * Strokes a list of points as a round-joined line in the object's local space. Drawing and bounds
 * both start from the same converted points, where world positions go through the inverse
 * transform and z is dropped. The draw key takes in the fields that shape the line.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <typeinfo>

#include "engine/render/DrawKey.h"

#include "engine/render/Path.h"
#include "engine/render/Stroker.h"

namespace engine {

std::vector<Point> LineRenderer::localPoints() const {
    std::vector<Point> pts;
    for (Vec3 p : positions) {
        Vec3 l = useWorldSpace ? gameObject().inverseTransformPoint(p) : p;
        pts.push_back({l.x, l.y});
    }
    return pts;
}

RectF LineRenderer::localBounds() const {
    auto pts = localPoints();
    if (pts.empty()) return {};
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (auto p : pts) { x0 = std::min(x0, p.x); x1 = std::max(x1, p.x); y0 = std::min(y0, p.y); y1 = std::max(y1, p.y); }
    // Half the stroke lies on each side of the points, so the box grows by that much all round.
    float h = width / 2;
    return {x0 - h, y0 - h, x1 - x0 + width, y1 - y0 + width};
}

bool LineRenderer::drawKey(DrawKey& key) const {
    // A subclass may draw something else, which this key would not describe.
    if (typeid(*this) != typeid(LineRenderer)) return false;
    addSurface(key);
    key.add(useWorldSpace).add(loop).add(width).add(startColor).add(endColor).add(uint64_t(positions.size()));
    for (Vec3 p : positions) key.add(p.x).add(p.y).add(p.z);
    return true;
}

void LineRenderer::draw(DrawContext& ctx) const {
    auto pts = localPoints();
    if (pts.size() < 2) return;
    Color tint = finalColor();
    StrokeStyle st;
    st.width = width;
    st.join = LineJoin::Round;
    st.cap = LineCap::Round;
    if (startColor == endColor) {
        Path p;
        p.addPolygon(pts, loop);
        ctx.canvas.stroke(p, Paint(startColor * tint), st);
        return;
    }
    // A colour gradient along the line: one segment at a time.
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        // Four points make three segments with t = 0, 0.5 and 1; the fallback divisor avoids 0 / 0
        // for two points.
        float t = float(i) / float(pts.size() - 2 > 0 ? pts.size() - 2 : 1);
        Path p;
        p.moveTo(pts[i].x, pts[i].y).lineTo(pts[i + 1].x, pts[i + 1].y);
        ctx.canvas.stroke(p, Paint(startColor.lerp(endColor, t) * tint), st);
    }
}

}  // namespace engine

/*
 * Fits the game's image into a window and maps points both ways between them. The constructor
 * works out the image rectangle once, and the mappings scale through it in double, going to float
 * only for the result. An invalid letterbox is caught before any division by a size.
 */
#include "engine/backend/Letterbox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

PixelSize Letterbox::fit(PixelSize area, int aw, int ah) {
    if (area.empty() || aw <= 0 || ah <= 0) return {};
    // Compare aspects in integers so an exact 9:16 area is kept exactly.
    int64_t lhs = int64_t(area.width) * ah, rhs = int64_t(area.height) * aw;
    if (lhs >= rhs) {  // wider than the aspect: full height, bars left and right
        // Doubling both sides and adding the divisor rounds to nearest: a 1000 x 1000 area at 9:16
        // gives 18016 / 32 = 563 for an exact 562.5.
        int w = int((int64_t(area.height) * aw * 2 + ah) / (2 * int64_t(ah)));
        return {std::clamp(w, 1, area.width), area.height};
    }
    int h = int((int64_t(area.width) * ah * 2 + aw) / (2 * int64_t(aw)));
    return {area.width, std::clamp(h, 1, area.height)};
}

IntRect Letterbox::contentRect(PixelSize drawable, PixelSize content) {
    if (drawable.empty() || content.empty()) return {};
    PixelSize size = fit(drawable, content.width, content.height);
    return {(drawable.width - size.width) / 2, (drawable.height - size.height) / 2, size.width, size.height};
}

Letterbox::Letterbox(PixelSize window, PixelSize drawable, PixelSize content)
    : window_(window), drawable_(drawable), content_(content), rect_(contentRect(drawable, content)) {}

Vec2 Letterbox::toGame(Vec2 p) const {
    if (!valid()) return {};
    // Window units to drawable pixels, then into the image rectangle, then flip y.
    double dx = double(p.x) * drawable_.width / window_.width;
    double dy = double(p.y) * drawable_.height / window_.height;
    double gx = (dx - rect_.x) * content_.width / rect_.w;
    double gyDown = (dy - rect_.y) * content_.height / rect_.h;
    // The flip uses the content height, so the image's top edge (gyDown 0) becomes y = height.
    return {float(gx), float(content_.height - gyDown)};
}

Vec2 Letterbox::toWindow(Vec2 g) const {
    if (!valid()) return {};
    double dx = rect_.x + double(g.x) * rect_.w / content_.width;
    // Undoes toGame() in reverse order, so y is flipped before it is scaled.
    double dy = rect_.y + (content_.height - double(g.y)) * rect_.h / content_.height;
    return {float(dx * window_.width / drawable_.width), float(dy * window_.height / drawable_.height)};
}

bool Letterbox::inside(Vec2 g) const {
    return valid() && g.x >= 0 && g.y >= 0 && g.x < float(content_.width) && g.y < float(content_.height);
}

// The far edges are included here, so a result may equal the width or height, which inside()
// counts as off the image.
Vec2 Letterbox::clamp(Vec2 g) const {
    if (!valid()) return {};
    return {std::clamp(g.x, 0.0f, float(content_.width)), std::clamp(g.y, 0.0f, float(content_.height))};
}

}  // namespace engine

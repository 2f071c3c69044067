#pragma once
// Turns flattened outlines into the polygons that cover their stroke. Every segment becomes
// a quad, every corner a join piece and every open end a cap, each wound the same way; filled
// together with the non-zero rule they unite into the stroke without seams or double coverage.
#include <vector>

#include "engine/render/Path.h"

namespace engine {

enum class LineJoin { Miter, Round, Bevel };
enum class LineCap { Butt, Round, Square };

struct StrokeStyle {
    float width = 1.f;
    LineJoin join = LineJoin::Miter;
    LineCap cap = LineCap::Butt;
    // A miter longer than this many half-widths falls back to a bevel.
    float miterLimit = 4.f;
};

class Stroker {
public:
    // Appends to `out` the polygons covering `contours` stroked with `style`; round parts are
    // flattened to within `tolerance` (same units as the contours).
    static void stroke(const std::vector<Contour>& contours, const StrokeStyle& style, float tolerance,
                       std::vector<std::vector<Point>>& out);
};

}  // namespace engine

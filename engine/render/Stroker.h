#pragma once
// Turns flattened outlines into the closed loops bounding their stroke, ready for a non-zero fill.
//
// Each contour becomes one loop (open: down the right side, round the end cap, back up the left
// side, round the start cap) or two (closed: the right side forwards, the left side backwards).
// The loops count every covered point at least once and never negatively: their winding is the
// number of segment quads, corner pieces and caps covering the point. Where a corner turns
// inwards the two offset lines are cut at their crossing, so an ordinary stroke is covered
// exactly once and can be filled by exact area. Only corners too sharp for their segments
// (and strokes crossing themselves) leave places covered twice; there the outline edges cross,
// which the rasterizer looks for (Rasterizer::markCrossings).
#include <cstdint>
#include <span>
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

struct StrokeOutline {
    std::vector<Point> points;       // every loop's points, one loop after the other
    std::vector<uint32_t> loopSizes;  // how many points each loop has
    // True when the stroker knows that no two outline edges cross (every contour convex or a
    // single segment, and contours far apart): then nothing is covered twice.
    bool crossingFree = false;

    void clear() {
        points.clear();
        loopSizes.clear();
        crossingFree = false;
    }
};

class Stroker {
public:
    // Replaces `out` with the outline of `contours` stroked with `style`; round parts are
    // flattened to within `tolerance` (same units as the contours). Keeps its scratch buffers
    // between calls, so reuse one stroker for many strokes.
    void stroke(std::span<const Contour> contours, const StrokeStyle& style, float tolerance, StrokeOutline& out);

private:
    struct Corner {
        float cross = 0.f, dot = 1.f;  // of the incoming and outgoing directions
        float inv = 0.f;              // 1 / (1 + dot)
        float cut = 0.f;              // how far the inner offset lines reach past their crossing
        bool innerLeft = false;       // the turn is to the left, so the left side is the inner one
        bool clean = false;           // the inner side can end at the offset lines' crossing
    };
    std::vector<Point> pts_, dirs_, normals_, left_, right_;
    std::vector<float> lengths_;
    std::vector<Corner> corners_;
};

}  // namespace engine

#pragma once
// Turns polygons in device pixels into anti-aliased coverage, one row at a time, two ways:
//  - renderArea: the exact area of each pixel inside the shape, from signed areas of the
//    edges accumulated along each row. Fast; exact wherever at most one edge crosses a pixel
//    (so a rect edge on a half pixel gives exactly half coverage). Where edges of overlapping
//    loops share a pixel the fill rule is applied to the summed area, a close approximation.
//  - renderSampled: each pixel row is sampled on kSubRows lines; along each line the inside
//    spans come from the winding of the crossing edges, added with exact fractional width.
//    The fill rule holds per sample, so overlapping pieces (a stroke's segments and joins)
//    unite without seams or doubled edges.
#include <cstdint>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/Path.h"

namespace engine {

// Receives coverage (0..255) for pixels [x0, x1) of row y, left to right, top to bottom.
class CoverageSink {
public:
    virtual void row(int y, int x0, int x1, const uint8_t* coverage) = 0;

protected:
    ~CoverageSink() = default;
};

class Rasterizer {
public:
    static constexpr int kSubRows = 8;

    // Forgets all edges; coverage is produced only inside `clip`.
    void reset(const IntRect& clip);
    // A closed polygon (the last point joins the first).
    void addPolygon(const Point* points, size_t count);
    void addEdge(Point a, Point b);
    bool empty() const { return edges_.empty(); }
    // Pixel bounds of what was added, within the clip.
    IntRect bounds() const;
    void renderArea(FillRule rule, CoverageSink& sink);
    void renderSampled(FillRule rule, CoverageSink& sink);

private:
    struct Edge {
        float x0, y0, y1, dxdy;
        int dir;
    };
    struct Active {
        float x;   // crossing on the current sample line
        float dx;  // change per sample line
        float y1;
        int dir;
    };

    IntRect clip_;
    std::vector<Edge> edges_;
    std::vector<Active> active_;
    void accumulate(float x0, float y0, float x1, float y1, float dir, int w, int h);
    void accumulateClipped(float x0, float y0, float x1, float y1, float dir, int w, int h);

    std::vector<float> cover_, delta_;
    std::vector<float> area_;  // renderArea's accumulation rows, kept zeroed between calls
    std::vector<int> rowMin_, rowMax_;  // columns each accumulation row was touched in
    std::vector<uint8_t> rowCoverage_;
    float minX_ = 0.f, maxX_ = 0.f, minY_ = 0.f, maxY_ = 0.f;
};

}  // namespace engine

#pragma once
// Turns polygons in device pixels into anti-aliased coverage, one row at a time.
// Each pixel row is sampled on kSubRows horizontal lines; along each line the inside spans
// are found from the winding of the crossing edges and added with exact fractional width.
// So horizontal and vertical edges land exactly (a rect edge on a half pixel gives half
// coverage), the fill rule is applied per sample (overlapping pieces unite without seams),
// and the cost grows with the shape's height, not its area.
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
    void render(FillRule rule, CoverageSink& sink);

private:
    struct Edge {
        float x0, y0, y1, dxdy;
        int dir;
    };
    struct Crossing {
        float x;
        int dir;
    };
    void addSpan(float xa, float xb);

    IntRect clip_;
    std::vector<Edge> edges_;
    std::vector<int> active_;
    std::vector<Crossing> crossings_;
    std::vector<float> cover_, delta_;
    std::vector<uint8_t> rowCoverage_;
    float minX_ = 0.f, maxX_ = 0.f, minY_ = 0.f, maxY_ = 0.f;
    int spanMin_ = 0, spanMax_ = -1;
};

}  // namespace engine

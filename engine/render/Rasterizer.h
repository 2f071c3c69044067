#pragma once
// Turns polygons in device pixels into anti-aliased coverage, one row at a time.
//
// Coverage is the area of each pixel inside the shape, from the signed areas the edges leave in
// the cells they cross, summed along each row; positions count in 1/256ths of a pixel, which
// puts any pixel within a level of its exact coverage (a rect edge on a half pixel gives
// exactly half). Only the cells edges touch are visited: between them coverage is constant and
// goes to the sink as one span (the inside of a shape, or nothing for a hole). Exact wherever
// the winding stays 0 or 1 within a pixel. Where loops overlap the fill rule is applied to the
// summed area, a close approximation that is only off where an overlap meets the outside
// inside one pixel.
//
// A stroke outline (see Stroker) overlaps itself only next to places where its edges cross.
// markCrossings() finds the rows around those places, and render() samples them instead: each
// pixel row on kSubRows lines, along each line the inside spans from the winding of the crossing
// edges with exact fractional ends. The fill rule holds per sample there, so overlapping parts
// unite without seams or doubled edges.
#include <cstdint>
#include <vector>

#include "engine/render/Affine.h"
#include "engine/render/Geometry.h"
#include "engine/render/Path.h"

namespace engine {

// Receives coverage for row y, left to right, rows top to bottom; calls never overlap.
class CoverageSink {
public:
    // Pixels [x0, x1), each with its own coverage (0..255).
    virtual void row(int y, int x0, int x1, const uint8_t* coverage) = 0;
    // Pixels [x0, x1), all with coverage c (1..255).
    virtual void span(int y, int x0, int x1, uint8_t c) = 0;

protected:
    ~CoverageSink() = default;
};

class Rasterizer {
public:
    static constexpr int kSubRows = 8;

    // Forgets all edges (and marked rows); coverage is produced only inside `clip`.
    void reset(const IntRect& clip) { reset(clip, clip); }
    // The same for part (`clip`) of a draw clipped to `whole`: edges and crossings are taken as
    // for the whole, so the pixels made inside `clip` are the ones the whole draw makes there.
    void reset(const IntRect& clip, const IntRect& whole);
    // A closed polygon (the last point joins the first), optionally mapped by `m` first.
    void addPolygon(const Point* points, size_t count);
    void addPolygon(const Point* points, size_t count, const Affine& m);
    void addEdge(Point a, Point b);
    bool empty() const { return edges_.empty(); }
    // Pixel bounds of what was added, within the clip.
    IntRect bounds() const;
    // Pixel bounds of every polygon point added since reset, clip or no clip: no pixel outside
    // them is covered (empty when nothing was added).
    IntRect reach() const;
    // Marks the rows where two edges cross or overlap (sharing an end point does not count) for
    // render() to sample. Call once all edges are in.
    void markCrossings();
    // How many rows markCrossings() marked.
    int markedRows() const;
    void render(FillRule rule, CoverageSink& sink);

private:
    struct Edge {
        float x0, y0, x1, y1;  // y0 < y1
        float dxdy;
        int dir;
    };
    struct Extent {
        float minX, maxX, minY, maxY;
    };
    struct Segment {
        float ax, ay, bx, by;  // ay <= by
        float xmin, xmax;
    };
    struct Crossing {
        float x;
        int dir;
    };
    // One pixel of an accumulation row: coverage = area + the covers of the cells before it
    // (in 1/131072 of a pixel).
    struct Cell {
        int32_t area, cover;
    };
    // Cells an accumulation row keeps past the box (a line on its right edge writes one).
    static constexpr int kPad = 1;

    template <bool kClamp>
    void accumulate(float x0, float y0, float x1, float y1, float dir, int w, int h);
    void accumulateClipped(float x0, float y0, float x1, float y1, float dir, int w, int h);
    void pushEdge(Point a, Point b, Extent& ext, float clipTop, float clipBottom);
    void note(int y, int lo, int hi);
    void testPair(const Segment& a, const Segment& b);
    void sampleRow(int y, const IntRect& box, bool evenOdd, CoverageSink& sink);

    IntRect clip_;
    IntRect whole_;  // clip_ and around it: where edges are kept and crossings looked for
    std::vector<Edge> edges_;
    std::vector<Segment> flats_;  // horizontal edges: no area, but they can cross others
    Extent extent_{0.f, 0.f, 0.f, 0.f};  // of the edges added
    Extent reach_{0.f, 0.f, 0.f, 0.f};   // of every point added

    // Exact-area accumulation: rows of box width + kPad cells, kept zeroed between calls.
    std::vector<Cell> area_;
    // Per accumulation row, which blocks of 1 << blockShift_ cells were written: the cells to
    // visit. Bit b stands for cells [b << blockShift_, (b + 1) << blockShift_).
    std::vector<uint64_t> touched_;
    int blockShift_ = 0;
    std::vector<uint8_t> rowCoverage_;

    // Crossing rows and what sampling them needs.
    IntRect markBox_;
    std::vector<uint8_t> marked_;
    int markedCount_ = 0;
    std::vector<Segment> segments_;
    std::vector<uint32_t> active_;
    std::vector<Crossing> crossings_;
    std::vector<float> cover_, delta_;
};

}  // namespace engine

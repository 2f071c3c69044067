#pragma once
// A vector path: subpaths of lines and quadratic / cubic Bezier curves, in the coordinates of
// whoever draws it. Arcs and ellipses are stored as cubics. The canvas flattens a path into
// polylines with a tolerance chosen from the current transform, so zoomed-in curves stay smooth.
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "engine/render/Geometry.h"

namespace engine {

// Which points a self-overlapping shape covers: non-zero winding fills every loop,
// even-odd leaves holes where loops overlap an even number of times.
enum class FillRule { NonZero, EvenOdd };

// One flattened subpath.
struct Contour {
    std::vector<Point> points;
    bool closed = false;
};

class Path {
public:
    enum class Verb : uint8_t { Move, Line, Quad, Cubic, Close };

    Path() = default;
    Path(const Path&) = default;
    Path& operator=(const Path&) = default;
    // A path moved from is left empty, with the empty path's stamp.
    Path(Path&& o) noexcept;
    Path& operator=(Path&& o) noexcept;

    // Starts a new subpath at (x, y).
    Path& moveTo(float x, float y);
    // Segments continue from the current point. With none (a fresh path, or after close()),
    // lineTo acts as moveTo and a curve starts at its first control point.
    Path& lineTo(float x, float y);
    Path& quadTo(float cx, float cy, float x, float y);
    Path& cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    // A circular arc around (cx, cy), angles in radians (0 along +x, growing clockwise on a
    // y-down screen). Joins the current point to the arc's start with a line, or starts a
    // subpath there. A sweep of 2*pi or more draws the full circle.
    Path& arc(float cx, float cy, float radius, float startAngle, float endAngle, bool counterClockwise = false);
    Path& ellipseArc(float cx, float cy, float rx, float ry, float startAngle, float endAngle,
                     bool counterClockwise = false);
    // Closes the current subpath with a straight line back to its start.
    Path& close();

    // Closed shapes, each its own subpath, all wound the same way (clockwise on screen).
    Path& addRect(const RectF& r);
    Path& addRoundedRect(const RectF& r, float radius);
    Path& addRoundedRect(const RectF& r, float topLeft, float topRight, float bottomRight, float bottomLeft);
    Path& addEllipse(float cx, float cy, float rx, float ry);
    Path& addCircle(float cx, float cy, float r) { return addEllipse(cx, cy, r, r); }
    Path& addPolygon(std::span<const Point> points, bool closed = true);
    // A star of `points` tips between `outerRadius` and `innerRadius`; the first tip points
    // along `rotation` (default: straight up).
    Path& addStar(float cx, float cy, int points, float outerRadius, float innerRadius,
                  float rotation = -std::numbers::pi_v<float> / 2);
    // Appends all of `other`'s subpaths.
    Path& addPath(const Path& other);

    void clear();
    bool empty() const { return verbs_.empty(); }
    // Bounds of every stored point, control points included (so never smaller than the shape).
    // Kept until the path changes: renderers ask for them every frame.
    RectF bounds() const;
    std::span<const Verb> verbs() const { return verbs_; }
    std::span<const Point> points() const { return points_; }
    // Names this path's content: every edit takes a number no path had before, and a copy keeps
    // its original's, so two paths with one stamp hold the same shape (an empty new path has 0).
    uint64_t stamp() const { return stamp_; }

    // Appends the subpaths as polylines whose distance from the true curves stays under
    // `tolerance` (in this path's units). Zero-length subpaths are kept as one point (a
    // stroke's round or square cap still draws a dot for them).
    void flatten(float tolerance, std::vector<Contour>& out) const;
    // The same, written over `out` from its start, reusing the point buffers of the contours
    // already there so that flattening path after path does not allocate. Returns how many
    // contours it made; entries past those are left over from earlier calls.
    size_t flattenInto(float tolerance, std::vector<Contour>& out) const;

private:
    void ensureStarted(float x, float y);
    void changed();
    size_t flattenFrom(float tolerance, std::vector<Contour>& out, size_t first) const;
    void arcSegments(float cx, float cy, float rx, float ry, float a0, float sweep);

    std::vector<Verb> verbs_;
    std::vector<Point> points_;
    Point start_{};       // start of the current subpath
    bool open_ = false;   // a subpath is in progress
    mutable RectF bounds_{};
    mutable bool boundsKnown_ = false;
    uint64_t stamp_ = 0;
};

}  // namespace engine

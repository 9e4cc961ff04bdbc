// A sequence of figures made of lines and cubic curves, to be filled, stroked, clipped to or hit-tested.
//
// Whatever is added to an open figure is joined to it by a straight segment; polygons, rectangles and ellipses are
// closed figures of their own. Fills are even-odd, and an open figure is filled as if it were closed. A path that was
// given a point that is not finite, or absurdly far away, is empty for good: it draws nothing and is never hit.
#pragma once

#include "platform/Geometry.h"

#include <QPainterPath>

#include <functional>
#include <vector>

// A run of points, given as a container or in braces.
struct Points : std::span<const PointF>
{
    using span::span;
    Points(std::span<const PointF> points) : span(points) {}
    Points(std::initializer_list<PointF> points) : span(points.begin(), points.size()) {}
};

class Path
{
public:
    Path() = default;
    explicit Path(QPainterPath path) : m_path(std::move(path)) {}

    // Starts a new figure.
    Path& MoveTo(PointF p);
    // Continues the open figure; starts one at p when there is none.
    Path& LineTo(PointF p);
    Path& CurveTo(PointF control1, PointF control2, PointF end);
    Path& CloseFigure();
    // Leaves the figure open and makes whatever is added next a new one.
    Path& StartFigure();

    Path& AddLine(PointF from, PointF to);
    Path& AddLines(Points points);
    // A start point, then two controls and an end for each curve.
    Path& AddBeziers(Points points);
    // Angles are degrees, clockwise, and true angles on the ellipse.
    Path& AddArc(const RectF& box, double startDegrees, double sweepDegrees);
    // Anticlockwise from the ray through one point to the ray through the other; the whole ellipse if they agree.
    Path& AddArcBetween(const RectF& box, PointF from, PointF to);
    // A cardinal curve through the points.
    Path& AddCurve(Points points, double tension = 0.5);
    Path& AddClosedCurve(Points points, double tension = 0.5);
    Path& AddPolygon(Points points);
    Path& AddRectangle(const RectF& rect);
    Path& AddEllipse(const RectF& box);
    // The figures of another path, as figures of their own.
    Path& AddPath(const Path& other);
    // As if its steps were taken here: an open figure continues this path's open figure.
    Path& AddJoined(const Path& other);

    Path Mapped(const std::function<PointF(PointF)>& map) const;
    Path Rotated(double angle, PointF center) const;
    Path Translated(PointF offset) const;
    // With every point truncated to whole units.
    Path Truncated() const;
    // Each figure as a path of its own.
    std::vector<Path> Figures() const;

    bool IsEmpty() const { return m_path.isEmpty(); }
    // False when all points lie on one straight line, so that there is nothing to fill.
    bool HasArea() const;
    // The tight bounds of the curves, widened by half the pen.
    RectF Bounds(double penWidth = 0) const;
    bool Contains(PointF p) const;
    // Whether the point lies in the solid stroke of a pen of that width.
    bool OutlineContains(PointF p, double penWidth) const;

    const QPainterPath& ToQPainterPath() const { return m_path; }

private:
    bool Accepts(Points points);

    QPainterPath m_path;
    bool m_bFigureOpen = false;
    bool m_bSpoiled = false;
};

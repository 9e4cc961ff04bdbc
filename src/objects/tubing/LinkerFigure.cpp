#include "objects/tubing/LinkerFigure.h"

namespace {

constexpr double kCurveTension = 1;
// The circle of a flatter arc is too large to be placed in floats, and the arc cannot be told from its chord.
constexpr double kFlatSagitta = 0.05;
constexpr double kTangentLength = 10;

// The circle of an arc, in upright coordinates.
struct tCircle
{
    PointF center;
    double radius;
    double halfAngle; // Between the apex and either end.
};

tCircle CircleOf(const tLinkerKindInfo& kind, PointF start, PointF end, PointF apex)
{
    const double sagitta = std::abs(apex.y - start.y);
    const double halfChord = std::abs(end.x - start.x) / 2.0;
    const double radius = (sagitta + halfChord * halfChord / sagitta) / 2;
    const PointF center(kind.IsSideways() ? Midpoint(start, end).x : apex.x, apex.y - Sign(apex.y - start.y) * radius);
    return {center, radius, std::atan2(halfChord, radius - sagitta)};
}

tLinkerFigure WithHeads(const tLinkerKindInfo& kind, Path line, Segment startHead, Segment endHead)
{
    tLinkerFigure figure{std::move(line), {}};
    if (kind.headAtStart)
        figure.heads.push_back(startHead);
    if (kind.headAtEnd)
        figure.heads.push_back(endHead);
    return figure;
}

// Straight legs through upright corners. Each head continues its leg.
tLinkerFigure Legs(const tLinkerKindInfo& kind, std::vector<PointF> corners)
{
    for (PointF& corner : corners)
        corner = kind.Upright(corner);
    return WithHeads(kind, Path().AddLines(corners), {corners[1], corners.front()},
                     {corners.end()[-2], corners.back()});
}

tLinkerFigure ThreeLegs(const tLinkerKindInfo& kind, PointF start, PointF end, float level)
{
    return Legs(kind, {start, {start.x, level}, {end.x, level}, end});
}

// Each head follows the tangent at its end.
tLinkerFigure Arc(const tLinkerKindInfo& kind, PointF start, PointF end, PointF apex)
{
    const auto [center, radius, halfAngle] = CircleOf(kind, start, end, apex);
    const int side = Sign(apex.y - start.y);
    const Path arc = Path().AddArc(RectF::Around(center, 2 * radius, 2 * radius), side * 90 - Degrees(halfAngle),
                                   2 * Degrees(halfAngle));

    const double along = (end.x < start.x ? -kTangentLength : kTangentLength) * std::cos(halfAngle);
    const double out = side * kTangentLength * std::sin(halfAngle);
    return WithHeads(kind, arc.Mapped([&](PointF p) { return kind.Upright(p); }),
                     {kind.Upright(start + PointF(along, out)), kind.Upright(start)},
                     {kind.Upright(end + PointF(-along, out)), kind.Upright(end)});
}

tLinkerFigure OverChord(const tLinkerKindInfo& kind, PointF start, PointF end, PointF control)
{
    if (std::abs(control.y - start.y) < kFlatSagitta)
        return Legs(kind, {start, end});
    return kind.shape == LinkerShape::Arc ? Arc(kind, start, end, control) : ThreeLegs(kind, start, end, control.y);
}

tLinkerFigure Elbow(const tLinkerKindInfo& kind, const RectF& frame, PointF control)
{
    const PointF start = kind.Upright(frame.At(0, kind.rising ? 1 : 0));
    const PointF end = kind.Upright(frame.At(1, kind.rising ? 0 : 1));
    if (kind.shape == LinkerShape::DoubleElbow)
        return ThreeLegs(kind, start, end, kind.Upright(control).y);
    return Legs(kind, {start, {start.x, end.y}, end});
}

Path FreeCurve(Points points, LinkerUse use)
{
    if (use == LinkerUse::Outline)
        return Path().AddLines(points);
    // Documents hold one point more than is drawn.
    return Path().AddCurve(points.first(points.size() - (use == LinkerUse::Drawing ? 1 : 0)), kCurveTension);
}

} // namespace

tLinkerFigure LinkerFigure(const tLinkerKindInfo& kind, const RectF& frame, Points points, PointF control,
                           LinkerUse use)
{
    if (kind.IsElbow())
        return Elbow(kind, frame, control);
    if (points.size() < 2 || (kind.shape == LinkerShape::Arc && kind.IsSideways() && points.size() > 2))
        return {};

    switch (kind.shape) {
    case LinkerShape::Arc:
    case LinkerShape::Bridge:
        return OverChord(kind, kind.Upright(points[0]), kind.Upright(points[1]), kind.Upright(control));
    case LinkerShape::Straight:
        return Legs(kind, {points[0], points[1]});
    case LinkerShape::Curve:
        return {FreeCurve(points, use), {}};
    case LinkerShape::Polyline:
        return {Path().AddLines(points), {}};
    case LinkerShape::Polygon:
        return {Path().AddPolygon(points), {}};
    default:
        return {};
    }
}

RectF ArcFrame(const tLinkerKindInfo& kind, PointF start, PointF end, PointF control)
{
    start = kind.Upright(start);
    end = kind.Upright(end);
    control = kind.Upright(control);

    RectF frame(start.x, start.y, end.x - start.x, 1);
    if (std::abs(control.y - start.y) >= kFlatSagitta) {
        const tCircle circle = CircleOf(kind, start, end, control);
        frame = {circle.center.x - circle.radius, std::min(start.y, control.y), 2 * circle.radius,
                 std::abs(control.y - start.y)};
    }
    return kind.IsSideways() ? RectF(frame.y, frame.x, frame.h, frame.w) : frame;
}

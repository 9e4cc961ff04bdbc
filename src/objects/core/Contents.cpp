#include "objects/core/Contents.h"

#include "objects/core/Paint.h"

namespace {

// How far below a level the interior's width is measured.
constexpr float kSurfaceDepth = 10;
constexpr float kOutlineSurfaceDepth = 1;

constexpr double kDashPitch = 4;
const std::array<QList<qreal>, 2> kAlternatingDashes{{{6, 4, 8, 3}, {8, 6, 5, 5}}};

// How far each point of a solid's top lies below its level, whatever its size.
constexpr std::array<float, 10> kJag{0, 7, 12, 2, -1, 5, 10, -5, 5, 8};

// The bounds of what the interior has between two heights. Clipping its edges is much quicker than intersecting paths.
RectF BoundsBetween(const Path& interior, float top, float bottom)
{
    std::vector<PointF> ends;
    for (const QPolygonF& polygon : interior.ToQPainterPath().toSubpathPolygons()) {
        QPointF from = polygon.last();
        for (const QPointF to : polygon) {
            if (from.y() != to.y() && std::max(from.y(), to.y()) > top && std::min(from.y(), to.y()) < bottom) {
                for (const QPointF end : {from, to}) {
                    const double y = std::clamp<double>(end.y(), top, bottom);
                    ends.emplace_back(std::lerp(from.x(), to.x(), (y - from.y()) / (to.y() - from.y())), y);
                }
            }
            from = to;
        }
    }
    return RectF::Bounding(ends);
}

Segment SurfaceAt(const Path& interior, float level, float depth)
{
    const RectF bounds = interior.Bounds();
    const float y = bounds.y + bounds.h * (1 - std::clamp(level, 0.f, 1.f));
    RectF strip = BoundsBetween(interior, y, y + depth);
    if (strip.h == 0)
        strip = {bounds.x, y, bounds.w, 0};
    return {strip.At(0, 0), strip.At(1, 0)};
}

std::array<PointF, kJag.size()> JaggedTop(const Segment& surface)
{
    std::array<PointF, kJag.size()> points;
    for (size_t i = 0; i < points.size(); ++i)
        points[i] = Lerp(surface[0], surface[1], i / (points.size() - 1.0)) + PointF(0, kJag[i]);
    return points;
}

void DrawDashes(Canvas& canvas, const RectF& liquid, Color color)
{
    const auto [first, last] =
        RowsWithin(canvas.VisibleArea().Inflated(1), {liquid.y, kDashPitch, Trunc(liquid.h / kDashPitch) + 1});
    std::array<Path, kAlternatingDashes.size()> rows;
    for (int i = first; i <= last; ++i) {
        const double y = liquid.y + i * kDashPitch;
        rows[i % rows.size()].MoveTo({liquid.x, y}).LineTo({liquid.Right(), y});
    }
    for (size_t i = 0; i < rows.size(); ++i)
        canvas.Stroke(rows[i], {.color = color, .dashLengths = kAlternatingDashes[i]});
}

} // namespace

Segment LevelSurface(const Path& interior, float level)
{
    return SurfaceAt(interior, level, kSurfaceDepth);
}

void DrawLiquid(Canvas& canvas, const Path& interior, float level, const tLineStyle& line, const tFillStyle& fill)
{
    const auto [left, right] = LevelSurface(interior, level);
    const RectF bounds = interior.Bounds();
    const RectF liquid = RectF::Between({bounds.x, left.y}, bounds.At(1, 1));

    const Canvas::Clip clip(canvas, interior);
    if (line.m_nLineType != LINE_NONE) {
        canvas.StrokeLine(left, right, {line.m_clrLine});
        DrawDashes(canvas, liquid, line.m_clrLine);
    }
    FillPath(canvas, Path().AddRectangle(liquid), fill);
}

void DrawSolid(Canvas& canvas, const Path& interior, float level, const tFillStyle& fill)
{
    if (level >= 1)
        return FillPath(canvas, interior, fill);

    const RectF bounds = interior.Bounds();
    Path heap;
    heap.AddLines(JaggedTop(LevelSurface(interior, level))).AddLine(bounds.At(1, 1), bounds.At(0, 1)).CloseFigure();
    const Canvas::Clip clip(canvas, interior);
    FillPath(canvas, heap, fill);
}

void DrawLiquidOutline(Canvas& canvas, const Path& interior, float level)
{
    canvas.InvertOutline(Path().AddLines(SurfaceAt(interior, level, kOutlineSurfaceDepth)).Truncated());
}

void DrawSolidOutline(Canvas& canvas, const Path& interior, float level)
{
    canvas.InvertOutline(Path().AddBeziers(JaggedTop(SurfaceAt(interior, level, kOutlineSurfaceDepth))).Truncated());
}

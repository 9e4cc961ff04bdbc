#include "objects/core/Handles.h"

namespace {

// A square as wide as the circle, standing on a corner.
constexpr float kDiamondReach = kHandleRadius * std::numbers::sqrt2_v<float>;

void DrawMark(Canvas& canvas, const Path& figure)
{
    canvas.Fill(figure, kRed);
    canvas.Stroke(figure, {kBlue});
}

} // namespace

Path RoundHandleFigure(PointF center)
{
    return Path().AddEllipse(RectF::Around(center, 2 * kHandleRadius, 2 * kHandleRadius));
}

Path DiamondHandleFigure(PointF center)
{
    const PointF across(kDiamondReach, 0);
    const PointF down(0, kDiamondReach);
    return Path().AddPolygon({center - across, center + down, center + across, center - down});
}

void DrawRoundHandle(Canvas& canvas, PointF center, Color fill)
{
    const Path circle = RoundHandleFigure(center);
    canvas.Fill(circle, fill);
    canvas.Stroke(circle, {kBlack});
}

void DrawEndHandle(Canvas& canvas, PointF center)
{
    canvas.Fill(RoundHandleFigure(center), kGreen);
    canvas.Stroke(RoundHandleFigure(center), {kRed});
}

bool HitRoundHandle(PointF center, PointF pt)
{
    return SquaredDistance(center, pt) <= kHandleRadius * kHandleRadius;
}

void DrawDiamondHandle(Canvas& canvas, PointF center)
{
    DrawMark(canvas, DiamondHandleFigure(center));
}

bool HitDiamondHandle(PointF center, PointF pt)
{
    return std::abs(pt.x - center.x) + std::abs(pt.y - center.y) <= kDiamondReach;
}

void DrawPointMark(Canvas& canvas, PointF center)
{
    DrawMark(canvas, RoundHandleFigure(center));
}

#include "objects/core/Handles.h"

namespace {

constexpr float kRadius = 3;
// A square as wide as the circle, standing on a corner.
constexpr float kDiamondReach = kRadius * std::numbers::sqrt2_v<float>;

Path Circle(PointF center)
{
    return Path().AddEllipse(RectF::Around(center, 2 * kRadius, 2 * kRadius));
}

void DrawMark(Canvas& canvas, const Path& figure)
{
    canvas.Fill(figure, kRed);
    canvas.Stroke(figure, {kBlue});
}

} // namespace

void DrawRoundHandle(Canvas& canvas, PointF center, Color fill)
{
    const Path circle = Circle(center);
    canvas.Fill(circle, fill);
    canvas.Stroke(circle, {kBlack});
}

void DrawEndHandle(Canvas& canvas, PointF center)
{
    canvas.Fill(Circle(center), kGreen);
    canvas.Stroke(Circle(center), {kRed});
}

bool HitRoundHandle(PointF center, PointF pt)
{
    return SquaredDistance(center, pt) <= kRadius * kRadius;
}

void DrawDiamondHandle(Canvas& canvas, PointF center)
{
    const PointF across(kDiamondReach, 0);
    const PointF down(0, kDiamondReach);
    DrawMark(canvas, Path().AddPolygon({center - across, center + down, center + across, center - down}));
}

bool HitDiamondHandle(PointF center, PointF pt)
{
    return std::abs(pt.x - center.x) + std::abs(pt.y - center.y) <= kDiamondReach;
}

void DrawPointMark(Canvas& canvas, PointF center)
{
    DrawMark(canvas, Circle(center));
}

#include "objects/vessel/VesselTicks.h"

tRows tTickRule::Rows(const RectF& rc) const
{
    const double height = rc.h;
    const int count = Trunc(std::abs(height * length) / pitch - (spacing == SPREAD ? 1 : 0));
    if (count <= 0)
        return {rc.y, pitch, 0};
    const int rows = spacing == SPREAD ? count : Trunc(std::abs(height) / pitch);
    const double step = height / (rows + spareRows);
    const int skipped = spacing == BOTTOM_ROWS ? rows - count : 0;
    return {rc.y + std::copysign(lead, height) + skipped * step, step, count};
}

Segment tTickRule::Tick(const RectF& rc, const tRows& rows, int i) const
{
    const auto [left, right] = i % pattern.period == pattern.longTick ? pattern.longSpan : pattern.shortSpan;
    const double y = rows.top + i * rows.pitch;
    return {PointF(rc.x + left * rc.w, y), PointF(rc.x + right * rc.w, y)};
}

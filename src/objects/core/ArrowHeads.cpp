#include "objects/core/ArrowHeads.h"

#include "objects/core/Paint.h"

namespace {

constexpr double kMinHeadSize = 8;
// In line widths.
constexpr double kHeadLength = 4;
constexpr double kHeadWidth = 3;

void FillLikeLine(Canvas& canvas, const Path& figure, const tLineStyle& line)
{
    if (line.m_nLineType == LINE_SOLID)
        canvas.Fill(figure, line.m_clrLine);
    else if (line.m_nLineType == LINE_PATTERN)
        FillPattern(canvas, figure, line.m_nPattern, line.m_clrPatternFore, line.m_clrPatternBack,
                    line.m_nTransparency);
}

tArrowHead HeadInRect(HeadDirection direction, const RectF& rc)
{
    switch (direction) {
    case HeadDirection::Up:
        return {rc.At(0.5, 0), rc.At(0, 1), rc.At(1, 1)};
    case HeadDirection::Down:
        return {rc.At(0.5, 1), rc.At(0, 0), rc.At(1, 0)};
    case HeadDirection::Left:
        return {rc.At(0, 0.5), rc.At(1, 0), rc.At(1, 1)};
    case HeadDirection::Right:
        return {rc.At(1, 0.5), rc.At(0, 0), rc.At(0, 1)};
    }
    return {};
}

} // namespace

Path ArrowHeadFigure(const tArrowHead& head, int type)
{
    const auto [tip, base1, base2] = head;
    switch (type) {
    case ARROWHEAD_FILLED:
        return Path().AddPolygon({base1, base2, tip});
    case ARROWHEAD_NOTCHED:
        return Path().AddPolygon({base1, Midpoint(tip, Midpoint(base1, base2)), base2, tip});
    case ARROWHEAD_OPEN:
        return Path().MoveTo(tip).LineTo(base1).MoveTo(tip).LineTo(base2);
    default:
        return {};
    }
}

void DrawArrowHead(Canvas& canvas, const tLineStyle& line, const tArrowHead& head, int type)
{
    if (type == ARROWHEAD_OPEN)
        StrokePath(canvas, ArrowHeadFigure(head, type), line);
    else
        FillLikeLine(canvas, ArrowHeadFigure(head, type), line);
}

bool HitTestArrowHead(const tLineStyle& line, const tArrowHead& head, int type, PointF pt)
{
    if (type == ARROWHEAD_OPEN)
        return HitOutline(Path().AddLines({head.base1, head.tip, head.base2}), line, pt);
    return ArrowHeadFigure(head, type).Contains(pt);
}

std::optional<tArrowHead> ArrowEndHead(const tLineStyle& line, PointF from, PointF tip)
{
    if (from == tip)
        return {};
    const double width = UsablePenWidth(line.m_fWidth);
    const PointF base = Lerp(tip, from, std::max(kHeadLength * width, kMinHeadSize) / Distance(tip, from));
    const auto [base1, base2] = PerpendicularPoints(tip, base, std::max(kHeadWidth * width, kMinHeadSize) / 2);
    return tArrowHead{tip, base1, base2};
}

void DrawArrowEnd(Canvas& canvas, const tLineStyle& line, PointF from, PointF tip, int type)
{
    if (const auto head = ArrowEndHead(line, from, tip))
        DrawArrowHead(canvas, line, *head, type);
}

bool HitTestArrowEnd(const tLineStyle& line, PointF from, PointF tip, int type, PointF pt)
{
    const auto head = ArrowEndHead(line, from, tip);
    return head && HitTestArrowHead(line, *head, type, pt);
}

void DrawArrowHeadInRect(Canvas& canvas, const tLineStyle& line, HeadDirection direction, const RectF& rc, int type)
{
    DrawArrowHead(canvas, line, HeadInRect(direction, rc), type);
}

void DrawHalfArrow(Canvas& canvas, const tLineStyle& line, const RectF& rc, int type)
{
    if (type == HALFARROW_STROKE)
        StrokeLine(canvas, rc.At(0, 0), rc.At(1, 1), line);
    else if (type == HALFARROW_FILLED)
        FillLikeLine(canvas, Path().AddPolygon({rc.At(0, 0), rc.At(1, 1), rc.At(0.5, 1)}), line);
}

#include "objects/core/ArrowHeads.h"

#include "objects/core/Paint.h"

namespace {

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

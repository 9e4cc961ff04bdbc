#include "objects/core/StyledObj.h"

#include "objects/core/Paint.h"

void COutlinedObj::SetLineStyle(const tLineStyle& line)
{
    Record(OBJCMD_LINE, m_line);
    m_line = line;
}

Rect COutlinedObj::GetInvalidRect() const
{
    return CLabBaseObj::GetInvalidRect().Inflated(WideLineReach(m_line));
}

bool COutlinedObj::HitFigure(const Path& figure, PointF pt) const
{
    return HitOutline(figure, m_line, Unturned(pt));
}

void CStyledObj::SetFillStyle(const tFillStyle& fill)
{
    Record(OBJCMD_FILL, m_fill);
    m_fill = fill;
}

void CStyledObj::PaintFigure(Canvas& canvas, const Path& figure, const RectF& rc) const
{
    PaintStyledPath(canvas, figure.Rotated(m_dRotateAngle, rc.Center()), m_line, m_fill);
}

void CStyledObj::SerializeStyles(CArchive& ar)
{
    SerializeLineStyle(m_line, ar);
    SerializeFillStyle(m_fill, ar);
}

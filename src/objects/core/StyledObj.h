// The bases of the objects that are figures: one for those with an outline, one for those with a fill as well.
#pragma once

#include "objects/core/Capabilities.h"
#include "objects/core/LabBaseObj.h"

class COutlinedObj : public CLabBaseObj, public LineStyled
{
public:
    tLineStyle GetLineStyle() const override { return m_line; }
    void SetLineStyle(const tLineStyle& line) override;
    Rect GetInvalidRect() const override;

protected:
    using CLabBaseObj::CLabBaseObj;

    // Whether the point picks an unturned figure: only a band along its outline does.
    bool HitFigure(const Path& figure, PointF pt) const;

    tLineStyle m_line;
};

class CStyledObj : public COutlinedObj, public FillStyled
{
public:
    tFillStyle GetFillStyle() const override { return m_fill; }
    void SetFillStyle(const tFillStyle& fill) override;

protected:
    using COutlinedObj::COutlinedObj;

    // Paints an unturned figure that was placed in rc, turned about that rectangle's centre.
    void PaintFigure(Canvas& canvas, const Path& figure, const RectF& rc) const;
    // The line, then the fill.
    void SerializeStyles(CArchive& ar);

    tFillStyle m_fill;
};

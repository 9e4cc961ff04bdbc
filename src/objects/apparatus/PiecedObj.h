// The base of equipment and stands. A class lays its pieces out; drawing, outlining and picking follow from them.
#pragma once

#include "objects/apparatus/Pieces.h"
#include "objects/core/StyledObj.h"

class CPiecedObj : public CStyledObj
{
public:
    void DrawAt(Canvas& canvas, const RectF& rc) const override;
    void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const override;
    bool HitTest(PointF pt) const override;
    Rect GetInvalidRect() const override;
    // Some pieces keep a size of their own in a frame without extent.
    Unseen GetUnseen() const override;

protected:
    using CStyledObj::CStyledObj;

    // Unturned, in painting order.
    virtual Pieces PiecesAt(const RectF& rc) const = 0;
    virtual Pieces PickedPieces() const { return PiecesAt(m_rcObj); }

    // Takes what a dialog edited. A member of a group stays where the group has put it.
    void ApplyEdited(const tShapeProp& properties);
    void ApplyInitial(const tShapeProp& properties);
};

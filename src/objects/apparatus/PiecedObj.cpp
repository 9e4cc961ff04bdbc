#include "objects/apparatus/PiecedObj.h"

#include "objects/core/Paint.h"

namespace {

// Holds a thin line's mitres and picking band, and a handle that lies on it.
constexpr int kPieceMargin = 8;

} // namespace

void CPiecedObj::DrawAt(Canvas& canvas, const RectF& rc) const
{
    for (const Path& piece : PiecesAt(rc))
        PaintFigure(canvas, piece, rc);
}

void CPiecedObj::DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const
{
    Path outline;
    for (const Path& piece : PiecesAt(rc))
        outline.AddPath(piece);
    InvertFigure(canvas, outline);
}

Unseen CPiecedObj::GetUnseen() const
{
    const bool seen = std::ranges::any_of(PiecesAt(m_rcObj), [](const Path& piece) {
        const RectF bounds = piece.Bounds();
        return bounds.w != 0 || bounds.h != 0;
    });
    return seen ? Unseen::Nothing : Unseen::Whole;
}

bool CPiecedObj::HitTest(PointF pt) const
{
    // The links between loose strokes pick as well, which makes smoke and rays easier to catch.
    Path joined;
    for (const Path& piece : PickedPieces())
        joined.AddJoined(piece);
    return HitOutline(joined, m_line, RotatePoint(-m_dRotateAngle, pt, m_rcObj.Center()));
}

// Circles and tilted parts can reach far out of a narrow frame.
Rect CPiecedObj::GetInvalidRect() const
{
    RectF extent = m_rcObj;
    for (const Path& piece : PiecesAt(m_rcObj)) {
        if (!piece.IsEmpty())
            extent = extent.United(piece.Bounds());
    }
    const RectF turned = Path().AddRectangle(extent).Rotated(m_dRotateAngle, m_rcObj.Center()).Bounds();
    return CStyledObj::GetInvalidRect().United(turned.Truncated().Inflated(kPieceMargin + WideLineReach(m_line)));
}

void CPiecedObj::ApplyEdited(const tShapeProp& properties)
{
    Push(OBJCMD_PROPERTIES, CaptureGeometry().With(m_line, m_fill));
    m_line = properties.m_line;
    m_fill = properties.m_fill;
    if (!HasObjFlag(LABOBJ_GROUPED))
        ApplyEditedGeometry(properties.m_sizeRotate);
}

void CPiecedObj::ApplyInitial(const tShapeProp& properties)
{
    m_line = properties.m_line;
    m_fill = properties.m_fill;
    SetSizeRotateProp(properties.m_sizeRotate);
}

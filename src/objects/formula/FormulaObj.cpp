#include "objects/formula/FormulaObj.h"

void CFormulaObj::DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const
{
    canvas.InvertOutline(Path().AddRectangle(rc.Truncated()));
}

void CFormulaObj::DrawUprightHandles(Canvas& canvas) const
{
    for (int handle = HANDLE_TOP_LEFT; handle <= HANDLE_LEFT; ++handle)
        DrawRoundHandle(canvas, GetHandlePoint(handle));
}

std::optional<tHandleHit> CFormulaObj::HitHandle(PointF pt)
{
    constexpr std::array kClockwise{CURSOR_SIZE_NWSE, CURSOR_SIZE_NS, CURSOR_SIZE_NESW, CURSOR_SIZE_WE};
    for (int handle = HANDLE_TOP_LEFT; handle <= HANDLE_LEFT; ++handle) {
        if (HitRoundHandle(GetHandlePoint(handle), pt))
            return tHandleHit{handle, kClockwise[(handle - HANDLE_TOP_LEFT) % kClockwise.size()]};
    }
    return {};
}

void CFormulaObj::ChangeFont(const FontEdit& edit)
{
    Record(OBJCMD_PROPERTIES, m_font, m_rcObj);
    edit(m_font);
    GrowFrame();
}

void CFormulaObj::GrowFrame()
{
    const RectF content = CalcBounds();
    const RectF frame = m_rcObj.Normalized();
    if (content.Right() > frame.Right() || content.Bottom() > frame.Bottom())
        m_rcObj = {frame.x, frame.y, std::max(frame.w, content.Right() - frame.x),
                   std::max(frame.h, content.Bottom() - frame.y)};
}

void DrawEditMark(Canvas& canvas, const Rect& rc)
{
    canvas.DrawPolygon(RectF(rc).Corners(), {.dotted = true}, kTransparent);
}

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
    if (IsOnContent(pt))
        return {};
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
    const RectF content = CalcBounds();
    edit(m_font);
    RefitFrame(content);
}

void CFormulaObj::RefitFrame(const RectF& contentBefore)
{
    const RectF content = CalcBounds();
    if (content == contentBefore)
        return;
    const RectF frame = m_rcObj.Normalized();
    const float right = content.Right() + std::max(frame.Right() - contentBefore.Right(), 0.f);
    const float bottom = content.Bottom() + std::max(frame.Bottom() - contentBefore.Bottom(), 0.f);
    m_rcObj = {frame.x, frame.y, right - frame.x, bottom - frame.y};
}

void CFormulaObj::RefitFrameUnlessEdited(const RectF& frameBefore, const RectF& contentBefore,
                                         const tSizeRotateProp& edited)
{
    if (edited.m_rcObj == frameBefore)
        RefitFrame(contentBefore);
}

int CFormulaObj::ElementReached(const std::vector<tElementExtent>& extents, int from, Point at)
{
    if (extents.empty())
        return from;
    const auto distance = [&](const tElementExtent& extent) {
        return std::max({0, extent.box.top - at.y, at.y - extent.box.bottom + 1});
    };
    const int nearest = std::ranges::min_element(extents, {}, distance)->line;
    const tElementExtent* found = nullptr;
    for (const tElementExtent& extent : extents) {
        if (extent.line != nearest)
            continue;
        found = &extent;
        if (at.x < extent.box.right)
            break;
    }
    const int middle = found->box.left + found->box.right;
    if (found->element > from && 2 * at.x < middle)
        return found->element - 1;
    if (found->element < from && 2 * at.x >= middle)
        return found->element + 1;
    return found->element;
}

void CFormulaObj::GrowFrame(float spare)
{
    const RectF content = CalcBounds();
    const RectF frame = m_rcObj.Normalized();
    const float right = content.Right() + spare;
    const float bottom = content.Bottom() + spare;
    if (right > frame.Right() || bottom > frame.Bottom())
        m_rcObj = {frame.x, frame.y, std::max(frame.w, right - frame.x), std::max(frame.h, bottom - frame.y)};
}

void DrawEditMark(Canvas& canvas, const Rect& rc)
{
    canvas.DrawPolygon(RectF(rc).Corners(), {.dotted = true}, kTransparent);
}

void CFormulaObj::SerializeBorderAndFont(CArchive& ar)
{
    ar.Fields(m_clrBorder, m_fBorderWidth);
    SerializeLogFont(m_font.m_lf, ar);
    ar.Fields(m_font.m_clrText, m_font.m_clrUnderline, m_font.m_nUnderlineStyle);
}

#include "objects/shapes/ArrowObj.h"

namespace {

constexpr float kEdgeHandleDistance = 10;

// Sets an adjust value from a distance along one axis of the frame.
void DragAdjust(float& value, const std::optional<tAdjustRange>& range, float distance, float extent)
{
    // Not std::clamp: values from a file can make the range empty.
    if (range && extent != 0)
        value = std::min(std::max(distance / extent, range->low), range->high);
}

} // namespace

void CArrowObj::Serialize(CArchive& ar)
{
    CLabBaseObj::Serialize(ar);
    SerializeStyles(ar);
    ar.Fields(m_fAdjust, m_nKind);
}

void CArrowObj::SetProperties(const tShapeProp& properties)
{
    Push(OBJCMD_PROPERTIES, CaptureGeometry().With(m_line, m_fill));
    m_line = properties.m_line;
    m_fill = properties.m_fill;
    ApplyEditedGeometry(properties.m_sizeRotate);
}

void CArrowObj::ApplyProperties(const tShapeProp& properties)
{
    m_line = properties.m_line;
    m_fill = properties.m_fill;
    SetSizeRotateProp(properties.m_sizeRotate);
    m_fAdjust = ArrowKindInfo(m_nKind).defaults;
}

void CArrowObj::DrawAt(Canvas& canvas, const RectF& rc) const
{
    for (const Path& figure : ArrowFigures(m_nKind, rc, m_fAdjust))
        PaintFigure(canvas, figure, rc);
}

void CArrowObj::DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const
{
    for (const Path& figure : ArrowFigures(m_nKind, rc, m_fAdjust))
        InvertFigure(canvas, figure);
}

void CArrowObj::DrawSelection(Canvas& canvas) const
{
    CStyledObj::DrawSelection(canvas);
    for (const PointF handle : AdjustHandlePoints())
        DrawDiamondHandle(canvas, handle);
}

bool CArrowObj::HitTest(PointF pt) const
{
    return std::ranges::any_of(ArrowFigures(m_nKind, m_rcObj, m_fAdjust),
                               [&](const Path& figure) { return HitFigure(figure, pt); });
}

std::optional<tHandleHit> CArrowObj::HitHandle(PointF pt)
{
    if (const auto hit = CStyledObj::HitHandle(pt))
        return hit;
    int handle = HANDLE_ARROW_ADJUST;
    for (const PointF center : AdjustHandlePoints()) {
        if (HitDiamondHandle(center, pt))
            return tHandleHit{handle, CURSOR_ADJUST};
        ++handle;
    }
    return {};
}

void CArrowObj::DragHandle(int handle, PointF pt)
{
    const std::vector handles = ArrowAdjustHandles(m_nKind, m_fAdjust);
    const int index = handle - HANDLE_ARROW_ADJUST;
    if (index < 0 || index >= std::ssize(handles))
        return CStyledObj::DragHandle(handle, pt);

    const PointF inFrame = Unturned(pt) - m_rcObj.TopLeft();
    DragAdjust(m_fAdjust[2 * index], handles[index].across, inFrame.x, m_rcObj.w);
    DragAdjust(m_fAdjust[2 * index + 1], handles[index].down, inFrame.y, m_rcObj.h);
}

std::vector<PointF> CArrowObj::AdjustHandlePoints() const
{
    const PointF step(std::copysign(kEdgeHandleDistance, m_rcObj.w), std::copysign(kEdgeHandleDistance, m_rcObj.h));
    std::vector<PointF> points;
    for (const tAdjustHandle& handle : ArrowAdjustHandles(m_nKind, m_fAdjust)) {
        const size_t pair = 2 * points.size();
        const PointF outward(handle.outward.x * step.x, handle.outward.y * step.y);
        points.push_back(Turned(m_rcObj.At(m_fAdjust[pair], m_fAdjust[pair + 1]) + outward));
    }
    return points;
}

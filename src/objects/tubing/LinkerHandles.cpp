// A selected connector's handles: which it has, and what dragging them does.
#include "objects/tubing/LinkerObj.h"

namespace {

constexpr float kMinChord = 2;

} // namespace

bool CLinkerObj::HasFrameHandles() const
{
    const tLinkerKindInfo kind = Kind();
    return kind.IsElbow() || (kind.shape != LinkerShape::None && !kind.HasEndHandles() && HasEnds());
}

void CLinkerObj::DrawSelection(Canvas& canvas) const
{
    if (HasFrameHandles())
        DrawSizeHandles(canvas);
    if (HasEndHandles()) {
        DrawEndHandle(canvas, m_arrPoints[0]);
        DrawEndHandle(canvas, m_arrPoints[1]);
    }
    if (HasControlHandle())
        DrawDiamondHandle(canvas, m_ptControl);
}

std::optional<tHandleHit> CLinkerObj::HitHandle(PointF pt)
{
    if (HasFrameHandles()) {
        if (const auto hit = HitSizeHandle(pt))
            return hit;
    }
    if (HasEndHandles()) {
        for (const int index : {0, 1}) {
            if (HitRoundHandle(m_arrPoints[index], pt))
                return tHandleHit{HANDLE_LINKER_START + index, CURSOR_CROSS};
        }
    }
    if (HasControlHandle() && HitDiamondHandle(m_ptControl, pt))
        return tHandleHit{HANDLE_LINKER_CONTROL, CURSOR_ADJUST};
    return {};
}

void CLinkerObj::DragHandle(int handle, PointF pt)
{
    if (handle == HANDLE_LINKER_CONTROL && HasControlHandle())
        DragControl(pt);
    else if ((handle == HANDLE_LINKER_START || handle == HANDLE_LINKER_END) && HasEndHandles())
        DragEnd(handle - HANDLE_LINKER_START, pt);
    else if (handle != HANDLE_ROTATE && HasFrameHandles())
        DragFrame(handle, pt);
    RecalcRect();
}

// From the state at the press, so that the points outlive a frame that is flat for a moment.
void CLinkerObj::DragFrame(int handle, PointF pt)
{
    RestoreDragStart();
    const RectF before = m_rcObj;
    COutlinedObj::DragHandle(handle, pt);
    if (m_rcObj != before)
        MapPoints(FrameMap{before, m_rcObj});
}

// The end of a chord slides along it, and stays on its own side of the other end.
void CLinkerObj::DragEnd(int index, PointF pt)
{
    const tLinkerKindInfo kind = Kind();
    if (!kind.HasChord()) {
        m_arrPoints[index] = pt;
        return;
    }
    PointF end = kind.Upright(m_arrPoints[index]);
    const float other = kind.Upright(m_arrPoints[1 - index]).x;
    const float to = kind.Upright(pt).x;
    const bool beforeOther = end.x == other ? to < other : end.x < other;
    end.x = beforeOther ? std::min(to, other - kMinChord) : std::max(to, other + kMinChord);
    m_arrPoints[index] = kind.Upright(end);
    m_ptControl = kind.Upright({(end.x + other) / 2, kind.Upright(m_ptControl).y});
}

// A middle leg stays inside the frame, and an apex on its kind's side of the chord.
void CLinkerObj::DragControl(PointF pt)
{
    const tLinkerKindInfo kind = Kind();
    float level = kind.Upright(pt).y;
    if (kind.IsElbow()) {
        const auto [low, high] = std::minmax({kind.Upright(m_rcObj.At(0, 0)).y, kind.Upright(m_rcObj.At(1, 1)).y});
        level = std::clamp(level, low, high);
    } else {
        const float chord = kind.Upright(m_arrPoints[0]).y;
        level = kind.Side() < 0 ? std::min(level, chord) : std::max(level, chord);
    }
    m_ptControl = kind.Upright({kind.Upright(m_ptControl).x, level});
}

#include "objects/tubing/PipeObj.h"

namespace {

// A straight tube is at least this many times as long as it is wide.
constexpr float kSlenderness = 8;

// Narrows one axis of a frame to suit the tube's length, at the edge that is being dragged.
void LimitThickness(float& start, float& thickness, float length, bool startIsDragged)
{
    const float limited = std::copysign(std::min(std::abs(thickness), std::abs(length) / kSlenderness), thickness);
    if (startIsDragged)
        start += thickness - limited;
    thickness = limited;
}

} // namespace

void CPipeObj::Serialize(CArchive& ar)
{
    CLabBaseObj::Serialize(ar);
    SerializeStyles(ar);
    ar.Fields(m_fThicknessRatio, m_fSecondRatio, m_nKind);
}

tPipeProp CPipeObj::GetProperties() const
{
    return {m_line, m_fill, m_fThicknessRatio, m_fSecondRatio, GetSizeRotateProp()};
}

void CPipeObj::SetProperties(const tPipeProp& properties)
{
    Push(OBJCMD_PROPERTIES, CaptureGeometry().With(m_line, m_fill, m_fThicknessRatio, m_fSecondRatio));
    ApplyLook(properties);
    if (!HasObjFlag(LABOBJ_GROUPED))
        ApplyEditedGeometry(properties.m_sizeRotate);
}

void CPipeObj::ApplyProperties(const tPipeProp& properties)
{
    ApplyLook(properties);
    SetSizeRotateProp(properties.m_sizeRotate);
}

void CPipeObj::ApplyLook(const tPipeProp& properties)
{
    m_line = properties.m_line;
    m_fill = properties.m_fill;
    m_fThicknessRatio = properties.m_fThicknessRatio;
    m_fSecondRatio = properties.m_fSecondRatio;
}

void CPipeObj::SettleWhileSizing()
{
    const int handle = m_nDraggedHandle;
    if (handle == HANDLE_ROTATE)
        return;
    if (m_nKind == PK_STRAIGHT_H)
        LimitThickness(m_rcObj.y, m_rcObj.h, m_rcObj.w, handle >= HANDLE_TOP_LEFT && handle <= HANDLE_TOP_RIGHT);
    else if (m_nKind == PK_STRAIGHT_V)
        LimitThickness(m_rcObj.x, m_rcObj.w, m_rcObj.h, handle == HANDLE_TOP_LEFT || handle >= HANDLE_BOTTOM_LEFT);
    // A new tube is sized without a handle, and its centre follows at once.
    if (handle == HANDLE_NONE && m_dRotateAngle == 0)
        ResetRotateCenter();
}

void CPipeObj::DragHandle(int handle, PointF pt)
{
    // From the state at the press, so that a tube that was short for a moment gets its width back.
    if (handle != HANDLE_ROTATE)
        RestoreDragStart();
    m_nDraggedHandle = handle;
    CStyledObj::DragHandle(handle, pt);
}

bool CPipeObj::EndReshape()
{
    m_nDraggedHandle = HANDLE_NONE;
    return CStyledObj::EndReshape();
}

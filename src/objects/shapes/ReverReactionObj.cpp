#include "objects/shapes/ReverReactionObj.h"

#include "objects/core/Paint.h"

void CReverReactionObj::Serialize(CArchive& ar)
{
    SerializeUnturned(ar, m_dStoredAngle);
    SerializeLineStyle(m_line, ar);
    ar.Fields(m_nKind, m_nArrowType);
}

tLinkerProp CReverReactionObj::GetProperties() const
{
    return {m_line, m_nArrowType, {m_rcObj, m_ptRotateCenter, m_dStoredAngle}};
}

void CReverReactionObj::SetProperties(const tLinkerProp& properties)
{
    Push(OBJCMD_PROPERTIES, CaptureGeometry().With(m_line, m_nArrowType, m_dStoredAngle));
    ApplyProperties(properties);
}

void CReverReactionObj::ApplyProperties(const tLinkerProp& properties)
{
    m_line = properties.m_line;
    m_nArrowType = properties.m_nArrowType;
    ApplyEditedGeometry(properties.m_sizeRotate);
    m_dStoredAngle = std::exchange(m_dRotateAngle, 0);
}

void CReverReactionObj::DrawAt(Canvas& canvas, const RectF& rc) const
{
    StrokePath(canvas, ReverReactionLines(m_nKind, rc), m_line);
    for (const tArrowHead& head : ReverReactionHeads(m_nKind, rc))
        DrawArrowHead(canvas, m_line, head, m_nArrowType);
}

void CReverReactionObj::DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const
{
    InvertFigure(canvas, ReverReactionLines(m_nKind, rc));
}

bool CReverReactionObj::HitTest(PointF pt) const
{
    return HitOutline(ReverReactionLines(m_nKind, m_rcObj), m_line, pt) ||
           std::ranges::any_of(ReverReactionHeads(m_nKind, m_rcObj), [&](const tArrowHead& head) {
               return HitTestArrowHead(m_line, head, m_nArrowType, pt);
           });
}

void CReverReactionObj::FollowGroup(const FrameMap& map)
{
    m_rcObj = map(m_rcObj);
    ResetRotateCenter();
}

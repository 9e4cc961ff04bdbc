#include "objects/apparatus/HobDeskObj.h"

CHobDeskObj::CHobDeskObj(int kind) : CPiecedObj(LABOBJ_HOBDESK), m_ratio(DefaultHobDeskRatio(kind)), m_nKind(kind)
{
    m_fill.m_nFillType = FILL_SOLID;
}

void CHobDeskObj::Serialize(CArchive& ar)
{
    CLabBaseObj::Serialize(ar);
    SerializeStyles(ar);
    ar.Fields(m_ratio.m_fRodWidthRatio, m_ratio.m_fClampHeightRatio, m_ratio.m_fClampWidthRatio,
              m_ratio.m_fRingHeightRatio, m_ratio.m_fRingWidthRatio, m_ratio.m_fShortClampTopRatio,
              m_ratio.m_fShortClampBottomRatio, m_ratio.m_dShortClampAngle, m_nKind);
}

void CHobDeskObj::SetProperties(const tHobDeskProp& properties)
{
    ApplyEdited({properties.m_line, properties.m_fill, properties.m_sizeRotate});
    m_ratio = properties.m_ratio;
}

void CHobDeskObj::ApplyProperties(const tHobDeskProp& properties)
{
    ApplyInitial({properties.m_line, properties.m_fill, properties.m_sizeRotate});
    m_ratio = properties.m_ratio;
}

void CHobDeskObj::DrawSelection(Canvas& canvas) const
{
    CPiecedObj::DrawSelection(canvas);
    for (const auto& [handle, center] : HobDeskHandles(m_nKind, m_rcObj, m_ratio)) {
        const auto draw = handle == HANDLE_SHORT_CLAMP_TILT ? DrawPointMark : DrawDiamondHandle;
        draw(canvas, Turned(center));
    }
}

std::optional<tHandleHit> CHobDeskObj::HitHandle(PointF pt)
{
    if (const auto hit = CPiecedObj::HitHandle(pt))
        return hit;
    for (const auto& [handle, center] : HobDeskHandles(m_nKind, m_rcObj, m_ratio)) {
        const auto hits = handle == HANDLE_SHORT_CLAMP_TILT ? HitRoundHandle : HitDiamondHandle;
        if (hits(Turned(center), pt))
            return tHandleHit{handle, CURSOR_ADJUST};
    }
    return {};
}

void CHobDeskObj::DragHandle(int handle, PointF pt)
{
    CPiecedObj::DragHandle(handle, pt);
    DragHobDeskPart(m_nKind, handle, Unturned(pt), m_rcObj, m_ratio);
}

bool CHobDeskObj::FlipHorizontal()
{
    MirrorTilt();
    return CPiecedObj::FlipHorizontal();
}

bool CHobDeskObj::FlipVertical()
{
    MirrorTilt();
    return CPiecedObj::FlipVertical();
}

#include "objects/skeletal/UniformOrganicObj.h"

namespace {

constexpr int kInvalidMargin = 10;

// The answer of the first child that has one.
template <class Question>
auto FirstAnswer(const CUniformOrganicObj::ChildList& children, Question ask) -> decltype(ask(*children.front()))
{
    for (const auto& child : children) {
        if (const auto answer = ask(*child))
            return answer;
    }
    return {};
}

} // namespace

CUniformOrganicObj::CUniformOrganicObj(const CUniformOrganicObj& other)
    : CLabBaseObj(other), LineStyled(other), FillStyled(other), FontStyled(other), TextEditable(other),
      m_properties(other.m_properties), m_nSelectMode(other.m_nSelectMode), m_nHandleMode(other.m_nHandleMode)
{
    for (const auto& child : other.m_arrChildren)
        m_arrChildren.push_back(std::static_pointer_cast<CJointedObj>(child->Clone()));
    CollapseTextSelection();
}

void CUniformOrganicObj::Serialize(CArchive& ar)
{
    CLabBaseObj::Serialize(ar);
    ar.Fields(m_properties.m_fBondLength, m_properties.m_fBondSpacing, m_properties.m_fBondWidth, m_nSelectMode,
              m_nHandleMode);
    SerializeFontProp(m_properties.m_textFont, ar);
    SerializeLineStyle(m_properties.m_line, ar);
    SerializeFillStyle(m_properties.m_fill, ar);
    ObjectList children(m_arrChildren.begin(), m_arrChildren.end());
    SerializeObjects(children, ar);
    if (ar.IsStoring())
        return;

    for (const ObjectPtr& child : children) {
        m_arrChildren.push_back(std::dynamic_pointer_cast<CJointedObj>(child));
        ar.Require(m_arrChildren.back() != nullptr);
    }
    // The bond font is not stored, but each bond's own is.
    const std::vector bonds = All<CBondObj>();
    m_properties.m_bondFont = bonds.empty() ? CBondObj().GetFontProp() : bonds.front()->GetFontProp();
}

void CUniformOrganicObj::DrawAt(Canvas& canvas, const RectF& rc) const
{
    for (const auto& child : m_arrChildren)
        child->DrawAt(canvas, child->GetRect().Translated(rc.TopLeft() - m_rcObj.TopLeft()));
}

void CUniformOrganicObj::DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const
{
    for (const auto& child : m_arrChildren)
        child->DrawDragOutlineAt(canvas, child->GetRect().Translated(rc.TopLeft() - m_rcObj.TopLeft()));
}

void CUniformOrganicObj::DrawSelection(Canvas& canvas) const
{
    if (IsPartMode()) {
        if (m_pSelChild)
            m_pSelChild->DrawSelection(canvas);
    } else if (m_nHandleMode == HandleMode::Children) {
        for (const auto& child : m_arrChildren)
            child->DrawSelection(canvas);
    } else {
        CLabBaseObj::DrawSelection(canvas);
    }
}

void CUniformOrganicObj::Settle()
{
    std::optional<RectF> frame;
    for (const auto& child : m_arrChildren) {
        child->Settle();
        frame = frame.value_or(child->GetRect()).United(child->GetRect());
    }
    m_rcObj = frame.value_or(m_rcObj);
}

bool CUniformOrganicObj::HitTest(PointF pt) const
{
    return FirstAnswer(m_arrChildren, [=](CJointedObj& child) { return child.HitTest(pt); });
}

// The joints of a text, and the ends of the bonds that meet it there, lie on its edges: over its characters they
// give way to the text.
std::optional<tHandleHit> CUniformOrganicObj::HitHandle(PointF pt)
{
    if (std::ranges::any_of(All<CTextObj>(), [=](const CTextObj* text) { return text->IsOverCharacters(pt); }))
        return {};
    return FirstAnswer(m_arrChildren, [=](CJointedObj& child) { return child.HitHandle(pt); });
}

std::optional<PointF> CUniformOrganicObj::SnapToJoint(PointF pt) const
{
    return FirstAnswer(m_arrChildren, [=](CJointedObj& child) { return child.SnapToJoint(pt); });
}

std::optional<int> CUniformOrganicObj::HitJoint(PointF pt, int radius) const
{
    return FirstAnswer(m_arrChildren, [=](CJointedObj& child) { return child.HitJoint(pt, radius); });
}

void CUniformOrganicObj::Offset(PointF d)
{
    CLabBaseObj::Offset(d);
    for (const auto& child : m_arrChildren)
        child->Offset(d);
}

void CUniformOrganicObj::FollowGroup(const FrameMap& map)
{
    Offset(map(m_rcObj.Center()) - m_rcObj.Center());
}

Rect CUniformOrganicObj::GetInvalidRect() const
{
    Rect area = m_nHandleMode == HandleMode::Children ? m_rcObj.Inflated(kInvalidMargin).Truncated()
                                                      : CLabBaseObj::GetInvalidRect();
    for (const auto& child : m_arrChildren)
        area = area.United(child->GetInvalidRect());
    return area;
}

Snapshot CUniformOrganicObj::CaptureGeometry()
{
    Snapshot geometry = CLabBaseObj::CaptureGeometry();
    for (const auto& child : m_arrChildren)
        geometry.Add(child->CaptureGeometry());
    return geometry;
}

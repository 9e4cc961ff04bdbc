#include "objects/core/CompositeObj.h"

namespace {

constexpr int kInvalidMargin = 10;

bool IsCorner(int handle)
{
    return handle == HANDLE_TOP_LEFT || handle == HANDLE_TOP_RIGHT || handle == HANDLE_BOTTOM_RIGHT ||
           handle == HANDLE_BOTTOM_LEFT;
}

} // namespace

CCompositeObj::CCompositeObj(const ObjectList& members) : CCompositeObj()
{
    for (const ObjectPtr& member : members)
        AddChild(member);
    RecalcBounds();
    ResetRotateCenter();
}

CCompositeObj::CCompositeObj(const CCompositeObj& other) : CLabBaseObj(other)
{
    for (const ObjectPtr& child : other.m_arrChildren)
        AddChild(child->Clone());
}

void CCompositeObj::Serialize(CArchive& ar)
{
    CLabBaseObj::Serialize(ar);
    SerializeObjects(m_arrChildren, ar);
}

void CCompositeObj::AddChild(ObjectPtr child)
{
    child->SetObjFlag(LABOBJ_GROUPED);
    m_arrChildren.push_back(std::move(child));
}

void CCompositeObj::RecalcBounds()
{
    if (m_arrChildren.empty())
        return;
    std::vector points{m_arrChildren.front()->GetRect().Center()};
    for (const ObjectPtr& child : m_arrChildren) {
        for (const PointF corner : child->GetRect().Corners())
            points.push_back(RotatePoint(child->GetRotateAngle(), corner, child->GetRotateCenter()));
    }
    m_rcObj = RectF::Bounding(points);
}

void CCompositeObj::ActivateChildAt(PointF pt)
{
    // From just above the active member, round to it, so that presses on one spot take the members there in turn.
    const auto active = std::ranges::find(m_arrChildren, m_pActiveChild);
    const auto start = active == m_arrChildren.end() ? m_arrChildren.begin() : active + 1;
    const auto hits = [=](const ObjectPtr& child) { return child->HitTest(pt); };
    auto hit = std::find_if(start, m_arrChildren.end(), hits);
    if (hit == m_arrChildren.end()) {
        hit = std::find_if(m_arrChildren.begin(), start, hits);
        if (hit == start)
            return;
    }
    m_pActiveChild = *hit;
}

void CCompositeObj::DrawAt(Canvas& canvas, const RectF& rc) const
{
    const PointF offset = rc.TopLeft() - m_rcObj.TopLeft();
    // A large group is mostly out of sight, and then its members are passed over by their areas. The margin covers
    // the truncation of both rectangles.
    const RectF visible = canvas.VisibleArea();
    const bool allInSight = visible.United(GetBounds().Translated(offset)) == visible;
    const Rect seen = visible.Truncated().Inflated(2);
    for (const ObjectPtr& child : m_arrChildren) {
        if (allInSight || child->GetInvalidRect().Translated(offset.Truncated()).Intersects(seen))
            child->DrawAt(canvas, child->GetRect().Translated(offset));
    }
}

void CCompositeObj::DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const
{
    const PointF offset = rc.TopLeft() - m_rcObj.TopLeft();
    for (const ObjectPtr& child : m_arrChildren)
        child->DrawDragOutlineAt(canvas, child->GetRect().Translated(offset));
}

void CCompositeObj::DrawSelection(Canvas& canvas) const
{
    DrawSizeHandles(canvas);
    if (m_pActiveChild)
        m_pActiveChild->DrawMemberHandles(canvas);
}

void CCompositeObj::Settle()
{
    for (const ObjectPtr& child : m_arrChildren)
        child->Settle();
}

Unseen CCompositeObj::GetUnseen() const
{
    const bool seen =
        std::ranges::any_of(m_arrChildren, [](const ObjectPtr& child) { return child->GetUnseen() != Unseen::Whole; });
    return seen ? Unseen::Nothing : Unseen::Whole;
}

bool CCompositeObj::HitTest(PointF pt) const
{
    return std::ranges::any_of(m_arrChildren, [=](const ObjectPtr& child) { return child->HitTest(pt); });
}

std::optional<tHandleHit> CCompositeObj::HitHandle(PointF pt)
{
    const auto hit = CLabBaseObj::HitHandle(pt);
    if (!hit)
        return {};
    DeactivateChild();
    return IsCorner(hit->m_nHandle) ? hit : std::nullopt;
}

void CCompositeObj::SetRect(const RectF& rc)
{
    const FrameMap map{m_rcObj, rc};
    for (const ObjectPtr& child : m_arrChildren)
        child->SetRect(map(child->GetRect()));
    m_rcObj = rc;
}

void CCompositeObj::Offset(PointF d)
{
    CLabBaseObj::Offset(d);
    for (const ObjectPtr& child : m_arrChildren)
        child->Offset(d);
}

// The frame with a corner dragged towards the point; nothing when that movement does not count.
std::optional<RectF> CCompositeObj::ResizedFrame(int corner, PointF pt) const
{
    const bool left = corner == HANDLE_TOP_LEFT || corner == HANDLE_BOTTOM_LEFT;
    const bool top = corner == HANDLE_TOP_LEFT || corner == HANDLE_TOP_RIGHT;
    const PointF movement = Unturned(pt) - GetHandlePoint(corner);
    const PointF growth(left ? -movement.x : movement.x, top ? -movement.y : movement.y);
    if (Sign(growth.x) * Sign(growth.y) <= 0)
        return {};

    // The axis that moved less, for its size, sets the proportion. One without an extent has no say.
    const auto ratio = [](float change, float extent) { return extent == 0 ? HUGE_VAL : std::abs(change / extent); };
    const double proportion = Sign(growth.x) * std::min(ratio(growth.x, m_rcObj.w), ratio(growth.y, m_rcObj.h));
    const double dw = proportion * std::abs(m_rcObj.w);
    const double dh = proportion * std::abs(m_rcObj.h);
    const RectF frame(m_rcObj.x - (left ? dw : 0), m_rcObj.y - (top ? dh : 0), m_rcObj.w + dw, m_rcObj.h + dh);

    // A group that has shrunk to a point could never grow again.
    if (!frame.IsFinite() || (frame.w == 0 && frame.h == 0))
        return {};
    return frame;
}

void CCompositeObj::DragHandle(int handle, PointF pt)
{
    const auto frame = IsCorner(handle) ? ResizedFrame(handle, pt) : std::nullopt;
    if (!frame)
        return;
    // Mapped from the state at the press, so that rounding does not add up over the drag.
    RestoreDragStart();
    const FrameMap map{m_rcObj, *frame};
    for (const ObjectPtr& child : m_arrChildren)
        child->FollowGroup(map);
    m_rcObj = *frame;
}

void CCompositeObj::FollowGroup(const FrameMap& map)
{
    for (const ObjectPtr& child : m_arrChildren)
        child->FollowGroup(map);
    m_rcObj = map(m_rcObj);
    ResetRotateCenter();
}

// Texts and edited members can reach beyond the frame.
RectF CCompositeObj::CalcBounds() const
{
    return m_arrChildren.empty() ? GetBounds() : GetBounds().United(UnitedBounds(m_arrChildren));
}

Rect CCompositeObj::GetInvalidRect() const
{
    Rect area = GetBounds().Inflated(kInvalidMargin).Truncated();
    for (const ObjectPtr& child : m_arrChildren)
        area = area.United(child->GetInvalidRect());
    return area;
}

Snapshot CCompositeObj::CaptureGeometry()
{
    Snapshot geometry = CLabBaseObj::CaptureGeometry();
    for (const ObjectPtr& child : m_arrChildren)
        geometry.Add(child->CaptureGeometry());
    return geometry;
}

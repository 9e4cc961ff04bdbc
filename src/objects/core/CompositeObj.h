// A group: objects that are drawn, moved, resized and stored as one. The Group command and the ready-made set-ups make
// them. One member can be the active one, which Set Properties then edits.
#pragma once

#include "objects/core/LabBaseObj.h"

class CCompositeObj : public CLabBaseObj
{
public:
    static constexpr std::string_view kClassName = "CCompositeObj";

    CCompositeObj() : CLabBaseObj(LABOBJ_COMPOSITE) {}
    // A finished group of these members: flagged, with its frame and rotation centre set.
    explicit CCompositeObj(const ObjectList& members);
    CCompositeObj(const CCompositeObj& other);

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;
    ObjectPtr Clone() const override { return std::make_shared<CCompositeObj>(*this); }

    // In drawing order.
    const ObjectList& GetChildren() const { return m_arrChildren; }
    // Also flags the member as grouped.
    void AddChild(ObjectPtr child);
    // Fits the frame to the members' turned frames.
    void RecalcBounds();

    // The member under the point becomes the active one; each keeps its place in the drawing order, and only the
    // active one's handles are drawn over the others.
    void ActivateChildAt(PointF pt);
    void DeactivateChild() { m_pActiveChild.reset(); }
    // Null when there is none.
    const ObjectPtr& GetActiveChild() const { return m_pActiveChild; }

    void DrawAt(Canvas& canvas, const RectF& rc) const override;
    void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const override;
    void DrawSelection(Canvas& canvas) const override;
    void Settle() override;
    // Members keep their proportions while the group is sized, so they need no correction until it ends.
    void SettleWhileSizing() override {}

    // Whole when no member is seen.
    Unseen GetUnseen() const override;
    bool HitTest(PointF pt) const override;
    // Only the corners answer.
    std::optional<tHandleHit> HitHandle(PointF pt) override;

    void SetRect(const RectF& rc) override;
    void Offset(PointF d) override;
    // Keeps the proportions.
    void DragHandle(int handle, PointF pt) override;
    void FollowGroup(const FrameMap& map) override;
    RectF CalcBounds() const override;
    Rect GetInvalidRect() const override;
    Snapshot CaptureGeometry() override;

private:
    std::optional<RectF> ResizedFrame(int corner, PointF pt) const;

    ObjectList m_arrChildren;
    ObjectPtr m_pActiveChild;
};

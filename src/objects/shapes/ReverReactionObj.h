// The graph of a reversible reaction: two axes and two curves that level off, stretched over the frame, all in one
// line. It is never turned.
#pragma once

#include "objects/core/StyledObj.h"
#include "objects/shapes/ReverReactionKinds.h"

class CReverReactionObj : public COutlinedObj
{
public:
    static constexpr std::string_view kClassName = "CReverReactionObj";

    explicit CReverReactionObj(int kind = RRK_ABOVE) : COutlinedObj(LABOBJ_REVERREACTION), m_nKind(kind) {}

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;
    ObjectPtr Clone() const override { return std::make_shared<CReverReactionObj>(*this); }

    int GetKind() const { return m_nKind; }

    tLinkerProp GetProperties() const;
    void SetProperties(const tLinkerProp& properties);
    // Sets a new graph up. Records nothing.
    void ApplyProperties(const tLinkerProp& properties);

    void DrawAt(Canvas& canvas, const RectF& rc) const override;
    void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const override;
    void DrawSelection(Canvas& canvas) const override { DrawSizeHandles(canvas); }

    bool HitTest(PointF pt) const override;
    std::optional<tHandleHit> HitHandle(PointF pt) override { return HitSizeHandle(pt); }
    bool Rotate(double) override { return false; }
    void FollowGroup(const FrameMap& map) override;

private:
    int m_nArrowType = ARROWHEAD_FILLED;
    int m_nKind;
    // The angle that the dialog and the file hold. The base's own stays 0, so that handles and bounds ignore it too.
    double m_dStoredAngle = 0;
};

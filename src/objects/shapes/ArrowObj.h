// A block arrow or callout: one of 23 figures in a frame, whose proportions are dragged by up to three adjust handles.
#pragma once

#include "objects/core/StyledObj.h"
#include "objects/shapes/ArrowKinds.h"

// The first of the three adjust handles.
constexpr int HANDLE_ARROW_ADJUST = 25;

class CArrowObj : public CStyledObj
{
public:
    static constexpr std::string_view kClassName = "CArrowObj";

    explicit CArrowObj(int kind = ARK_RIGHT) : CStyledObj(LABOBJ_ARROW), m_nKind(kind) {}

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;
    ObjectPtr Clone() const override { return std::make_shared<CArrowObj>(*this); }

    int GetKind() const { return m_nKind; }
    const ArrowAdjust& GetAdjust() const { return m_fAdjust; }

    tShapeProp GetProperties() const { return {m_line, m_fill, GetSizeRotateProp()}; }
    void SetProperties(const tShapeProp& properties);
    // Sets a new arrow up, with its kind's usual proportions. Records nothing.
    void ApplyProperties(const tShapeProp& properties);

    void DrawAt(Canvas& canvas, const RectF& rc) const override;
    void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const override;
    void DrawSelection(Canvas& canvas) const override;

    bool HitTest(PointF pt) const override;
    std::optional<tHandleHit> HitHandle(PointF pt) override;
    void DragHandle(int handle, PointF pt) override;
    Snapshot CaptureGeometry() override { return CStyledObj::CaptureGeometry().With(m_fAdjust); }

private:
    // Where the adjust handles are drawn.
    std::vector<PointF> AdjustHandlePoints() const;

    ArrowAdjust m_fAdjust{};
    int m_nKind;
};

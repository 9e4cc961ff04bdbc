// One bond of a skeletal structure: a line of one of eighteen kinds between two joints.
#pragma once

#include "objects/core/ArrowHeads.h"
#include "objects/skeletal/BondFigures.h"
#include "objects/skeletal/JointedObj.h"

// What the dialog of one bond edits. The three numbers are its structure's.
struct tUniformBondProp
{
    tLineStyle m_line{};
    tFillStyle m_fill{};
    float m_fBondLength = 0;
    float m_fBondWidth = 0;
    float m_fBondSpacing = 0;
    tFontProp m_font{};

    bool operator==(const tUniformBondProp&) const = default;
};

class CBondObj : public CJointedObj
{
public:
    static constexpr std::string_view kClassName = "CBondObj";

    explicit CBondObj(const tBondShape& shape = {}) : CJointedObj(LABOBJ_BOND), m_shape(shape) {}

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;
    ObjectPtr Clone() const override { return std::make_shared<CBondObj>(*this); }

    const tBondShape& GetShape() const { return m_shape; }
    // Applies a bond tool; that of the present kind picks its next variant. False when there is none.
    bool ChangeKind(int tool);

    const tLineStyle& GetLineStyle() const { return m_lineStyle; }
    void SetLineStyle(const tLineStyle& line) { m_lineStyle = line; }
    const tFillStyle& GetFillStyle() const { return m_fillStyle; }
    void SetFillStyle(const tFillStyle& fill) { m_fillStyle = fill; }
    const tFontProp& GetFontProp() const { return m_labelFont; }
    void SetProperties(const tUniformBondProp& properties);
    // Sets a new bond up. It keeps its own font, and a wedge starts black.
    void ApplyStyle(tUniformBondProp properties);

    void DrawAt(Canvas& canvas, const RectF& rc) const override;
    void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const override;
    bool HitTest(PointF pt) const override;

    std::span<const Joint> GetJoints() const override;
    PointF GetJointPoint(int joint) const override;
    void DragHandle(int joint, PointF pt) override;
    void Offset(PointF d) override;
    RectF CalcBounds() const override;
    Rect GetInvalidRect() const override;
    Snapshot CaptureGeometry() override { return CJointedObj::CaptureGeometry().With(m_shape); }
    Snapshot CaptureState() override { return CaptureGeometry().With(m_lineStyle, m_fillStyle, m_labelFont); }

private:
    double HandleReach() const override;
    tBondShape ShapeAt(const RectF& rc) const;
    bool NextVariant();
    void FillBlack();
    void DrawLetteredArrow(Canvas& canvas, const tBondShape& shape) const;

    tBondShape m_shape;
    tLineStyle m_lineStyle;
    tFillStyle m_fillStyle{FILL_SOLID, kBlack};
    int m_nSpare = 2; // Only stored.
    int m_nArrowType = ARROWHEAD_NOTCHED;
    tFontProp m_labelFont{{.lfHeight = 12}};
};

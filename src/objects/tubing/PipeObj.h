// A glass tube: straight, or bent in one of the ways that join vessels to each other.
#pragma once

#include "objects/core/StyledObj.h"
#include "objects/tubing/PipeKinds.h"

class CPipeObj : public CStyledObj
{
public:
    static constexpr std::string_view kClassName = "CPipeObj";

    explicit CPipeObj(int kind = PK_SQUARE) : CStyledObj(LABOBJ_PIPE), m_nKind(kind) {}

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;
    ObjectPtr Clone() const override { return std::make_shared<CPipeObj>(*this); }

    int GetKind() const { return m_nKind; }

    tPipeProp GetProperties() const;
    // A member of a group keeps its geometry.
    void SetProperties(const tPipeProp& properties);
    // Sets a new tube up. Records nothing.
    void ApplyProperties(const tPipeProp& properties);

    void DrawAt(Canvas& canvas, const RectF& rc) const override { PaintFigure(canvas, Outline(rc), rc); }
    void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const override { InvertFigure(canvas, Outline(rc)); }
    // Keeps a straight tube slender.
    void SettleWhileSizing() override;

    bool HitTest(PointF pt) const override { return HitFigure(Outline(m_rcObj), pt); }
    void DragHandle(int handle, PointF pt) override;
    bool EndReshape() override;

private:
    Path Outline(const RectF& rc) const { return PipeFigure(m_nKind, rc, m_fThicknessRatio); }
    void ApplyLook(const tPipeProp& properties);

    float m_fThicknessRatio = tPipeProp().m_fThicknessRatio;
    float m_fSecondRatio = tPipeProp().m_fSecondRatio; // Kept for the file; no figure uses it.
    int m_nKind;
    int m_nDraggedHandle = HANDLE_NONE;
};

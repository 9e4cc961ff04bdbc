// A laboratory vessel: one of forty figures in a frame, with a liquid and a solid whose levels are dragged by two
// handles. The volumetric flask is labelled with its capacity and temperature.
#pragma once

#include "objects/core/ContentsObj.h"
#include "objects/vessel/VesselKinds.h"

enum LevelHandle
{
    HANDLE_LIQUID_LEVEL = 10,
    HANDLE_SOLID_LEVEL,
};

class CContainerObj : public CContentsObj, public FontStyled
{
public:
    static constexpr std::string_view kClassName = "CContainerObj";

    explicit CContainerObj(int kind = CK_GAS_JAR);

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;
    ObjectPtr Clone() const override { return std::make_shared<CContainerObj>(*this); }

    int GetKind() const { return m_nKind; }
    tFontProp GetFontProp() const override { return {m_lfLabel, m_clrText}; }

    tContainerProp GetProperties() const;
    // A member of a group keeps its place and size.
    void SetProperties(const tContainerProp& properties);
    // Sets a new vessel up: all but the label, and then its kind's own levels and glass. Records nothing.
    void ApplyProperties(const tContainerProp& properties);
    // A bottle's glass, clear or brown, is its own.
    bool HasOwnStyles() const override
    {
        const auto& preset = KindInfo().preset;
        return preset && preset->body != tVesselPreset::AS_GIVEN;
    }

    void DrawAt(Canvas& canvas, const RectF& rc) const override;
    void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const override;
    void DrawSelection(Canvas& canvas) const override;
    void Settle() override;
    void SettleWhileSizing() override;

    bool HitTest(PointF pt) const override;
    std::optional<tHandleHit> HitHandle(PointF pt) override;
    void DragHandle(int handle, PointF pt) override;
    Snapshot CaptureGeometry() override { return CContentsObj::CaptureGeometry().With(m_fLiquidLevel, m_fSolidLevel); }

    RectF CalcBounds() const override;
    Rect GetInvalidRect() const override;

private:
    // Where a level handle was when it was dragged down to nothing. It holds only while the vessel stays as it was.
    struct tParkedHandle
    {
        PointF m_ptHandle;
        tSizeRotateProp m_sizeRotate;
    };

    struct tLabelLine
    {
        QString m_strText;
        RectF m_rcCell;
    };

    const tVesselKindInfo& KindInfo() const { return VesselKindInfo(m_nKind); }
    void ChangeFont(const FontEdit& edit) override;
    void TakeFont(const tFontProp& font);

    // The frame as it is drawn, even before the vessel is settled.
    RectF DrawnFrame() const { return KindInfo().width.Applied(m_rcObj); }
    bool ShowsLiquid() const { return m_fLiquidLevel != 0 && (KindInfo().contents & HOLDS_LIQUID); }
    bool ShowsSolid() const { return m_fSolidLevel != 0 && (KindInfo().contents & HOLDS_SOLID); }
    void PaintParts(Canvas& canvas, const std::vector<tVesselPart>& parts, PointF pivot) const;
    void PaintContents(Canvas& canvas, const tVesselShape& shape, PointF pivot) const;
    Path VisibleOutlineTicks(const Canvas& canvas, const RectF& frame, PointF pivot) const;
    std::vector<tLabelLine> LabelLines(const RectF& frame) const;
    // The bounds of whatever can lie outside the turned frame.
    std::optional<RectF> OverhangBounds() const;

    // The interior as it lies on the page.
    Path DrawnInterior() const;
    // Nothing while the handle is not shown.
    std::optional<PointF> LevelHandlePoint(int handle) const;
    std::optional<tParkedHandle>& ParkedHandle(int handle) { return m_parkedHandles[handle - HANDLE_LIQUID_LEVEL]; }

    int m_nKind;
    int m_nCapacity = 1000;  // Millilitres.
    int m_nTemperature = 20; // Degrees Celsius.
    LogFont m_lfLabel{.lfHeight = 16};
    ColorRef m_clrText;
    std::array<std::optional<tParkedHandle>, 2> m_parkedHandles;
};

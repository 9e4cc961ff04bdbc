#include "objects/vessel/ContainerObj.h"

#include "platform/TextMetrics.h"

namespace {

constexpr float kUsualLiquidLevel = 0.4f;

void TintBrown(tFillStyle& fill)
{
    fill.m_nFillType = FILL_GRADIENT;
    fill.m_nGradientStyle = 21;
    fill.m_clrGradient1 = kBrownGlass.WithAlpha(220);
    fill.m_clrGradient2 = kBrownGlass;
    fill.m_clrSolid = kBrownGlass;
}

} // namespace

CContainerObj::CContainerObj(int kind) : CContentsObj(LABOBJ_CONTAINER), m_nKind(kind)
{
    m_fLiquidLevel = kUsualLiquidLevel;
}

void CContainerObj::Serialize(CArchive& ar)
{
    CLabBaseObj::Serialize(ar);
    SerializeStylesAndLevels(ar);
    ar.Fields(m_nKind, m_nCapacity, m_nTemperature);
    SerializeLogFont(m_lfLabel, ar);
    ar.Fields(m_clrText);
}

tContainerProp CContainerObj::GetProperties() const
{
    tContainerProp properties{.m_sizeRotate = GetSizeRotateProp(),
                              .m_nCapacity = m_nCapacity,
                              .m_nTemperature = m_nTemperature,
                              .m_font = GetFontProp()};
    GiveStylesAndLevels(properties);
    return properties;
}

void CContainerObj::SetProperties(const tContainerProp& properties)
{
    Push(OBJCMD_PROPERTIES, CaptureGeometry().With(m_line, m_fill, m_liquidLine, m_liquidFill, m_solidFill, m_nCapacity,
                                                   m_nTemperature, m_lfLabel, m_clrText));
    TakeStylesAndLevels(properties);
    m_nCapacity = properties.m_nCapacity;
    m_nTemperature = properties.m_nTemperature;
    TakeFont(properties.m_font);
    if (!HasObjFlag(LABOBJ_GROUPED))
        ApplyEditedGeometry(properties.m_sizeRotate);
}

void CContainerObj::ApplyProperties(const tContainerProp& properties)
{
    TakeStylesAndLevels(properties);
    SetSizeRotateProp(properties.m_sizeRotate);
    if (const auto& preset = KindInfo().preset) {
        m_fLiquidLevel = preset->liquidLevel;
        m_fSolidLevel = preset->solidLevel;
        if (preset->body == tVesselPreset::CLEAR)
            m_fill.m_nFillType = FILL_NONE;
        else if (preset->body == tVesselPreset::BROWN)
            TintBrown(m_fill);
    }
}

void CContainerObj::ChangeFont(const FontEdit& edit)
{
    Record(OBJCMD_PROPERTIES, m_lfLabel, m_clrText);
    tFontProp font = GetFontProp();
    edit(font);
    TakeFont(font);
}

void CContainerObj::TakeFont(const tFontProp& font)
{
    m_lfLabel = font.m_lf;
    m_clrText = font.m_clrText;
}

void CContainerObj::Settle()
{
    // The figure is drawn about the frame's centre, so hit tests and handles must follow that.
    if (const RectF frame = DrawnFrame(); frame != m_rcObj) {
        m_rcObj = frame;
        ResetRotateCenter();
    }
}

void CContainerObj::SettleWhileSizing()
{
    if (const RectF frame = KindInfo().SizingWidth().Applied(m_rcObj); frame != m_rcObj) {
        m_rcObj = frame;
        // A turned vessel is resized about the centre that it had at the press.
        if (m_dRotateAngle == 0)
            ResetRotateCenter();
    }
}

bool CContainerObj::HitTest(PointF pt) const
{
    const tVesselShape shape = KindInfo().shape(DrawnFrame());
    return HitOutline(shape.hitPath, m_line, RotatePoint(-m_dRotateAngle, pt, shape.pivot.value_or(m_ptRotateCenter)));
}

std::optional<RectF> CContainerObj::OverhangBounds() const
{
    const RectF frame = DrawnFrame();
    if (const std::vector lines = LabelLines(frame); !lines.empty())
        return lines.front().m_rcCell.United(lines.back().m_rcCell);
    if (!KindInfo().overhangs)
        return {};
    const tVesselShape shape = KindInfo().shape(frame);
    const Path figure = shape.hitPath.Rotated(m_dRotateAngle, shape.pivot.value_or(frame.Center()));
    return figure.IsEmpty() ? std::nullopt : std::optional(figure.Bounds());
}

RectF CContainerObj::CalcBounds() const
{
    const auto overhang = OverhangBounds();
    return overhang ? GetBounds().United(*overhang) : GetBounds();
}

Rect CContainerObj::GetInvalidRect() const
{
    // Room for the picking band or a level handle.
    constexpr int kOverhangMargin = 20;
    Rect area = CContentsObj::GetInvalidRect();
    if (const auto overhang = OverhangBounds())
        area = area.United(overhang->Truncated().Inflated(kOverhangMargin + WideLineReach(m_line)));
    for (const tLabelLine& line : LabelLines(DrawnFrame())) {
        const Rect ink = TextMetrics(m_lfLabel).Ink(line.m_strText).Translated(line.m_rcCell.TopLeft().Truncated());
        area = area.United(ink.Inflated(kOverhangMargin));
    }
    return area;
}

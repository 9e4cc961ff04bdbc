#include "palettes/pickers/FillButton.h"

#include "objects/core/Paint.h"

namespace {

const QString kNoFillText = u"无填充颜色"_s;

} // namespace

CBrushColorPopup::CBrushColorPopup(const tFillStyle& fill, QWidget* owner)
    : StyleColorPopup(owner, fill.m_clrSolid, kNoFillText, u"其他填充颜色..."_s, u"填充效果..."_s)
{}

CBrushColorButton::CBrushColorButton(tPickerFace face, StyleEditor<tFillStyle> editEffects, QWidget* parent)
    : CLabButton(parent), m_face(face), m_editEffects(std::move(editEffects))
{}

void CBrushColorButton::SetFillStyle(const tFillStyle& fill)
{
    if (fill == m_FillStyle)
        return;
    m_FillStyle = fill;
    update();
}

void CBrushColorButton::DrawIcon(Canvas& canvas, const Rect& rect, bool disabled)
{
    const auto preview = [&](const Rect& box) {
        if (m_FillStyle.m_nFillType == FILL_NONE)
            DrawCaption(canvas, box.Inflated(-3), kNoFillText);
        else
            FillPath(canvas, Path().AddRectangle(box), m_FillStyle);
    };
    DrawPickerFace(canvas, rect, m_face, m_FillStyle.m_clrSolid, preview, disabled);
}

void CBrushColorButton::OnFaceClicked()
{
    OnFillChanged();
}

void CBrushColorButton::OpenPopup()
{
    auto* popup = new CBrushColorPopup(m_FillStyle, this);
    connect(popup, &StyleColorPopup::NonePicked, this, &CBrushColorButton::OnNonePicked);
    connect(popup, &StyleColorPopup::ColorPicked, this, &CBrushColorButton::OnColorPicked);
    connect(popup, &StyleColorPopup::EffectsPicked, this, &CBrushColorButton::OnEffectsPicked);
    popup->Open();
}

void CBrushColorButton::OnNonePicked()
{
    if (std::exchange(m_FillStyle.m_nFillType, FILL_NONE) != FILL_NONE || m_bReportEveryPick)
        OnFillChanged();
}

void CBrushColorButton::OnColorPicked(Color color)
{
    if (PickSolid(m_FillStyle.m_nFillType, FILL_SOLID, m_FillStyle.m_clrSolid, color) || m_bReportEveryPick)
        OnFillChanged();
}

void CBrushColorButton::OnEffectsPicked()
{
    if (const auto changed = PickEdited(m_FillStyle, m_editEffects, this))
        OnFillChanged(*changed);
}

void CBrushColorButton::OnFillChanged(FillFields alsoChanged)
{
    update();
    // A copy, since a receiver may show this button another record while the others are still to hear of this one.
    emit FillChanged(tFillStyle(m_FillStyle), PickedFields(m_FillStyle) | alsoChanged);
}

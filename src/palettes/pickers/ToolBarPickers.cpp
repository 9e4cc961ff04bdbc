#include "palettes/pickers/ToolBarPickers.h"

#include "palettes/PaletteHub.h"
#include "palettes/pickers/ColorButton.h"
#include "palettes/pickers/FillButton.h"
#include "palettes/pickers/FontFaceCombo.h"
#include "palettes/pickers/LineButtons.h"

namespace {

template <class Combo>
Combo* NewCombo(PaletteHub& hub, const QString& name)
{
    auto* combo = new Combo;
    combo->setToolTip(name);
    combo->setAccessibleName(name);
    combo->setFocusPolicy(Qt::ClickFocus);
    combo->ReportTypedOnEnter();
    QObject::connect(combo, &ValueCombo::Done, &hub, &PaletteHub::FocusReleased);
    return combo;
}

template <class Button, class... Arguments>
Button* NewButton(const QString& tooltip, const Arguments&... arguments)
{
    auto* button = new Button(arguments...);
    button->SetTooltipText(tooltip);
    return button;
}

constexpr tPickerFace IconFace(QStringView icon)
{
    return {tPickerFace::Picture, icon};
}

// The hub may be given its editors after the toolbars have been made.
template <class Style>
StyleEditor<Style> WhenNeeded(const StyleEditor<Style>& editor)
{
    return [&editor](const Style& style, QWidget* parent) { return editor ? editor(style, parent) : std::nullopt; };
}

QWidget* ConnectLineButton(LineButton* button, PaletteHub& hub)
{
    // First to the other two line buttons, whose next pick must not take this one back.
    QObject::connect(button, &LineButton::LineChanged, &hub, &PaletteHub::ShowLine);
    QObject::connect(button, &LineButton::LineChanged, &hub, &PaletteHub::LineChanged);
    QObject::connect(&hub, &PaletteHub::ShowLine, button, &LineButton::SetLineStyle);
    QObject::connect(&hub, &PaletteHub::ShowStylesUnshown, button, &LineButton::ReportEveryPick);
    return button;
}

template <class Report, class Show>
QWidget* NewFillButton(PaletteHub& hub, const QString& tooltip, QStringView icon, Report report, Show show)
{
    auto* button = NewButton<CBrushColorButton>(tooltip, IconFace(icon), WhenNeeded(hub.editFillEffects));
    QObject::connect(button, &CBrushColorButton::FillChanged, &hub, report);
    QObject::connect(&hub, show, button, &CBrushColorButton::SetFillStyle);
    QObject::connect(&hub, &PaletteHub::ShowStylesUnshown, button, &CBrushColorButton::ReportEveryPick);
    return button;
}

} // namespace

QWidget* CreateZoomCombo(PaletteHub& hub)
{
    auto* combo = NewCombo<CZoomFactorCombo>(hub, u"显示比例"_s);
    QObject::connect(combo, &CZoomFactorCombo::ZoomPicked, &hub, &PaletteHub::ZoomChanged);
    QObject::connect(&hub, &PaletteHub::ShowZoom, combo, &CZoomFactorCombo::SetZoom);
    return combo;
}

QWidget* CreateFontFaceCombo(PaletteHub& hub)
{
    auto* combo = NewCombo<CFontStyleCombo>(hub, u"字体"_s);
    QObject::connect(combo, &CFontStyleCombo::FacePicked, &hub, &PaletteHub::FontFaceChanged);
    QObject::connect(&hub, &PaletteHub::ShowFont, combo,
                     [=](const tFontProp& font) { combo->SetFace(font.m_lf.lfFaceName); });
    return combo;
}

QWidget* CreateFontSizeCombo(PaletteHub& hub)
{
    auto* combo = NewCombo<CFontSizeCombo>(hub, u"字号"_s);
    QObject::connect(combo, &CFontSizeCombo::SizePicked, &hub, &PaletteHub::FontSizeChanged);
    QObject::connect(&hub, &PaletteHub::ShowFont, combo,
                     [=](const tFontProp& font) { combo->SetSize(font.m_lf.lfHeight); });
    return combo;
}

QWidget* CreateFontColorButton(PaletteHub& hub)
{
    auto* button = NewButton<CColorButton>(u"字体颜色"_s, tPickerFace{tPickerFace::Letter});
    QObject::connect(button, &CColorButton::ColorPicked, &hub,
                     [&hub](ColorRef color) { emit hub.FontColorChanged(color.bgr); });
    QObject::connect(&hub, &PaletteHub::ShowFont, button,
                     [=](const tFontProp& font) { button->SetColor(font.m_clrText); });
    return button;
}

QWidget* CreateLineStyleButton(PaletteHub& hub)
{
    return ConnectLineButton(NewButton<CLineStyleButton>(u"线条类型"_s), hub);
}

QWidget* CreateLineWidthButton(PaletteHub& hub)
{
    return ConnectLineButton(NewButton<CLineWidthButton>(u"线条宽度"_s), hub);
}

QWidget* CreateLineColorButton(PaletteHub& hub)
{
    return ConnectLineButton(
        NewButton<CLineColorButton>(u"线条颜色"_s, IconFace(u"line-color"), WhenNeeded(hub.editLinePattern)), hub);
}

QWidget* CreateFillButton(PaletteHub& hub)
{
    QWidget* button = NewFillButton(hub, u"填充颜色"_s, u"fill-color", &PaletteHub::FillChanged, &PaletteHub::ShowFill);
    QObject::connect(&hub, &PaletteHub::ShowFillReached, button, &QWidget::setEnabled);
    return button;
}

QWidget* CreateLiquidColorButton(PaletteHub& hub)
{
    auto* button = NewButton<CColorButton>(u"液体线条颜色"_s, IconFace(u"liquid-color"));
    QObject::connect(button, &CColorButton::ColorPicked, &hub,
                     [&hub](ColorRef color) { emit hub.LiquidColorChanged(color.ToColor().argb); });
    QObject::connect(&hub, &PaletteHub::ShowLiquidColor, button,
                     [=](std::uint32_t argb) { button->SetColor(ColorRef::From({argb})); });
    return button;
}

QWidget* CreateSolidFillButton(PaletteHub& hub)
{
    return NewFillButton(hub, u"固体颜色"_s, u"solid-color", &PaletteHub::SolidFillChanged, &PaletteHub::ShowSolidFill);
}

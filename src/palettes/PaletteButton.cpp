#include "palettes/PaletteButton.h"

PaletteButton::PaletteButton(const tPalette& description, QWidget* parent)
    : CLabButton(parent), m_palette(description), m_nChoice(description.initialChoice)
{
    SetTooltipText(description.tooltip.toString());
}

void PaletteButton::SetChoice(int item)
{
    m_nChoice = item;
    update();
}

void PaletteButton::DrawIcon(Canvas& canvas, const Rect& rect, bool disabled)
{
    if (m_palette.HasItem(m_nChoice))
        m_palette.paint(canvas, {.rect = rect, .item = m_nChoice, .onFace = true, .disabled = disabled});
}

void PaletteButton::OnFaceClicked()
{
    OnPick(m_nChoice);
}

void PaletteButton::OpenPopup()
{
    GridPopup* popup = CreatePopup();
    connect(popup, &GridPopup::Picked, this, &PaletteButton::OnPick);
    popup->Open();
}

void PaletteButton::OnPick(int item)
{
    SetChoice(item);
    emit Picked(m_palette.message, item);
}

#include "palettes/GridPopup.h"

#include <QPainter>

namespace {

// A cell answers, and is highlighted, a little to the right of and below the place where it rests.
constexpr int kHitOffset = 2;

} // namespace

GridPopup::GridPopup(const tPalette& description, QWidget* owner) : DropPopup(owner), m_palette(description)
{
    setFixedSize(m_palette.grid.Width(), m_palette.grid.Height());
}

Rect GridPopup::HitRect(int cell) const
{
    return m_palette.grid.CellRect(cell).Translated({kHitOffset, kHitOffset});
}

int GridPopup::ItemCount() const
{
    return m_palette.grid.CellCount();
}

void GridPopup::DrawContents(QPainter& painter)
{
    if (m_nHover != kNoItem) {
        const QRect mark = HitRect(m_nHover).Inflated(m_palette.grid.gap / 3).ToQRect();
        painter.fillRect(mark, Qt::black);
        painter.fillRect(mark.adjusted(1, 1, -1, -1), palette().highlight());
    }

    Canvas canvas(painter);
    for (int item = 0; item < m_palette.itemCount; ++item)
        m_palette.paint(canvas, {item == m_nHover ? HitRect(item).Inflated(-1) : m_palette.grid.CellRect(item), item});
}

void GridPopup::EndSelection()
{
    if (m_palette.HasItem(m_nHover))
        emit Picked(m_nHover);
}

QString GridPopup::TooltipOf(int cell) const
{
    return m_palette.nameOf && m_palette.HasItem(cell) ? m_palette.nameOf(cell).toString() : QString();
}

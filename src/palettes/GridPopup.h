// The popup of a palette: a grid of pictures, of which the one last pointed at is highlighted and a release picks it.
#pragma once

#include "palettes/DropPopup.h"
#include "palettes/Palette.h"

class GridPopup : public DropPopup
{
    Q_OBJECT

public:
    // The description must outlive the popup.
    GridPopup(const tPalette& description, QWidget* owner);

    // The area in which a cell answers the pointer.
    Rect HitRect(int cell) const;

signals:
    void Picked(int item);

protected:
    void DrawContents(QPainter& painter) override;
    void OnMouseMove(QPoint point) override;
    void EndSelection() override;
    QString TooltipAt(QPoint point) const override;

private:
    static constexpr int kNoCell = -1;

    int CellAt(QPoint point) const;

    const tPalette& m_palette;
    int m_nHover = kNoCell;
};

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

    Rect HitRect(int cell) const override;

signals:
    void Picked(int item);

protected:
    int ItemCount() const override;
    void DrawContents(QPainter& painter) override;
    void EndSelection() override;
    QString TooltipOf(int cell) const override;

private:
    const tPalette& m_palette;
};

// The combo of the structural-formula toolbar that inserts an equation or a structure of the library. Each entry is a
// small picture of the item, drawn from the same row that the item is built from.
#pragma once

#include "palettes/InsertCombo.h"
#include "palettes/Palette.h"

class CFormulaCombo : public InsertCombo
{
public:
    explicit CFormulaCombo(QWidget* parent = nullptr);

    // A row of the list.
    static void DrawItem(Canvas& canvas, const tCell& cell);

protected:
    // A header inserts nothing.
    int GetChoice() const override;
};

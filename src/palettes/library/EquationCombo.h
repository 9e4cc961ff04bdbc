// The combo of the structural-formula toolbar that inserts an equation or a structure of the library. Each entry is a
// small picture of the item, drawn from the same row that the item is built from.
#pragma once

#include "objects/library/Library.h"
#include "palettes/InsertCombo.h"
#include "palettes/Palette.h"

class CFormulaCombo : public InsertCombo
{
public:
    explicit CFormulaCombo(QWidget* parent = nullptr);

    // A row of the list.
    static void DrawItem(Canvas& canvas, const tCell& cell);
    // An equation's row, drawn from its pieces.
    static void DrawEquation(Canvas& canvas, const Rect& row, const std::vector<tEquationPiece>& pieces);

protected:
    // A header inserts nothing.
    int GetChoice() const override;
};

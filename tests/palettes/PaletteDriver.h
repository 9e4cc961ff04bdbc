// Works palettes and combos as a user would, with the mouse. For the tests of single controls and of the whole window.
#pragma once

#include "palettes/GridPopup.h"

// The toolbar control or button with that id.
QWidget* FindControl(const QWidget& window, tCommandId id);

void ClickFace(QWidget* button);
// Clicks the drop-down zone. Null when no popup opened.
DropPopup* OpenPopup(QWidget* button);
void MovePointer(QWidget* popup, QPoint point);
// Opens a grid palette, points at a cell and clicks it.
void PickCell(QWidget* button, int cell);
// Opens a colour, fill or underline picker and clicks an item, counted from its first row.
void PickItem(QWidget* button, int item);

// Items of the colour, fill and line-colour popups, which have one row above their swatches.
namespace swatch_item {
constexpr int kFirstRow = 0;
constexpr int kBlack = 1;
constexpr int kRed = 17;
constexpr int kGold = 26;
constexpr int kEffectsRow = 42; // of a fill or a line
} // namespace swatch_item
// Opens a combo's list and chooses a row.
void PickRow(QWidget* combo, int row);

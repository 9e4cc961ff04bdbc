// Lets a cell painter draw the rows of a combo's list, for combos whose entries are pictures.
#pragma once

#include "palettes/Palette.h"

class QComboBox;

// The painter is given the row as its item, on a background that is already filled.
void PaintRowsWith(QComboBox& combo, int rowHeight, CellPainter paint);

// The palette of the connector lines. An item is a tLinkerKind; the grid offers the first 51.
#pragma once

#include "palettes/PaletteButton.h"

class CLinkerPopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
    static void DrawCell(Canvas& canvas, const tCell& cell);
};

using CLinkerButton = PaletteButtonFor<CLinkerPopup>;

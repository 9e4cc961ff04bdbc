// The palette of the 23 block arrows and callouts. An item is a tArrowKind.
#pragma once

#include "palettes/PaletteButton.h"

class CArrowPopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
    static void DrawCell(Canvas& canvas, const tCell& cell);
};

using CArrowButton = PaletteButtonFor<CArrowPopup>;

// The palette of the 31 glass tubes. An item is a tPipeKind.
#pragma once

#include "palettes/PaletteButton.h"

class CPipePopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
    static void DrawCell(Canvas& canvas, const tCell& cell);
};

using CPipeButton = PaletteButtonFor<CPipePopup>;

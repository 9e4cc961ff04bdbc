// The palette of the five iron stands. An item is a tHobDeskKind.
#pragma once

#include "palettes/PaletteButton.h"

class CHobDeskPopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
    static void DrawCell(Canvas& canvas, const tCell& cell);
};

using CHobDeskButton = PaletteButtonFor<CHobDeskPopup>;

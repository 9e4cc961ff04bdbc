// The palette of the forty vessels. An item is a tContainerKind.
#pragma once

#include "palettes/PaletteButton.h"

class CContainerPopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
    static void DrawCell(Canvas& canvas, const tCell& cell);
};

using CContainerButton = PaletteButtonFor<CContainerPopup>;

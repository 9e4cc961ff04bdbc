// The palette of the 42 pieces of equipment and material. An item is a tAdminicleKind.
#pragma once

#include "palettes/PaletteButton.h"

class CAdminiclePopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
    static void DrawCell(Canvas& canvas, const tCell& cell);
};

using CAdminicleButton = PaletteButtonFor<CAdminiclePopup>;

// The palette of reaction symbols on the structural-formula toolbar: signs, the places of conditions and scripts, and
// characters. An item is the index of a library symbol.
#pragma once

#include "palettes/PaletteButton.h"

class CReactionPopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
    static void DrawCell(Canvas& canvas, const tCell& cell);
};

using CReactionButton = PaletteButtonFor<CReactionPopup>;

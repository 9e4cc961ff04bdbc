// The palette of the three reaction graphs. An item is a tReverReactionKind.
#pragma once

#include "palettes/PaletteButton.h"

class CReverReactionPopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
    static void DrawCell(Canvas& canvas, const tCell& cell);
};

using CReverReactionButton = PaletteButtonFor<CReverReactionPopup>;

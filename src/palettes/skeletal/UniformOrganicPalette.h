// The palette of the tools with which skeletal structures are drawn: the text, the eighteen bonds, the ten rings and
// the two selection modes. An item is a UniformOrganicTool.
#pragma once

#include "palettes/PaletteButton.h"

class CUniformOrganicPopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
    static void DrawCell(Canvas& canvas, const tCell& cell);
};

using CUniformOrganicButton = PaletteButtonFor<CUniformOrganicPopup>;

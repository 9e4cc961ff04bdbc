// The palette of the free shapes and the modes that edit them. An item is a tUniformShapeKind.
#pragma once

#include "palettes/PaletteButton.h"

class CUniformPopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
    static void DrawCell(Canvas& canvas, const tCell& cell);
};

using CUniformButton = PaletteButtonFor<CUniformPopup>;

// The palette of 49 common formula texts. The view receives the picked text itself.
#pragma once

#include "palettes/PaletteButton.h"

class CCommonTextPopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
    static void DrawCell(Canvas& canvas, const tCell& cell);
    // Empty for a value that is no item.
    static QString GetPickText(int item);
};

using CCommonTextButton = PaletteButtonFor<CCommonTextPopup>;

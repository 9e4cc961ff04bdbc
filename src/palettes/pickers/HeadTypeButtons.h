// The pickers of the arrow-head type and of the reversible sign's type, for property pages.
#pragma once

#include "palettes/PaletteButton.h"

class CArrowTypePopup : public GridPopup
{
public:
    static const tPalette kPalette;
    using GridPopup::GridPopup;
};

class CReverseTypePopup : public GridPopup
{
public:
    static const tPalette kPalette;
    using GridPopup::GridPopup;
};

using CArrowTypeButton = PaletteButtonFor<CArrowTypePopup>;
using CReverseTypeButton = PaletteButtonFor<CReverseTypePopup>;

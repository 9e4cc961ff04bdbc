// The pickers of the arrow-head type and of the reversible sign's type, for property pages.
#pragma once

#include "palettes/PaletteButton.h"

class CArrowTypePopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
};

class CReverseTypePopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
};

using CArrowTypeButton = PaletteButtonFor<CArrowTypePopup>;
using CReverseTypeButton = PaletteButtonFor<CReverseTypePopup>;

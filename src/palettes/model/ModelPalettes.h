// The five palettes of ball-and-stick pieces, and the combo of built-in molecules. An item is a piece's number.
#pragma once

#include "objects/model/Pieces.h"
#include "palettes/InsertCombo.h"
#include "palettes/PaletteButton.h"

template <PieceFamily family>
class PiecePopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
};

// The palettes are defined with their pictures, for each family.
extern template class PiecePopup<PieceFamily::Single>;
extern template class PiecePopup<PieceFamily::Double>;
extern template class PiecePopup<PieceFamily::Triple>;
extern template class PiecePopup<PieceFamily::Group>;
extern template class PiecePopup<PieceFamily::Benzene>;

using CSingleBondPopup = PiecePopup<PieceFamily::Single>;
using CDoubleBondPopup = PiecePopup<PieceFamily::Double>;
using CThreeBondPopup = PiecePopup<PieceFamily::Triple>;
using CRadicelBondPopup = PiecePopup<PieceFamily::Group>;
using CBenzeneBondPopup = PiecePopup<PieceFamily::Benzene>;

using CSingleBondButton = PaletteButtonFor<CSingleBondPopup>;
using CDoubleBondButton = PaletteButtonFor<CDoubleBondPopup>;
using CThreeBondButton = PaletteButtonFor<CThreeBondPopup>;
using CRadicelBondButton = PaletteButtonFor<CRadicelBondPopup>;
using CBenzeneBondButton = PaletteButtonFor<CBenzeneBondPopup>;

class CCommonModelCombo : public InsertCombo
{
public:
    explicit CCommonModelCombo(QWidget* parent = nullptr);
};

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

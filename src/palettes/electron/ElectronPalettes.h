// The palettes of the electron toolbar: ready electron-dot formulas, atom styles and electron parts, and the combo of
// mark types that the electron page uses. A cell draws what its pick inserts: the ready formulas at fixed places, the
// parts with the formula's own painter.
#pragma once

#include "palettes/PaletteButton.h"

#include <QComboBox>

class CECommonPopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
};

class CEStylePopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
};

class CEPartPopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
};

using CECommonButton = PaletteButtonFor<CECommonPopup>;
using CEStyleButton = PaletteButtonFor<CEStylePopup>;
using CEPartButton = PaletteButtonFor<CEPartPopup>;

// The five mark types, each row drawn as it looks, in the list and in the closed field. The row is the type.
class CElectronTypeCombo : public QComboBox
{
public:
    explicit CElectronTypeCombo(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

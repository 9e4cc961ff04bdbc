// The pages of the property dialogs of electron-dot formulas and shell diagrams, which PropertyDialogs.h puts together
// with the shared font and geometry pages.
#pragma once

#include "dialogs/properties/PropertyPages.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/electron/ElectronStructObj.h"

// How electrons are drawn, the mark type of the selection and where it goes, and the selected node's text.
class CElectronPropertyPage : public PropertyPage
{
public:
    explicit CElectronPropertyPage(tElectronStyleProp& properties);
};

// The nucleus: its centre, charge, radius, fill and outline.
class CElectronKernelPropertyPage : public PropertyPage
{
public:
    explicit CElectronKernelPropertyPage(tElectronKernelProp& nucleus);
};

// The shells: their spacing, the angle of their arcs and their line.
class CElectronLayerPropertyPage : public PropertyPage
{
public:
    explicit CElectronLayerPropertyPage(tElectronLayerProp& shells);
};

// The property dialogs of electron-dot formulas and shell diagrams. Each works on a copy of the object's record, which
// is filled in only when the user accepts.
#pragma once

#include "dialogs/Form.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/electron/ElectronStructObj.h"

// How electrons are drawn, the mark type of the selection and where it goes, and the selected node's text.
class CElectronPropertyPage : public Form
{
public:
    explicit CElectronPropertyPage(tElectronStyleProp& properties, QWidget* parent = nullptr);
};

// The nucleus: its centre, charge, radius, fill and outline.
class CElectronKernelPropertyPage : public Form
{
public:
    explicit CElectronKernelPropertyPage(tElectronKernelProp& nucleus, QWidget* parent = nullptr);
};

// The shells: their spacing, the angle of their arcs and their line.
class CElectronLayerPropertyPage : public Form
{
public:
    explicit CElectronLayerPropertyPage(tElectronLayerProp& shells, QWidget* parent = nullptr);
};

// True when the record was accepted.
bool EditElectronFormula(tElectronFormulaProp& properties, QWidget* parent);
bool EditShellDiagram(tElectronStructProp& properties, QWidget* parent);

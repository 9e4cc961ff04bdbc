// The property dialog of each class. A dialog edits the record that it is given while the user works, so the caller
// gives it a copy and applies that only when the dialog was accepted.
#pragma once

#include "dialogs/FormDialog.h"
#include "objects/apparatus/HobDeskObj.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/electron/ElectronStructObj.h"
#include "objects/formula/OrganicObj.h"
#include "objects/model/ModelObj.h"
#include "objects/skeletal/UniformOrganicObj.h"

class CContainerPropertyDlg : public FormDialog
{
public:
    CContainerPropertyDlg(tContainerProp& properties, QWidget* parent);
};

// Colour and line, size and rotation: the dialog of the classes that have nothing else to edit.
template <class Record>
class ShapePropertyDlg : public FormDialog
{
protected:
    ShapePropertyDlg(QStringView title, Record& properties, QWidget* parent);
};

class CHobDeskPropertyDlg : public ShapePropertyDlg<tHobDeskProp>
{
public:
    CHobDeskPropertyDlg(tHobDeskProp& properties, QWidget* parent) : ShapePropertyDlg(u"铁架台", properties, parent) {}
};

class CPipePropertyDlg : public ShapePropertyDlg<tPipeProp>
{
public:
    CPipePropertyDlg(tPipeProp& properties, QWidget* parent) : ShapePropertyDlg(u"导管", properties, parent) {}
};

class CAdminiclePropertyDlg : public ShapePropertyDlg<tShapeProp>
{
public:
    CAdminiclePropertyDlg(tShapeProp& properties, QWidget* parent) : ShapePropertyDlg(u"辅助类设备", properties, parent)
    {}
};

class CArrowPropertyDlg : public ShapePropertyDlg<tShapeProp>
{
public:
    CArrowPropertyDlg(tShapeProp& properties, QWidget* parent) : ShapePropertyDlg(u"自选箭头属性", properties, parent)
    {}
};

class CModelPropertyDlg : public FormDialog
{
public:
    CModelPropertyDlg(tModelProp& properties, QWidget* parent);
};

class COrganicPropertyDlg : public FormDialog
{
public:
    COrganicPropertyDlg(tOrganicProp& properties, QWidget* parent);
};

class CElectronFormulaPropertyDlg : public FormDialog
{
public:
    CElectronFormulaPropertyDlg(tElectronFormulaProp& properties, QWidget* parent);
};

// A shell diagram.
class CElectronStructPropertyDlg : public FormDialog
{
public:
    CElectronStructPropertyDlg(tElectronStructProp& properties, QWidget* parent);
};

// Connectors and reaction curves.
class CLinkerPropertyDlg : public FormDialog
{
public:
    CLinkerPropertyDlg(tLinkerProp& properties, QWidget* parent) : CLinkerPropertyDlg(u"连接器属性", properties, parent)
    {}

protected:
    CLinkerPropertyDlg(QStringView title, tLinkerProp& properties, QWidget* parent);
};

class CReverReactionPropertyDlg : public CLinkerPropertyDlg
{
public:
    CReverReactionPropertyDlg(tLinkerProp& properties, QWidget* parent)
        : CLinkerPropertyDlg(u"可逆反应曲线属性", properties, parent)
    {}
};

class CUniformPropertyDlg : public FormDialog
{
public:
    CUniformPropertyDlg(tUniformProp& properties, QWidget* parent);
};

class CUniformOrganicPropertyDlg : public FormDialog
{
public:
    CUniformOrganicPropertyDlg(tUniformOrganicProp& properties, QWidget* parent);
};

// A bond of a skeletal structure.
class CUniformBondPropertyDlg : public FormDialog
{
public:
    CUniformBondPropertyDlg(tUniformBondProp& properties, QWidget* parent);
};

// A text of a skeletal structure.
class CFontPropertyDlg : public FormDialog
{
public:
    CFontPropertyDlg(tFontProp& font, QWidget* parent);
};

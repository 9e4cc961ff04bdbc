#include "dialogs/properties/PropertyDialogs.h"

#include "dialogs/electron/ElectronPages.h"

namespace {

constexpr QStringView kLineAndFill = u"线条和填充";
constexpr QStringView kColorAndLine = u"颜色和线条";
constexpr QStringView kSizeAndRotation = u"大小和旋转";
constexpr QStringView kFont = u"字体";
constexpr QStringView kBondFont = u"键字体";
constexpr QStringView kTextFont = u"文本节点字体";

} // namespace

CContainerPropertyDlg::CContainerPropertyDlg(tContainerProp& properties, QWidget* parent)
    : FormDialog(u"容器属性", parent)
{
    AddPage(kColorAndLine, new CVesselPropertyPage(properties.m_line, properties.m_fill));
    AddPage(u"液体",
            new CLiquidPropertyPage(properties.m_liquidFill, properties.m_liquidLine, properties.m_fLiquidLevel));
    AddPage(u"固体", new CSolidPropertyPage(properties.m_solidFill, properties.m_fSolidLevel));
    AddPage(kSizeAndRotation, new CSizeRotatePropertyPage(properties.m_sizeRotate));
    AddPage(u"容量和温度", new CCapabilityPropertyPage(properties.m_nCapacity, properties.m_nTemperature));
    AddPage(kFont, new CFontPropertyPage(properties.m_font));
}

template <class Record>
ShapePropertyDlg<Record>::ShapePropertyDlg(QStringView title, Record& properties, QWidget* parent)
    : FormDialog(title, parent)
{
    AddPage(kColorAndLine, new CVesselPropertyPage(properties.m_line, properties.m_fill));
    AddPage(kSizeAndRotation, new CSizeRotatePropertyPage(properties.m_sizeRotate));
}

template class ShapePropertyDlg<tHobDeskProp>;
template class ShapePropertyDlg<tPipeProp>;
template class ShapePropertyDlg<tShapeProp>;

CModelPropertyDlg::CModelPropertyDlg(tModelProp& properties, QWidget* parent) : FormDialog(u"分子模型", parent)
{
    AddPage(u"键属性",
            new CBondPropertyPage(properties.m_singleBond, properties.m_doubleBond, properties.m_tripleBond, nullptr));
    AddPage(u"中心原子属性", new CModelAtomPropertyPage(properties.m_centerAtom));
    AddPage(u"顶点原子属性", new CModelAtomPropertyPage(properties.m_vertexAtom));
    AddPage(kSizeAndRotation, new CModelSizeRotatePropertyPage(properties.m_modelSizeRotate));
    AddPage(kFont, new CFontPropertyPage(properties.m_font));
}

COrganicPropertyDlg::COrganicPropertyDlg(tOrganicProp& properties, QWidget* parent) : FormDialog(u"化学结构式", parent)
{
    AddPage(u"键属性", new CBondPropertyPage(properties.m_singleBond, properties.m_doubleBond, properties.m_tripleBond,
                                             &properties.m_nSelBondLen));
    AddPage(u"苯环属性", new CPhenylPropertyPage(properties.m_ringStyle));
    AddPage(kFont, new CFontPropertyPage(properties.m_font));
    AddPage(u"反应符号属性", new CReactionPropertyPage(properties.m_signStyle));
    AddPage(kSizeAndRotation, new CSizeRotatePropertyPage(properties.m_sizeRotate));
}

CElectronFormulaPropertyDlg::CElectronFormulaPropertyDlg(tElectronFormulaProp& properties, QWidget* parent)
    : FormDialog(u"电子式", parent)
{
    AddPage(u"电子属性", new CElectronPropertyPage(properties.m_electron));
    AddPage(kFont, new CFontPropertyPage(properties.m_font));
    AddPage(kSizeAndRotation, new CSizeRotatePropertyPage(properties.m_sizeRotate));
}

CElectronStructPropertyDlg::CElectronStructPropertyDlg(tElectronStructProp& properties, QWidget* parent)
    : FormDialog(u"电子结构图属性", parent)
{
    AddPage(u"原子核属性", new CElectronKernelPropertyPage(properties.m_nucleus));
    AddPage(u"电子层属性", new CElectronLayerPropertyPage(properties.m_shell));
    AddPage(u"原子核字体", new CFontPropertyPage(properties.m_nucleusFont));
    AddPage(u"电子层字体", new CFontPropertyPage(properties.m_shellFont));
}

CLinkerPropertyDlg::CLinkerPropertyDlg(QStringView title, tLinkerProp& properties, QWidget* parent)
    : FormDialog(title, parent)
{
    AddPage(kColorAndLine, new CLinkerPropertyPage(properties));
    AddPage(kSizeAndRotation, new CSizeRotatePropertyPage(properties.m_sizeRotate));
}

CUniformPropertyDlg::CUniformPropertyDlg(tUniformProp& properties, QWidget* parent)
    : FormDialog(u"自画图形属性", parent)
{
    AddPage(kLineAndFill, new CUniformPropertyPage(properties.m_line, properties.m_fill));
    AddPage(u"多边形和星形边数", new CEdgeCountPropertyPage(properties.m_nEdgeCount));
    AddPage(u"液体",
            new CLiquidPropertyPage(properties.m_liquidFill, properties.m_liquidLine, properties.m_fLiquidLevel));
    AddPage(u"固体", new CSolidPropertyPage(properties.m_solidFill, properties.m_fSolidLevel));
    AddPage(u"箭头", new CUniformArrowPropertyPage(properties));
    AddPage(kSizeAndRotation, new CSizeRotatePropertyPage(properties.m_sizeRotate));
}

CUniformOrganicPropertyDlg::CUniformOrganicPropertyDlg(tUniformOrganicProp& properties, QWidget* parent)
    : FormDialog(u"化学结构式", parent)
{
    AddPage(kLineAndFill, new CUniformPropertyPage(properties.m_line, properties.m_fill));
    AddPage(u"键长、键宽和键距", new CUniformBondPropertyPage(properties));
    AddPage(kBondFont, new CFontPropertyPage(properties.m_bondFont));
    AddPage(kTextFont, new CFontPropertyPage(properties.m_textFont));
}

CUniformBondPropertyDlg::CUniformBondPropertyDlg(tUniformBondProp& properties, QWidget* parent)
    : FormDialog(u"键属性", parent)
{
    AddPage(kLineAndFill, new CUniformPropertyPage(properties.m_line, properties.m_fill));
    AddPage(kBondFont, new CFontPropertyPage(properties.m_font));
}

CFontPropertyDlg::CFontPropertyDlg(tFontProp& font, QWidget* parent) : FormDialog(u"文本节点字体", parent)
{
    AddPage(kTextFont, new CFontPropertyPage(font));
}

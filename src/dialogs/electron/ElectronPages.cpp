#include "dialogs/electron/ElectronPages.h"

#include "palettes/electron/ElectronPalettes.h"

namespace {

constexpr tNumberFormat kSpacing = PixelFormat(0, 200);
constexpr tNumberFormat kLength = PixelFormat(0, 2000);
constexpr tNumberFormat kCharge{kLeastCharge, kMostCharge, u" 电荷"};
constexpr tNumberFormat kAngle{0, 360, u" 度"};

// Offered for the selected node's text; any other text may be typed.
const QStringList& ElementSymbols()
{
    static const QStringList symbols = [] {
        QStringList list{u"H"_s, u"C"_s, u"N"_s, u"O"_s, u"F"_s, u"Si"_s, u"P"_s, u"S"_s, u"Cl"_s, u"Br"_s, u"I"_s};
        list.sort();
        return list;
    }();
    return symbols;
}

} // namespace

CElectronPropertyPage::CElectronPropertyPage(tElectronStyleProp& properties)
{
    Group(u"点电子填充");
    AddFillRows(properties.m_DotFill);
    GroupBeside(u"叉电子线条");
    AddLineRows(properties.m_CrossLine);

    Group(u"电子大小与间隔");
    Row(u"电子大小", Number(properties.m_nElectronSize, kSpacing));
    Row(u"电子之间间隔", Number(properties.m_nElectronGap, kSpacing));
    Row(u"电子与文本之间间隔", Number(properties.m_nTextGap, kSpacing));
    Row(u"电子层之间间隔", Number(properties.m_nLayerGap, kSpacing));
    GroupBeside(u"电子");
    Row(u"类型", Bind(new CElectronTypeCombo, Field<int>(properties.m_nElectronType), &QComboBox::setCurrentIndex,
                      &QComboBox::activated));
    Row(Radios(properties.m_nApplyScope,
               {{u"应用于所选电子", SCOPE_SIDE}, {u"应用于所选节点", SCOPE_NODE}, {u"应用于所选对象", SCOPE_OBJECT}}));

    Group(u"文本");
    Row(u"内容", TextCombo(ElementSymbols(), properties.m_strNodeText));
}

CElectronKernelPropertyPage::CElectronKernelPropertyPage(tElectronKernelProp& nucleus)
{
    Group(u"原子核位置");
    AddPixels(u"X坐标", nucleus.m_fKernelX, kLength);
    AddPixels(u"Y坐标", nucleus.m_fKernelY, kLength);
    GroupBeside(u"电荷数目和大小");
    Row(u"电荷数", Number(nucleus.m_nCharge, kCharge));
    Row(u"核半径", Number(nucleus.m_nKernelRadius, kLength));

    Group(u"填充");
    Row(u"颜   色", FillPicker(nucleus.m_KernelFill));
    // Unlike the other pages, the percentage shows the solid colour's transparency also when there is no fill.
    Row(u"透明度", Transparency(FillTransparency(nucleus.m_KernelFill)));
    GroupBeside(u"线条");
    AddLineRows(nucleus.m_KernelLine);
}

CElectronLayerPropertyPage::CElectronLayerPropertyPage(tElectronLayerProp& shells)
{
    Group(u"电子层间隔及大小");
    Row(u"电子层间隔", Number(shells.m_nLayerSpace, kLength));
    Row(u"电子层角度", Number(shells.m_nLayerAngle, kAngle));
    Group(u"线条");
    AddLineRows(shells.m_LayerLine);
}

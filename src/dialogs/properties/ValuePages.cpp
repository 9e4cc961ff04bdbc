// The font page, and the pages of single values: capacity, edges, arrows and bond sizes.
#include "dialogs/properties/PropertyPages.h"
#include "objects/skeletal/UniformOrganicObj.h"
#include "palettes/pickers/FontFaceCombo.h"
#include "palettes/pickers/HeadTypeButtons.h"

namespace {

constexpr int kBold = 700;
constexpr int kLongestFaceName = 31;
constexpr int kShownFaceLength = 16;
constexpr int kMostEdges = 1000; // A shape is built with one or two nodes for each.

// The rows of the style list, whose number is made of these two bits.
enum FontStyle
{
    Regular,
    Italic,
    Bold,
    BoldItalic,
};

// Any weight but 0 reads as bold, and any slant as italic.
Field<int> StyleOf(LogFont& font)
{
    return {[&font] { return (font.lfItalic ? Italic : Regular) | (font.lfWeight ? Bold : Regular); },
            [&font](int style) {
                font.lfItalic = (style & Italic) ? 1 : 0;
                font.lfWeight = (style & Bold) ? kBold : 0;
            }};
}

} // namespace

CFontPropertyPage::CFontPropertyPage(tFontProp& font)
{
    LogFont& lf = font.m_lf;
    Group(u"字体");
    const Field<QString> face([&lf] { return lf.lfFaceName; },
                              [&lf](const QString& picked) { lf.lfFaceName = picked.left(kLongestFaceName); });
    auto* faces = new CFontStyleCombo;
    // Wide enough for the usual faces' names, whatever the page beside it needs.
    faces->setMinimumContentsLength(kShownFaceLength);
    faces->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Row(u"字体", Bind(faces, face, &CFontStyleCombo::SetFace, &CFontStyleCombo::FacePicked));

    // The size is the font's height as it stands, which the list may not hold.
    auto* size = new CFontSizeCombo;
    const Field<int> height(lf.lfHeight);
    Bind(
        size, height, [](CFontSizeCombo* combo, int shown) { combo->setEditText(QString::number(shown)); },
        &CFontSizeCombo::SizePicked);
    StoreTypedText(size, [=](const QString&) { height.set(size->GetSize()); });
    Row(u"字号", size);
    Row(u"字形", List(StyleOf(lf), {u"常规"_s, u"倾斜"_s, u"加粗"_s, u"加粗 倾斜"_s}));

    GroupBeside(u"颜色");
    Row(u"颜色", TextColorPicker(font.m_clrText));
    // The picker starts with no style chosen, whatever the record holds.
    Group(u"下划线");
    Row(u"下划线", UnderlinePicker(font));
}

CCapabilityPropertyPage::CCapabilityPropertyPage(int& capacity, int& temperature)
{
    Group(u"容量和温度");
    Row(u"容量 ", Number(capacity, {0, 10'000, u"ml", false}));
    Row(u"温度 ", Number(temperature, {0, 1000, u"℃", false}));
}

CEdgeCountPropertyPage::CEdgeCountPropertyPage(int& edgeCount)
{
    Row(u"边数", Number(edgeCount, {3, kMostEdges, {}, false}));
}

CUniformArrowPropertyPage::CUniformArrowPropertyPage(tUniformProp& shape)
{
    Group(u"添加箭头");
    Row(Check(u"线条起点添加箭头", shape.m_bStartArrow));
    Row(Check(u"线条终点添加箭头", shape.m_bEndArrow));
    Group(u"箭头类型");
    Row(Palette(new CArrowTypeButton, shape.m_nArrowType));
}

CUniformBondPropertyPage::CUniformBondPropertyPage(tUniformOrganicProp& structure)
{
    AddPixels(u"键长", structure.m_fBondLength, PixelFormat(0, 1000));
    AddPixels(u"键宽", structure.m_fBondWidth, PixelFormat(0, 100));
    AddPixels(u"键距", structure.m_fBondSpacing, PixelFormat(0, 100));
}

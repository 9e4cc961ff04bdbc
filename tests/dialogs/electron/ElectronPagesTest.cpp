#include "dialogs/electron/ElectronPages.h"

#include "dialogs/DialogDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

TEST(ElectronPropertyPage, EditsSizesTypeScopeAndTextWithinTheirRanges)
{
    tElectronStyleProp properties{.m_nApplyScope = 0};
    CElectronPropertyPage page(properties);
    page.show();
    for (const QRadioButton* scope : page.findChildren<QRadioButton*>())
        EXPECT_FALSE(scope->isChecked()) << "no scope is checked for a record without one";
    for (const auto& [label, typed, field, stored] :
         {std::tuple{u"电子大小", "300", &tElectronStyleProp::m_nElectronSize, 200},
          {u"电子之间间隔", "3", &tElectronStyleProp::m_nElectronGap, 3},
          {u"电子与文本之间间隔", "7", &tElectronStyleProp::m_nTextGap, 7},
          {u"电子层之间间隔", "x", &tElectronStyleProp::m_nLayerGap, 0}}) {
        Enter(Labelled<NumberBox>(page, label), typed);
        EXPECT_EQ(properties.*field, stored) << typed;
    }
    EXPECT_EQ(Labelled<NumberBox>(page, u"电子大小")->text(), u"200 像素"_s);

    ClickButton(page, u"应用于所选节点");
    EXPECT_EQ(properties.m_nApplyScope, SCOPE_NODE);
    PickRow(Labelled<QComboBox>(page, u"类型"), EM_CROSS);
    EXPECT_EQ(properties.m_nElectronType, EM_CROSS);

    auto* text = Labelled<QComboBox>(page, u"内容");
    EXPECT_EQ(text->itemText(0), u"Br"_s) << "the symbols are sorted";
    TypeInto(text->lineEdit(), u"Na"_s);
    text->lineEdit()->editingFinished();
    EXPECT_EQ(properties.m_strNodeText, u"Na"_s);
}

TEST(ElectronPages, OnlyTheNucleusShowsTheTransparencyOfAnUnusedColour)
{
    const tFillStyle none{.m_clrSolid = kBlack.WithAlpha(200)};
    tElectronStyleProp electrons{.m_DotFill = none};
    tElectronKernelProp nucleus{.m_KernelFill = none};
    CElectronPropertyPage dots(electrons);
    CElectronKernelPropertyPage kernel(nucleus);
    for (auto [page, shown] : {std::pair<QWidget*, QStringView>{&dots, u"0%"}, {&kernel, u"22%"}}) {
        page->show();
        auto* percent = Labelled<NumberBox>(*page, u"透明度");
        EXPECT_EQ(percent->text(), shown);
        EXPECT_EQ(Labelled<QScrollBar>(*page, u"透明度")->value(), 55);
        Enter(percent, u"50"_s);
        EXPECT_EQ(percent->text(), shown) << "nothing is filled, so nothing changes";
    }
    EXPECT_EQ(electrons.m_DotFill, none);
    EXPECT_EQ(nucleus.m_KernelFill, none);

    nucleus.m_KernelFill.m_nFillType = FILL_SOLID;
    CElectronKernelPropertyPage solid(nucleus);
    solid.show();
    Enter(Labelled<NumberBox>(solid, u"透明度"), u"35"_s);
    EXPECT_EQ(nucleus.m_KernelFill.m_clrSolid.Alpha(), 255 - 35 * 255 / 100);
    EXPECT_EQ(Labelled<NumberBox>(solid, u"透明度")->text(), u"35%"_s);
}

TEST(ShellDiagramPages, KeepChargeRadiusSpacingAndAngleInTheirRanges)
{
    tElectronStructProp properties{.m_nucleus = {.m_fKernelX = 100, .m_fKernelY = 250}};
    CElectronKernelPropertyPage nucleus(properties.m_nucleus);
    CElectronLayerPropertyPage shells(properties.m_shell);
    nucleus.show();
    shells.show();
    EXPECT_EQ(Labelled<NumberBox>(nucleus, u"Y坐标")->text(), u"250 像素"_s);
    for (const auto& [typed, charge] : {std::pair{"40", 36}, {"0", 1}, {"11", 11}}) {
        Enter(Labelled<NumberBox>(nucleus, u"电荷数"), typed);
        EXPECT_EQ(properties.m_nucleus.m_nCharge, charge);
    }
    EXPECT_EQ(Labelled<NumberBox>(nucleus, u"电荷数")->text(), u"11 电荷"_s);
    Enter(Labelled<NumberBox>(nucleus, u"X坐标"), "12.9");
    EXPECT_EQ(properties.m_nucleus.m_fKernelX, 12);
    Labelled<NumberBox>(nucleus, u"X坐标")->stepUp();
    EXPECT_EQ(properties.m_nucleus.m_fKernelX, 13);

    Enter(Labelled<NumberBox>(shells, u"电子层间隔"), "2500");
    EXPECT_EQ(properties.m_shell.m_nLayerSpace, 2000);
    Enter(Labelled<NumberBox>(shells, u"电子层角度"), "400");
    EXPECT_EQ(Labelled<NumberBox>(shells, u"电子层角度")->text(), u"360 度"_s);
    Enter(Labelled<NumberBox>(shells, u"电子层角度"), "-30");
    EXPECT_EQ(properties.m_shell.m_nLayerAngle, 0);
}

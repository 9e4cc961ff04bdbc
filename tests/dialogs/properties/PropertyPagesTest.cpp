#include "dialogs/properties/PropertyPages.h"

#include "dialogs/DialogDriver.h"
#include "dialogs/properties/PropertyDialogs.h"
#include "objects/formula/OrganicStyle.h"
#include "objects/model/Balls.h"
#include "objects/model/ModelObj.h"
#include "objects/skeletal/UniformOrganicObj.h"
#include "palettes/PaletteButton.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <numbers>

namespace {

// A page on view, as a dialog shows it.
template <class Page, class... Parts>
std::unique_ptr<Page> Show(Parts&... parts)
{
    auto page = std::make_unique<Page>(parts...);
    page->show();
    return page;
}

bool IsChecked(const QWidget& page, QStringView text)
{
    for (const auto* button : page.findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return button->isChecked();
    }
    throw std::runtime_error("no button " + text.toString().toStdString());
}

} // namespace

TEST(PropertyPages, AnglesAndLevelsReadBackAsTheyWereSet)
{
    for (const int degrees : {11, 15, 22, 30, 44, 60, -90, 359}) {
        tSizeRotateProp geometry;
        Enter(Labelled<NumberBox>(*Show<CSizeRotatePropertyPage>(geometry), u"角度"), QString::number(degrees));
        EXPECT_EQ(geometry.m_dRotateAngle, degrees * std::numbers::pi / 180);
        EXPECT_EQ(Labelled<NumberBox>(*Show<CSizeRotatePropertyPage>(geometry), u"角度")->text(),
                  u"%1 度"_s.arg(degrees));

        tModelSizeRotateProp model;
        if (degrees >= 0)
            Labelled<QScrollBar>(*Show<CModelSizeRotatePropertyPage>(model), u"绕X轴旋转")->setValue(degrees);
        EXPECT_EQ(Labelled<QScrollBar>(*Show<CModelSizeRotatePropertyPage>(model), u"绕X轴旋转")->value(),
                  std::max(degrees, 0));
    }
    for (const int percent : {1, 35, 57, 70, 99}) {
        tFillStyle fill;
        float liquid = 0, solid = 0;
        Labelled<QScrollBar>(*Show<CSolidPropertyPage>(fill, solid), u"比例")->setValue(percent);
        EXPECT_EQ(solid, percent / 100.f);
        EXPECT_EQ(Labelled<NumberBox>(*Show<CSolidPropertyPage>(fill, solid), u"比例")->text(), u"%1%"_s.arg(percent));
        EXPECT_EQ(liquid, 0);
    }
}

TEST(PropertyPages, EveryBoxAndSpinKeepsToItsRange)
{
    tSizeRotateProp geometry;
    tUniformOrganicProp structure;
    tBondLineProp bonds[3];
    tAtomProp atom;
    int capacity = 0, temperature = 0, edges = 5;
    std::vector<std::unique_ptr<QWidget>> pages;
    pages.push_back(Show<CSizeRotatePropertyPage>(geometry));
    pages.push_back(Show<CUniformBondPropertyPage>(structure));
    pages.push_back(std::make_unique<CBondPropertyPage>(bonds[0], bonds[1], bonds[2], nullptr));
    pages.back()->show();
    pages.push_back(Show<CModelAtomPropertyPage>(atom));
    pages.push_back(std::make_unique<CCapabilityPropertyPage>(capacity, temperature));
    pages.back()->show();
    pages.push_back(Show<CEdgeCountPropertyPage>(edges));

    const auto value = [](const auto& field) { return [&field] { return static_cast<double>(field); }; };
    struct tCase
    {
        int page;
        QStringView label;
        const char* typed;
        int steps;
        std::function<double()> stored;
        double expected;
    };
    const std::vector<tCase> cases{
        {0, u"X坐标", "-6000", 0, value(geometry.m_rcObj.x), -5000},
        {0, u"宽", "5000", 1, value(geometry.m_rcObj.w), 5000},
        {0, u"高", "-5000", -1, value(geometry.m_rcObj.h), -5000},
        {0, u"角度", "360", 1, value(geometry.m_dRotateAngle), 2 * std::numbers::pi},
        {1, u"键长", "2000", 0, value(structure.m_fBondLength), 1000},
        {1, u"键宽", "100", 1, value(structure.m_fBondWidth), 100},
        {1, u"键距", "-3", 0, value(structure.m_fBondSpacing), 0},
        {2, u"长 度", "1000", 1, value(bonds[0].m_fLength), 1000},
        {2, u"长 度", "0", -1, value(bonds[0].m_fLength), 0},
        {3, u"大小", "2500", 0, value(atom.m_nRadius), 1000},
        {3, u"大小", "0", -1, value(atom.m_nRadius), 0},
        {4, u"容量", "20000", 0, value(capacity), 10'000},
        {4, u"温度", "-5", 0, value(temperature), 0},
        {5, u"边数", "2", 0, value(edges), 3},
        {5, u"边数", "x", 0, value(edges), 3},
        {5, u"边数", "5000", 0, value(edges), 1000},
    };
    for (const tCase& row : cases) {
        auto* box = Labelled<NumberBox>(*pages[row.page], row.label);
        Enter(box, row.typed);
        if (row.steps != 0)
            QTest::keyClick(box, row.steps > 0 ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_EQ(row.stored(), row.expected) << row.label.toString().toStdString() << " " << row.typed;
    }
}

TEST(PropertyPages, AnUntouchedBoxKeepsItsFractionAndAModelHasNoSelectedBond)
{
    tSizeRotateProp geometry{{10.7f, 0, 0, 0}};
    auto page = Show<CSizeRotatePropertyPage>(geometry);
    EXPECT_EQ(Labelled<NumberBox>(*page, u"X坐标")->text(), u"10 像素"_s);
    page->hide();
    EXPECT_EQ(geometry.m_rcObj.x, 10.7f);

    tBondLineProp single, doubled, triple;
    CBondPropertyPage bonds(single, doubled, triple, nullptr);
    bonds.show();
    auto* selected = Labelled<NumberBox>(bonds, u"长度");
    EXPECT_EQ(selected->text(), u"0 像素"_s);
    EXPECT_FALSE(selected->isEnabled());
}

TEST(PropertyPages, ChoicesShowTheRecordAndAnUnknownValueStaysUntilOneIsMade)
{
    tSignStyleProp sign{.m_nArrowType = ARROWHEAD_OPEN, .m_nReversibleType = HALFARROW_STROKE};
    auto reaction = Show<CReactionPropertyPage>(sign);
    EXPECT_EQ(Labelled<PaletteButton>(*reaction, u"箭头类型")->GetChoice(), ARROWHEAD_OPEN);
    EXPECT_EQ(Labelled<PaletteButton>(*reaction, u"可逆符号类型")->GetChoice(), HALFARROW_STROKE);
    PickCell(Labelled(*reaction, u"箭头类型"), ARROWHEAD_NOTCHED);
    EXPECT_EQ(sign.m_nArrowType, ARROWHEAD_NOTCHED);

    tRingStyleProp ring{.m_nRingType = 5};
    auto phenyl = Show<CPhenylPropertyPage>(ring);
    EXPECT_TRUE(IsChecked(*phenyl, u"内环型"));
    EXPECT_EQ(ring.m_nRingType, 5);
    ClickButton(*phenyl, u"单双键型");
    EXPECT_EQ(ring.m_nRingType, RING_ALTERNATING);

    tAtomProp atom{.m_nDisplayMode = 0, .m_nApplyTo = 0};
    auto page = Show<CModelAtomPropertyPage>(atom);
    EXPECT_TRUE(IsChecked(*page, u"网格球"));
    for (const auto* apply : {u"应用于所选原子", u"应用于所选节点", u"应用于对象"})
        EXPECT_FALSE(IsChecked(*page, apply));
    ClickButton(*page, u"应用于所选节点");
    EXPECT_EQ(atom.m_nApplyTo, APPLY_TO_NODE);
    EXPECT_EQ(atom.m_nDisplayMode, 0);
}

TEST(PropertyPages, CombosTakeWhatIsTypedAndLeft)
{
    tAtomProp atom;
    auto page = Show<CModelAtomPropertyPage>(atom);
    for (const auto& [typed, label, size] : {std::tuple{"Fe", "Fe", 12}, {"", "", 12}}) {
        auto* content = Labelled<QComboBox>(*page, u"内容");
        TypeInto(content->lineEdit(), typed);
        Labelled<QComboBox>(*page, u"大小")->setFocus();
        content->lineEdit()->editingFinished();
        EXPECT_EQ(atom.m_strText, QString::fromUtf8(label));
        EXPECT_EQ(atom.m_nTextSize, size);
    }
    for (const auto& [typed, size] : {std::pair{"-5", 0}, {"200", 200}}) {
        auto* box = Labelled<QComboBox>(*page, u"大小");
        TypeInto(box->lineEdit(), typed);
        box->lineEdit()->editingFinished();
        EXPECT_EQ(atom.m_nTextSize, size) << typed;
    }
}

TEST(PropertyPages, AClosedPageStoresNothingMore)
{
    // The record may be gone by the time the page's controls are hidden and lose their focus.
    tAtomProp atom;
    auto page = Show<CModelAtomPropertyPage>(atom);
    page->activateWindow();
    auto* content = Labelled<QComboBox>(*page, u"内容");
    content->setFocus();
    TypeInto(content->lineEdit(), "Fe");
    atom.m_strText = u"Cl"_s;
    page.reset();
    EXPECT_EQ(atom.m_strText, u"Cl"_s);
}

TEST(PropertyPages, TheFontPageReadsAnyWeightAsBoldAndLimitsTheSize)
{
    for (const auto& [weight, italic, shown] : {std::tuple{0, 0, 0}, {0, 1, 1}, {400, 0, 2}, {700, 255, 3}}) {
        tFontProp font{.m_lf = {.lfWeight = weight, .lfItalic = static_cast<std::uint8_t>(italic)}};
        EXPECT_EQ(Labelled<QComboBox>(*Show<CFontPropertyPage>(font), u"字形")->currentIndex(), shown) << weight;
    }
    tFontProp font{.m_lf = {.lfHeight = -13}};
    auto page = Show<CFontPropertyPage>(font);
    auto* size = Labelled<QComboBox>(*page, u"字号");
    EXPECT_EQ(size->currentText(), u"-13"_s);
    for (const auto& [typed, height] : {std::pair{"999", 500}, {"-3", 1}, {"0", 0}, {"17", 17}}) {
        TypeInto(size->lineEdit(), typed);
        size->lineEdit()->editingFinished();
        EXPECT_EQ(font.m_lf.lfHeight, height) << typed;
    }
    PickRow(Labelled(*page, u"字形"), 3);
    EXPECT_EQ(std::pair(font.m_lf.lfWeight, font.m_lf.lfItalic), std::pair(700, std::uint8_t{1}));
}

TEST(PropertyPages, AChangeOfTabStoresWhatWasTypedIntoACombo)
{
    tUniformOrganicProp structure;
    CUniformOrganicPropertyDlg dialog(structure, nullptr);
    dialog.show();
    ShowTab(dialog, u"键字体");
    auto* size = Labelled<QComboBox>(dialog, u"字号");
    size->setFocus();
    TypeInto(size->lineEdit(), u"31"_s);
    ShowTab(dialog, u"文本节点字体");
    EXPECT_EQ(structure.m_bondFont.m_lf.lfHeight, 31);
    EXPECT_EQ(structure.m_textFont.m_lf.lfHeight, tFontProp{}.m_lf.lfHeight);
}

TEST(PropertyPages, APickedLiquidColourIsOpaqueAndTheTransparencyFollows)
{
    tFillStyle fill;
    tLineStyle line{.m_clrLine = kBlue.WithAlpha(100)};
    float level = 0.5f;
    auto page = Show<CLiquidPropertyPage>(fill, line, level);
    auto* percent = Labelled<NumberBox>(*page, u"透明度", 1);
    EXPECT_EQ(percent->text(), u"61%"_s);
    PickItem(Labelled(*page, u"颜色", 1), swatch_item::kRed);
    EXPECT_EQ(line.m_clrLine.Alpha(), 255);
    EXPECT_EQ(percent->text(), u"0%"_s);
    EXPECT_EQ(Labelled<QScrollBar>(*page, u"透明度", 1)->value(), 0);
}

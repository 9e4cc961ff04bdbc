#include "palettes/ToolBarFixture.h"
#include "palettes/pickers/ColorButton.h"
#include "palettes/pickers/FontFaceCombo.h"
#include "palettes/pickers/UnderlineButton.h"
#include "support/Printers.h"

#include <QLineEdit>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Collects what a signal carries first.
template <class Value>
struct Reports : std::vector<Value>
{
    template <class Sender, class Argument, class... Others>
    Reports(Sender* sender, void (Sender::*signal)(Argument, Others...))
    {
        QObject::connect(sender, signal, &context, [this](Argument value) { this->push_back(value); });
    }

    QObject context;
};

class Pickers : public ToolBarFixture
{
protected:
    QComboBox* Combo(tCommandId id) const { return qobject_cast<QComboBox*>(Control(id)); }

    Reports<tLineStyle> lines{&hub, &PaletteHub::LineChanged};
    Reports<tFillStyle> fills{&hub, &PaletteHub::FillChanged};
};

} // namespace

TEST_F(Pickers, EachLineButtonKeepsWhatTheOthersPicked)
{
    emit hub.ShowLine({.m_nPattern = 7});
    PickCell(Control(ID_LINEWIDTH), 4);
    PickCell(Control(ID_LINESTYLE), DASH_DOT);
    PickItem(Control(ID_LINECOLOR), swatch_item::kRed);
    PickCell(Control(ID_LINEWIDTH), 4);

    const tLineStyle expected{.m_nDashStyle = DASH_DOT, .m_fWidth = 4, .m_clrLine = kRed, .m_nPattern = 7};
    ASSERT_EQ(lines.size(), 3u) << "the width that it already has is not reported";
    EXPECT_EQ(lines.back(), expected);

    ClickFace(Control(ID_LINESTYLE));
    EXPECT_EQ(lines.at(3), expected);
}

TEST_F(Pickers, AHiddenLineComesBackInItsOwnColour)
{
    for (const int item : {swatch_item::kFirstRow, swatch_item::kFirstRow, swatch_item::kBlack, swatch_item::kBlack})
        PickItem(Control(ID_LINECOLOR), item);
    EXPECT_THAT(lines, ElementsAre(tLineStyle{.m_nLineType = LINE_NONE}, tLineStyle{}));
}

TEST_F(Pickers, ASwatchMakesAFillSolidAndOpaqueUnlessItHasThatColour)
{
    const Color faintRed = kRed.WithAlpha(90);
    emit hub.ShowFill({FILL_SOLID, faintRed});
    PickItem(Control(ID_BRUSHCOLOR), swatch_item::kRed);
    EXPECT_THAT(fills, IsEmpty());

    emit hub.ShowFill({FILL_PATTERN, faintRed});
    PickItem(Control(ID_BRUSHCOLOR), swatch_item::kRed);
    PickItem(Control(ID_BRUSHCOLOR), swatch_item::kFirstRow);
    EXPECT_THAT(fills, ElementsAre(tFillStyle{FILL_SOLID, kRed}, tFillStyle{FILL_NONE, kRed}));
}

// Where a fill would reach nothing, the fill button is grey, its colour bar as well as its icon.
TEST_F(Pickers, TheFillButtonIsGreyWhereAFillReachesNothing)
{
    QWidget* button = Control(ID_BRUSHCOLOR);
    emit hub.ShowFill({FILL_SOLID, kRed});
    const QImage live = button->grab().toImage();
    emit hub.ShowFillReached(false);
    EXPECT_FALSE(button->isEnabled());
    const QImage grey = button->grab().toImage();
    const auto count = [](const QImage& image, QRgb colour) {
        int found = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                found += image.pixel(x, y) == colour;
        }
        return found;
    };
    EXPECT_GT(count(live, kRed.argb), 0);
    EXPECT_EQ(count(grey, kRed.argb), 0);
    emit hub.ShowFillReached(true);
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(Pickers, TheEffectsRowReportsOnlyAnAcceptedDialog)
{
    const Reports<tFillStyle> solids(&hub, &PaletteHub::SolidFillChanged);
    std::optional<tFillStyle> answer;
    hub.editFillEffects = [&](const tFillStyle& shown, QWidget*) {
        EXPECT_EQ(shown.m_nPattern, 41);
        return answer;
    };
    emit hub.ShowSolidFill({.m_nPattern = 41});

    PickItem(Control(ID_SOLIDCOLOR), swatch_item::kEffectsRow);
    answer = tFillStyle{FILL_TEXTURE};
    PickItem(Control(ID_SOLIDCOLOR), swatch_item::kEffectsRow);
    EXPECT_THAT(solids, ElementsAre(*answer));
    EXPECT_THAT(fills, IsEmpty());
}

TEST_F(Pickers, ColoursReachTheViewInTheEncodingOfTheirRecords)
{
    const Reports<std::uint32_t> text(&hub, &PaletteHub::FontColorChanged);
    const Reports<std::uint32_t> liquid(&hub, &PaletteHub::LiquidColorChanged);
    for (const int item : {swatch_item::kRed, swatch_item::kRed, swatch_item::kFirstRow}) {
        PickItem(Control(ID_FONTCOLOR), item);
        PickItem(Control(ID_LIQUIDCOLOR), item);
    }
    EXPECT_THAT(text, ElementsAre(0x0000FF, 0x0000FF, COLOR_AUTOMATIC.bgr));
    EXPECT_THAT(liquid, ElementsAre(kRed.argb, kRed.argb, kBlack.argb));
}

TEST_F(Pickers, TheColourPopupFollowsTheKeyboard)
{
    using namespace Qt;
    const auto swatch = [](int index) { return ColorRef::From(g_SwatchColours[index].color); };
    const ColorRef start{0x123456};
    const std::pair<std::vector<Key>, std::vector<ColorRef>> cases[] = {
        {{Key_Return}, {start}},
        {{Key_Up, Key_Space}, {COLOR_AUTOMATIC}},
        {{Key_Down, Key_Down, Key_Down, Key_Down, Key_Right, Key_Return}, {swatch(9)}},
        {{Key_Down, Key_Up, Key_Up, Key_Left, Key_Return}, {swatch(30)}},
        {{Key_Up, Key_Right, Key_Right, Key_Up, Key_Return}, {COLOR_AUTOMATIC}},
        {{Key_Up, Key_Escape}, {}},
    };
    auto* button = qobject_cast<CColorButton*>(Control(ID_FONTCOLOR));
    for (const auto& [keys, expected] : cases) {
        const Reports<ColorRef> colors(button, &CColorButton::ColorPicked);
        button->SetColor(start);
        DropPopup* popup = OpenPopup(button);
        for (const Key key : keys)
            QTest::keyClick(popup, key);
        EXPECT_EQ(colors, expected);
        EXPECT_FALSE(QApplication::activePopupWidget());
    }
}

// Typed text and Enter are reported as a pick would be, in the combo's own form; a text that is no value is not.
TEST_F(Pickers, ACombosPickAndWhatIsTypedAndEnteredAreReported)
{
    const Reports<int> zooms(&hub, &PaletteHub::ZoomChanged);
    const Reports<int> sizes(&hub, &PaletteHub::FontSizeChanged);
    const Reports<QString> faces(&hub, &PaletteHub::FontFaceChanged);
    for (const auto& [id, typed, shown] : {std::tuple{ID_ZOOMFACTOR, "400", u"400%"_s},
                                           {ID_FONTSIZE, "60", u"60"_s},
                                           {ID_FONTSIZE, "abc", u"60"_s},
                                           {ID_FONTSTYLE, "liberation sans", u"Liberation Sans"_s},
                                           {ID_FONTSTYLE, "no such face", u"Liberation Sans"_s}}) {
        QComboBox* combo = Combo(id);
        combo->clearEditText();
        QTest::keyClicks(combo, typed);
        QTest::keyClick(combo, Qt::Key_Return);
        EXPECT_EQ(combo->currentText(), shown) << typed;
    }
    emit hub.ShowZoom(2500);
    EXPECT_EQ(Combo(ID_ZOOMFACTOR)->currentText(), u"2000%"_s);

    PickRow(Combo(ID_ZOOMFACTOR), 5);
    QTest::keyClick(Combo(ID_ZOOMFACTOR), Qt::Key_Down);
    EXPECT_THAT(zooms, ElementsAre(400, 100, 150));
    EXPECT_THAT(sizes, ElementsAre(60));
    EXPECT_THAT(faces, ElementsAre(u"Liberation Sans"_s));
}

// The toolbar takes only reports, so text typed and not entered must not stay on show as if it were in effect.
TEST_F(Pickers, ACombosUntakenTextGivesWayToTheValueInEffect)
{
    tFontProp font;
    font.m_lf.lfHeight = 30;
    emit hub.ShowFont(font);
    emit hub.ShowZoom(150);
    for (const auto& [id, typed, inEffect] :
         {std::tuple{ID_ZOOMFACTOR, "120%", u"150%"_s}, {ID_FONTSIZE, "60", u"30"_s}}) {
        QComboBox* combo = Combo(id);
        for (const bool escape : {true, false}) {
            combo->clearEditText();
            QTest::keyClicks(combo, typed);
            if (escape) {
                QTest::keyClick(combo, Qt::Key_Escape);
            } else {
                QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(combo, &leave);
            }
            EXPECT_EQ(combo->currentText(), inEffect) << typed << (escape ? " and Escape" : " and leaving");
        }
    }

    const Reports<int> zooms(&hub, &PaletteHub::ZoomChanged);
    emit hub.ShowZoom(200);
    QTest::keyClick(Combo(ID_ZOOMFACTOR), Qt::Key_Up);
    EXPECT_THAT(zooms, ElementsAre(150));
}

TEST(ValueCombos, ReadTypedTextWithinTheirLimits)
{
    CZoomFactorCombo zoom;
    CFontSizeCombo size;
    for (const auto& [text, percent, height] : {std::tuple{"1 50 %", 150, 150},
                                                {"12x3", 12, 12},
                                                {"-12", 5, 1},
                                                {"abc", 5, 0},
                                                {"99999999999999999999", 2000, 500}}) {
        zoom.setEditText(text);
        size.setEditText(text);
        EXPECT_EQ(zoom.GetZoom(), percent) << text;
        EXPECT_EQ(size.GetSize(), height) << text;
    }
}

TEST_F(Pickers, AFacePickedAnywhereHeadsEveryListAndPushesNoneOff)
{
    const Reports<QString> faces(&hub, &PaletteHub::FontFaceChanged);
    const auto dropDown = [](QComboBox* combo) {
        combo->showPopup();
        combo->hidePopup();
        return combo->count();
    };
    QComboBox* toolbar = Combo(ID_FONTSTYLE);
    const int count = dropDown(toolbar);
    const QString last = toolbar->itemText(count - 1);
    EXPECT_EQ(toolbar->currentText(), u"Times New Roman"_s);

    CFontStyleCombo other;
    PickRow(&other, count - 1);
    PickRow(&other, count);
    EXPECT_EQ(dropDown(toolbar), count + 1);
    EXPECT_EQ(toolbar->itemText(count), last);

    PickRow(toolbar, 0);
    EXPECT_THAT(faces, ElementsAre(last));
}

TEST(UnderlinePicker, ItsFaceRepeatsTheStyleAndNotTheColour)
{
    constexpr int kStyleRows = 8;
    CUnderlineButton button;
    button.show();
    const Reports<int> styles(&button, &CUnderlineButton::StylePicked);
    const Reports<ColorRef> colors(&button, &CUnderlineButton::ColorPicked);

    ClickFace(&button);
    PickItem(&button, 3);
    PickItem(&button, kStyleRows + 16);
    ClickFace(&button);
    EXPECT_THAT(styles, ElementsAre(UNDERLINE_NONE, 3, 3));
    EXPECT_THAT(colors, ElementsAre(ColorRef::From(kRed)));
}

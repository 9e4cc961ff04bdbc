#include "palettes/InsertCombo.h"
#include "palettes/ToolBarFixture.h"
#include "palettes/shapes/ArrowPalette.h"
#include "support/Picture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QTest>
#include <QToolTip>

using Palette = ToolBarFixture;

TEST_F(Palette, FaceRepeatsTheLastPickAndTheSamePickActsTwice)
{
    QWidget* button = Control(ID_ARROW);
    ClickFace(button);
    PickCell(button, 15);
    PickCell(button, 15);
    ClickFace(button);
    EXPECT_EQ(picks, (Picks{{WM_PICK_ARROW, 0}, {WM_PICK_ARROW, 15}, {WM_PICK_ARROW, 15}, {WM_PICK_ARROW, 15}}));
}

TEST_F(Palette, DropZoneIsTheLastTenPixels)
{
    QWidget* button = Control(ID_ARROW);
    QTest::mouseClick(button, Qt::LeftButton, {}, {button->width() - 11, 5});
    EXPECT_FALSE(QApplication::activePopupWidget());
    QTest::mouseClick(button, Qt::LeftButton, {}, {button->width() - 10, 5});
    ASSERT_TRUE(QApplication::activePopupWidget());
    EXPECT_EQ(QApplication::activePopupWidget()->size(), QSize(174, 260));
    EXPECT_EQ(picks.size(), 1u);
}

TEST_F(Palette, ReleaseInsidePicksTheCellHighlightedLast)
{
    const QPoint cell5(60, 60), emptyCell(150, 230), gap(90, 60), margin(9, 9), outside(-20, 60);
    const struct
    {
        QPoint pointedAt, released;
        Picks expected;
    } cases[] = {
        {cell5, gap, {{WM_PICK_ARROW, 5}}},
        {margin, margin, {}},
        {cell5, outside, {}},
        {cell5, emptyCell, {}},
    };
    for (const auto& [pointedAt, released, expected] : cases) {
        picks.clear();
        DropPopup* popup = OpenPopup(Control(ID_ARROW));
        MovePointer(popup, pointedAt);
        QTest::mousePress(popup, Qt::LeftButton, {}, released);
        EXPECT_TRUE(popup->isVisible()) << "the release would reach the page";
        QTest::mouseRelease(popup, Qt::LeftButton, {}, released);
        EXPECT_FALSE(QApplication::activePopupWidget());
        EXPECT_EQ(picks, expected);
    }
}

TEST_F(Palette, AnItemOfAGridOrOfSwatchesShowsItsNameAsItsTooltip)
{
    for (const auto& [id, item, name] : {std::tuple{ID_ARROW, 5, u"上下箭头"_s},
                                         {ID_FONTCOLOR, swatch_item::kRed, u"Red"_s},
                                         {ID_LINESTYLE, DASH_DASH_DOT, u"点划线"_s}}) {
        DropPopup* popup = OpenPopup(Control(id));
        ASSERT_TRUE(popup);
        const QPoint point = popup->HitRect(item).ToQRect().center();
        QHelpEvent help(QEvent::ToolTip, point, popup->mapToGlobal(point));
        QApplication::sendEvent(popup, &help);
        EXPECT_EQ(QToolTip::text(), name) << id << ' ' << item;
        popup->close();
    }
}

TEST_F(Palette, EveryPaletteDrawsEachItemThatItReports)
{
    for (auto* button : host.findChildren<PaletteButton*>()) {
        const tPalette& palette = button->Description();
        EXPECT_FALSE(button->accessibleName().isEmpty());
        EXPECT_LE(palette.itemCount, palette.grid.CellCount());
        for (int item = 0; item < palette.itemCount; ++item) {
            const Picture cell(100, 100, [&](Canvas& canvas) {
                palette.paint(canvas, {palette.grid.CellRect(0), item});
            });
            EXPECT_FALSE(cell.IsBlank()) << button->toolTip().toStdString() << ' ' << item;
        }
    }
}

TEST_F(Palette, EveryFaceStaysLeftOfTheDropArrow)
{
    // The separator and the triangle.
    constexpr int kArrowStrip = 8;
    for (auto* button : host.findChildren<PaletteButton*>()) {
        const QRect strip(button->width() - kArrowStrip, 0, kArrowStrip, button->height());
        const int choice = button->GetChoice();
        button->SetChoice(-1);
        const QImage blank = button->grab(strip).toImage();
        for (int item = 0; item < button->Description().itemCount; ++item) {
            button->SetChoice(item);
            EXPECT_EQ(button->grab(strip).toImage(), blank) << button->toolTip().toStdString() << ' ' << item;
        }
        button->SetChoice(choice);
    }
}

TEST(PopupPlace, StaysOnTheScreenOfItsButton)
{
    const QRect screen(-1000, 100, 1000, 700);
    for (const auto& [size, button, expected] : {
             std::tuple{QSize(200, 300), QPoint(-900, 200), QPoint(-900, 224)},
             {{200, 300}, {-60, 200}, {-200, 224}},
             {{1200, 300}, {-500, 200}, {-1000, 224}},
             {{200, 300}, {-900, 600}, {-900, 300}},
             {{200, 600}, {-900, 400}, {-900, 100}},
         })
        EXPECT_EQ(PlacePopup(size, {button, QSize(50, 24)}, screen), expected);
}

TEST(InsertCombo, ReportsEveryPickButNotTheWheel)
{
    struct Combo : InsertCombo
    {
        Combo() : InsertCombo("caption", WM_PICK_FORMULA, nullptr) { addItems({"a", "b", "c"}); }
    } combo;
    std::vector<int> choices;
    QObject::connect(&combo, &InsertCombo::Picked, [&](tPaletteMessage, int choice) { choices.push_back(choice); });
    combo.show();

    PickRow(&combo, 1);
    PickRow(&combo, 1);
    QWheelEvent wheel({5, 5}, {5, 5}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&combo, &wheel);
    EXPECT_EQ(choices, (std::vector{1, 1}));
}

TEST(InsertCombo, IsNamedByItsCaptionAfterAPickAndOpensAtThatPick)
{
    struct Combo : InsertCombo
    {
        Combo() : InsertCombo("caption", WM_PICK_FORMULA, nullptr) { addItems({"a", "b", "c"}); }
    } combo;
    combo.show();
    const auto name = [&] { return QAccessible::queryAccessibleInterface(&combo)->text(QAccessible::Name); };
    EXPECT_EQ(name(), u"caption"_s);

    PickRow(&combo, 1);
    EXPECT_EQ(name(), u"caption"_s);
    combo.showPopup();
    EXPECT_EQ(combo.view()->currentIndex().row(), 1);
    combo.hidePopup();
    EXPECT_EQ(name(), u"caption"_s);
}

using ToolBars = ToolBarFixture;

TEST_F(ToolBars, WrapSoThatNothingIsHiddenOrCovered)
{
    for (const int width : {1600, 1024, host.minimumSizeHint().width()}) {
        host.resize(width, host.height());
        QApplication::processEvents();
        QRegion taken;
        for (const auto* bar : host.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(host.rect().contains(bar->geometry())) << width;
            EXPECT_FALSE(taken.intersects(bar->geometry())) << width;
            taken += bar->geometry();
        }
    }
}

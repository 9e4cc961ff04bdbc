#include "dialogs/DialogDriver.h"
#include "objects/core/CompositeObj.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/skeletal/BondObj.h"
#include "objects/skeletal/Tools.h"
#include "objects/skeletal/UniformOrganicObj.h"
#include "palettes/ToolBars.h"
#include "ui/ArrowScenes.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <set>

using namespace testing;

using Editing = ArrowScene;

TEST_F(Editing, EveryArrowIsDraggedOutInAnyDirectionAndOnePickMakesOne)
{
    for (int kind = 0; kind < 23; ++kind) {
        const RectF rect(120 + kind % 6 * 170, 100 + kind / 6 * 150, kind & 1 ? -70 : 70, kind & 2 ? -50 : 50);
        const ObjectPtr arrow = DrawArrow(rect, kind);
        EXPECT_EQ(Top<CArrowObj>().GetKind(), kind);
        EXPECT_EQ(arrow->GetRect(), rect);
        EXPECT_THAT(Selection(), ElementsAre(arrow));
    }
    Drag({5, 5}, {20, 20});
    EXPECT_THAT(Page(), SizeIs(23));
    EXPECT_THAT(Selection(), IsEmpty());
}

TEST_F(Editing, EachEditIsOneStepThatUndoAndRedoReplayExactly)
{
    const auto top = [this](int handle) { return Top().GetHandlePoint(handle); };
    const std::function<void()> edits[]{
        [&] { DrawArrow(kFirst); },
        [&] { Drag(Grip(Page()[0]), Grip(Page()[0]) + PointF(30, 7)); },
        [&] {
            Drag(top(HANDLE_BOTTOM_RIGHT), {301, 233});
        },
        [&] {
            Drag(top(HANDLE_TOP) - PointF(0, 30), {333, 60});
        },
        [&] { Keys("Left"); },
        [&] { Command(ID_FLIP_HORIZONTAL); },
        [&] { Command(ID_ROTATE_90_CCW); },
        [&] { emit frame.Hub().LineChanged({.m_fWidth = 6}); },
        [&] {
            DrawArrow(kSecond.Translated({200, 100}));
        },
        [&] { Keys("Ctrl+A"), Keys("Ctrl+G"); },
        [&] {
            Drag(top(HANDLE_BOTTOM_RIGHT), {777, 555});
        },
        [&] {
            DrawArrow({800, 100, -60, 40});
        },
        [&] { Keys("Ctrl+A"), Keys("Ctrl+G"); },
        [&] { Keys("Ctrl+Q"); },
        [&] { Keys("Down"); },
        [&] { Keys("Del"); },
    };
    ExpectEachStepUndoes(edits);
}

TEST_F(Editing, CommandsAreAvailableAsTheSelectionAllows)
{
    constexpr tCommandId kWatched[]{ID_EDIT_UNDO,       ID_EDIT_REDO,       ID_EDIT_CUT,     ID_EDIT_COPY,
                                    ID_EDIT_DELETE,     ID_EDIT_GROUP,      ID_EDIT_UNGROUP, ID_EDIT_SELECT_ALL,
                                    ID_EDIT_PROPERTIES, ID_FLIP_HORIZONTAL, ID_ROTATE_180};
    const auto enabled = [this, &kWatched] {
        std::set<tCommandId> ids;
        for (const tCommandId id : kWatched) {
            if (IsEnabled(id))
                ids.insert(id);
        }
        return ids;
    };
    const std::set<tCommandId> forOne{ID_EDIT_UNDO,       ID_EDIT_CUT,        ID_EDIT_COPY,       ID_EDIT_DELETE,
                                      ID_EDIT_SELECT_ALL, ID_EDIT_PROPERTIES, ID_FLIP_HORIZONTAL, ID_ROTATE_180};

    EXPECT_THAT(enabled(), IsEmpty());
    DrawArrow(kFirst);
    EXPECT_EQ(enabled(), forOne);
    DrawArrow(kSecond);
    Keys("Ctrl+A");
    EXPECT_THAT(enabled(), UnorderedElementsAre(ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_DELETE, ID_EDIT_GROUP,
                                                ID_EDIT_SELECT_ALL));
    Keys("Ctrl+G");
    // A group has no dialog of its own, only one for its active member.
    EXPECT_THAT(enabled(), UnorderedElementsAre(ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_DELETE,
                                                ID_EDIT_UNGROUP, ID_EDIT_SELECT_ALL));
    Keys("Ctrl+Z");
    EXPECT_TRUE(IsEnabled(ID_EDIT_REDO));
    Click({5, 5});
    EXPECT_THAT(enabled(), UnorderedElementsAre(ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_SELECT_ALL));

    // Ctrl+G, like the grey menu item, waits for a second object.
    const ObjectPtr arrow = Page()[0];
    Click(Grip(arrow));
    const QByteArray one = Contents();
    Keys("Ctrl+G");
    EXPECT_EQ(Contents(), one);
    EXPECT_THAT(Selection(), ElementsAre(arrow));
    EXPECT_TRUE(IsEnabled(ID_EDIT_REDO)) << "something was recorded";

    EXPECT_FALSE(IsChecked(ID_VIEW_GUIDE_LINES));
    Command(ID_VIEW_GUIDE_LINES);
    EXPECT_TRUE(IsChecked(ID_VIEW_GUIDE_LINES));
    EXPECT_TRUE(IsChecked(ID_VIEW_TOOLBAR));
    Command(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(IsChecked(ID_VIEW_TOOLBAR));
    EXPECT_FALSE(Control(ID_ARROW)->isVisibleTo(&frame));
    Command(ID_VIEW_TOOLBAR);
    EXPECT_TRUE(Control(ID_ARROW)->isVisibleTo(&frame));
}

// A menu names a key only beside a command. The key of the transform submenu's title opened the zoom dialog.
TEST_F(Editing, NoSubmenuNamesAKey)
{
    for (const auto* menu : frame.menuBar()->findChildren<QMenu*>()) {
        EXPECT_FALSE(menu->title().contains(u'\t')) << menu->title().toStdString();
    }
}

TEST_F(Editing, EveryToolbarControlIsNamedByItsTooltipAndLeavesTheFocusToThePage)
{
    for (auto* control : frame.findChildren<QWidget*>()) {
        if (!control->objectName().startsWith(u"control"_s) || control->objectName() == ControlName(ID_NONE))
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_FALSE(control->accessibleName().isEmpty());
        EXPECT_EQ(control->toolTip(), control->accessibleName());
        if (qobject_cast<QAbstractButton*>(control)) {
            EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
        }
    }
}

TEST_F(Editing, KeysZoomAndNudgeAndTheGuideLinesAreDragged)
{
    for (auto [keys, times, zoom] : {std::tuple{"Ctrl+I", 4, 206},
                                     {"Ctrl+1", 1, 100},
                                     {"Ctrl+L", 4, 40},
                                     {"Ctrl+L", 40, 5},
                                     {"Ctrl+I", 1, 6},
                                     {"Ctrl+8", 1, 800},
                                     {"Ctrl+I", 20, 2000},
                                     {"Ctrl+2", 1, 200},
                                     {"Ctrl+4", 1, 400}}) {
        Keys(keys, times);
        EXPECT_EQ(View().GetZoom(), zoom) << keys << " " << times;
    }
    OnDialog([](QDialog& dialog) {
        TypeInto(Labelled<NumberBox>(dialog, u"百分比"), u"150"_s);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    Keys("Ctrl+T");
    EXPECT_EQ(View().GetZoom(), 150);
    OnDialog([](QDialog& dialog) { TypeInto(Labelled<NumberBox>(dialog, u"百分比"), u"50"_s); });
    Keys("Ctrl+T");
    EXPECT_EQ(View().GetZoom(), 150) << "cancelled";
    OnDialog([](QDialog& dialog) {
        Enter(Labelled<NumberBox>(dialog, u"宽"), u"1500"_s);
        TypeInto(Labelled<NumberBox>(dialog, u"高"), u"1200"_s);
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    Command(ID_VIEW_SIZE);
    EXPECT_EQ(View().GetPageSize(), QSize(1500, 1200));
    Keys("Ctrl+1");

    const ObjectPtr first = DrawArrow(kFirst);
    const ObjectPtr second = DrawArrow(kSecond);
    Click(Grip(first), Qt::ShiftModifier);
    EXPECT_THAT(Selection(), ElementsAre(second, first));
    EXPECT_THAT(Page(), ElementsAre(first, second));
    Keys("Left");
    Keys("Down", 3);
    EXPECT_EQ(first->GetRect(), kFirst.Translated({-2, 6}));
    EXPECT_EQ(second->GetRect(), kSecond.Translated({-2, 6}));
    Keys("Ctrl+Z", 4);
    EXPECT_EQ(first->GetRect(), kFirst);
    Click(Grip(second), Qt::ShiftModifier);
    EXPECT_THAT(Selection(), ElementsAre(first));

    // The guide lines move without a record.
    Command(ID_VIEW_GUIDE_LINES);
    Drag({503, 700}, {640, 650});
    EXPECT_EQ(View().GetGuidePoint(), Point(640, 500));
    Drag({20, 497}, {60, 420});
    EXPECT_EQ(View().GetGuidePoint(), Point(640, 420));
    Keys("Ctrl+Z");
    EXPECT_EQ(View().GetGuidePoint(), Point(640, 420));
    EXPECT_THAT(Page(), ElementsAre(first));
}

TEST_F(Editing, ACommandDuringADragEndsTheDragFirst)
{
    const ObjectPtr arrow = DrawArrow(kFirst);
    const QByteArray drawn = Contents();
    const PointF corner = arrow->GetHandlePoint(HANDLE_BOTTOM_RIGHT);

    Press(corner);
    MoveTo(corner + PointF(50, 40));
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), drawn);
    MoveTo(corner + PointF(90, 70));
    Release(corner + PointF(90, 70));
    EXPECT_EQ(Contents(), drawn) << "the release belongs to no drag any more";
    Keys("Ctrl+Y");
    EXPECT_EQ(arrow->GetRect().At(1, 1), corner + PointF(50, 40));
    EXPECT_FALSE(IsEnabled(ID_EDIT_REDO));
    const RectF resized = arrow->GetRect();

    Press(Grip(arrow));
    MoveTo(Grip(arrow) + PointF(30, 30));
    Keys("Del");
    Release(Grip(arrow) + PointF(60, 60));
    EXPECT_THAT(Page(), IsEmpty());
    for (const RectF& expected : {resized.Translated({30, 30}), resized}) {
        Keys("Ctrl+Z");
        EXPECT_EQ(arrow->GetRect(), expected);
    }
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), drawn);
}

// Delete with the caret at the end of a text, or in an empty text of an object that holds more, deletes nothing and
// records nothing: the object stays, and Undo takes back the step before.
TEST_F(Editing, DeleteAtTheEndOfATextKeepsEveryObjectThatHoldsOne)
{
    constexpr int kCopper = 42;
    const auto place = [this](tCommandId palette, int cell) { Pick(palette, cell), Click({300, 300}); };
    const auto placeWater = [&] {
        place(ID_ECOMMON, 3);
        const auto& formula = Top<CElectronFormulaObj>();
        const Rect text = formula.Layout().Find(formula.GetContent().m_arrRoot.back())->TextRect();
        Click(PointF(text.Center() + formula.GetRect().TopLeft().Truncated()));
    };
    const auto placeChainText = [&] {
        place(ID_UNIFORMORGANIC, BOND_SINGLE);
        const auto& bond = dynamic_cast<const CBondObj&>(*Top<CUniformOrganicObj>().GetChildren().at(0));
        Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), Click(bond.GetShape().m_ptEnd);
    };
    const std::tuple<const char*, std::function<void()>, QStringView> cases[]{
        {"skeletal text", placeChainText, u"CH2OH"},
        {"empty skeletal text", placeChainText, u""},
        {"formula text", [&] { place(ID_COMMONTEXT, kCopper); }, u"O"},
        {"formula condition", [&] { place(ID_REACTION, 0); }, u"点燃"},
        {"empty formula condition", [&] { place(ID_REACTION, 0); }, u""},
        {"isotope number", [&] { place(ID_REACTION, 12); }, u"14"},
        {"fraction part", [&] { place(ID_REACTION, 13); }, u"12"},
        {"empty electron-dot text", placeWater, u""},
        {"empty electron-dot condition", [&] { placeWater(), Pick(ID_REACTION, 0); }, u""},
    };
    for (const auto& [name, make, typed] : cases) {
        SCOPED_TRACE(name);
        View().Select({});
        frame.Document().RemoveObjects(ObjectList(Page()));
        make();
        Type(typed);
        const QByteArray shown = Contents();
        Keys("Del");
        ASSERT_EQ(Page().size(), 1u);
        EXPECT_EQ(Contents(), shown);
        Keys("Ctrl+Z");
        EXPECT_NE(Contents(), shown);
    }
}

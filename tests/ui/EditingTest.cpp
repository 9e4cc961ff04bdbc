#include "app/SrvrItem.h"
#include "dialogs/DialogDriver.h"
#include "objects/core/CompositeObj.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/formula/OrganicObj.h"
#include "objects/skeletal/BondObj.h"
#include "objects/skeletal/TextObj.h"
#include "objects/skeletal/Tools.h"
#include "objects/skeletal/UniformOrganicObj.h"
#include "objects/tubing/LinkerKinds.h"
#include "objects/vessel/ContainerObj.h"
#include "palettes/ToolBars.h"
#include "support/ObjectChecks.h"
#include "ui/ArrowScenes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <set>

using namespace testing;

using Editing = ArrowScene;

namespace {

// As a user drags both thumbs to an end of their bars.
void ScrollBothBars(CStelvarionView& view, QAbstractSlider::SliderAction end)
{
    for (QScrollBar* bar : {view.horizontalScrollBar(), view.verticalScrollBar()})
        bar->triggerAction(end);
}

} // namespace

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
        [&] { emit frame.Hub().LineChanged({.m_fWidth = 6}, LineFields::All()); },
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

// Three beakers that overlap, each 60 right of and 50 below the one before, and how they are chosen: in the reverse
// of the page's order, by the right wall of the top one and the left walls of the others.
class Overlapping : public EditorTest
{
protected:
    void SetUp() override
    {
        for (const PointF corner : {PointF(100, 100), PointF(160, 150), PointF(220, 200)}) {
            Pick(ID_CONTAINER, CK_BEAKER);
            Drag(corner, corner + PointF(150, 200));
        }
        beakers = Page();
        frames = Frames(beakers);
    }

    void ChooseInReverse()
    {
        Click({900, 600});
        Click(Wall(*beakers[2], -1));
        Click(Wall(*beakers[1], 1), Qt::ShiftModifier);
        Click(Wall(*beakers[0], 1), Qt::ShiftModifier);
        ASSERT_THAT(Selection(), ElementsAre(beakers[2], beakers[1], beakers[0]));
    }

    // The first point of a row clear of the handles, from the left side (1) or the right (-1), that hits the object.
    PointF Wall(const CLabBaseObj& object, int step)
    {
        const RectF rect = object.GetRect();
        for (Point pt(Trunc(step > 0 ? rect.x : rect.Right() - 1), Trunc(rect.At(0, 0.35f).y)); rect.Contains(pt);
             pt.x += step) {
            if (const auto hit = View().HitTestObjects(pt); hit && hit->m_pObject.get() == &object)
                return pt;
        }
        ADD_FAILURE() << "no wall";
        return {};
    }

    static std::vector<RectF> Frames(const ObjectList& objects)
    {
        std::vector<RectF> rects;
        for (const ObjectPtr& object : objects)
            rects.push_back(object->GetRect());
        return rects;
    }

    static std::vector<RectF> Moved(std::vector<RectF> rects, PointF d)
    {
        for (RectF& rect : rects)
            rect = rect.Translated(d);
        return rects;
    }

    ObjectList beakers;
    std::vector<RectF> frames;
};

TEST_F(Overlapping, AGroupDrawsItsMembersInTheOrderOfThePageWhateverTheOrderOfChoosing)
{
    ChooseInReverse();
    Keys("Ctrl+G");
    EXPECT_THAT(Top<CCompositeObj>().GetChildren(), ElementsAreArray(beakers));

    SaveAndReopen();
    ASSERT_THAT(Page(), SizeIs(1));
    EXPECT_EQ(Frames(Top<CCompositeObj>().GetChildren()), frames);
    Click(Wall(Top(), 1));
    Keys("Ctrl+Q");
    EXPECT_EQ(Frames(Page()), frames);
    EXPECT_EQ(Frames(Selection()), frames);
}

TEST_F(Overlapping, WhatIsCopiedOrDraggedOutKeepsTheOrderOfThePage)
{
    ChooseInReverse();
    Keys("Ctrl+C");
    Keys("Ctrl+V");
    ASSERT_THAT(Page(), SizeIs(6));
    EXPECT_EQ(Frames({Page().begin() + 3, Page().end()}), Moved(frames, {6, 6}));
    Keys("Ctrl+Z");

    ChooseInReverse();
    Drag(Wall(*beakers[2], -1), Wall(*beakers[2], -1) + PointF(400, 0), Qt::ControlModifier);
    ASSERT_THAT(Page(), SizeIs(6));
    EXPECT_EQ(Frames({Page().begin() + 3, Page().end()}), Moved(frames, {400, 0}));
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

// Each entry of the transform submenu is reached by a key of its own.
TEST_F(Editing, EveryTransformHasAnAccessKeyOfItsOwn)
{
    const auto menus = frame.menuBar()->findChildren<QMenu*>();
    const auto transforms =
        std::ranges::find_if(menus, [](const QMenu* menu) { return menu->title().startsWith(u"变形"); });
    ASSERT_NE(transforms, menus.end());
    QList<QChar> keys;
    for (const QAction* action : (*transforms)->actions()) {
        if (action->isSeparator())
            continue;
        const qsizetype amp = action->text().indexOf(u'&');
        ASSERT_GE(amp, 0) << action->text().toStdString();
        EXPECT_FALSE(keys.contains(action->text()[amp + 1])) << action->text().toStdString();
        keys << action->text()[amp + 1];
    }
    EXPECT_EQ(keys.size(), 5);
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
    // The zooms kept the centre of the window where it was; the rest is worked from the page's top-left corner.
    ScrollBothBars(View(), QAbstractSlider::SliderToMinimum);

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

// A page of any size is reached whole at any zoom: the bars scroll its far corner to the window's, where a drag draws
// on the page's own units and a press hits what lies there.
TEST_F(Editing, TheBarsReachTheFarCornerOfThePageAtEveryZoom)
{
    for (auto [width, height, zoom] :
         {std::tuple{1000, 1000, "Ctrl+2"}, {1500, 1200, "Ctrl+4"}, {400, 300, "Ctrl+8"}, {1000, 1000, "Ctrl+1"}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height << " " << zoom);
        frame.Document().RemoveObjects(ObjectList(Page()));
        OnDialog([width, height](QDialog& dialog) {
            Enter(Labelled<NumberBox>(dialog, u"宽"), QString::number(width));
            Enter(Labelled<NumberBox>(dialog, u"高"), QString::number(height));
            ClickButton(dialog, u"确定");
        });
        Command(ID_VIEW_SIZE);
        Keys(zoom);
        ScrollBothBars(View(), QAbstractSlider::SliderToMaximum);
        const PointF corner(width, height);
        ASSERT_TRUE(QRectF(View().viewport()->rect()).contains(View().ToDevice(corner)));

        const RectF rect = RectF(0, 0, 120, 80).Translated(corner - PointF(130, 90));
        const ObjectPtr arrow = DrawArrow(rect);
        EXPECT_EQ(arrow->GetRect(), rect);
        Click(corner - PointF(3, 3));
        ASSERT_THAT(Selection(), IsEmpty());
        Click(Grip(arrow));
        EXPECT_THAT(Selection(), ElementsAre(arrow));
        EXPECT_TRUE(ShowsFreshDrawing());
    }
}

// What is drawn past the page's edge, where the window at 100 % reaches, can be scrolled to at every zoom too.
TEST_F(Editing, TheBarsReachWhatIsDrawnPastThePage)
{
    // Across the middle of the window, which the zooms keep there.
    const int middle = View().ToLogical(QRectF(View().viewport()->rect()).center()).y;
    const RectF rect(900, middle - 20, 200, 40);
    ASSERT_TRUE(QRectF(View().viewport()->rect()).contains(View().ToDevice(rect.At(1, 1))));
    const ObjectPtr arrow = DrawArrow(rect);
    const PointF tip = rect.At(1, 0.5);
    for (const char* zoom : {"Ctrl+2", "Ctrl+4"}) {
        SCOPED_TRACE(zoom);
        Keys(zoom);
        View().horizontalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        ASSERT_TRUE(QRectF(View().viewport()->rect()).contains(View().ToDevice(tip)));
        View().Select({});
        Click(tip - PointF(1, 0));
        EXPECT_THAT(Selection(), ElementsAre(arrow));
    }
}

// Where the page is about as large as the window, a bar that one side needs can make the other side need one too: the
// bars settle, each shown exactly while its side does not fit.
TEST_F(Editing, TheBarsSettleForAPageAboutTheSizeOfTheWindow)
{
    const QSize whole = View().maximumViewportSize();
    const int bar = View().style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int dx = -bar - 1; dx <= 1; ++dx) {
        for (int dy = -bar - 1; dy <= 1; ++dy) {
            // From a page that needs the vertical bar alone, and one that needs the horizontal bar alone.
            for (const QSize before :
                 {QSize(whole.width() / 2, whole.height() * 2), QSize(whole.width() * 2, whole.height() / 2)}) {
                View().SetPageSize(before);
                QCoreApplication::processEvents();
                View().SetPageSize(whole + QSize(dx, dy));
                QCoreApplication::processEvents();
                const QSize shown = View().viewport()->size();
                EXPECT_EQ(View().horizontalScrollBar()->isVisible(), View().GetPageSize().width() > shown.width())
                    << dx << dy;
                EXPECT_EQ(View().verticalScrollBar()->isVisible(), View().GetPageSize().height() > shown.height())
                    << dx << dy;
            }
        }
    }
}

// Every route to another zoom keeps the point at the centre of the window there, as far as the page reaches.
TEST_F(Editing, AZoomKeepsThePointAtTheCentreOfTheWindow)
{
    const auto centre = [this] { return View().ToLogical(QRectF(View().viewport()->rect()).center()); };
    // The middle of what the window shows of the page, which is its centre wherever the window lies on the page.
    const auto shownMiddle = [this] {
        const auto [left, top] = View().ToLogical({});
        const auto [right, bottom] = View().ToLogical(QRectF(View().viewport()->rect()).bottomRight());
        const QPointF middle =
            QRectF(left, top, right - left, bottom - top).intersected(QRectF(QPointF(), View().GetPageSize())).center();
        return Point{Trunc(middle.x()), Trunc(middle.y())};
    };
    const auto zoomFromTheDialog = [this](const char* percent) {
        OnDialog([percent](QDialog& dialog) {
            Enter(Labelled<NumberBox>(dialog, u"百分比"), percent);
            ClickButton(dialog, u"确定");
        });
        Keys("Ctrl+T");
    };
    View().verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
    const std::pair<std::function<void()>, int> routes[]{
        {[&] { Keys("Ctrl+2"); }, 200},
        {[&] { Keys("Ctrl+I"); }, 240},
        {[&] { Keys("Ctrl+8"); }, 800},
        {[&] { Keys("Ctrl+L"); }, 640},
        {[&] { Pick(ID_ZOOMFACTOR, 8); }, 300},
        {[&] { zoomFromTheDialog("250"); }, 250},
        {[&] { emit frame.Hub().ZoomChanged(1500); }, 1500},
        {[&] { Keys("Ctrl+4"); }, 400},
        {[&] { zoomFromTheDialog("50"); }, 50},
        {[&] { Keys("Ctrl+2"); }, 200},
    };
    for (const auto& [route, zoom] : routes) {
        const Point kept = shownMiddle();
        route();
        ASSERT_EQ(View().GetZoom(), zoom);
        // As far as the scroll range allows: a bar at either end may hold the point off the centre.
        for (const auto& [bar, offCentre] : {std::pair{View().horizontalScrollBar(), centre().x - kept.x},
                                             std::pair{View().verticalScrollBar(), centre().y - kept.y}})
            if (bar->value() != bar->minimum() && bar->value() != bar->maximum()) {
                EXPECT_LE(std::abs(offCentre), 1) << zoom;
            }
        if (zoom == 50) { // The window holds the whole page, and shows it from its top-left corner.
            EXPECT_EQ(View().ToDevice({}), QPointF(0, 0));
        }
    }
    EXPECT_EQ(centre(), Point(500, 500)) << "zooming in on the whole page keeps its middle in view";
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

namespace {

constexpr int kHydrogen = 0;
constexpr int kIron = 34;
constexpr int kCopper = 42;

void Place(EditorDriver& editor, tCommandId palette, int cell)
{
    editor.Pick(palette, cell), editor.Click({300, 300});
}

PointF Origin(const CLabBaseObj& object)
{
    return PointF(object.GetRect().TopLeft().Truncated());
}

// Water, with the caret in the empty text after it.
void PlaceWater(EditorDriver& editor)
{
    Place(editor, ID_ECOMMON, 3);
    const auto& formula = editor.Top<CElectronFormulaObj>();
    const Rect text = formula.Layout().Find(formula.GetContent().m_arrRoot.back())->TextRect();
    editor.Click(PointF(text.Center()) + Origin(formula));
}

// As a teacher types it, into a formula dragged out on the page.
void TypeFormula(EditorDriver& editor)
{
    editor.Command(ID_ORGANIC_AREA);
    editor.Drag({200, 200}, {500, 300});
    editor.Type(u"2Fe2(SO4)3 / Ca(OH)2");
}

// A single bond with an empty text at its end, being typed into.
void PlaceChainText(EditorDriver& editor)
{
    Place(editor, ID_UNIFORMORGANIC, BOND_SINGLE);
    const auto& bond = dynamic_cast<const CBondObj&>(*editor.Top<CUniformOrganicObj>().GetChildren().at(0));
    editor.Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), editor.Click(bond.GetShape().m_ptEnd);
}

} // namespace

// Delete with the caret at the end of a text, or in an empty text of an object that holds more, deletes nothing and
// records nothing: the object stays, and Undo takes back the step before.
TEST_F(Editing, DeleteAtTheEndOfATextKeepsEveryObjectThatHoldsOne)
{
    const std::tuple<const char*, std::function<void()>, QStringView> cases[]{
        {"skeletal text", [&] { PlaceChainText(*this); }, u"CH2OH"},
        {"empty skeletal text", [&] { PlaceChainText(*this); }, u""},
        {"formula text", [&] { Place(*this, ID_COMMONTEXT, kCopper); }, u"O"},
        {"formula condition", [&] { Place(*this, ID_REACTION, 0); }, u"点燃"},
        {"empty formula condition", [&] { Place(*this, ID_REACTION, 0); }, u""},
        {"isotope number", [&] { Place(*this, ID_REACTION, 12); }, u"14"},
        {"fraction part", [&] { Place(*this, ID_REACTION, 13); }, u"12"},
        {"empty electron-dot text", [&] { PlaceWater(*this); }, u""},
        {"empty electron-dot condition", [&] { PlaceWater(*this), Pick(ID_REACTION, 0); }, u""},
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

// Home and End take the caret to the start and the end of its line in a label and in a structure's text, as they do
// in a formula.
TEST_F(Editing, HomeAndEndReachTheEndsOfTheLineInEveryText)
{
    const auto textOf = [this] {
        QString text;
        for (const tTextNode& node : Top<CUniformOrganicObj>().GetSelectedText()->GetText().m_arrNodes)
            text += node.m_nType == TEXT_LINE_BREAK ? QChar(u'/') : QChar(node.m_nChar);
        return text;
    };
    const std::tuple<const char*, std::function<void()>, QStringView> cases[]{
        {"label",
         [this] {
             Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), Click({300, 300}), Type(u"ab"), Keys("Return"), Type(u"cd");
         },
         u"ab/[cd]"},
        {"structure's text", [this] { PlaceChainText(*this), Type(u"OH"); }, u"[OH]"},
    };
    for (const auto& [name, make, result] : cases) {
        SCOPED_TRACE(name);
        View().Select({});
        frame.Document().RemoveObjects(ObjectList(Page()));
        make();
        Keys("Left");
        Keys("Home"), Type(u"[");
        Keys("End"), Type(u"]");
        EXPECT_EQ(textOf(), result);
    }
}

// Opened from a file, a formula is selected whole: nothing stands inside it for the keys to act on.
TEST_F(Editing, AFormulaOpenedAndSelectedWholeIsDeletedWholeAndEscapeLeavesIt)
{
    TypeFormula(*this);
    SaveAndReopen();
    const QByteArray opened = Contents();
    Keys("Ctrl+A"), Keys("Esc");
    EXPECT_EQ(Contents(), opened);
    EXPECT_FALSE(frame.Document().IsModified());
    Keys("Ctrl+D");
    EXPECT_THAT(Page(), IsEmpty());
}

// Where the caret or the text selection has something to delete, the Delete key and the Delete command delete it.
// Where nothing is left to delete, the key keeps the object and the command takes it. Escape empties the text at the
// caret. Cut takes the characters selected, and at a caret with none selected nothing; Paste gives back what it took.
// An object selected whole, where no caret shows, goes whole by every route, Cut included, and Escape leaves it.
TEST_F(Editing, DeleteAndCutTakeWhatTheCaretReachesOrTheWholeObject)
{
    enum Outcome
    {
        KEPT,
        EDITED,
        REMOVED,
    };
    constexpr int kCarbonMonoxide = 1; // 2C + O2 = 2CO, with the caret after the last O
    const auto select = [this](PointF from, PointF to) {
        Drag(from, to);
        EXPECT_TRUE(View().Selected<TextEditable>()->HasTextSelection());
    };
    // Clear of the bond that ends at the middle of an edge.
    const auto selectAcross = [&](const RectF& text) { select(text.At(0.2, 0.8), text.At(0.9, 0.8)); };
    const auto electronText = [this](ENodeId node) {
        const auto& formula = Top<CElectronFormulaObj>();
        return RectF(formula.Layout().Find(node)->TextRect()).Translated(Origin(formula));
    };
    const auto clickBeforeOxygen = [&] {
        const std::vector<tElectronNode>& nodes = Top<CElectronFormulaObj>().GetContent().m_nodes;
        const auto oxygen = std::ranges::find(nodes, u"O"_s, &tElectronNode::m_strText) - nodes.begin();
        Click(electronText(ENodeId(oxygen)).At(0, 0.5) + PointF(1, 0));
    };
    const auto selectInEquation = [&] {
        const RectF equation = Top().GetBounds();
        select(equation.At(0.97, 0.6), equation.At(0.85, 0.6));
    };
    const auto typeIntoWater = [&] { PlaceWater(*this), Type(u"ab"); };
    const auto typedInWater = [&] { return electronText(Top<CElectronFormulaObj>().GetContent().m_arrRoot.back()); };
    const auto typeIntoChain = [&] { PlaceChainText(*this), Type(u"OH"); };
    const auto chainText = [this] { return Top<CUniformOrganicObj>().GetSelectedText()->GetRect(); };
    const auto richText = [this] {
        const auto text = std::make_shared<CTextObj>(PointF(300, 300));
        text->InsertText(u"OH"_s);
        View().AddAndSelect(text);
    };
    const auto typeFormula = [this] { TypeFormula(*this), Keys("Left", 20); };
    // By the Delete key, the Delete command and Escape.
    using tCase = std::tuple<std::string, std::function<void()>, Outcome, Outcome, Outcome>;
    std::vector<tCase> cases{
        {"equation just picked", [&] { Pick(ID_FORMULA, kCarbonMonoxide); }, KEPT, REMOVED, EDITED},
        {"equation, caret in the middle", [&] { Pick(ID_FORMULA, kCarbonMonoxide), Keys("Left"); }, EDITED, EDITED,
         EDITED},
        {"equation, caret at the start", [&] { Pick(ID_FORMULA, kCarbonMonoxide), Keys("Left", 3); }, EDITED, EDITED,
         EDITED},
        {"equation, text selected", [&] { Pick(ID_FORMULA, kCarbonMonoxide), selectInEquation(); }, EDITED, EDITED,
         EDITED},
        {"formula text", [&] { Place(*this, ID_COMMONTEXT, kCopper); }, KEPT, REMOVED, EDITED},
        {"electron-dot formula just clicked",
         [&] {
             Place(*this, ID_ECOMMON, 3), Click({700, 600}), clickBeforeOxygen();
         },
         EDITED, EDITED, EDITED},
        {"electron-dot text, caret at the end", typeIntoWater, KEPT, REMOVED, EDITED},
        {"electron-dot text, caret in the middle", [&] { typeIntoWater(), Keys("Left"); }, EDITED, EDITED, EDITED},
        {"electron-dot text, caret at the start", [&] { typeIntoWater(), Keys("Left", 2); }, EDITED, EDITED, EDITED},
        {"electron-dot text selected", [&] { typeIntoWater(), selectAcross(typedInWater()); }, EDITED, EDITED, EDITED},
        {"empty electron-dot text", [&] { PlaceWater(*this); }, KEPT, REMOVED, KEPT},
        {"structure's text, caret at the end", typeIntoChain, KEPT, REMOVED, EDITED},
        {"structure's text, caret in the middle", [&] { typeIntoChain(), Keys("Left"); }, EDITED, EDITED, EDITED},
        {"structure's text, caret at the start", [&] { typeIntoChain(), Keys("Left", 2); }, EDITED, EDITED, EDITED},
        {"structure's text selected", [&] { typeIntoChain(), selectAcross(chainText()); }, EDITED, EDITED, EDITED},
        {"empty structure's text", [&] { PlaceChainText(*this); }, KEPT, REMOVED, KEPT},
        {"empty label",
         [&] {
             Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), Click({300, 300});
         },
         KEPT, REMOVED, KEPT},
        {"rich text on its own", richText, REMOVED, REMOVED, KEPT},
        {"formula typed, caret at the start", typeFormula, EDITED, EDITED, EDITED},
    };
    // The same objects with the caret, or the text selection, inside a text, and then selected whole.
    const std::pair<const char*, std::function<void()>> insideText[]{
        {"equation", [&] { Pick(ID_FORMULA, kCarbonMonoxide), Keys("Left"); }},
        {"formula", typeFormula},
        {"electron-dot text", [&] { typeIntoWater(), Keys("Left"); }},
        {"structure's text", [&] { typeIntoChain(), selectAcross(chainText()); }},
    };
    const std::pair<const char*, std::function<void()>> selectedWhole[]{
        {"Ctrl+A", [&] { Keys("Ctrl+A"); }},
        {"after an undo", [&] { Type(u"x"), Keys("Ctrl+Z"); }},
        {"after a redo", [&] { Type(u"x"), Keys("Ctrl+Z"), Keys("Ctrl+Y"); }},
        {"opened",
         [&] {
             const QTemporaryDir folder;
             frame.Document().Save(folder.filePath(u"page.lbd"_s));
             frame.Document().Open(folder.filePath(u"page.lbd"_s));
             Keys("Ctrl+A");
         }},
    };
    for (const auto& [kind, make] : insideText) {
        for (const auto& [state, selectWhole] : selectedWhole) {
            cases.emplace_back(
                std::string(kind) + ", " + state, [make, selectWhole] { make(), selectWhole(); }, REMOVED, REMOVED,
                KEPT);
        }
    }
    enum Route
    {
        KEY,
        COMMAND,
        ESCAPE,
        CUT,
    };
    const std::tuple<const char*, std::function<void()>, Route> routes[]{
        {"Del", [&] { Keys("Del"); }, KEY},
        {"Ctrl+D", [&] { Keys("Ctrl+D"); }, COMMAND},
        {"menu", [&] { Command(ID_EDIT_DELETE); }, COMMAND},
        {"Esc", [&] { Keys("Esc"); }, ESCAPE},
        {"Ctrl+X", [&] { Keys("Ctrl+X"); }, CUT},
    };
    for (const auto& [name, make, byKey, byCommand, byEscape] : cases) {
        for (const auto& [routeName, take, route] : routes) {
            SCOPED_TRACE(name + ", " + routeName);
            View().Select({});
            frame.Document().RemoveObjects(ObjectList(Page()));
            make();
            ASSERT_EQ(Page().size(), 1u);
            const QByteArray before = Contents();
            const ObjectPtr pasted = Reopened(Page().back());
            pasted->Offset({6, 6});
            const bool stepBefore = IsEnabled(ID_EDIT_UNDO);
            const auto* text = View().Selected<TextEditable>();
            const QString marked = text ? text->SelectedCharacters() : QString();
            const Outcome byCut = !marked.isEmpty() ? EDITED : View().GetCaret() ? KEPT : REMOVED;
            QApplication::clipboard()->setText(u"kept"_s);

            take();
            const Outcome outcome = route == KEY       ? byKey
                                    : route == COMMAND ? byCommand
                                    : route == ESCAPE  ? byEscape
                                                       : byCut;
            EXPECT_EQ(Page().size(), outcome == REMOVED ? 0u : 1u);
            EXPECT_EQ(Contents() == before, outcome == KEPT);
            if (route == CUT && outcome == REMOVED) {
                EXPECT_EQ(QApplication::clipboard()->mimeData()->data(CF_Stelvarion), before);
                Keys("Ctrl+V");
                ASSERT_EQ(Page().size(), 1u);
                EXPECT_EQ(Saved(Page().back()), Saved(pasted));
                Keys("Ctrl+Z");
            } else if (route == CUT) {
                EXPECT_EQ(QApplication::clipboard()->text(), outcome == EDITED ? marked : u"kept"_s);
                if (outcome == EDITED) {
                    Keys("Ctrl+V");
                    EXPECT_EQ(Contents(), before) << "the characters come back where they were";
                    Keys("Ctrl+Z");
                }
            }
            Keys("Ctrl+Z");
            EXPECT_EQ(Contents() == before, outcome != KEPT || !stepBefore) << "one step, or none";
        }
    }
}

// Whatever closed a menu, the page's keys act at once: the menu bar keeps no hold on the keyboard.
TEST_F(Editing, ThePagesKeysActAfterAMenuHasClosed)
{
    QMenuBar* bar = frame.menuBar();
    QAction* edit = bar->actions().at(1);
    const std::pair<const char*, std::function<void()>> closings[]{
        {"Alt+E, Escape", [this] { Keys("Alt+E"), Keys("Esc"); }},
        {"a click on the menu, Escape",
         [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit).center()), Keys("Esc"); }},
        {"a click on the menu, a click on it again",
         [&] {
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit).center());
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit).center());
         }},
        {"the context menu, Escape", [this] { RightClick(Grip(Page().back())), Keys("Esc"); }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        DrawArrow(kFirst);
        close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(QApplication::activePopupWidget());
        Keys("Ctrl+D");
        EXPECT_THAT(Page(), IsEmpty());
    }
}

// A combo's list closed without a pick leaves nothing to type into the box: the page's keys act at once.
TEST_F(Editing, ThePagesKeysActAfterAComboListClosedWithoutAPick)
{
    const auto arrowOf = [](QComboBox& box) {
        QStyleOptionComboBox option;
        option.initFrom(&box);
        option.editable = box.isEditable();
        return box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box).center();
    };
    const std::pair<const char*, std::function<void(QComboBox&)>> closings[]{
        {"Escape", [this](QComboBox&) { Keys("Esc"); }},
        {"a second click on the arrow",
         [&](QComboBox& box) {
             QWidget* list = box.view()->window();
             QTest::mouseClick(list, Qt::LeftButton, {}, list->mapFromGlobal(box.mapToGlobal(arrowOf(box))));
         }},
    };
    for (const tCommandId id : {ID_FONTSTYLE, ID_FONTSIZE, ID_ZOOMFACTOR}) {
        for (const auto& [name, close] : closings) {
            SCOPED_TRACE(testing::Message() << id << ", " << name);
            auto& box = *qobject_cast<QComboBox*>(Control(id));
            const QString shown = box.currentText();
            DrawArrow(kFirst);
            QTest::mouseClick(&box, Qt::LeftButton, {}, arrowOf(box));
            ASSERT_TRUE(box.view()->isVisible());
            close(box);
            QCoreApplication::processEvents();
            EXPECT_FALSE(box.view()->isVisible());
            Keys("Ctrl+D");
            EXPECT_THAT(Page(), IsEmpty());
            Type(u"ab");
            EXPECT_EQ(box.currentText(), shown);
        }
    }
}

// A pick from a popup or a combo leaves the keyboard with the page: what is typed next goes into the selected text.
TEST_F(Editing, TypingAfterAPickGoesIntoTheSelectedText)
{
    Place(*this, ID_COMMONTEXT, kCopper);
    const auto& formula = Top<COrganicObj>();
    Pick(ID_REACTION, 0);
    Type(u"点燃");
    Pick(ID_FONTSIZE, 20);
    Pick(ID_ZOOMFACTOR, 5);
    Type(u"2");
    // A click into a combo gives it the keyboard, and a colour picked next takes it back to the page.
    QTest::mouseClick(qobject_cast<QComboBox*>(Control(ID_ZOOMFACTOR))->lineEdit(), Qt::LeftButton);
    PickItem(Control(ID_FONTCOLOR), swatch_item::kRed);
    QCoreApplication::processEvents();
    Type(u"H");
    EXPECT_TRUE(View().hasFocus());
    EXPECT_EQ(formula.GetFontProp().m_lf.lfHeight, 28);
    EXPECT_EQ(formula.GetCurrentNode()->m_strText, u"点燃2H");
}

// Picked from 常用文本 at a caret, a text goes in as the same letters typed there would, the frame growing alike.
TEST_F(Editing, ATextPickedAtACaretGoesInAsTypedLetters)
{
    const std::pair<const char*, std::function<void()>> cases[]{
        {"electron-dot formula", [this] { Place(*this, ID_ECOMMON, 6); }}, // methane
        {"formula", [this] { TypeFormula(*this); }},
    };
    for (const auto& [name, make] : cases) {
        for (int stop = 0; stop < 4; ++stop) {
            SCOPED_TRACE(testing::Message() << name << ", stop " << stop);
            QByteArray results[2];
            for (QByteArray& result : results) {
                View().Select({});
                frame.Document().RemoveObjects(ObjectList(Page()));
                make();
                Keys("Home"), Keys("Right", stop);
                if (&result == results)
                    Type(u"Cu");
                else
                    Pick(ID_COMMONTEXT, kCopper);
                result = Saved(Page().back());
            }
            EXPECT_EQ(results[1], results[0]);
        }
    }
}

// With no window manager to do it, the window takes the keyboard back itself when a dialog has closed.
TEST_F(Editing, TheWindowTakesTheKeysBackWhenADialogHasClosed)
{
    DrawArrow(kFirst);
    OnDialog([](QDialog& dialog) { dialog.reject(); });
    Command(ID_EDIT_PROPERTIES);
    QTest::qWait(20);
    EXPECT_TRUE(frame.isActiveWindow());
    EXPECT_TRUE(View().hasFocus());
}

// What nobody would see goes once the user moves on, by a click elsewhere, another tool, a command or a save, and
// takes no undo step of its own: the file holds none of it, and undo and redo pass over it.
TEST_F(Editing, WhatShowsNothingIsNotKeptOnceTheUserMovesOn)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"page.lbd"_s);
    const std::pair<const char*, std::function<void()>> routes[]{
        {"a click elsewhere",
         [this] {
             Click({700, 600});
         }},
        {"another tool", [this] { Pick(ID_ARROW, ARK_RIGHT); }},
        {"a command", [this] { Keys("Ctrl+A"); }},
        {"a save",
         [&] {
             if (frame.Document().GetPath().isEmpty())
                 OnFileDialog(path);
             Command(ID_FILE_SAVE);
         }},
    };
    const auto placeFormula = [this] { Place(*this, ID_COMMONTEXT, kCopper); };
    const auto placeStructure = [this] { Place(*this, ID_ECOMMON, 23); };
    const auto typeLabel = [this] { Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), Click({300, 300}), Type(u"x"); };
    struct tLeftover
    {
        const char* name;
        std::function<void()> step; // a step that shows, if any
        std::function<void()> leave;
        size_t kept;   // the page that moving on leaves: before the step or after it
        int undos;     // back to the empty page
        size_t redone; // the page that redoing all gives
    };
    const tLeftover leftovers[]{
        {"an atom of a style, never typed", {}, [this] { Place(*this, ID_ESTYLE, 2); }, 0, 1, 0},
        {"the formula that Backspace leaves of a placed structure, atom by atom", placeStructure,
         [this] { Keys("Backspace", 3); }, 0, 5, 0},
        {"a label typed, left and undone", typeLabel,
         [this] {
             Click({700, 600}), Keys("Ctrl+Z");
         },
         0, 1, 1},
        {"a connector of no length",
         {},
         [this] {
             Pick(ID_LINKER, LK_STRAIGHT), Click({300, 300});
         },
         0,
         1,
         0},
        {"a group picked into a formula and never typed", placeFormula, [this] { Pick(ID_REACTION, 7); }, 1, 2, 1},
        {"a group picked inside a formula's run and never typed", placeFormula,
         [this] { Keys("Left"), Pick(ID_REACTION, 7); }, 1, 2, 1},
    };
    const auto expectAllSeen = [this] {
        for (const ObjectPtr& object : Page())
            EXPECT_FALSE(Drawn(*object).IsBlank());
    };
    for (const auto& [route, moveOn] : routes) {
        for (const tLeftover& leftover : leftovers) {
            SCOPED_TRACE(testing::Message() << leftover.name << ", then " << route);
            Keys("Ctrl+A"), Keys("Ctrl+D");
            DrawArrow(kFirst);
            QList<QByteArray> pages{Contents()};
            if (leftover.step)
                leftover.step(), pages.push_back(Contents());

            leftover.leave();
            moveOn();
            View().ArmTool(ID_NONE);
            const QByteArray shown = Contents();
            EXPECT_EQ(shown, pages.at(leftover.kept));
            expectAllSeen();
            if (route == routes[3].first) {
                QFile saved(path);
                ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
                EXPECT_EQ(ReadDocument(saved.readAll()).size(), Page().size());
            }
            for (int undo = 0; undo < leftover.undos; ++undo)
                Keys("Ctrl+Z"), expectAllSeen();
            EXPECT_THAT(Page(), IsEmpty());
            while (IsEnabled(ID_EDIT_REDO))
                Keys("Ctrl+Y"), expectAllSeen();
            EXPECT_EQ(Contents(), pages.at(leftover.redone));
        }
    }
}

// Ways of moving on from what was begun, as a teacher does: each ends the hold on what shows nothing.
class MovingOn : public EditorTest
{
protected:
    using Route = std::pair<const char*, std::function<void()>>;

    std::vector<Route> Leaves(PointF other)
    {
        return {
            {"a click on paper",
             [this] {
                 Click({700, 600});
             }},
            {"a click on another object", [this, other] { Click(other); }},
            {"a tool", [this] { Command(ID_ORGANIC_AREA); }},
            {"a palette pick", [this] { Pick(ID_LINKER, LK_STRAIGHT); }},
            {"a save",
             [this] {
                 if (frame.Document().GetPath().isEmpty())
                     OnFileDialog(m_folder.filePath(u"page%1.lbd"_s.arg(++m_nSaves)));
                 Keys("Ctrl+S");
                 // The file holds what shows, and nothing empty.
                 QFile saved(frame.Document().GetPath());
                 ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
                 EXPECT_EQ(ReadDocument(saved.readAll()).size(), Page().size());
             }},
        };
    }

    // Each begins an object that shows nothing.
    std::vector<Route> Empties()
    {
        return {
            {"a text of the T tool",
             [this] {
                 Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), Click({300, 300});
             }},
            {"a beaker clicked without a drag",
             [this] {
                 Pick(ID_CONTAINER, CK_BEAKER), Click({300, 300});
             }},
            {"an atom of a style clicked once",
             [this] {
                 Pick(ID_ESTYLE, 2), Click({300, 300});
             }},
        };
    }

    bool Saved(const Route& leave) { return leave.first == std::string_view("a save"); }

    // The page's objects as a file would hold each, in no order: a click that brought one to the front, which no
    // step takes back, changes nothing here.
    using Pieces = std::multiset<QByteArray>;
    Pieces PageInPieces()
    {
        Pieces pieces;
        for (const ObjectPtr& object : Page())
            pieces.insert(WriteObjects({object}));
        return pieces;
    }

    bool IsModified() { return frame.Document().IsModified(); }

    // A fresh page, asking nothing whatever the page before was.
    void StartAfresh()
    {
        if (IsModified())
            OnMessage(QMessageBox::No);
        Command(ID_FILE_NEW);
        ASSERT_THAT(Page(), IsEmpty());
    }

    // Ctrl+N asks to save exactly when the page is modified.
    void ExpectNewAsksWhenModified()
    {
        const bool modified = IsModified();
        const auto asked = messages.size();
        if (modified)
            OnMessage(QMessageBox::No);
        Keys("Ctrl+N");
        EXPECT_EQ(messages.size(), asked + (modified ? 1 : 0));
        EXPECT_THAT(Page(), IsEmpty());
    }

    QTemporaryDir m_folder;
    int m_nSaves = 0;
};

// An empty object just begun leaves with its own records alone: what was added after it stays, and undo and redo
// reach it, whichever way the user moves on.
TEST_F(MovingOn, AnEmptyObjectTakesNothingElseWithIt)
{
    // A beaker on the clipboard, from a page that is left again.
    Pick(ID_CONTAINER, CK_BEAKER), Drag({100, 100}, {250, 300}), Keys("Ctrl+A"), Keys("Ctrl+C");
    const std::pair<const char*, std::function<void()>> additions[]{
        {"an equation", [this] { Pick(ID_FORMULA, 1); }},
        {"a set-up", [this] { Pick(ID_COMPOSITELABS, 0); }},
        {"a model", [this] { Pick(ID_COMMONMODEL, 0); }},
        {"a pasted beaker", [this] { Keys("Ctrl+V"); }},
    };
    for (const auto& [empty, begin] : Empties()) {
        for (const auto& [addition, add] : additions) {
            StartAfresh();
            begin(), add();
            ASSERT_EQ(Page().size(), 2u);
            const ObjectPtr added = Page().back();
            for (const Route& leave : Leaves(added->GetRect().Center())) {
                SCOPED_TRACE(testing::Message() << empty << ", " << addition << ", then " << leave.first);
                StartAfresh();
                begin(), add();
                leave.second();
                View().ArmTool(ID_NONE);
                ASSERT_EQ(Page().size(), 1u);
                const QByteArray shown = Contents();
                EXPECT_EQ(IsModified(), !Saved(leave));
                Keys("Ctrl+Z");
                EXPECT_THAT(Page(), IsEmpty());
                EXPECT_EQ(IsModified(), Saved(leave));
                EXPECT_FALSE(IsEnabled(ID_EDIT_UNDO));
                Keys("Ctrl+Y");
                EXPECT_EQ(Contents(), shown);
                EXPECT_FALSE(IsEnabled(ID_EDIT_REDO));
                ExpectNewAsksWhenModified();
            }
        }
    }
}

// Closing moves on as every other leave does: an empty object just begun goes first, so that the window asks only
// where there is work, and the file saved holds none of what showed nothing.
TEST_F(MovingOn, ClosingAsksOnlyAboutWorkAndSavesNothingEmpty)
{
    const Route closings[]{
        {"the window's button", [this] { frame.close(); }},
        {"文件 › 退出", [this] { Command(ID_APP_EXIT); }},
    };
    for (const auto& [empty, begin] : Empties()) {
        for (const bool equationAfter : {false, true}) {
            for (const auto& [closing, close] : closings) {
                SCOPED_TRACE(testing::Message() << empty << (equationAfter ? ", an equation, " : ", ") << closing);
                StartAfresh();
                begin();
                if (equationAfter)
                    Pick(ID_FORMULA, 1);
                const auto asked = messages.size();
                const QString path = m_folder.filePath(u"closed%1.lbd"_s.arg(++m_nSaves));
                if (equationAfter)
                    OnMessage(QMessageBox::Yes), OnFileDialog(path);
                close();
                EXPECT_FALSE(frame.isVisible());
                frame.show();
                EXPECT_EQ(messages.size(), asked + (equationAfter ? 1 : 0));
                EXPECT_FALSE(IsModified());
                if (equationAfter) {
                    QFile saved(path);
                    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
                    const ObjectList objects = ReadDocument(saved.readAll());
                    ASSERT_EQ(objects.size(), 1u);
                    EXPECT_TRUE(dynamic_cast<const COrganicObj*>(objects.front().get()));
                }
            }
        }
    }
}

// A text typed and emptied again goes as one step once the user moves on, also when other work came after it: undo
// brings it back as it last showed, redo takes it again, and an earlier label and the later work stay as they were.
TEST_F(MovingOn, ATextTypedAndEmptiedGoesAsOneStep)
{
    const auto dragAcross = [this] {
        const RectF text = Page().back()->GetRect();
        Drag(text.At(0.95f, 0.5f), text.At(0.05f, 0.5f));
    };
    const std::tuple<const char*, std::function<void()>, std::function<void()>> texts[]{
        {"a label",
         [this] {
             Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), Click({300, 300}), Type(u"实验室制取氯气");
         },
         dragAcross},
        {"an electron formula",
         [this] {
             Pick(ID_ESTYLE, 2), Click({300, 300}), Type(u"Cl");
         },
         // Marked whole, its dots stay behind the letters, which is a fault of its own.
         nullptr},
    };
    std::function<void()> markAll; // the text's own way
    // Each empties the text, and returns the page as it showed last before.
    const std::pair<const char*, std::function<QByteArray()>> emptyings[]{
        {"Escape",
         [this] {
             const QByteArray shown = Contents();
             Keys("Esc");
             return shown;
         }},
        {"Backspace until empty",
         [this] {
             QByteArray shown;
             while (Page().back()->GetUnseen() == Unseen::Nothing)
                 shown = Contents(), Keys("Backspace");
             return shown;
         }},
        {"marked and deleted",
         [this, &markAll] {
             const QByteArray shown = Contents();
             markAll(), Keys("Del");
             return shown;
         }},
    };
    const PointF earlier{120, 120};
    std::vector<Route> leaves = Leaves(earlier);
    leaves.insert(leaves.end(),
                  {
                      {"Ctrl+A", [this] { Keys("Ctrl+A"); }},
                      {"a zoom",
                       [this] {
                           Pick(ID_ZOOMFACTOR, 5), Click({700, 600});
                       }},
                      {"Ctrl+P", [this] { OnDialog([](QDialog& dialog) { dialog.reject(); }), Keys("Ctrl+P"); }},
                  });
    // Each is a step of its own, on top of the text.
    const std::pair<const char*, std::function<void()>> laterWork[]{
        {"nothing", [] {}},
        {"an equation picked", [this] { Pick(ID_FORMULA, 1); }},
    };
    for (const auto& [text, type, marking] : texts) {
        markAll = marking;
        for (const auto& [emptying, empty] : emptyings) {
            for (const auto& [later, work] : laterWork) {
                for (const Route& leave : leaves) {
                    if (emptying == emptyings[2].first && !markAll)
                        continue;
                    SCOPED_TRACE(testing::Message()
                                 << text << ", " << emptying << ", " << later << ", then " << leave.first);
                    StartAfresh();
                    Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), Click(earlier), Type(u"x"), Click({700, 600});
                    const QByteArray before = Contents();
                    type();
                    ASSERT_EQ(Page().size(), 2u);
                    const QByteArray typed = empty();
                    ASSERT_NE(Page().back()->GetUnseen(), Unseen::Nothing);
                    work();
                    const auto steps = Page().size() - 2;
                    leave.second();
                    View().ArmTool(ID_NONE);
                    EXPECT_EQ(Page().size(), 1 + steps);
                    const QByteArray left = Contents();
                    EXPECT_EQ(IsModified(), !Saved(leave));
                    for (auto undo = steps; undo > 0; --undo)
                        Keys("Ctrl+Z");
                    EXPECT_EQ(Contents(), before);
                    Keys("Ctrl+Z");
                    EXPECT_EQ(Contents(), typed);
                    EXPECT_TRUE(IsModified());
                    for (auto redo = steps + 1; redo > 0; --redo)
                        Keys("Ctrl+Y");
                    EXPECT_EQ(Contents(), left);
                    EXPECT_FALSE(IsEnabled(ID_EDIT_REDO));
                    EXPECT_EQ(IsModified(), !Saved(leave));
                    ExpectNewAsksWhenModified();
                }
            }
        }
    }
}

// A group picked into a formula holds a slot that shows nothing until it is typed into. Each step around it is a step
// of its own, also a Backspace that leaves nothing else of the formula shown: undo gives back the page before each
// step, redo the page after it.
TEST_F(MovingOn, EachStepAroundAGroupPickedIntoAFormulaUndoesAlone)
{
    constexpr std::pair<const char*, int> texts[]{{"H", kHydrogen}, {"Fe", kIron}};
    constexpr std::pair<const char*, int> groups[]{{"上下标", 6}, {"上标", 7},      {"下标", 8},
                                                   {"化合价", 9}, {"上化合价", 10}, {"下化合价", 11}};
    for (const auto& [text, cell] : texts) {
        for (const auto& [group, item] : groups) {
            SCOPED_TRACE(testing::Message() << text << ", " << group);
            StartAfresh();
            Click({700, 600});
            BeginSteps();
            Pick(ID_COMMONTEXT, cell), Click({300, 300});
            EndStep();
            Pick(ID_REACTION, item);
            EndStep();
            Keys("Backspace");
            EndStep();
            ExpectStepsUndoAndRedo();
        }
    }
}

// A text emptied is still a text that a step emptied when it was deleted and brought back by an undo, or changed while
// it showed nothing, as by Bold: it goes at the next leave as that step, and the deletion undone, which would take it a
// second time, or the change, which showed nothing either, goes with it. Undo brings back the text as it last showed.
TEST_F(MovingOn, AnEmptiedTextGoesAtTheNextLeaveWhateverCameAfter)
{
    const std::pair<const char*, std::function<void()>> afterwards[]{
        {"deleted and brought back", [this] { Keys("Ctrl+D"), Keys("Ctrl+Z"); }},
        {"made bold", [this] { Command(ID_FONT_BOLD); }},
    };
    for (const auto& [what, after] : afterwards) {
        SCOPED_TRACE(what);
        Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), Click({300, 300}), Type(u"x");
        const QByteArray typed = Contents();
        Keys("Esc"), after();
        ASSERT_EQ(Page().size(), 1u);
        Click({700, 600});
        EXPECT_THAT(Page(), IsEmpty());
        EXPECT_FALSE(IsEnabled(ID_EDIT_REDO));
        Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), typed);
        Keys("Ctrl+Y");
        EXPECT_THAT(Page(), IsEmpty());
        OnMessage(QMessageBox::No);
        Command(ID_FILE_NEW);
    }
}

// A formula that a Backspace left showing nothing but an empty slot goes as that step once the user moves on; undone,
// it comes back as it last showed, slot and all. The slot, which shows nothing, goes at the next leave, and the step
// that took the formula stays to be redone.
TEST_F(MovingOn, AnEmptySlotBroughtBackByAnUndoGoesAtTheNextLeave)
{
    Click({700, 600});
    Pick(ID_COMMONTEXT, kHydrogen), Click({300, 300});
    Pick(ID_REACTION, 10);
    const QByteArray slot = Contents();
    Keys("Backspace");
    Click({700, 600});
    EXPECT_THAT(Page(), IsEmpty());
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), slot);

    Click({700, 600});
    ASSERT_EQ(Page().size(), 1u);
    EXPECT_EQ(Top().GetUnseen(), Unseen::Nothing);
    const QByteArray left = Contents();
    Keys("Ctrl+Y");
    EXPECT_THAT(Page(), IsEmpty());
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), left);
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), slot);
}

// A part that shows nothing, left in an object that stood on the page, goes at the leave as a step of its own: undo
// gives back the page before the leave, and before that the step that left the part, redo the page after the leave.
// Steps undone before the leave stay to be redone, and the page is modified exactly where it differs from its file.
TEST_F(MovingOn, AnUnseenPartLeftGoesAsAStepOfItsOwn)
{
    const PointF earlier{120, 120};
    // Each ends on the page with F and an empty superscript slot.
    const std::pair<const char*, std::function<void()>> laterWork[]{
        {"nothing", [] {}},
        {"a model picked", [this] { Pick(ID_COMMONMODEL, 0); }},
        {"a model picked and undone", [this] { Pick(ID_COMMONMODEL, 0), Keys("Ctrl+Z"); }},
    };
    for (const auto& [later, work] : laterWork) {
        for (const Route& leave : Leaves(earlier)) {
            SCOPED_TRACE(testing::Message() << later << ", then " << leave.first);
            StartAfresh();
            Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), Click(earlier), Type(u"x"), Click({700, 600});
            std::vector<Pieces> shown{PageInPieces()};
            Pick(ID_COMMONTEXT, kIron), Click({300, 300});
            const ObjectPtr formula = Page().back();
            shown.push_back(PageInPieces());
            Pick(ID_REACTION, 7);
            shown.push_back(PageInPieces());
            Keys("Backspace");
            ASSERT_EQ(formula->GetUnseen(), Unseen::Parts);
            shown.push_back(PageInPieces());
            work();
            const bool redoable = IsEnabled(ID_EDIT_REDO);
            if (Page().back() != formula)
                shown.push_back(PageInPieces());

            leave.second();
            View().ArmTool(ID_NONE);
            EXPECT_EQ(formula->GetUnseen(), Unseen::Nothing);
            const Pieces left = PageInPieces();
            EXPECT_EQ(IsModified(), !Saved(leave));
            EXPECT_EQ(IsEnabled(ID_EDIT_REDO), redoable);
            Keys("Ctrl+Z");
            EXPECT_TRUE(PageInPieces() == shown.back());
            EXPECT_TRUE(IsModified());
            Keys("Ctrl+Y");
            EXPECT_TRUE(PageInPieces() == left);
            EXPECT_EQ(IsModified(), !Saved(leave));
            if (redoable) {
                Keys("Ctrl+Y");
                EXPECT_EQ(Page().size(), 3u);
                Keys("Ctrl+Z");
            }
            // Back through every page shown, one step each, then forward to the page that the leave left.
            for (auto page = shown.rbegin(); page != shown.rend(); ++page) {
                Keys("Ctrl+Z");
                EXPECT_TRUE(PageInPieces() == *page) << "page " << shown.rend() - page - 1;
            }
            Keys("Ctrl+Y", static_cast<int>(shown.size()));
            EXPECT_TRUE(PageInPieces() == left);
            EXPECT_EQ(IsModified(), !Saved(leave));
            ExpectNewAsksWhenModified();
        }
    }
}

namespace {

// A text as it reads, with '|' between the texts or the top-level nodes of an object.
QString Reading(const CLabBaseObj& object)
{
    QStringList parts;
    if (const auto* formula = dynamic_cast<const COrganicObj*>(&object)) {
        for (const NodeId root : formula->GetSequence()) {
            for (const NodeId id : formula->GetNodes().Walk(root))
                parts << formula->GetNodes()[id].m_strText;
        }
    } else if (const auto* electrons = dynamic_cast<const CElectronFormulaObj*>(&object)) {
        for (const ENodeId root : electrons->GetContent().m_arrRoot) {
            for (const ENodeId id : electrons->GetContent().Walk(root))
                parts << electrons->GetContent()[id].m_strText;
        }
    } else {
        for (const auto& child : dynamic_cast<const CUniformOrganicObj&>(object).GetChildren()) {
            if (const auto* text = dynamic_cast<const CTextObj*>(child.get())) {
                QString shown;
                for (int node = 0; node < text->GetText().Count(); ++node)
                    shown += text->GetText().CharToString(node);
                parts << shown;
            }
        }
    }
    parts.removeAll(QString());
    return parts.join(u'|');
}

} // namespace

// Where no caret shows, nothing acts at a hidden place: Escape leaves the text, and what is typed or picked goes where
// the editing last stood, or at the end of a text not edited since it was opened, and the caret shows there. Plain
// text pasted makes a new formula.
TEST_F(Editing, WhereNoCaretShowsTypingAndPicksGoWhereTheEditingStoodAndEscapeLeavesTheText)
{
    constexpr int kGas = 15;
    constexpr int kCarbonBurning = 2; // C + O2 ═点燃═ CO2
    const auto typeFormula = [this] {
        Command(ID_ORGANIC_AREA), Drag({200, 200}, {500, 300}), Type(u"CO2 + H2O"), Keys("Left");
    };
    const auto typeElectrons = [this] { PlaceWater(*this), Type(u"ab"), Keys("Left"); };
    const auto typeLabel = [this] {
        Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), Click({300, 300}), Type(u"ab"), Keys("Left");
    };
    const auto typeAtomText = [this] { PlaceChainText(*this), Type(u"OH"), Keys("Left"); };
    const auto clickText = [this] {
        const auto& texts = Top<CUniformOrganicObj>().GetChildren();
        const RectF text = texts.back()->GetRect();
        Click({700, 600}), Click(text.At(0.5, 0.5));
    };
    const auto clickBorder = [this] { Click({700, 600}), Click(Top().GetRect().At(0.5, 0)); };
    const auto ctrlA = [this] { Keys("Ctrl+A"); };
    const auto reopen = [this] {
        const QTemporaryDir folder;
        frame.Document().Save(folder.filePath(u"page.lbd"_s));
        frame.Document().Open(folder.filePath(u"page.lbd"_s));
    };
    const auto undo = [this] { Type(u"y"), Keys("Ctrl+Z"); };
    const auto redo = [this] { Type(u"y"), Keys("Ctrl+Z"), Keys("Ctrl+Y"); };
    struct tCase
    {
        const char* name;
        std::function<void()> make, leave, choose;
        QString place; // where what is typed goes: ^
    };
    const tCase cases[]{
        {"formula, Ctrl+A", typeFormula, {}, ctrlA, u"CO2 + H2^O"_s},
        {"formula, its border", typeFormula, {}, clickBorder, u"CO2 + H2^O"_s},
        {"formula, undone", typeFormula, undo, ctrlA, u"CO2 + H2^O"_s},
        {"formula, redone", typeFormula, redo, ctrlA, u"CO2 + H2y^O"_s},
        {"formula, opened", typeFormula, reopen, ctrlA, u"CO2 + H2O^"_s},
        {"formula, opened, its border", typeFormula, reopen, clickBorder, u"CO2 + H2O^"_s},
        {"electron-dot formula, Ctrl+A", typeElectrons, {}, ctrlA, u"O|H|H|a^b"_s},
        {"electron-dot formula, its border", typeElectrons, {}, clickBorder, u"O|H|H|a^b"_s},
        {"electron-dot formula, opened", typeElectrons, reopen, ctrlA, u"O|H|H|ab^"_s},
        {"label, Ctrl+A", typeLabel, {}, ctrlA, u"a^b"_s},
        {"label, one click", typeLabel, {}, clickText, u"a^b"_s},
        {"label, undone", typeLabel, undo, clickText, u"a^b"_s},
        {"label, opened", typeLabel, reopen, ctrlA, u"ab^"_s},
        {"label, opened, one click", typeLabel, reopen, clickText, u"ab^"_s},
        {"atom text, Ctrl+A", typeAtomText, {}, ctrlA, u"O^H"_s},
        {"atom text, one click", typeAtomText, {}, clickText, u"O^H"_s},
        {"atom text, opened, one click", typeAtomText, reopen, clickText, u"OH^"_s},
    };
    struct tAction
    {
        const char* name;
        std::function<void()> act;
        QString inserted; // as it reads
        bool formulasOnly;
    };
    const tAction actions[]{
        {"typed", [this] { Type(u"x"); }, u"x"_s, false},
        {"常用文本", [this] { Pick(ID_COMMONTEXT, kCopper); }, u"Cu"_s, false},
        {"冒泡符", [this] { Pick(ID_REACTION, kGas); }, u"|"_s + kGasText + u'|', true},
        {"等号", [this] { Pick(ID_REACTION, 0); }, u"|==|"_s, true},
        {"library equation", [this] { Pick(ID_FORMULA, kCarbonBurning); }, u"C + O2 |==|点燃| CO2"_s, true},
    };
    const auto reading = [](QString text) { return text.split(u'|', Qt::SkipEmptyParts).join(u'|'); };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.name);
        View().Select({});
        frame.Document().RemoveObjects(ObjectList(Page()));
        c.make();
        if (c.leave)
            c.leave();
        c.choose();
        ASSERT_THAT(Selection(), SizeIs(1));
        ASSERT_FALSE(View().GetCaret());
        const QByteArray before = Contents();
        Keys("Esc");
        EXPECT_EQ(Contents(), before) << "Escape";

        QApplication::clipboard()->setText(u"XYZ"_s);
        Keys("Ctrl+V");
        EXPECT_THAT(Page(), SizeIs(2)) << "Ctrl+V";
        Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), before);

        for (const tAction& action : actions) {
            if (action.formulasOnly && !dynamic_cast<const COrganicObj*>(&Top()))
                continue;
            SCOPED_TRACE(action.name);
            c.choose();
            action.act();
            EXPECT_EQ(Reading(Top()), reading(QString(c.place).replace(u'^', action.inserted)));
            EXPECT_TRUE(View().GetCaret());
            Keys("Ctrl+Z");
            EXPECT_EQ(Contents(), before);
        }
    }
}

// The heading of an example, chosen with one click, shows no caret: Escape, the key that leaves, keeps it, a text
// picked goes at its end and shows the caret there, and plain text pasted makes a formula of its own. A click on the
// chosen heading's text places the caret.
TEST_F(Editing, EscapeAfterOneClickOnAHeadingKeepsItInTheFile)
{
    constexpr int kCarbonDioxide = 7;
    const auto isHeading = [](const QString& text) {
        return [=](const ObjectPtr& object) {
            return dynamic_cast<const CUniformOrganicObj*>(object.get()) && Reading(*object) == text;
        };
    };
    frame.Document().Open(QStringLiteral(STELVARION_EXAMPLES "/chlorine.lbd"));
    const auto heading = std::ranges::find_if(Page(), isHeading(u"实验室制取氯气"_s));
    ASSERT_NE(heading, Page().end());
    const ObjectPtr label = *heading;
    const size_t objects = Page().size();
    Click(label->GetRect().At(0.2, 0.5));
    EXPECT_FALSE(View().GetCaret());
    Keys("Esc");
    const QTemporaryDir folder;
    frame.Document().Save(folder.filePath(u"page.lbd"_s));
    QFile saved(folder.filePath(u"page.lbd"_s));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_THAT(ReadDocument(saved.readAll()), Contains(Truly(isHeading(u"实验室制取氯气"_s))));

    QApplication::clipboard()->setText(u"XYZ"_s);
    Keys("Ctrl+V");
    EXPECT_THAT(Page(), SizeIs(objects + 1));
    EXPECT_EQ(Reading(Top()), u"XYZ");
    Click(label->GetRect().At(0.2, 0.5));
    Pick(ID_COMMONTEXT, kCarbonDioxide);
    EXPECT_EQ(Reading(*label), u"实验室制取氯气CO2");
    EXPECT_TRUE(View().GetCaret());
    // A click on the text of the chosen heading places the caret there.
    const std::optional<tCaret> atEnd = View().GetCaret();
    Click(label->GetRect().At(0.2, 0.5));
    EXPECT_TRUE(View().GetCaret());
    EXPECT_NE(View().GetCaret(), atEnd);
}

// A mark picked on a formula selected whole goes where its editing stood: at the end of a formula just opened.
TEST_F(Editing, AMarkPickedOnAFormulaSelectedWholeGoesAfterItsText)
{
    Command(ID_ORGANIC_AREA), Drag({200, 200}, {500, 300}), Type(u"CO2 + H2O");
    SaveAndReopen();
    Keys("Ctrl+A");
    Pick(ID_REACTION, 15);
    EXPECT_EQ(Reading(Top()), u"CO2 + H2O|"_s + kGasText);
}

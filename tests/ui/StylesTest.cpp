#include "app/Printing.h"
#include "dialogs/DialogDriver.h"
#include "dialogs/properties/PropertyPages.h"
#include "objects/ObjectFactory.h"
#include "objects/apparatus/AdminicleObj.h"
#include "objects/apparatus/HobDeskObj.h"
#include "objects/core/CompositeObj.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/electron/ElectronStructObj.h"
#include "objects/formula/OrganicObj.h"
#include "objects/library/Library.h"
#include "objects/model/ModelObj.h"
#include "objects/shapes/ReverReactionObj.h"
#include "objects/shapes/UniformNodes.h"
#include "objects/shapes/UniformObj.h"
#include "objects/skeletal/TextObj.h"
#include "objects/skeletal/UniformOrganicObj.h"
#include "objects/tubing/LinkerObj.h"
#include "objects/tubing/PipeObj.h"
#include "objects/vessel/ContainerObj.h"
#include "palettes/pickers/FillButton.h"
#include "palettes/pickers/LineButtons.h"
#include "ui/ArrowScenes.h"
#include "ui/SkeletalScenes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

using namespace testing;

namespace {

constexpr int kCopper = 42;
constexpr std::uint32_t kRedText = 0x0000FF;
constexpr Color kGold{0xFFFFD700}; // the swatch

} // namespace

using Styles = ArrowScene;

TEST_F(Styles, OnlyAnObjectThatTakesAStyleMakesItTheDefault)
{
    const tLineStyle thick{.m_fWidth = 5};
    emit frame.Hub().LineChanged(thick, LineFields::All());
    EXPECT_EQ(View().Defaults().m_line.m_fWidth, 1) << "nothing selected";

    const ObjectPtr arrow = DrawArrow(kFirst);
    DrawArrow(kSecond);
    Keys("Ctrl+A"), Keys("Ctrl+G");
    const QByteArray grouped = Contents();
    emit frame.Hub().LineChanged(thick, LineFields::All());
    EXPECT_EQ(Contents(), grouped) << "a group takes no line";
    EXPECT_EQ(View().Defaults().m_line.m_fWidth, 1);

    Keys("Ctrl+Q");
    Click({5, 5});
    Click(Grip(arrow));
    emit frame.Hub().LineChanged(thick, LineFields::All());
    EXPECT_EQ(dynamic_cast<CArrowObj&>(*arrow).GetLineStyle().m_fWidth, 5);
    EXPECT_EQ(View().Defaults().m_line.m_fWidth, 5);
    EXPECT_EQ(DrawArrow(kSecond.Translated({300, 0}))->GetRect(), kSecond.Translated({300, 0}));
    EXPECT_EQ(Top<CArrowObj>().GetLineStyle().m_fWidth, 5);
}

TEST_F(Styles, ATextColourReachesTheSelectedFormulaEvenWhenItIsTheDefault)
{
    const auto textColour = [](const CLabBaseObj& formula) {
        return dynamic_cast<const COrganicObj&>(formula).GetFontProp().m_clrText.bgr;
    };
    Pick(ID_COMMONTEXT, kCopper), Click({200, 200});
    const ObjectPtr first = Page().back();
    emit frame.Hub().FontColorChanged(kRedText);
    EXPECT_EQ(textColour(*first), kRedText);

    Click({5, 5});
    Pick(ID_COMMONTEXT, kCopper), Click({200, 400});
    const ObjectPtr second = Page().back();
    EXPECT_EQ(textColour(*second), kRedText) << "a new formula takes the default";
    Keys("Ctrl+Z");
    Keys("Ctrl+Z");
    EXPECT_EQ(textColour(*first), 0u);
    Click(first->GetBounds().Center());
    emit frame.Hub().FontColorChanged(kRedText);
    EXPECT_EQ(textColour(*first), kRedText);

    const int weight = View().Defaults().m_font.m_lf.lfWeight;
    Click({5, 5});
    Command(ID_FONT_BOLD);
    EXPECT_NE(View().Defaults().m_font.m_lf.lfWeight, weight);
    EXPECT_EQ(IsChecked(ID_FONT_BOLD), weight == 0);
}

namespace {

// Which of the toolbars' style and font reports an object takes.
enum Takes : int
{
    TAKES_LINE = 1,
    TAKES_FILL = 2,
    TAKES_CONTENTS = 4, // the liquid colour and the solid fill
    TAKES_FONT = 8,
};

struct tStyleCase
{
    const char* name;
    std::function<ObjectPtr()> make;
    int takes;
};

template <class T, class... Arguments>
std::function<ObjectPtr()> Placed(Arguments... arguments)
{
    return [=] {
        auto object = std::make_shared<T>(arguments...);
        object->SetRect({100, 100, 160, 120});
        object->ResetRotateCenter();
        return object;
    };
}

ObjectPtr TwoArrowGroup()
{
    return std::make_shared<CCompositeObj>(ObjectList{Placed<CArrowObj>()(), Placed<CArrowObj>(ARK_LEFT)()});
}

} // namespace

// The fill button is grey where its pick would reach nothing.
TEST_F(Styles, EachStyleAndFontOfTheToolbarsReachesTheClassesThatTakeItAsOneStep)
{
    const tLineStyle line{.m_nDashStyle = DASH_DOT, .m_fWidth = 3, .m_clrLine = kRed};
    const tFillStyle fill{.m_nFillType = FILL_SOLID, .m_clrSolid = kGreen};
    const tFillStyle solid{.m_nFillType = FILL_TEXTURE, .m_nTexture = 7};
    const Color liquid{0xFF123456};
    // Bold and italic turn over what the selected object shows; the others can be repeated.
    const auto turnBold = [this] { Command(ID_FONT_BOLD); };
    const auto turnItalic = [this] { Command(ID_FONT_ITALIC); };
    const std::tuple<int, std::function<void()>, bool> reports[]{
        {TAKES_LINE, [&] { emit frame.Hub().LineChanged(line, LineFields::All()); }, true},
        {TAKES_FILL, [&] { emit frame.Hub().FillChanged(fill, FillFields::All()); }, true},
        {TAKES_CONTENTS, [&] { emit frame.Hub().LiquidColorChanged(liquid.argb); }, true},
        {TAKES_CONTENTS, [&] { emit frame.Hub().SolidFillChanged(solid, FillFields::All()); }, true},
        {TAKES_FONT, [&] { emit frame.Hub().FontColorChanged(0x00FF00); }, true},
        {TAKES_FONT, [&] { emit frame.Hub().FontSizeChanged(37); }, true},
        {TAKES_FONT, [&] { emit frame.Hub().FontFaceChanged(u"Liberation Sans"_s); }, true},
        {TAKES_FONT, turnBold, false},
        {TAKES_FONT, turnItalic, false},
    };
    const tStyleCase cases[]{
        {"vessel", Placed<CContainerObj>(CK_BEAKER), TAKES_LINE | TAKES_FILL | TAKES_CONTENTS | TAKES_FONT},
        {"iron stand", Placed<CHobDeskObj>(), TAKES_LINE | TAKES_FILL},
        {"tube", Placed<CPipeObj>(), TAKES_LINE | TAKES_FILL},
        {"apparatus", Placed<CAdminicleObj>(), TAKES_LINE | TAKES_FILL},
        {"connector", Placed<CLinkerObj>(), TAKES_LINE},
        {"block arrow", Placed<CArrowObj>(), TAKES_LINE | TAKES_FILL},
        {"reaction curve", Placed<CReverReactionObj>(), TAKES_LINE},
        {"closed free shape", Placed<CUniformObj>(USK_POLYGON), TAKES_LINE | TAKES_FILL | TAKES_CONTENTS},
        {"open free shape", Placed<CUniformObj>(USK_LINE), TAKES_LINE},
        {"skeletal structure", BondAndText, TAKES_LINE | TAKES_FILL | TAKES_FONT},
        {"formula", Placed<COrganicObj>(u"H2O"_s), TAKES_LINE | TAKES_FONT},
        {"electron-dot formula", Placed<CElectronFormulaObj>(), TAKES_LINE | TAKES_FILL | TAKES_FONT},
        {"model", Placed<CModelObj>(0), TAKES_LINE | TAKES_FILL | TAKES_FONT},
        {"shell diagram", [] { return std::make_shared<CElectronStructObj>(11); },
         TAKES_LINE | TAKES_FILL | TAKES_FONT},
        {"group", TwoArrowGroup, 0},
    };
    // Every class that a page can hold has its row, but for the parts of a skeletal structure.
    std::set<std::string_view> classes{"CBondObj", "CTextObj"};
    for (const tStyleCase& row : cases)
        classes.insert(row.make()->ClassName());
    const std::vector names = ObjectClassNames();
    EXPECT_THAT(classes, ContainerEq(std::set<std::string_view>(names.begin(), names.end())));

    EXPECT_TRUE(Control(ID_BRUSHCOLOR)->isEnabled()) << "nothing selected";
    for (const tStyleCase& row : cases) {
        View().AddAndSelect(row.make());
        const QByteArray placed = Contents();
        EXPECT_EQ(Control(ID_BRUSHCOLOR)->isEnabled(), (row.takes & TAKES_FILL) != 0) << row.name;
        for (size_t i = 0; i < std::size(reports); ++i) {
            const auto& [kind, report, repeatable] = reports[i];
            SCOPED_TRACE(testing::Message() << row.name << ", report " << i);
            report();
            const bool changed = Contents() != placed;
            EXPECT_EQ(changed, (row.takes & kind) != 0);
            if (repeatable)
                report(); // What the object already has is no further step.
            Keys("Ctrl+Z");
            if (changed) {
                EXPECT_EQ(Contents(), placed) << "one undo takes the style back";
            } else {
                ASSERT_THAT(Page(), IsEmpty()) << "a step that changed nothing";
                Keys("Ctrl+Y");
                View().Select(Page());
            }
        }
        Keys("Ctrl+Z");
        ASSERT_THAT(Page(), IsEmpty()) << row.name;
    }
}

// The font bar shows the font of what a font pick reaches, also once undo or redo has changed it: labels, and the texts
// whose font is not the next text's.
TEST_F(Styles, TheFontBarFollowsTheSelectedTextsThroughUndoAndRedo)
{
    const auto* size = qobject_cast<QComboBox*>(Control(ID_FONTSIZE));
    const auto twoLabels = [this] {
        for (const PointF pt : {PointF(200, 200), PointF(400, 200)})
            Click({5, 5}), Pick(ID_COMMONTEXT, kCopper), Click(pt);
        Keys("Ctrl+A");
    };
    const auto placed = [this](std::function<ObjectPtr()> make) {
        return [this, make] { View().AddAndSelect(make()); };
    };
    const std::pair<const char*, std::function<void()>> cases[]{
        {"labels", twoLabels},
        {"electron-dot formula", placed(Placed<CElectronFormulaObj>())},
        {"vessel", placed(Placed<CContainerObj>(CK_BEAKER))},
        {"model", placed(Placed<CModelObj>(0))},
    };
    for (const auto& [name, select] : cases) {
        SCOPED_TRACE(name);
        select();
        const int height = dynamic_cast<const FontStyled&>(*Selection().back()).GetFontProp().m_lf.lfHeight;
        EXPECT_EQ(size->currentText().toInt(), height);
        for (const tCommandId button : {ID_FONT_BOLD, ID_FONT_ITALIC}) {
            EXPECT_FALSE(IsChecked(button));
            Command(button);
            EXPECT_TRUE(IsChecked(button));
            Keys("Ctrl+Z");
            EXPECT_FALSE(IsChecked(button));
            Keys("Ctrl+Y");
            EXPECT_TRUE(IsChecked(button));
            Keys("Ctrl+Z");
        }
        Pick(ID_FONTSIZE, 12);
        EXPECT_NE(size->currentText().toInt(), height);
        Keys("Ctrl+Z");
        EXPECT_EQ(size->currentText().toInt(), height);
        Keys("Ctrl+A"), Keys("Ctrl+D");
    }
}

TEST_F(Styles, AFormulaThatTheEquationComboPlacesShowsItsFont)
{
    const auto* size = qobject_cast<QComboBox*>(Control(ID_FONTSIZE));
    Pick(ID_FONTSIZE, 30);
    ASSERT_EQ(View().Defaults().m_font.m_lf.lfHeight, size->currentText().toInt());
    Pick(ID_FORMULA, 1);
    EXPECT_EQ(size->currentText().toInt(), Top<COrganicObj>().GetFontProp().m_lf.lfHeight);
}

namespace {

// A whole point at which the object is picked, for a press that selects it.
PointF PointOn(const CLabBaseObj& object)
{
    const Rect bounds = object.GetBounds().Truncated();
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        for (int x = bounds.left; x < bounds.right; ++x) {
            if (object.HitTest(PointF(x, y)))
                return PointF(x, y);
        }
    }
    ADD_FAILURE() << "nowhere to pick";
    return object.GetBounds().Center();
}

} // namespace

TEST_F(Styles, AnObjectPlacedAfterOneWithItsOwnStylesTakesThePagesStyles)
{
    for (const auto& [tool, kind] : {std::pair{ID_ADMINICLE, int{AK_FLAME}},
                                     {ID_ADMINICLE, AK_RUBBER_TUBE},
                                     {ID_ADMINICLE, AK_POWDER_SOLID},
                                     {ID_CONTAINER, CK_BROWN_NARROW_BOTTLE}}) {
        SCOPED_TRACE(testing::Message() << tool << " " << kind);
        Pick(tool, kind);
        Drag({100, 100}, {160, 200});
        Pick(ID_CONTAINER, CK_BEAKER);
        Drag({300, 100}, {420, 220});
        const auto& beaker = Top<CContainerObj>();
        EXPECT_EQ(beaker.GetFillStyle().m_nFillType, FILL_NONE);
        EXPECT_EQ(beaker.GetLineStyle().m_clrLine, kBlack);
        Keys("Ctrl+A"), Keys("Del");
    }
}

// Placed in palette order, and later dragged a little, no kind leaves the styles that the next object gets.
TEST_F(Styles, NoKindOfEquipmentOrVesselHandsOnItsOwnStyles)
{
    const tDefaultStyles fresh = View().Defaults();
    const auto expectFreshStyles = [&] {
        EXPECT_EQ(View().Defaults().m_line, fresh.m_line);
        EXPECT_EQ(View().Defaults().m_fill, fresh.m_fill);
        EXPECT_EQ(View().Defaults().m_liquidFill, fresh.m_liquidFill);
        EXPECT_EQ(dynamic_cast<LineButton&>(*Control(ID_LINECOLOR)).GetLineStyle(), fresh.m_line);
        EXPECT_EQ(dynamic_cast<CBrushColorButton&>(*Control(ID_BRUSHCOLOR)).GetFillStyle(), fresh.m_fill);
    };
    for (const auto& [tool, count] : {std::pair{ID_ADMINICLE, int{AK_COUNT}}, {ID_CONTAINER, CK_COUNT}}) {
        for (int kind = 0; kind < count; ++kind) {
            SCOPED_TRACE(testing::Message() << tool << " " << kind);
            const RectF dragged(60 + kind % 7 * 130, 60 + kind / 7 * 110, 60, 90);
            Pick(tool, kind);
            Drag(dragged.TopLeft(), dragged.At(1, 1));
            expectFreshStyles();

            const PointF on = PointOn(Top());
            Click({5, 5});
            Drag(on, on + PointF(4, 0));
            ASSERT_THAT(Selection(), ElementsAre(Page().back()));
            expectFreshStyles();
        }
        Keys("Ctrl+A"), Keys("Del");
    }
}

// The buttons show the page's styles while such an object is selected, so picking what they show must still reach it.
TEST_F(Styles, APickOfWhatAButtonShowsReachesAnObjectThatHasOtherStyles)
{
    Pick(ID_ADMINICLE, AK_FLAME);
    Drag({100, 100}, {160, 200});
    const auto& flame = Top<CAdminicleObj>();
    ASSERT_NE(flame.GetLineStyle().m_clrLine, kBlack);
    PickItem(Control(ID_LINECOLOR), swatch_item::kBlack);
    EXPECT_EQ(flame.GetLineStyle().m_clrLine, kBlack);
    PickItem(Control(ID_BRUSHCOLOR), swatch_item::kFirstRow);
    EXPECT_EQ(flame.GetFillStyle().m_nFillType, FILL_NONE);

    // A vessel's solid stays its own; once the page's is none, a red one is still taken out by picking none.
    const auto redSolid = [&](float left) {
        auto beaker = std::make_shared<CContainerObj>(CK_BEAKER);
        beaker->SetRect({left, 100, left + 120, 220});
        beaker->SetSolidFill({.m_nFillType = FILL_SOLID, .m_clrSolid = kRed});
        View().AddAndSelect(beaker);
        PickItem(Control(ID_SOLIDCOLOR), swatch_item::kFirstRow);
        EXPECT_EQ(beaker->GetSolidFill().m_nFillType, FILL_NONE);
        EXPECT_EQ(View().Defaults().m_solidFill.m_nFillType, FILL_NONE);
        return beaker;
    };
    redSolid(300);
    const auto beaker = redSolid(500);
    // A second pick finds nothing to change and records nothing: one undo brings the solid back.
    PickItem(Control(ID_SOLIDCOLOR), swatch_item::kFirstRow);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(beaker->GetSolidFill().m_nFillType, FILL_SOLID);
}

// Each pick sets only what it picked, and keeps the rest of what the flame has of its own.
TEST_F(Styles, APickOnAnObjectWithItsOwnStylesChangesOnlyWhatWasPicked)
{
    Pick(ID_ADMINICLE, AK_FLAME);
    Drag({100, 100}, {160, 200});
    const auto& flame = Top<CAdminicleObj>();
    frame.Hub().editFillEffects = [](tFillStyle shown, QWidget*) {
        shown.m_nFillType = FILL_TEXTURE;
        shown.m_nTexture = 7;
        return std::optional(shown);
    };
    using Change = void (*)(tLineStyle & line, tFillStyle & fill);
    const std::tuple<const char*, std::function<void()>, Change> picks[]{
        {"a width keeps the yellow outline", [&] { PickCell(Control(ID_LINEWIDTH), 4); },
         [](tLineStyle& line, tFillStyle&) { line.m_fWidth = 4; }},
        {"a colour keeps the width", [&] { PickItem(Control(ID_LINECOLOR), swatch_item::kRed); },
         [](tLineStyle& line, tFillStyle&) { line.m_clrLine = kRed; }},
        {"a dash style keeps both", [&] { PickCell(Control(ID_LINESTYLE), DASH_DOT); },
         [](tLineStyle& line, tFillStyle&) { line.m_nDashStyle = DASH_DOT; }},
        {"a texture keeps the red of the fill", [&] { PickItem(Control(ID_BRUSHCOLOR), swatch_item::kEffectsRow); },
         [](tLineStyle&, tFillStyle& fill) {
             fill.m_nFillType = FILL_TEXTURE;
             fill.m_nTexture = 7;
         }},
        {"a fill colour keeps the texture", [&] { PickItem(Control(ID_BRUSHCOLOR), swatch_item::kBlack); },
         [](tLineStyle&, tFillStyle& fill) {
             fill.m_nFillType = FILL_SOLID;
             fill.m_clrSolid = kBlack;
         }},
        {"no fill keeps the colour", [&] { PickItem(Control(ID_BRUSHCOLOR), swatch_item::kFirstRow); },
         [](tLineStyle&, tFillStyle& fill) { fill.m_nFillType = FILL_NONE; }},
    };
    std::vector steps{std::pair{flame.GetLineStyle(), flame.GetFillStyle()}};
    for (const auto& [name, pick, change] : picks) {
        SCOPED_TRACE(name);
        auto [line, fill] = steps.back();
        change(line, fill);
        pick();
        EXPECT_EQ(flame.GetLineStyle(), line);
        EXPECT_EQ(flame.GetFillStyle(), fill);
        EXPECT_EQ(dynamic_cast<LineButton&>(*Control(ID_LINEWIDTH)).GetLineStyle(), View().Defaults().m_line)
            << "the buttons show what new objects get";
        EXPECT_EQ(dynamic_cast<CBrushColorButton&>(*Control(ID_BRUSHCOLOR)).GetFillStyle(), View().Defaults().m_fill);
        steps.emplace_back(line, fill);
    }
    for (steps.pop_back(); !steps.empty(); steps.pop_back()) {
        Command(ID_EDIT_UNDO);
        EXPECT_EQ(flame.GetLineStyle(), steps.back().first) << "each pick is one step";
        EXPECT_EQ(flame.GetFillStyle(), steps.back().second);
    }
}

TEST_F(Styles, ASelectedObjectHandsOnOnlyItsLineAndFillAndAVesselItsLiquidsFill)
{
    const tLineStyle line{.m_fWidth = 3, .m_clrLine = kRed};
    const tFillStyle fill{.m_nFillType = FILL_SOLID, .m_clrSolid = kGreen};
    const tFillStyle liquidFill{.m_nFillType = FILL_PATTERN, .m_nPattern = 7};
    const Color liquidColour{0xFF123456};
    const tFillStyle solid{.m_nFillType = FILL_TEXTURE, .m_nTexture = 7};
    const auto filled = [&]<class T>(std::shared_ptr<T> object) {
        object->SetRect({100, 100, 160, 120});
        object->ResetRotateCenter();
        object->SetLineStyle(line);
        object->SetFillStyle(fill);
        object->SetLiquidFill(liquidFill);
        object->SetLiquidColor(liquidColour);
        object->SetSolidFill(solid);
        return object;
    };
    const std::tuple<const char*, ObjectPtr, bool> cases[]{
        {"vessel", filled(std::make_shared<CContainerObj>(CK_BEAKER)), true},
        {"closed free shape", filled(std::make_shared<CUniformObj>(USK_POLYGON)), false},
    };
    for (const auto& [name, object, handsOnLiquidFill] : cases) {
        SCOPED_TRACE(name);
        const tDefaultStyles before = View().Defaults();
        View().AddAndSelect(object);
        const tDefaultStyles& now = View().Defaults();
        EXPECT_EQ(now.m_line, line);
        EXPECT_EQ(now.m_fill, fill);
        EXPECT_EQ(now.m_liquidFill, handsOnLiquidFill ? liquidFill : before.m_liquidFill);
        EXPECT_EQ(now.m_liquidLine, before.m_liquidLine);
        EXPECT_EQ(now.m_solidFill, before.m_solidFill);
        Keys("Ctrl+A"), Keys("Del");
    }
}

TEST_F(Styles, APressBeyondThePageIsAPressOnEmptyPage)
{
    const ObjectPtr arrow = DrawArrow(kFirst);
    for (const auto& [zoom, beyond] :
         {std::pair{100, PointF(1100, 300)}, {50, PointF(1500, 300)}, {50, PointF(300, 1150)}}) {
        SCOPED_TRACE(testing::Message() << zoom << "% " << beyond.x << ", " << beyond.y);
        View().SetZoom(zoom);
        Click(Grip(arrow));
        ASSERT_THAT(Selection(), ElementsAre(arrow));
        Click(beyond);
        EXPECT_THAT(Selection(), IsEmpty());
        EXPECT_TRUE(ShowsFreshDrawing());
    }
}

// A font picked or typed on the toolbar reaches every selected text as one step, and the font bar always shows what the
// next text gets.
TEST_F(Styles, AFontReachesEverySelectedTextAsOneStepAndTheBarShowsWhatTheNextTextGets)
{
    const auto fonts = [this] {
        std::vector<std::pair<int, int>> heightsAndWeights;
        for (const ObjectPtr& label : Page()) {
            const LogFont& font = dynamic_cast<const COrganicObj&>(*label).GetFontProp().m_lf;
            heightsAndWeights.emplace_back(font.lfHeight, font.lfWeight);
        }
        return heightsAndWeights;
    };
    for (int i = 0; i < 4; ++i)
        Click({5, 5}), Pick(ID_COMMONTEXT, kCopper), Click({150.0f + 150 * i, 200});
    Click({5, 5});
    for (int i = 0; i < 4; ++i)
        Click(Page().at(i)->GetBounds().Center(), Qt::ShiftModifier);
    ASSERT_THAT(Selection(), SizeIs(4));
    const QByteArray placed = Contents();

    Pick(ID_FONTSIZE, 8);
    Command(ID_FONT_BOLD);
    EXPECT_THAT(fonts(), Each(Pair(16, kBoldWeight)));
    EXPECT_TRUE(IsChecked(ID_FONT_BOLD));
    Keys("Ctrl+Z");
    EXPECT_THAT(fonts(), Each(Pair(16, 0)));
    EXPECT_FALSE(IsChecked(ID_FONT_BOLD));
    Keys("Ctrl+Y");
    EXPECT_TRUE(IsChecked(ID_FONT_BOLD));
    Keys("Ctrl+Z");
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), placed);

    // Typed and entered, as a pick would be; then the keys are the page's again.
    auto* size = qobject_cast<QComboBox*>(Control(ID_FONTSIZE));
    QTest::mouseClick(size->lineEdit(), Qt::LeftButton);
    size->lineEdit()->selectAll();
    QTest::keyClicks(size->lineEdit(), "36");
    QTest::keyClick(size->lineEdit(), Qt::Key_Return);
    EXPECT_THAT(fonts(), Each(Pair(36, 0)));
    EXPECT_EQ(View().Defaults().m_font.m_lf.lfHeight, 36);
    EXPECT_TRUE(View().hasFocus());

    // The undone size is the selected texts' again, and so the next text's.
    Keys("Ctrl+Z");
    Click({5, 5}), Pick(ID_COMMONTEXT, kCopper), Click({300, 400});
    EXPECT_EQ(Top<COrganicObj>().GetFontProp().m_lf.lfHeight, size->currentText().toInt());
    EXPECT_EQ(Top<COrganicObj>().GetFontProp().m_lf.lfHeight, 24);
}

// With several objects selected, a style pick reaches each one that takes it, as one step, whichever was chosen last; a
// set-up selected whole takes none.
TEST_F(Styles, AStylePickReachesEverySelectedObjectThatTakesItAsOneStep)
{
    using Has = bool (*)(const CContainerObj& beaker);
    const std::tuple<const char*, std::function<void()>, Has> picks[]{
        {"gold from the fill", [&] { PickItem(Control(ID_BRUSHCOLOR), swatch_item::kGold); },
         [](const CContainerObj& beaker) {
             return beaker.GetFillStyle().m_nFillType == FILL_SOLID && beaker.GetFillStyle().m_clrSolid == kGold;
         }},
        {"a red line", [&] { PickItem(Control(ID_LINECOLOR), swatch_item::kRed); },
         [](const CContainerObj& beaker) { return beaker.GetLineStyle().m_clrLine == kRed; }},
        {"a wide line", [&] { PickCell(Control(ID_LINEWIDTH), 4); },
         [](const CContainerObj& beaker) { return beaker.GetLineStyle().m_fWidth > 1; }},
        {"a black liquid", [&] { PickItem(Control(ID_LIQUIDCOLOR), swatch_item::kBlack); },
         [](const CContainerObj& beaker) { return beaker.GetLiquidColor() == kBlack; }},
        {"a gold solid", [&] { PickItem(Control(ID_SOLIDCOLOR), swatch_item::kGold); },
         [](const CContainerObj& beaker) { return beaker.GetSolidFill().m_clrSolid == kGold; }},
    };
    // Made afresh, not in the styles that the picks leave as the page's.
    const auto beakerAt = [this](float left) {
        auto beaker = std::make_shared<CContainerObj>(CK_BEAKER);
        beaker->SetRect({left, 300, 120, 120});
        beaker->ResetRotateCenter();
        View().AddObject(beaker);
        return beaker;
    };
    // Ctrl+A chooses in the order of the page, so the set-up, placed last, is chosen last.
    for (const bool withSetup : {false, true}) {
        const std::vector beakers = withSetup ? std::vector{beakerAt(100)} : std::vector{beakerAt(100), beakerAt(300)};
        if (withSetup)
            Pick(ID_COMPOSITELABS, 0);
        const QByteArray setup = WriteObjects({Page().back()});
        for (const auto& [name, pick, has] : picks) {
            SCOPED_TRACE(testing::Message() << name << (withSetup ? " with a set-up" : " on two beakers"));
            Keys("Ctrl+A");
            const QByteArray placed = Contents();
            pick();
            for (const auto& beaker : beakers)
                EXPECT_TRUE(has(*beaker));
            if (withSetup) {
                EXPECT_EQ(WriteObjects({Page().back()}), setup) << "a set-up selected whole takes no style";
            }
            Command(ID_EDIT_UNDO);
            EXPECT_EQ(Contents(), placed) << "one undo takes the pick back from all";
        }
        Keys("Ctrl+A"), Keys("Del");
    }
}

namespace {

template <class T>
auto PropertiesOf(const ObjectPtr& object)
{
    return dynamic_cast<const T&>(*object).GetProperties();
}

using Check = std::function<void(const ObjectPtr&, const std::function<void()>&)>;

// Runs the pick and expects the object's dialog to show what `change` makes of what it showed before.
template <class T, class Change>
Check Sets(Change change)
{
    return [=](const ObjectPtr& object, const std::function<void()>& pick) {
        auto expected = PropertiesOf<T>(object);
        pick();
        change(expected);
        EXPECT_EQ(PropertiesOf<T>(object), expected);
    };
}

// A shell diagram whose shells are dotted, so that a pick on its lines must keep what each line has of its own.
ObjectPtr DottedShellDiagram()
{
    auto diagram = std::make_shared<CElectronStructObj>(11);
    tElectronStructProp properties = diagram->GetProperties();
    properties.m_nucleus.m_fKernelX = properties.m_nucleus.m_fKernelY = 200;
    properties.m_shell.m_LayerLine.m_nDashStyle = DASH_DOT;
    diagram->SetProperties(properties);
    return diagram;
}

// C + O2 ═点燃═ CO2, whose sign is drawn in the formula's line.
std::shared_ptr<COrganicObj> CarbonBurning()
{
    constexpr int kCarbonBurning = 2;
    const auto equation = MakeLibraryItem(kCarbonBurning);
    equation->SetRect({100, 100, 200, 100});
    equation->SetRect(equation->CalcBounds());
    return equation;
}

// The same with a dotted sign, so that a pick on its lines must keep what each line has of its own.
ObjectPtr DottedSignEquation()
{
    const auto equation = CarbonBurning();
    tOrganicProp properties = equation->GetProperties();
    properties.m_signStyle.m_line.m_nDashStyle = DASH_DOT;
    equation->SetProperties(properties);
    return equation;
}

} // namespace

// The line and fill picks set on an object with several lines or fills what its property dialog sets under that name,
// each line or fill keeping what the pick leaves, as one step.
TEST_F(Styles, LineAndFillPicksSetWhatTheDialogSetsUnderThatName)
{
    const auto pickedWidth = [this] {
        return dynamic_cast<LineButton&>(*Control(ID_LINEWIDTH)).GetLineStyle().m_fWidth;
    };
    const auto red = [&] { PickItem(Control(ID_LINECOLOR), swatch_item::kRed); };
    const auto wide = [&] { PickCell(Control(ID_LINEWIDTH), 4); };
    const auto gold = [&] { PickItem(Control(ID_BRUSHCOLOR), swatch_item::kGold); };
    const auto goldFill = [](tFillStyle& fill) {
        fill.m_nFillType = FILL_SOLID;
        fill.m_clrSolid = kGold;
    };
    const auto formulaLines = [](tOrganicProp& p) {
        return std::array{&p.m_singleBond.m_Line, &p.m_doubleBond.m_Line, &p.m_tripleBond.m_Line, &p.m_ringStyle.m_line,
                          &p.m_signStyle.m_line};
    };
    const auto modelBonds = [](tModelProp& p) {
        return std::array{&p.m_singleBond.m_Line, &p.m_doubleBond.m_Line, &p.m_tripleBond.m_Line};
    };
    using Curve = tLinkerProp;
    using Diagram = tElectronStructProp;
    const std::tuple<const char*, std::function<ObjectPtr()>, std::function<void()>, Check> rows[]{
        {"a red line on a reaction curve", Placed<CReverReactionObj>(), red,
         Sets<CReverReactionObj>([](Curve& p) { p.m_line.m_clrLine = kRed; })},
        {"a wide line on a reaction curve", Placed<CReverReactionObj>(RRK_MEETING), wide,
         Sets<CReverReactionObj>([&](Curve& p) { p.m_line.m_fWidth = pickedWidth(); })},
        {"gold on a shell diagram", DottedShellDiagram, gold,
         Sets<CElectronStructObj>([&](Diagram& p) { goldFill(p.m_nucleus.m_KernelFill); })},
        {"a red line on a shell diagram", DottedShellDiagram, red, Sets<CElectronStructObj>([](Diagram& p) {
             p.m_nucleus.m_KernelLine.m_clrLine = p.m_shell.m_LayerLine.m_clrLine = kRed;
         })},
        {"a wide line on a shell diagram", DottedShellDiagram, wide, Sets<CElectronStructObj>([&](Diagram& p) {
             p.m_nucleus.m_KernelLine.m_fWidth = p.m_shell.m_LayerLine.m_fWidth = pickedWidth();
         })},
        {"a red line on an equation", DottedSignEquation, red, Sets<COrganicObj>([&](tOrganicProp& p) {
             for (tLineStyle* line : formulaLines(p))
                 line->m_clrLine = kRed;
         })},
        {"a wide line on a typed formula", Placed<COrganicObj>(u"H2O"_s), wide, Sets<COrganicObj>([&](tOrganicProp& p) {
             for (tLineStyle* line : formulaLines(p))
                 line->m_fWidth = pickedWidth();
         })},
        {"a red line on a model", Placed<CModelObj>(0), red, Sets<CModelObj>([&](tModelProp& p) {
             for (tLineStyle* line : modelBonds(p))
                 line->m_clrLine = kRed;
         })},
        // Carbon and hydrogen each keep the shading of their own colour.
        {"gold on a model", Placed<CModelObj>(0), gold, Sets<CModelObj>([&](tModelProp& p) {
             goldFill(p.m_centerAtom.m_fill);
             goldFill(p.m_vertexAtom.m_fill);
         })},
    };
    for (const auto& [name, make, pick, check] : rows) {
        SCOPED_TRACE(name);
        const ObjectPtr object = make();
        View().AddAndSelect(object);
        const QByteArray placed = Contents();
        check(object, pick);
        EXPECT_TRUE(ShowsFreshDrawing());
        Command(ID_EDIT_UNDO);
        EXPECT_EQ(Contents(), placed) << "one undo takes the pick back";
        Keys("Ctrl+A"), Keys("Del");
    }
}

namespace {

// An object of a class that shows every style that its property dialog sets, but those that the class keeps and draws
// nowhere.
struct tPrintedClass
{
    const char* name;
    std::function<ObjectPtr()> make;
    int undrawn = 0;
};

// H:O:H with a dot and a cross in each pair, so that both the dots' fill and the crosses' line show.
ObjectPtr DotsAndCrosses()
{
    const ObjectPtr object = Placed<CElectronFormulaObj>()();
    auto& formula = dynamic_cast<CElectronFormulaObj&>(*object);
    formula.InsertCommonFormula(3);
    tElectronFormulaProp properties = formula.GetProperties();
    properties.m_electron.m_nElectronType = EM_DOT_CROSS;
    properties.m_electron.m_nApplyScope = SCOPE_OBJECT;
    formula.SetProperties(properties);
    return object;
}

// A beaker that holds a solid under its liquid.
ObjectPtr BeakerWithSolid()
{
    const ObjectPtr object = Placed<CContainerObj>(CK_BEAKER)();
    auto& beaker = dynamic_cast<CContainerObj&>(*object);
    tContainerProp properties = beaker.GetProperties();
    properties.m_fSolidLevel = 0.2f;
    beaker.SetProperties(properties);
    return object;
}

ObjectPtr Connector()
{
    auto connector = std::make_shared<CLinkerObj>();
    connector->StartAt({100, 100});
    connector->StretchTo({300, 200});
    return connector;
}

ObjectPtr ClosedShape()
{
    auto shape = std::make_shared<CUniformObj>(USK_POLYGON);
    shape->SetRect({100, 100, 160, 120});
    shape->BuildShapeNodes();
    return shape;
}

// A skeletal structure drawn with a tool at each point, whose last text reads as given.
ObjectPtr StructureOf(std::initializer_list<std::pair<PointF, int>> tools, const QString& text)
{
    auto structure = std::make_shared<CUniformOrganicObj>();
    structure->ApplyProperties({});
    for (const auto& [at, tool] : tools)
        structure->AddAtJoint(at, tool);
    structure->InsertText(text);
    structure->Settle();
    return structure;
}

// A bond with a text at its end.
ObjectPtr BondAndAtom()
{
    return StructureOf({{{100, 100}, BOND_SINGLE}, {{300, 300}, UO_TOOL_TEXT}}, u"OH"_s);
}

// A wedge with a text at its end, so that the fill shows as well as the line and the font.
ObjectPtr WedgeAndAtom()
{
    return StructureOf({{{100, 100}, BOND_WEDGE}, {{300, 300}, UO_TOOL_TEXT}}, u"OH"_s);
}

ObjectPtr Label()
{
    return StructureOf({{{100, 100}, UO_TOOL_TEXT}}, u"Cl2"_s);
}

// Each class that a page can hold, by the name that its files give it. Bonds and texts stand in a skeletal structure. A
// vessel keeps a font that it draws nowhere, and a free shape a liquid and a solid; a label is a structure of a text
// alone, which keeps the line and the fill of its dialog for the bonds drawn on to it.
const std::map<std::string_view, tPrintedClass>& PrintedClasses()
{
    static const std::map<std::string_view, tPrintedClass> classes{
        {CAdminicleObj::kClassName, {"apparatus", Placed<CAdminicleObj>()}},
        {CArrowObj::kClassName, {"block arrow", Placed<CArrowObj>()}},
        {CBondObj::kClassName, {"bond", WedgeAndAtom}},
        {CCompositeObj::kClassName, {"group", TwoArrowGroup}},
        {CContainerObj::kClassName, {"vessel", BeakerWithSolid, TAKES_FONT}},
        {CElectronFormulaObj::kClassName, {"electron-dot formula", DotsAndCrosses}},
        {CElectronStructObj::kClassName, {"shell diagram", DottedShellDiagram}},
        {CHobDeskObj::kClassName, {"iron stand", Placed<CHobDeskObj>()}},
        {CLinkerObj::kClassName, {"connector", Connector}},
        {CModelObj::kClassName, {"model", Placed<CModelObj>(0)}},
        {COrganicObj::kClassName, {"formula", CarbonBurning}},
        {CPipeObj::kClassName, {"tube", Placed<CPipeObj>()}},
        {CReverReactionObj::kClassName, {"reaction curve", Placed<CReverReactionObj>()}},
        {CTextObj::kClassName, {"label", Label, TAKES_LINE | TAKES_FILL}},
        {CUniformObj::kClassName, {"closed free shape", ClosedShape, TAKES_CONTENTS}},
        {CUniformOrganicObj::kClassName, {"skeletal structure", WedgeAndAtom}},
    };
    return classes;
}

// The page as the printer gets it.
QImage Printed(const ObjectList& page)
{
    QImage sheet(600, 500, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    DrawSheet(painter, page);
    return sheet;
}

} // namespace

// Every pick of the toolbars on every class: one that sets what the class's dialog sets under that name changes what
// the print shows, and any pick that changes the page is one step, which undo takes back and redo brings back exactly.
TEST_F(Styles, EveryPickOfWhatADialogSetsChangesThePrintAsOneStep)
{
    using F = tFillStyle;
    const tFillStyle pattern{.m_nFillType = FILL_PATTERN, .m_nPattern = 5, .m_clrPatternFore = kRed};
    const std::tuple<const char*, int, std::function<void()>> picks[]{
        {"line colour", TAKES_LINE, [&] { PickItem(Control(ID_LINECOLOR), swatch_item::kRed); }},
        {"line width", TAKES_LINE, [&] { PickCell(Control(ID_LINEWIDTH), 4); }},
        {"line type", TAKES_LINE, [&] { PickCell(Control(ID_LINESTYLE), 2); }},
        // Grey, and so not picked, where the object holds no fill.
        {"fill colour", TAKES_FILL,
         [&] {
             if (Control(ID_BRUSHCOLOR)->isEnabled())
                 PickItem(Control(ID_BRUSHCOLOR), swatch_item::kGold);
         }},
        {"fill pattern", TAKES_FILL,
         [&] {
             emit frame.Hub().FillChanged(
                 pattern, FillFields::Of(&F::m_nFillType, &F::m_nPattern, &F::m_clrPatternFore, &F::m_clrPatternBack));
         }},
        {"liquid colour", TAKES_CONTENTS, [&] { PickItem(Control(ID_LIQUIDCOLOR), swatch_item::kRed); }},
        {"solid", TAKES_CONTENTS, [&] { PickItem(Control(ID_SOLIDCOLOR), swatch_item::kGold); }},
        {"font face", TAKES_FONT, [&] { emit frame.Hub().FontFaceChanged(u"Liberation Sans"_s); }},
        {"font size", TAKES_FONT, [&] { Pick(ID_FONTSIZE, 12); }},
        {"text colour", TAKES_FONT, [&] { PickItem(Control(ID_FONTCOLOR), swatch_item::kGold); }},
        {"bold", TAKES_FONT, [&] { Command(ID_FONT_BOLD); }},
        {"italic", TAKES_FONT, [&] { Command(ID_FONT_ITALIC); }},
    };
    // What the selected object's dialog sets: a font page its font, a liquid or a solid page its contents, and the
    // line and fill pickers of any other page its line and fill.
    const auto StylesTheDialogSets = [this] {
        int sets = 0;
        if (!IsEnabled(ID_EDIT_PROPERTIES))
            return sets;
        OnDialog([&](QDialog& dialog) {
            for (const Form* page : dialog.findChildren<Form*>()) {
                if (dynamic_cast<const CFontPropertyPage*>(page))
                    sets |= TAKES_FONT;
                else if (dynamic_cast<const CLiquidPropertyPage*>(page) ||
                         dynamic_cast<const CSolidPropertyPage*>(page))
                    sets |= TAKES_CONTENTS;
                else
                    sets |= (page->findChild<LineButton*>() ? TAKES_LINE : 0) |
                            (page->findChild<CBrushColorButton*>() ? TAKES_FILL : 0);
            }
        });
        Command(ID_EDIT_PROPERTIES);
        return sets;
    };
    for (const std::string_view className : ObjectClassNames()) {
        const auto row = PrintedClasses().find(className);
        if (row == PrintedClasses().end()) {
            ADD_FAILURE() << "no row for " << className;
            continue;
        }
        const auto& [name, make, undrawn] = row->second;
        View().AddAndSelect(make());
        const int shows = StylesTheDialogSets() & ~undrawn;
        const QByteArray placed = Contents();
        const QImage printed = Printed(Page());
        for (const auto& [pick, kind, run] : picks) {
            SCOPED_TRACE(testing::Message() << name << ", " << pick);
            run();
            const QByteArray picked = Contents();
            if ((shows & kind) != 0) {
                EXPECT_TRUE(Printed(Page()) != printed) << "the print shows the pick";
            }
            if (picked == placed) {
                Command(ID_EDIT_UNDO);
                ASSERT_THAT(Page(), IsEmpty()) << "a pick that changed nothing is no step";
            } else {
                EXPECT_TRUE(ShowsFreshDrawing());
                Command(ID_EDIT_UNDO);
                EXPECT_EQ(Contents(), placed) << "one undo takes the pick back";
                Command(ID_EDIT_REDO);
                EXPECT_EQ(Contents(), picked) << "redo brings it back";
                Command(ID_EDIT_UNDO);
            }
            if (Page().empty())
                Command(ID_EDIT_REDO);
            View().Select(Page());
        }
        Command(ID_EDIT_UNDO);
        ASSERT_THAT(Page(), IsEmpty()) << name;
    }
}

// After any font change the frame fits the text as after typing: it leaves as much room beyond the text as before, so
// that a library equation's frame, fitted to its text, stays fitted when the text gets smaller.
TEST_F(Styles, AfterAFontChangeTheFrameFitsTheText)
{
    // A skeletal structure's dialog has no page for the font of its texts.
    const std::tuple<const char*, std::function<void()>, bool> texts[]{
        {"library equation", [&] { Pick(ID_FORMULA, 2); }, true},
        {"typed formula",
         [&] {
             Pick(ID_COMMONTEXT, kCopper), Click({200, 200});
         },
         true},
        {"electron-dot formula",
         [&] {
             Pick(ID_ECOMMON, 3), Click({300, 300});
         },
         true},
        {"label",
         [&] {
             Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), Click({200, 200}), Type(u"Cl2");
         },
         false},
        {"atom text", [&] { View().AddAndSelect(BondAndAtom()); }, false},
    };
    const auto fromDialog = [&](int style) {
        OnDialog([=](QDialog& dialog) {
            ShowTab(dialog, u"字体");
            PickRow(Labelled(dialog, u"字形"), style);
            ClickButton(dialog, u"确定");
        });
        Keys("Ctrl+R");
    };
    // The rows of the dialog's list of styles.
    constexpr int kRegular = 0;
    constexpr int kBoldItalic = 3;
    const auto shownFont = [this] { return dynamic_cast<const FontStyled&>(*Selection().back()).GetFontProp(); };
    const auto shownHeight = [&] { return shownFont().m_lf.lfHeight; };
    const std::tuple<const char*, std::function<void()>, bool> changes[]{
        {"half the size", [&] { emit frame.Hub().FontSizeChanged(shownHeight() / 2); }, false},
        {"twice the size", [&] { emit frame.Hub().FontSizeChanged(shownHeight() * 2); }, false},
        {"face",
         [&] {
             const bool mono = shownFont().m_lf.lfFaceName == u"Liberation Mono"_s;
             emit frame.Hub().FontFaceChanged(mono ? u"Liberation Sans"_s : u"Liberation Mono"_s);
         },
         false},
        {"bold", [&] { Command(ID_FONT_BOLD); }, false},
        {"italic", [&] { Command(ID_FONT_ITALIC); }, false},
        {"bold and italic in the dialog",
         [&] {
             const LogFont& shown = shownFont().m_lf;
             fromDialog(shown.lfWeight == kBoldWeight && shown.lfItalic ? kRegular : kBoldItalic);
         },
         true},
    };
    const auto room = [](const CLabBaseObj& object) {
        const RectF outer = object.GetRect();
        const RectF content = object.GetBounds();
        return std::pair{outer.Right() - content.Right(), outer.Bottom() - content.Bottom()};
    };
    for (const auto& [text, place, dialogSetsFont] : texts) {
        place();
        const ObjectPtr object = Page().back();
        const QByteArray placed = Contents();
        for (const auto& [change, run, byDialog] : changes) {
            if (byDialog && !dialogSetsFont)
                continue;
            SCOPED_TRACE(testing::Message() << text << ", " << change);
            const auto before = room(*object);
            run();
            ASSERT_NE(Contents(), placed);
            const auto after = room(*object);
            EXPECT_NEAR(after.first, before.first, 0.01);
            EXPECT_NEAR(after.second, before.second, 0.01);
            EXPECT_TRUE(ShowsFreshDrawing());
            Command(ID_EDIT_UNDO);
            EXPECT_EQ(Contents(), placed);
            View().SelectObject(object);
        }
        Keys("Ctrl+A"), Keys("Del");
    }
}

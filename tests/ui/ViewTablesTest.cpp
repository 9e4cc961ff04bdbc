// What the view does with a tool, a toolbar style or a command, row by row for every class of object.
#include "objects/apparatus/AdminicleKinds.h"
#include "objects/apparatus/HobDeskKinds.h"
#include "objects/core/CompositeObj.h"
#include "objects/electron/ElectronStructObj.h"
#include "objects/shapes/ArrowKinds.h"
#include "objects/shapes/ReverReactionKinds.h"
#include "objects/shapes/UniformNodes.h"
#include "objects/skeletal/BondObj.h"
#include "objects/skeletal/TextObj.h"
#include "objects/skeletal/Tools.h"
#include "objects/skeletal/UniformOrganicObj.h"
#include "objects/tubing/LinkerKinds.h"
#include "objects/tubing/PipeKinds.h"
#include "objects/vessel/VesselKinds.h"
#include "support/ObjectChecks.h"
#include "ui/EditorDriver.h"

#include <QApplication>
#include <QClipboard>

#include <set>

using namespace testing;

namespace {

constexpr int kCopper = 42;
constexpr PointF kPress{300, 300};
constexpr PointF kBlankPage{700, 600};

// What a class takes from the toolbars and the transform commands.
enum Takes
{
    TAKES_LINE = 1,
    TAKES_FILL = 2,
    TAKES_CONTENTS = 4,
    TAKES_FONT = 8,
    FLIPS = 16,
    TURNS = 32,
};
constexpr int kEquipment = TAKES_LINE | TAKES_FILL | FLIPS | TURNS;

class ViewTables : public EditorTest
{
protected:
    struct tClass
    {
        const char* name;
        std::function<void(ViewTables&)> place; // Leaves the object on top of the page, selected.
        int takes;
    };

    void DragOut(tCommandId tool, int kind)
    {
        Pick(tool, kind);
        Drag(kPress, kPress + PointF(160, 120));
    }

    // As the shell diagram command makes it.
    static ObjectPtr ShellDiagram()
    {
        const auto diagram = std::make_shared<CElectronStructObj>(11);
        diagram->SetKernelCenter({200, 200});
        return diagram;
    }

    static const std::vector<tClass>& Classes()
    {
        static const std::vector<tClass> classes{
            {"vessel", [](auto& t) { t.DragOut(ID_CONTAINER, CK_BEAKER); }, kEquipment | TAKES_CONTENTS | TAKES_FONT},
            {"iron stand", [](auto& t) { t.DragOut(ID_HOBDESK, 0); }, kEquipment},
            {"tube", [](auto& t) { t.DragOut(ID_PIPE, 0); }, kEquipment},
            {"equipment", [](auto& t) { t.DragOut(ID_ADMINICLE, 0); }, kEquipment},
            {"block arrow", [](auto& t) { t.DragOut(ID_ARROW, ARK_RIGHT); }, kEquipment},
            {"connector", [](auto& t) { t.DragOut(ID_LINKER, 0); }, TAKES_LINE},
            {"reaction curve", [](auto& t) { t.DragOut(ID_REVERREACTION, 0); }, TAKES_LINE | FLIPS},
            {"closed free shape", [](auto& t) { t.DragOut(ID_UNIFORM, USK_RECTANGLE); }, kEquipment | TAKES_CONTENTS},
            {"open free shape", [](auto& t) { t.DragOut(ID_UNIFORM, USK_LINE); }, TAKES_LINE | FLIPS | TURNS},
            {"formula", [](auto& t) { t.Pick(ID_COMMONTEXT, kCopper), t.Click(kPress); }, TAKES_LINE | TAKES_FONT},
            {"skeletal structure", [](auto& t) { t.Pick(ID_UNIFORMORGANIC, BOND_SINGLE), t.Click(kPress); },
             TAKES_LINE | TAKES_FILL | TAKES_FONT},
            {"model", [](auto& t) { t.Pick(ID_COMMONMODEL, 0); }, TAKES_LINE | TAKES_FILL | TAKES_FONT},
            {"shell diagram", [](auto& t) { t.View().AddAndSelect(ShellDiagram()); },
             TAKES_LINE | TAKES_FILL | TAKES_FONT},
            {"set-up", [](auto& t) { t.Pick(ID_COMPOSITELABS, 0), t.View().SelectObject(t.Page().back()); }, 0},
        };
        return classes;
    }
};

} // namespace

// A click without a drag leaves the object with the frame it got at the press, and the release disarms the tool.
TEST_F(ViewTables, AClickWithEveryToolMakesOneSelectedObjectAsOneStepThatStaysIfSeen)
{
    std::vector<std::pair<std::string, std::function<void()>>> tools;
    const auto addKinds = [&](const char* name, tCommandId tool, int first, int end) {
        for (int kind = first; kind < end; ++kind)
            tools.emplace_back(std::string(name) + " " + std::to_string(kind), [=, this] { Pick(tool, kind); });
    };
    addKinds("vessel", ID_CONTAINER, 0, CK_COUNT);
    addKinds("iron stand", ID_HOBDESK, 0, HK_COUNT);
    addKinds("tube", ID_PIPE, 0, PK_COUNT);
    addKinds("equipment", ID_ADMINICLE, 0, AK_COUNT);
    addKinds("block arrow", ID_ARROW, 0, ARK_COUNT);
    addKinds("reaction curve", ID_REVERREACTION, 0, RRK_COUNT);
    addKinds("connector", ID_LINKER, 0, LK_STRAIGHT_TWO_ARROWS + 1);
    addKinds("free shape", ID_UNIFORM, USK_LINE, USK_STAR + 1);
    addKinds("formula text", ID_COMMONTEXT, kCopper, kCopper + 1);
    addKinds("formula fragment", ID_CSINGLE, 0, 1);
    addKinds("skeletal tool", ID_UNIFORMORGANIC, 0, UO_TOOL_SELECT_ALL);
    addKinds("model piece", ID_SINGLEBOND, 3, 4);
    for (const tCommandId area : {ID_ORGANIC_AREA, ID_MODEL_AREA})
        tools.emplace_back("area " + std::to_string(area), [=, this] { Command(area); });

    for (const auto& [name, arm] : tools) {
        SCOPED_TRACE(name);
        arm();
        Click(kPress);
        ASSERT_THAT(Page(), SizeIs(1));
        const ObjectPtr made = Page().back();
        // A text begun with the structure's text tool would go again at the next click unless typed into.
        int steps = 1;
        if (const auto* structure = dynamic_cast<const CUniformOrganicObj*>(made.get());
            structure && structure->GetSelectedText())
            Type(u"C"), ++steps;
        EXPECT_THAT(Selection(), ElementsAre(made));
        EXPECT_EQ(View().GetTool(), ID_NONE);
        EXPECT_EQ(Saved(Reopened(made)), Saved(made)) << "a number that is not finite";
        EXPECT_TRUE(ShowsFreshDrawing());

        // What a click without a drag made and nobody sees goes once the user moves on, leaving no step.
        // A connector of no length shows at most its heads, pointing nowhere.
        const bool seen = !Drawn(*made).IsBlank() && !made->HasObjFlag(LABOBJ_LINKER);
        Click(kBlankPage);
        EXPECT_THAT(Page(), SizeIs(seen ? 1 : 0)) << "the tool was used up";
        if (seen)
            Keys("Ctrl+Z", steps);
        ASSERT_THAT(Page(), IsEmpty());
        EXPECT_FALSE(IsEnabled(ID_EDIT_UNDO));
    }
}

TEST_F(ViewTables, EveryClassTakesTheToolbarStylesOfItsRowAndOnlySomeBecomeDefaults)
{
    int serial = 0; // Makes each style differ from all before it.
    for (const tClass& row : Classes()) {
        SCOPED_TRACE(row.name);
        row.place(*this);
        const auto takes = [&](int what) { return (row.takes & what) != 0; };
        const auto expect = [&](const char* message, bool taken, const std::function<void()>& send,
                                const std::function<bool()>& isDefault, bool becomesDefault) {
            SCOPED_TRACE(message);
            const QByteArray before = Contents();
            ++serial;
            send();
            EXPECT_EQ(Contents() != before, taken);
            EXPECT_EQ(isDefault(), becomesDefault);
            EXPECT_TRUE(ShowsFreshDrawing());
            if (Contents() != before) {
                Keys("Ctrl+Z");
                EXPECT_EQ(Contents(), before);
            }
        };
        const auto& defaults = View().Defaults();
        const Color colour{0xFF000000u | static_cast<std::uint32_t>(serial * 4099)};

        const tLineStyle line{.m_fWidth = 2.0f + serial};
        expect(
            "line", takes(TAKES_LINE), [&] { emit frame.Hub().LineChanged(line, LineFields::All()); },
            [&] { return defaults.m_line == line; }, takes(TAKES_LINE));
        const tFillStyle fill{.m_nFillType = FILL_SOLID, .m_clrSolid = colour};
        expect(
            "fill", takes(TAKES_FILL), [&] { emit frame.Hub().FillChanged(fill, FillFields::All()); },
            [&] { return defaults.m_fill == fill; }, takes(TAKES_FILL));
        expect(
            "liquid colour", takes(TAKES_CONTENTS), [&] { emit frame.Hub().LiquidColorChanged(colour.argb); },
            [&] { return defaults.m_liquidLine.m_clrLine == colour; }, takes(TAKES_CONTENTS));
        const tFillStyle solid{.m_nFillType = FILL_TEXTURE, .m_nTexture = serial % 25, .m_nTransparency = serial};
        expect(
            "solid", takes(TAKES_CONTENTS), [&] { emit frame.Hub().SolidFillChanged(solid, FillFields::All()); },
            [&] { return defaults.m_solidFill == solid; }, takes(TAKES_CONTENTS));
        const std::uint32_t text = 0x010101u * static_cast<std::uint32_t>(serial);
        expect(
            "text colour", takes(TAKES_FONT), [&] { emit frame.Hub().FontColorChanged(text); },
            [&] { return defaults.m_font.m_clrText.bgr == text; }, true);

        Keys("Ctrl+A"), Keys("Del");
    }
}

TEST_F(ViewTables, EveryClassIsFlippedAndTurnedOnlyAsItsRowSays)
{
    for (const tClass& row : Classes()) {
        SCOPED_TRACE(row.name);
        row.place(*this);
        for (const auto& [command, allowed] : {std::pair{ID_FLIP_HORIZONTAL, FLIPS},
                                               {ID_FLIP_VERTICAL, FLIPS},
                                               {ID_ROTATE_90_CW, TURNS},
                                               {ID_ROTATE_90_CCW, TURNS},
                                               {ID_ROTATE_180, TURNS}}) {
            SCOPED_TRACE(command);
            ASSERT_EQ(IsEnabled(command), (row.takes & allowed) != 0);
            if (!IsEnabled(command))
                continue;
            const QByteArray before = Contents();
            Command(command);
            EXPECT_NE(Contents(), before);
            EXPECT_TRUE(ShowsFreshDrawing());
            Keys("Ctrl+Z");
            EXPECT_EQ(Contents(), before);
        }
        Keys("Ctrl+A"), Keys("Del");
    }
}

// A palette's pick goes into a selected object of the class that takes it, which may refuse it; with any other object
// selected it arms the tool instead.
TEST_F(ViewTables, APickGoesIntoTheSelectedObjectOfItsClassAndOtherwiseArmsItsTool)
{
    const std::set<std::string_view> formula{"formula"};
    const std::tuple<tCommandId, int, std::set<std::string_view>> picks[]{
        {ID_CSINGLE, 0, formula},
        {ID_RADICEL, 1, formula},
        {ID_BENZENE, 0, formula},
        {ID_REACTION, 0, formula},
        {ID_COMMONTEXT, kCopper, {"formula", "skeletal structure"}},
        {ID_SINGLEBOND, 3, {"model"}},
        {ID_BENZENEBOND, 0, {"model"}},
    };
    for (const tClass& row : Classes()) {
        SCOPED_TRACE(row.name);
        row.place(*this);
        for (const auto& [control, cell, takenBy] : picks) {
            SCOPED_TRACE(control);
            const QByteArray before = Contents();
            Pick(control, cell);
            const bool armed = View().GetTool() == control;
            EXPECT_EQ(armed, !takenBy.contains(row.name));
            if (armed)
                View().ArmTool(ID_NONE);
            else if (Contents() != before)
                Keys("Ctrl+Z");
            EXPECT_EQ(Contents(), before);
        }
        Keys("Ctrl+A"), Keys("Del");
    }
}

// A formula that comes without a press can be clicked wherever it is drawn.
TEST_F(ViewTables, AnEquationOrPastedTextArrivesInAFrameThatHoldsIt)
{
    constexpr int kLongEquation = 15;
    const auto expectClickedAtItsEnd = [this] {
        const RectF content = Top().GetBounds();
        EXPECT_EQ(Top().GetRect().United(content), Top().GetRect());
        Click(kBlankPage);
        Click(content.At(0.97, 0.5));
        EXPECT_THAT(Selection(), ElementsAre(Page().back()));
    };
    Pick(ID_FORMULA, kLongEquation);
    EXPECT_EQ(Top().GetRect(), Top().GetBounds()) << "an equation's frame is its content";
    expectClickedAtItsEnd();

    QApplication::clipboard()->setText(u"CH3COOH + CH3CH2OH = CH3COOCH2CH3 + H2O"_s);
    Keys("Ctrl+V");
    EXPECT_EQ(Top().GetRect().TopLeft(), PointF(100, 100));
    expectClickedAtItsEnd();
}

// The arrow keys move every class, since a new formula's caret cannot go further right. Only a formula is typed into,
// and Delete takes every class off the page but a formula typed into, which has nothing to delete after its caret.
TEST_F(ViewTables, EveryClassIsMovedTypedIntoAndDeletedAsItsRowSays)
{
    for (const tClass& row : Classes()) {
        SCOPED_TRACE(row.name);
        View().Select({});
        row.place(*this);
        const ObjectPtr object = View().Selection().GetLast();
        const bool isFormula = object->HasObjFlag(LABOBJ_ORGANIC);
        const QByteArray placed = Contents();
        const RectF placedFrame = object->GetRect();

        Keys("Right");
        EXPECT_EQ(object->GetRect(), placedFrame.Translated({2, 0}));
        Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), placed);

        Type(u"x");
        EXPECT_EQ(Contents() != placed, isFormula);
        Keys("Del");
        EXPECT_EQ(std::ranges::count(Page(), object) == 1, isFormula);
        EXPECT_TRUE(ShowsFreshDrawing());
        Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), placed);
    }
}

// A key runs its command only while the command is available: in each of these states the command is grey, and its key
// leaves the page and the selection as they were. The zoom keys' commands are never grey.
TEST_F(ViewTables, AKeyDoesNothingWhileItsCommandIsGrey)
{
    const auto beaker = [this] { DragOut(ID_CONTAINER, CK_BEAKER); };
    const auto setUp = [this] { Pick(ID_COMPOSITELABS, 0), View().SelectObject(Page().back()); };
    const auto nothingSelected = [=, this] { beaker(), Click(kBlankPage); };
    const auto beakerAndSetUp = [=, this] { beaker(), setUp(), View().Select(Page()); };
    const std::tuple<const char*, tCommandId, std::function<void()>> cases[]{
        {"Ctrl+Y", ID_EDIT_REDO, beaker},
        {"Ctrl+D", ID_EDIT_DELETE, nothingSelected},
        {"Del", ID_EDIT_DELETE, nothingSelected},
        {"Ctrl+A", ID_EDIT_SELECT_ALL, [] {}},
        {"Ctrl+Q", ID_EDIT_UNGROUP, beakerAndSetUp},
        {"Ctrl+G", ID_EDIT_GROUP, beaker},
        {"Ctrl+W", ID_INSERT_WORD, beaker},
        {"Ctrl+R", ID_EDIT_PROPERTIES, setUp},
    };
    for (const auto& [key, command, state] : cases) {
        SCOPED_TRACE(key);
        state();
        ASSERT_FALSE(IsEnabled(command));
        const QByteArray before = Contents();
        const ObjectList selected = Selection();
        Keys(key);
        EXPECT_EQ(Contents(), before);
        EXPECT_EQ(Selection(), selected);
        Keys("Ctrl+A"), Keys("Del");
    }
}

// Set Properties is available exactly where it opens a dialog. A set-up has none of its own: it edits the member that
// a click has made active. A text or a bond on its own, which only a file can hold, has none at all.
TEST_F(ViewTables, SetPropertiesIsAvailableExactlyWhereItOpensADialog)
{
    int opened = 0;
    OnAnyOtherDialog([&](QDialog&) { ++opened; });
    const auto expectDialog = [&](bool expected) {
        EXPECT_EQ(IsEnabled(ID_EDIT_PROPERTIES), expected);
        opened = 0;
        Command(ID_EDIT_PROPERTIES);
        EXPECT_EQ(opened, expected ? 1 : 0);
    };
    for (const tClass& row : Classes()) {
        SCOPED_TRACE(row.name);
        row.place(*this);
        const bool isSetUp = row.name == std::string_view("set-up");
        expectDialog(!isSetUp);
        if (isSetUp) {
            const auto& setUp = Top<CCompositeObj>();
            PointF onMember = setUp.GetRect().Center();
            while (!setUp.HitTest(onMember) && onMember.x < setUp.GetRect().Right())
                ++onMember.x;
            Click(onMember);
            ASSERT_NE(setUp.GetActiveChild(), nullptr);
            expectDialog(true);
        }
        Keys("Ctrl+A"), Keys("Del");
    }
    for (const ObjectPtr& alone : {ObjectPtr(std::make_shared<CTextObj>()), ObjectPtr(std::make_shared<CBondObj>())}) {
        View().AddAndSelect(alone);
        expectDialog(false);
        Keys("Del");
    }
}

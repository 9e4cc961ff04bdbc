#include "objects/formula/Formulas.h"
#include "objects/skeletal/Tools.h"
#include "objects/skeletal/UniformOrganicObj.h"
#include "ui/EditorDriver.h"

#include <QApplication>
#include <QClipboard>

using namespace testing;

namespace {

class Formulas : public EditorTest
{
protected:
    QString CurrentText() { return Top<COrganicObj>().GetCurrentNode()->m_strText; }
    std::string TopOutline() { return Outline(std::dynamic_pointer_cast<COrganicObj>(Page().back())); }
    // On the page.
    Rect BodyOf(const QString& text)
    {
        const auto formula = std::dynamic_pointer_cast<COrganicObj>(Page().back());
        return ItemOf(formula, text).m_body;
    }
};

constexpr int kCarbonBurning = 2; // C + O2 ═点燃═ CO2
constexpr int kEqualsSign = 0;
constexpr int kSuperscript = 7;
constexpr int kHeatingMark = 16;
constexpr int kGas = 15;
constexpr int kCalcium = 33;

constexpr int kSulphuricAcid = 27;
constexpr int kCopper = 42;

} // namespace

TEST_F(Formulas, IsPlacedTypedIntoRestyledAndUndoneToTheStart)
{
    BeginSteps();
    Pick(ID_COMMONTEXT, kSulphuricAcid), Click({300, 200}), EndStep();
    EXPECT_EQ(Top().GetBounds().Center().Truncated().y, 200);
    Type(u"浓"), EndStep();
    Keys("Ctrl+C"), Type(u"+"), EndStep();
    Pick(ID_COMMONTEXT, kCopper), EndStep();
    EXPECT_EQ(CurrentText(), u"H2SO4浓+Cu");
    EXPECT_EQ(Top().GetRect().United(Top().GetBounds()).Right(), Top().GetRect().Right());

    Keys("Del"); // At the end of the text: no step, and the formula stays.
    const RectF text = Top().GetBounds();
    Drag(text.At(0.99, 0.7) - PointF(6, 0), text.At(0.5, 0.7)), Keys("Backspace"), EndStep();
    EXPECT_THAT(CurrentText().toStdString(), StartsWith("H2SO4"));
    EXPECT_LT(CurrentText().size(), 8);
    emit frame.Hub().FontSizeChanged(40), EndStep();
    Keys("Return"), EndStep();

    ExpectStepsUndoAndRedo();
}

TEST_F(Formulas, AreaDraggedUpAndLeftIsTypedIntoAndClickedInto)
{
    Command(ID_ORGANIC_AREA);
    Drag({400, 300}, {200, 200});
    Type(u"H2O");
    EXPECT_EQ(Top().GetBounds().TopLeft(), PointF(200, 200));

    Click({600, 500});
    Click({300, 260});
    Keys("Left");
    Type(u"S");
    EXPECT_EQ(CurrentText(), u"H2SO");
}

// Delete takes the character after the caret, and its undo puts the caret back before that character, where the Delete
// command then takes the same one.
TEST_F(Formulas, DeleteUndoneLeavesTheCaretBeforeTheCharacter)
{
    TypeInNewFormula(u"abc");
    Keys("Left", 2);
    Keys("Del");
    EXPECT_EQ(CurrentText(), u"ac");
    Keys("Ctrl+Z");
    View().PlaceCaret();
    Command(ID_EDIT_DELETE);
    EXPECT_EQ(CurrentText(), u"ac");
}

TEST_F(Formulas, PlainTextIsPastedAsOne)
{
    QApplication::clipboard()->setText(u"CH4"_s);
    Keys("Ctrl+V");
    ASSERT_THAT(Selection(), SizeIs(1));
    EXPECT_EQ(CurrentText(), u"CH4");
    EXPECT_EQ(Top().GetRect(), RectF(100, 100, 200, 100));
}

// Right at the end of a condition goes on to the run after its sign, also in a formula read from a file.
TEST_F(Formulas, RightLeadsOutOfAConditionIntoTheRunAfterItsSign)
{
    Pick(ID_FORMULA, kCarbonBurning);
    SaveAndReopen();
    ASSERT_THAT(Page(), SizeIs(1));
    const Rect condition = BodyOf(u"点燃"_s);
    Click(PointF(condition.right - 1, condition.Center().y));
    Type(u"X");
    Keys("Right", 2);
    Type(u"Y");
    EXPECT_EQ(TopOutline(), "C + O2 |== 点燃X | YCO2");
    Click(BodyOf(kSignText).Center()); // On the bars.
    Type(u"Z");
    EXPECT_EQ(TopOutline(), "C + O2 |== 点燃X |Z YCO2");
}

// Typed as a teacher types them, with the palette and the keys: each equation is one formula.
TEST_F(Formulas, AnEquationIsTypedOnPastItsConditionsAndScripts)
{
    Pick(ID_COMMONTEXT, 0), Click({200, 200}), Keys("Backspace");
    Type(u"C2H5OH + 3O2 "), Pick(ID_REACTION, kEqualsSign), Type(u"点燃"), Keys("End"), Type(u" 2CO2 + 3H2O");
    EXPECT_EQ(TopOutline(), "C2H5OH + 3O2 |== 点燃 | 2CO2 + 3H2O");

    Click({900, 400}), Pick(ID_COMMONTEXT, 0), Click({200, 400}), Keys("Backspace");
    Type(u"2KClO3 "), Pick(ID_REACTION, kEqualsSign), Type(u"MnO2"), Keys("Down");
    Pick(ID_REACTION, kHeatingMark), Type(u" 2KCl + 3O2"), Pick(ID_REACTION, kGas), Type(u" + X");
    EXPECT_EQ(TopOutline(), "2KClO3 |== MnO2   | 2KCl + 3O2|B| + X");

    Click({900, 600}), Pick(ID_COMMONTEXT, 0), Click({200, 600}), Keys("Backspace");
    Type(u"Zn − 2"), Pick(ID_REACTION, kSuperscript), Type(u"e"), Keys("Tab"), Type(u"−");
    Keys("Tab"), Type(u" = "), Pick(ID_REACTION, kSuperscript), Type(u"Zn"), Keys("Right"), Type(u"2+");
    EXPECT_EQ(TopOutline(), "Zn − 2|e −| = |Zn 2+|");
    EXPECT_TRUE(View().hasFocus());
    EXPECT_THAT(Page(), SizeIs(3));
}

// A mark goes in at the caret, inside the run, and Backspace right after it, or Delete or the Delete command right
// before it, takes it out again as one step.
TEST_F(Formulas, AMarkPickedInsideARunGoesInAtTheCaretAndTheKeysTakeItOut)
{
    constexpr auto kWith = "CaCO3 + 2HCl |==  | CaCl2 + CO2|B| + H2O";
    constexpr auto kWithout = "CaCO3 + 2HCl |==  | CaCl2 + CO2 + H2O";
    Pick(ID_COMMONTEXT, kCalcium), Click({200, 200});
    Type(u"CO3 + 2HCl "), Pick(ID_REACTION, kEqualsSign), Keys("End"), Type(u" CaCl2 + CO2 + H2O");
    Keys("Left", 6);
    for (const char* removal : {"Backspace", "Del", "Ctrl+D"}) {
        SCOPED_TRACE(removal);
        Pick(ID_REACTION, kGas);
        EXPECT_EQ(TopOutline(), kWith);
        if (*removal != 'B')
            Keys("Left");
        const QByteArray with = Contents();
        Keys(removal);
        EXPECT_EQ(TopOutline(), kWithout);
        EXPECT_TRUE(ShowsFreshDrawing());
        Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), with);
        Keys("Ctrl+Y");
        EXPECT_EQ(TopOutline(), kWithout);
    }
    ASSERT_THAT(Page(), SizeIs(1));
    Type(u"X");
    EXPECT_EQ(TopOutline(), "CaCO3 + 2HCl |==  | CaCl2 + CO2X + H2O");
}

// Delete takes what follows the caret and Backspace what precedes it, across the edge of a run or of a group's base as
// in one typed run; a sign goes whole, and so does a group from the side of its scripts, while from the side of its
// base the base's nearest character goes. At the end of a box with more after it, neither the key nor the
// Delete command deletes anything: only where nothing follows does the command take the formula. Enter at the start
// of a group's base breaks the line before the group.
TEST_F(Formulas, TheKeysAndTheCommandAgreeAtEveryStop)
{
    constexpr int kBothScripts = 6;
    static constexpr auto kSulphate = "2SO3|SO 2- 4| + X";
    const auto sulphate = [this](int rights) {
        return [=, this] {
            Pick(ID_COMMONTEXT, 0), Click({200, 200}), Keys("Backspace");
            Type(u"2SO3"), Pick(ID_REACTION, kBothScripts), Type(u"SO"), Keys("Tab"), Type(u"2-"), Keys("Tab");
            Type(u"4"), Keys("Right"), Type(u" + X");
            ASSERT_EQ(TopOutline(), kSulphate);
            Keys("Home"), Keys("Right", rights);
        };
    };
    const auto burning = [this] {
        Pick(ID_FORMULA, kCarbonBurning);
        const Rect condition = BodyOf(u"点燃"_s);
        Click(PointF(condition.right - 1, condition.Center().y));
    };
    constexpr auto kBurning = "C + O2 |== 点燃 | CO2";
    struct Case
    {
        const char* where;
        std::function<void()> place;
        const char* key;
        const char* result; // Empty where the formula is gone.
    };
    const Case cases[]{
        {"end of 点燃", burning, "Del", kBurning},
        {"end of 点燃", burning, "Ctrl+D", kBurning},
        {"end of 2SO3", sulphate(4), "Del", "2SO3|O 2- 4| + X"},
        {"end of 2SO3", sulphate(4), "Ctrl+D", "2SO3|O 2- 4| + X"},
        {"end of the base SO", sulphate(7), "Del", "2SO3|SO - 4| + X"},
        {"end of the base SO", sulphate(7), "Ctrl+D", "2SO3|SO - 4| + X"},
        {"start of the base SO", sulphate(5), "Backspace", "2SO|SO 2- 4| + X"},
        {"start of the run after the group", sulphate(11), "Backspace", "2SO3 + X"},
        {"end of the script 2-", sulphate(10), "Del", kSulphate},
        {"end of the script 2-", sulphate(10), "Ctrl+D", kSulphate},
        {"end of the formula", [&] { sulphate(0)(), Keys("End"); }, "Del", kSulphate},
        {"end of the formula", [&] { sulphate(0)(), Keys("End"); }, "Ctrl+D", ""},
        {"end of 2SO3", sulphate(4), "Return", "2SO3|R||SO 2- 4| + X"},
        {"start of the base SO", sulphate(5), "Return", "2SO3|R||SO 2- 4| + X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where) + ", " + c.key);
        View().Select({});
        frame.Document().RemoveObjects(ObjectList(Page()));
        c.place();
        const QByteArray before = Contents();
        const std::string outline = TopOutline();
        Keys(c.key);
        ASSERT_THAT(Page(), SizeIs(*c.result ? 1 : 0));
        if (!*c.result)
            continue;
        EXPECT_EQ(TopOutline(), c.result);
        EXPECT_TRUE(View().GetCaret());
        if (outline != c.result)
            Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), before);
    }
}

TEST_F(Formulas, ALibraryEquationPickedInsideARunStaysWhole)
{
    Pick(ID_COMMONTEXT, 0), Click({200, 200}), Keys("Backspace");
    Type(u"CO2 + H2O"), Keys("Left", 6);
    Pick(ID_FORMULA, kCarbonBurning);
    Type(u"X");
    EXPECT_EQ(TopOutline(), "CO2C + O2 |== 点燃 | CO2X + H2O");
}

// In a formula, a condition or a label, by any route, as one step; no control character acts but a line end, which
// is Enter. Where no caret shows, a new formula is made.
TEST_F(Formulas, PlainTextPastedAtAShownCaretGoesInThereAsTyped)
{
    const std::function<QString()> formula = [this] { return QString::fromStdString(TopOutline()); };
    const std::function<QString()> label = [this] {
        QString text;
        const auto& shown = dynamic_cast<const CTextObj&>(*Top<CUniformOrganicObj>().GetChildren().back());
        for (const tTextNode& node : shown.GetText().m_arrNodes)
            text += QChar(node.m_nChar);
        return text;
    };
    struct Case
    {
        std::function<void()> start;
        QString pasted;
        const char* route; // the menu's command where empty
        std::function<QString()> text;
        QString result;
    };
    const Case cases[]{
        {[this] { Type(u"4HCl()"), Keys("Left"); }, u"浓\n1"_s, "Ctrl+V", formula, u"4HCl(浓|R|1)"_s},
        {[this] { Type(u"MnO2 "), Pick(ID_REACTION, kEqualsSign), Type(u"△"); }, u"\b浓\033"_s, "Shift+Ins", formula,
         u"MnO2 |== △浓 |"_s},
        {[this] {
             Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), Click({600, 300}), Type(u"Cl");
         },
         u"浓"_s, "", label, u"Cl浓"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.toStdString());
        View().Select({});
        frame.Document().RemoveObjects(ObjectList(Page()));
        Pick(ID_COMMONTEXT, 0), Click({200, 200}), Keys("Backspace");
        c.start();
        QApplication::clipboard()->setText(c.pasted);
        const QByteArray before = Contents();
        const size_t objects = Page().size();
        if (*c.route)
            Keys(c.route);
        else
            Command(ID_EDIT_PASTE);
        EXPECT_EQ(c.text(), c.result);
        EXPECT_THAT(Page(), SizeIs(objects));
        EXPECT_TRUE(ShowsFreshDrawing());
        Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), before);
    }
    Keys("Ctrl+A"), Keys("Ctrl+V");
    EXPECT_EQ(CurrentText(), u"浓");
    EXPECT_EQ(Top().GetRect(), RectF(100, 100, 200, 100));
}

// A text clicked near the page's corner is centred on the click as far as the page allows: none of it stands out over
// the left or top edge, where the scroll bars do not reach.
TEST_F(Formulas, ATextClickedAtTheCornerStandsOnThePage)
{
    for (const PointF at : {PointF(5, 300), PointF(300, 4), PointF(2, 2), PointF(300, 300)}) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        View().Select({});
        frame.Document().RemoveObjects(ObjectList(Page()));
        Pick(ID_COMMONTEXT, kSulphuricAcid);
        Click(at);
        const RectF drawn = Top().GetBounds();
        EXPECT_EQ(Top().GetRect().TopLeft(), drawn.TopLeft());
        EXPECT_EQ(drawn.x, std::max(at.x - drawn.w / 2, 0.f));
        EXPECT_EQ(drawn.y, std::max(at.y - drawn.h / 2, 0.f));
    }
}

// With characters marked, Left and Right put the caret at the mark's start or its end, as in any text, and the
// formula stays where it is.
TEST_F(Formulas, LeftAndRightLeaveAMarkAtItsEnds)
{
    for (const auto& [key, typed] : {std::pair{"Left", "2KqClO3"}, {"Right", "2KClqO3"}}) {
        Command(ID_EDIT_SELECT_ALL), Keys("Del");
        Pick(ID_COMMONTEXT, 0), Click({200, 200}), Keys("Backspace"), Type(u"2KClO3");
        const Rect text = BodyOf(u"2KClO3"_s);
        const float width = text.Width() / 6.f; // Near enough to mark the C and the l.
        Drag(PointF(text.left + 2.2f * width, text.Center().y), PointF(text.left + 3.9f * width, text.Center().y));
        ASSERT_EQ(Top<COrganicObj>().SelectedCharacters(), u"Cl"_s);
        const RectF placed = Top().GetRect();
        Keys(key);
        EXPECT_EQ(Top().GetRect(), placed);
        EXPECT_TRUE(View().GetCaret());
        Type(u"q");
        EXPECT_EQ(CurrentText(), QString::fromUtf8(typed)) << key;
    }
}

// A mark stays in one text, so a drag that leaves the text where it began marks whole the parts it reaches, each where
// the pointer has passed its middle, up to the formula's ends: a group with its scripts, a run, a sign. It ends where
// the button is let go, also where no move was seen before. Copy takes the parts as they read, Cut takes them from
// the page as one step, and a letter typed takes their place; Left and Right put the caret at their start or end.
TEST_F(Formulas, ADragPastATextMarksThePartsItReachesWhole)
{
    constexpr int kBothScripts = 6;
    static constexpr auto kSulphate = "2SO3|SO 2- 4| + X";
    struct Case
    {
        std::optional<float> toX; // From the formula's left, in its width; or else just past the scripts.
        const char* marked;
        const char* cut;
        const char* typed;
        const char* typedAfterLeft;
        const char* typedAfterRight;
    };
    // Pressed inside the O of the base, let go past the scripts, past the start, and past the end.
    const Case cases[]{
        {{}, "SO42-", "2SO3 + X", "2SO3q + X", "2SO3q|SO 2- 4| + X", "2SO3|SO 2- 4|q + X"},
        {-0.2f, "2SO3SO42-", " + X", "q + X", "q2SO3|SO 2- 4| + X", "2SO3|SO 2- 4|q + X"},
        {1.2f, "SO42- + X", "2SO3", "2SO3q", "2SO3q|SO 2- 4| + X", "2SO3|SO 2- 4| + Xq"},
    };
    for (const int moves : {0, 40}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.marked) + ", moves " + std::to_string(moves));
            Command(ID_EDIT_SELECT_ALL), Keys("Del");
            Pick(ID_COMMONTEXT, 0), Click({200, 200}), Keys("Backspace");
            Type(u"2SO3"), Pick(ID_REACTION, kBothScripts), Type(u"SO"), Keys("Tab"), Type(u"2-"), Keys("Tab");
            Type(u"4"), Keys("Right"), Type(u" + X");
            ASSERT_EQ(TopOutline(), kSulphate);
            const QByteArray before = Contents();
            const RectF formula = Top().GetBounds();
            const Rect base = BodyOf(u"SO"_s);
            const float scriptsEnd = float(std::max(BodyOf(u"2-"_s).right, BodyOf(u"4"_s).right));
            const PointF from(base.right - 2, base.Center().y);
            const PointF to(c.toX ? formula.x + *c.toX * formula.w : scriptsEnd + 1, formula.y + formula.h + 20);
            const auto mark = [&] {
                Press(from);
                for (int move = 1; move <= moves; ++move)
                    MoveTo(from + (to - from) * (float(move) / moves));
                Release(to);
            };
            mark();
            EXPECT_FALSE(View().GetCaret());
            ASSERT_TRUE(IsEnabled(ID_EDIT_CUT));
            Keys("Ctrl+C");
            EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.marked));
            EXPECT_TRUE(ShowsFreshDrawing());
            Type(u"q");
            EXPECT_EQ(TopOutline(), c.typed);
            Keys("Ctrl+Z");
            EXPECT_EQ(Contents(), before);

            mark();
            Keys("Ctrl+X");
            EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.marked));
            EXPECT_EQ(TopOutline(), c.cut);
            EXPECT_TRUE(View().GetCaret());
            Keys("Ctrl+Z");
            EXPECT_EQ(Contents(), before);

            for (const auto& [key, typed] : {std::pair{"Left", c.typedAfterLeft}, {"Right", c.typedAfterRight}}) {
                mark();
                const RectF placed = Top().GetRect();
                Keys(key), Type(u"q");
                EXPECT_EQ(Top().GetRect().TopLeft(), placed.TopLeft()) << key;
                EXPECT_EQ(TopOutline(), typed) << key;
                Keys("Ctrl+Z");
            }
        }
    }
}

#include "objects/formula/OrganicObj.h"
#include "ui/EditorDriver.h"

#include <ranges>

using namespace testing;

namespace {

class Library : public EditorTest
{
protected:
    QString CurrentText() { return Top<COrganicObj>().GetCurrentNode()->m_strText; }
    size_t Nodes() { return Top<COrganicObj>().GetNodes().Walk(Top<COrganicObj>().GetSequence()[1]).size(); }
};

constexpr int kMethylene = 9; // CH2 with bonds to the left and right
constexpr int kMethyl = 6;    // CH3 with a bond to the left
constexpr int kWaterGas = 8;
constexpr int kHeader = 22;

} // namespace

TEST_F(Library, RepeatedPicksGrowAChainAndEachUndoTakesOneBack)
{
    Pick(ID_CSINGLE, kMethylene);
    Click({300, 200});
    ASSERT_THAT(Page(), SizeIs(1));
    std::vector states{Contents()};
    for (const int pick : {kMethylene, kMethylene, kMethyl}) {
        Pick(ID_CSINGLE, pick);
        states.push_back(Contents());
    }
    EXPECT_EQ(Nodes(), 4u);
    EXPECT_THAT(Page(), SizeIs(1)) << "picks go into the selected formula";
    EXPECT_TRUE(ShowsFreshDrawing());

    Pick(ID_CSINGLE, kMethyl); // the chain has no free bond left
    EXPECT_EQ(Contents(), states.back());
    for (; states.size() > 1; states.pop_back()) {
        EXPECT_EQ(Contents(), states.back());
        Keys("Ctrl+Z");
    }
    EXPECT_EQ(Nodes(), 1u);
}

TEST_F(Library, AnEquationGoesInAtTheCaretAndOneUndoTakesItOut)
{
    Pick(ID_FORMULA, kHeader);
    EXPECT_THAT(Page(), IsEmpty());
    Pick(ID_FORMULA, 1);
    ASSERT_THAT(Page(), SizeIs(1));
    EXPECT_EQ(CurrentText(), u" 2CO");
    EXPECT_EQ(Top().GetRect(), Top().CalcBounds()) << "a new equation's frame holds just the equation";
    Type(u" + ");
    const QByteArray before = Contents();
    Pick(ID_FORMULA, kWaterGas);
    EXPECT_EQ(CurrentText(), u" CO2 + H2");
    EXPECT_THAT(Page(), SizeIs(1));
    EXPECT_TRUE(ShowsFreshDrawing());
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(CurrentText(), u" 2CO + ");
}

TEST_F(Library, ASymbolPickedWithNothingSelectedMakesAFormulaAtTheClick)
{
    Pick(ID_REACTION, 13);
    Click({300, 200});
    ASSERT_THAT(Page(), SizeIs(1));
    EXPECT_EQ(Top<COrganicObj>().GetCurrentNode()->m_nKind, ORG_FRACTION_PART);
    Type(u"1");
    EXPECT_EQ(CurrentText(), u"1");
    Pick(ID_REACTION, 2); // a sign does not go into a numerator
    EXPECT_EQ(CurrentText(), u"1");
}

// Typing goes on behind an equation, whether it was just picked or brought back by Redo, of one text or of several.
TEST_F(Library, TypingGoesOnBehindAnInsertedEquation)
{
    constexpr int kHydrogenFluoride = 68; // one text
    for (const int item : {kWaterGas, kHydrogenFluoride}) {
        SCOPED_TRACE(item);
        View().Select({});
        frame.Document().RemoveObjects(ObjectList(Page()));
        Pick(ID_FORMULA, 1);
        Type(u" + ");
        Pick(ID_FORMULA, item);
        Type(u"X");
        const QString picked = CurrentText();
        EXPECT_TRUE(picked.endsWith(u"2HFX") || picked.endsWith(u"H2X")) << picked.toStdString();
        Keys("Ctrl+Z");
        Keys("Ctrl+Z");
        Keys("Ctrl+Y");
        Type(u"X");
        EXPECT_EQ(CurrentText(), picked);
    }
}

namespace {

constexpr int kChlorineFromManganeseDioxide = 67; // 4HCl(浓) + MnO2 ═△═ MnCl2 + 2H2O + Cl2↑
constexpr int kToluene = 123;
constexpr int kPhenol = 130;

QString Reading(const COrganicObj& formula)
{
    QString reading;
    for (const NodeId root : formula.GetSequence()) {
        for (const NodeId id : formula.GetNodes().Walk(root))
            reading += formula.GetNodes()[id].m_strText;
    }
    return reading;
}

} // namespace

// From the start of the line, each Right moves the caret to a place of its own, and a letter typed at each stop goes
// in where the caret is drawn there: one Left after it brings the caret back to that place. Home and End reach the
// ends, also from an atom's text; the heating mark over a sign takes no caret.
TEST_F(Library, EveryStopOfALibraryItemTakesALetterWhereItsCaretIsDrawn)
{
    // Where the caret is drawn, but for its height, which follows the character beside it, and a unit of rounding.
    const auto near = [](const std::optional<tCaret>& a, const std::optional<tCaret>& b) {
        return a && b && std::abs(a->m_ptTop.x - b->m_ptTop.x) <= 1 && a->m_ptTop.y == b->m_ptTop.y;
    };
    for (const int item : {kChlorineFromManganeseDioxide, kPhenol, kToluene}) {
        SCOPED_TRACE(item);
        Command(ID_EDIT_SELECT_ALL), Keys("Del");
        Pick(ID_FORMULA, item);
        ASSERT_THAT(Page(), SizeIs(1));
        if (!View().GetCaret()) { // A structure comes selected whole: a click on its last atom opens it.
            const auto& formula = Top<COrganicObj>();
            const auto atom = std::ranges::find_if(formula.Layout().m_items | std::views::reverse, [&](auto& i) {
                return formula.GetNodes()[i.m_nNode].m_nKind == ORG_ATOM;
            });
            ASSERT_NE(atom, formula.Layout().m_items.rend());
            const PointF at = formula.GetRect().TopLeft() + PointF(atom->m_body.right - 1, atom->m_body.top + 4);
            Click(at), Click(at);
        }
        ASSERT_TRUE(View().GetCaret());
        Keys("Home");
        std::vector<tCaret> stops;
        for (int stop = 0; stop < 60; ++stop) {
            const std::optional<tCaret> caret = View().GetCaret();
            ASSERT_TRUE(caret) << "stop " << stop;
            const QString reading = Reading(Top<COrganicObj>());
            Type(u"q"), Keys("Left");
            EXPECT_PRED2(near, View().GetCaret(), caret) << "q typed at stop " << stop;
            Keys("Del");
            EXPECT_EQ(Reading(Top<COrganicObj>()), reading);
            if (!stops.empty()) {
                EXPECT_FALSE(near(caret, stops.back())) << "Right before stop " << stop << " moved the caret visibly";
            }
            stops.push_back(*caret);
            const RectF before = Top().GetRect();
            Keys("Right");
            if (Top().GetRect() != before)
                break;
        }
        EXPECT_GE(stops.size(), 3u);
        const std::optional<tCaret> last = View().GetCaret();
        Keys("Home");
        EXPECT_NE(View().GetCaret(), last);
        Keys("End");
        EXPECT_EQ(View().GetCaret(), last);
    }
}

// The heating mark takes no caret, but Home and End go from it to the ends of the line, where a letter then goes.
TEST_F(Library, HomeAndEndLeaveTheHeatingMarkForTheEndsOfTheLine)
{
    for (const auto& [key, atStart] : {std::pair{"Home", true}, {"End", false}}) {
        Command(ID_EDIT_SELECT_ALL), Keys("Del");
        Pick(ID_FORMULA, kChlorineFromManganeseDioxide);
        const auto& formula = Top<COrganicObj>();
        const auto mark = std::ranges::find_if(formula.Layout().m_items, [&](const tLayoutItem& item) {
            return formula.GetNodes()[item.m_nNode].IsHeatingMark();
        });
        ASSERT_NE(mark, formula.Layout().m_items.end());
        Click(formula.GetRect().TopLeft() + PointF(mark->m_frame.Center()));
        ASSERT_FALSE(View().GetCaret());
        const QString reading = Reading(formula);
        Keys(key);
        ASSERT_TRUE(View().GetCaret()) << key;
        Type(u"q");
        EXPECT_EQ(Reading(Top<COrganicObj>()), atStart ? u"q"_s + reading : reading + u"q"_s) << key;
    }
}

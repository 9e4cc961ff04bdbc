#include "objects/formula/OrganicObj.h"
#include "ui/EditorDriver.h"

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

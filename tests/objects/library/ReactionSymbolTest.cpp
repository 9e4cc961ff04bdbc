#include "objects/formula/Formulas.h"
#include "objects/library/Library.h"
#include "objects/library/Templates.h"

// A group goes in at the caret: the run is split there, and the rest of it follows the group.
TEST(ReactionSymbols, GroupsSplitTheRunAtTheCaretAndCharactersGoIntoIt)
{
    const std::tuple<int, const char*, const char*, int> cases[]{
        {0, "ab|==  |", "a|==  |b", ORG_CONDITION},
        {6, "ab|  |", "a|  |b", ORG_SCRIPT_BASE},
        {12, "ab|  |", "a|  |b", ORG_ISOTOPE_NUMBER},
        {13, "ab|==  |", "a|==  |b", ORG_FRACTION_PART},
        // A mark that takes no typing leaves the caret in the run after it.
        {14, "ab|D|", "a|D|b", ORG_TEXT},
        {15, "ab|B|", "a|B|b", ORG_TEXT},
        {19, "ab→", "a→b", ORG_TEXT},
        {41, "ab⑩", "a⑩b", ORG_TEXT},
    };
    for (const auto& [index, atEnd, inside, current] : cases) {
        for (const auto& [caret, outline] : {std::pair{2, atEnd}, {1, inside}}) {
            const Formula formula = FormulaOf(u"ab"_s);
            Select(formula, u"ab"_s, caret, caret);
            ASSERT_TRUE(ApplyReactionSymbol(*formula, index)) << index;
            EXPECT_EQ(Outline(formula), outline) << index;
            EXPECT_EQ(formula->GetCurrentNode()->m_nKind, current) << index;
            formula->Undo();
            EXPECT_EQ(Outline(formula), "ab") << index;
        }
    }
}

// The mark takes an empty condition. A condition that holds text keeps it, and the triangle goes in at the caret.
TEST(ReactionSymbols, TheHeatingMarkFillsAnEmptyConditionAndReplacesNoText)
{
    const Formula formula = MakeLibraryItem(2);
    EXPECT_FALSE(ApplyReactionSymbol(*formula, 16));
    formula->SetCaretFromPoint(ItemOf(formula, u"点燃"_s).m_body.Center());
    ASSERT_TRUE(ApplyReactionSymbol(*formula, 16));
    EXPECT_EQ(Outline(formula), "C + O2 |== 点△燃 | CO2");
    formula->Undo();

    ASSERT_TRUE(formula->MoveCaret(ArrowKey::Down));
    const NodeId condition = formula->GetEditState().m_nCurNode;
    ASSERT_TRUE(ApplyReactionSymbol(*formula, 16));
    EXPECT_TRUE(formula->GetNodes()[condition].IsHeatingMark());
    EXPECT_EQ(formula->GetCurrentNode()->m_strText, u" CO2");
    formula->Undo();
    EXPECT_EQ(formula->GetCurrentNode()->m_strText, u"");
    EXPECT_EQ(formula->GetCurrentNode()->m_nValue, ORG_COND_TEXT);
    formula->Redo();
    EXPECT_EQ(formula->GetNodes()[condition].m_strText, kHeatText);
    EXPECT_EQ(formula->GetCurrentNode()->m_strText, u" CO2");
}

TEST(ReactionSymbols, AnIsotopeNumberOrASignTakesNothing)
{
    const Formula formula = FormulaOf(u"ab"_s);
    ASSERT_TRUE(ApplyReactionSymbol(*formula, 12));
    for (const int index : {19, 0, 16, 42, -1})
        EXPECT_FALSE(ApplyReactionSymbol(*formula, index)) << index;
    EXPECT_EQ(Outline(formula), "ab|  |");
}

#include "objects/formula/FormulaText.h"

#include "support/Picture.h"

TEST(FormulaText, DigitsAreLoweredOnlyAfterALetterOrAClosingParenthesis)
{
    for (const auto& [text, lowered] :
         {std::pair{u"2H2SO4"_s, "..v..v"}, {u"(NH4)2 + 12C"_s, "...v.v......"}, {u"C12]2水2"_s, ".vv...."}}) {
        const FormulaText measured(text, {});
        std::string found;
        for (int index = 1; index <= text.size(); ++index)
            found += measured.CaretAt({}, index).m_ptTop.y > 0 ? 'v' : '.';
        EXPECT_EQ(found, lowered);
    }
    EXPECT_EQ(FormulaText(u"CH3"_s, {}).LabelHeight(), 25);
    EXPECT_EQ(FormulaText(u"CH3"_s, {}, FormulaText::Digits::Plain).LabelHeight(), 24);
}

TEST(FormulaText, ClickAtACaretPositionGivesItsIndex)
{
    const QString text = u"2H2SO4点燃𠮷X"_s;
    const FormulaText measured(text, {});
    for (int index = 0; index <= text.size(); index = NextCharacter(text, index))
        EXPECT_EQ(measured.IndexAt(measured.CaretAt({}, index).m_ptTop.x), index);
    EXPECT_EQ(measured.IndexAt(measured.Width() + 9), text.size());
}

TEST(FormulaText, SelectionIsBlackDownToTheSubscriptsFoot)
{
    const FormulaText text(u"H2O"_s, {});
    const Picture picture(60, 40, [&](Canvas& canvas) { text.Draw(canvas, {}, kWhite, {2, 2, 1}); });
    EXPECT_EQ(picture.InkBounds(),
              (Rect{text.CaretAt({}, 1).m_ptTop.x, 0, text.CaretAt({}, 2).m_ptTop.x, text.LabelHeight()}));
}

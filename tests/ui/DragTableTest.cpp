// Every text-like object, dragged across from inside one end past the other, at one move and at many small ones: the
// mark holds every character between the press and the release, and Copy and Cut then hold just those.
#include "objects/formula/OrganicObj.h"
#include "objects/skeletal/BondObj.h"
#include "objects/skeletal/Tools.h"
#include "objects/skeletal/UniformOrganicObj.h"
#include "ui/EditorDriver.h"

#include <QApplication>
#include <QClipboard>

using namespace testing;

namespace {

constexpr int kCarbonMonoxideBurning = 5; // 2CO + O2 ═点燃═ 2CO2, in 常用化学方程式
constexpr int kBothScripts = 6;           // a base with a script over and under it
constexpr int kWater = 3;                 // H:O:H
constexpr float kPast = 15;               // how far beyond a text's end a drag is let go
constexpr float kSmallMove = 2;

// The letters, digits and signs of a text, in order, without blanks.
QString Shown(const QString& text)
{
    QString shown;
    std::ranges::copy_if(text, std::back_inserter(shown), [](QChar character) { return !character.isSpace(); });
    return shown;
}

QString Sorted(QString text)
{
    std::ranges::sort(text);
    return text;
}

struct tDragged
{
    const char* name;
    std::function<void(EditorDriver&)> make; // Leaves it alone on the page, with its caret shown.
    QString characters;                      // all that it shows, in any order, a sign as its character
};

const tDragged kTexts[]{
    {"label",
     [](EditorDriver& e) {
         e.Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), e.Click({300, 300}), e.Type(u"abcdef");
     },
     u"abcdef"_s},
    {"typed formula", [](EditorDriver& e) { e.TypeInNewFormula(u"H2O + CO2"); }, u"H2O+CO2"_s},
    {"ion with scripts",
     [](EditorDriver& e) {
         e.TypeInNewFormula(u"SO"), e.Pick(ID_REACTION, kBothScripts), e.Type(u"2-"), e.Keys("Tab"), e.Type(u"4");
         e.Keys("Right");
     },
     u"SO2-4"_s},
    {"library equation", [](EditorDriver& e) { e.Pick(ID_FORMULA, kCarbonMonoxideBurning); }, u"2CO+O2=点燃2CO2"_s},
    {"electron-dot formula",
     [](EditorDriver& e) {
         e.Pick(ID_ECOMMON, kWater), e.Click({300, 300});
     },
     u"HOH"_s},
    {"atom text",
     [](EditorDriver& e) {
         e.Pick(ID_UNIFORMORGANIC, BOND_SINGLE), e.Click({300, 300});
         const auto& bond = dynamic_cast<const CBondObj&>(*e.Top<CUniformOrganicObj>().GetChildren().at(0));
         e.Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), e.Click(bond.GetShape().m_ptEnd), e.Type(u"CH2OH");
     },
     u"CH2OH"_s},
};

class DragTable : public EditorTest
{
protected:
    void Make(const tDragged& text)
    {
        View().Select({});
        frame.Document().RemoveObjects(ObjectList(Page()));
        text.make(*this);
    }

    // Where the caret stands after the key, halfway down its height.
    PointF CaretAfter(const char* key)
    {
        Keys(key);
        const tCaret caret = View().GetCaret().value_or(tCaret{});
        return {float(caret.m_ptTop.x), caret.m_ptTop.y + caret.m_nHeight / 2.f};
    }

    // With a move halfway, as the other tests drag, or in moves of a unit or two.
    void DragAcross(PointF from, PointF to, bool slowly)
    {
        if (!slowly)
            return Drag(from, to);
        MoveTo(from);
        Press(from);
        {
            const float distance = std::hypot(to.x - from.x, to.y - from.y);
            for (float done = kSmallMove; done < distance; done += kSmallMove)
                MoveTo(from + (to - from) * (done / distance));
        }
        MoveTo(to);
        Release(to);
    }

    QString Marked()
    {
        const auto* text = dynamic_cast<const TextEditable*>(Page().back().get());
        return text && text->HasTextSelection() ? text->SelectedCharacters() : QString();
    }
};

} // namespace

// Within the text where it began, the mark runs to the end that the pointer has passed; where it leaves that text, it
// holds whole parts, up to the ends of the formula, so that a drag past both ends marks all that shows.
TEST_F(DragTable, ADragMarksEveryCharacterItCrossesAtAnyPace)
{
    for (const tDragged& text : kTexts) {
        for (const bool slowly : {false, true}) {
            for (const bool leftward : {true, false}) {
                SCOPED_TRACE(std::string(text.name) + (slowly ? ", slowly" : ", at once") +
                             (leftward ? ", from inside the last character past the start"
                                       : ", from inside the first character past the end"));
                Make(text);
                const PointF start = CaretAfter("Home");
                const PointF end = CaretAfter("End");
                const PointF from = leftward ? end - PointF(3, 0) : start + PointF(3, 0);
                const PointF to = leftward ? start - PointF(kPast, 0) : end + PointF(kPast, 0);
                DragAcross(from, to, slowly);
                const QString marked = Marked();
                EXPECT_EQ(Sorted(Shown(marked)), Sorted(text.characters))
                    << text.name << " marked " << marked.toStdString();
                QApplication::clipboard()->clear();
                Keys("Ctrl+C");
                EXPECT_EQ(QApplication::clipboard()->text(), marked) << text.name << ": Copy";
                const QByteArray page = Contents();
                Keys("Ctrl+X");
                EXPECT_EQ(QApplication::clipboard()->text(), marked) << text.name << ": Cut";
                EXPECT_NE(Contents(), page) << text.name << ": Cut takes the mark from the page";
            }
        }
    }
}

// From beside the heating mark of a library equation's sign, in an example, across it: the press lands on the sign,
// so the drag marks the sign whole, with its mark, and Cut takes them as they are drawn, from the page too.
TEST_F(DragTable, ADragAcrossAHeatingMarkFromBesideItMarksItWithItsSign)
{
    frame.Document().Open(QStringLiteral(STELVARION_EXAMPLES "/chlorine.lbd"));
    const auto* formula = [&]() -> const COrganicObj* {
        for (const ObjectPtr& object : Page()) {
            if (const auto* found = dynamic_cast<const COrganicObj*>(object.get())) {
                for (const tLayoutItem& item : found->Layout().m_items) {
                    if (found->GetNodes()[item.m_nNode].IsHeatingMark())
                        return found;
                }
            }
        }
        return nullptr;
    }();
    ASSERT_TRUE(formula);
    Rect mark;
    for (const tLayoutItem& item : formula->Layout().m_items) {
        if (formula->GetNodes()[item.m_nNode].IsHeatingMark())
            mark = item.m_frame.Translated(formula->GetRect().TopLeft().Truncated());
    }
    Click(PointF(mark.At(0.5, 0.5)));
    DragAcross(PointF(mark.left - 2, (mark.top + mark.bottom) / 2.f),
               PointF(mark.right + 2, (mark.top + mark.bottom) / 2.f), false);
    EXPECT_EQ(Marked(), u"=△"_s);
    ASSERT_TRUE(IsEnabled(ID_EDIT_CUT));
    QApplication::clipboard()->clear();
    const QByteArray page = Contents();
    Command(ID_EDIT_CUT);
    EXPECT_EQ(QApplication::clipboard()->text(), u"=△"_s);
    EXPECT_NE(Contents(), page) << "Cut takes it from the page";
}

#include "objects/skeletal/Tools.h"
#include "objects/skeletal/UniformOrganicObj.h"
#include "ui/EditorDriver.h"

using namespace testing;

namespace {

using Clicks = EditorTest;

constexpr int kCarbonMonoxideBurning = 5; // 2CO + O2 ═点燃═ 2CO2, a narrow digit at either edge
constexpr int kBothScripts = 6;
constexpr int kGas = 15;
constexpr int kWater = 3;   // H:O:H
constexpr int kMethane = 6; // with atoms above and below the C

} // namespace

void PrintTo(const tCaret& caret, std::ostream* out)
{
    *out << "caret at " << caret.m_ptTop.x << ", " << caret.m_ptTop.y << " of height " << caret.m_nHeight;
}

// Home and then Right, one press for each character of the walk, give the caret stops on either side of each
// character. A '|' is a press that crosses no character, from one text to the next, and a tab the Tab key. Where a text
// is written in brackets, a click just beside it in its row lands at that end of it.
TEST_F(Clicks, AClickOnACharacterPlacesTheCaretAtItsNearerSideAtEveryZoom)
{
    struct tCase
    {
        const char* name;
        std::function<void()> make; // leaves a caret in the object
        QString walk;
    };
    const auto typed = [this](const char16_t* text) {
        return [=, this] { Command(ID_ORGANIC_AREA), Drag({200, 200}, {240, 230}), Type(text); };
    };
    const auto electrons = [this](int formula) {
        return [=, this] { Pick(ID_ECOMMON, formula), Click({200, 200}), Click(Top().GetRect().Center()); };
    };
    const tCase cases[]{
        {"typed formula", typed(u"H2O + CO2"), u"H2O + CO2"_s},
        {"library equation", [this] { Pick(ID_FORMULA, kCarbonMonoxideBurning), Click(Top().GetRect().At(0.3, 0.5)); },
         u"2CO + O2 |[点燃]| 2CO2"_s},
        {"ion with scripts",
         [&] {
             typed(u"")();
             Pick(ID_REACTION, kBothScripts), Type(u"SO"), Keys("Tab"), Type(u"2-"), Keys("Tab"), Type(u"4");
         },
         u"|SO|2-\t4"_s},
        {"gas mark", [&] { typed(u"CO2")(), Pick(ID_REACTION, kGas), Type(u" + H2O"); }, u"CO2↑ + H2O"_s},
        {"electron-dot formula of one line", electrons(kWater), u"|H|O|H"_s},
        {"electron-dot formula with atoms above and below", electrons(kMethane), u"|H|C|H"_s},
        {"label",
         [this] {
             Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), Click({200, 200}), Type(u"实验室制取Cl2");
         },
         u"实验室制取Cl2"_s},
        {"atom text",
         [this] {
             Pick(ID_UNIFORMORGANIC, BOND_SINGLE), Click({200, 200});
             Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), Click(Top().GetRect().At(1, 1)), Type(u"OH");
         },
         u"OH"_s},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.name);
        View().SetZoom(100);
        View().Select({});
        frame.Document().RemoveObjects(ObjectList(Page()));
        c.make();
        Keys("Home");
        struct tCharacter
        {
            QChar character;
            tCaret before;
            tCaret after;
        };
        std::vector<tCharacter> characters;
        std::vector<std::pair<PointF, tCaret>> besides;
        std::optional<tCaret> stop = View().GetCaret();
        ASSERT_TRUE(stop);
        for (const QChar step : c.walk) {
            if (step == u'[' || step == u']') {
                const PointF beside(stop->m_ptTop.x + (step == u'[' ? -3 : 3), stop->m_ptTop.y + stop->m_nHeight / 2);
                besides.emplace_back(beside, *stop);
                continue;
            }
            Keys(step == u'\t' ? "Tab" : "Right");
            const std::optional<tCaret> next = View().GetCaret();
            ASSERT_TRUE(next) << "after " << QString(step).toStdString();
            if (step != u'|' && step != u'\t')
                characters.push_back({step, *stop, *next});
            stop = next;
        }
        for (const int zoom : {100, 200}) {
            View().SetZoom(zoom);
            View().ShowObjects(Page());
            for (const auto& [character, before, after] : characters) {
                const float width = after.m_ptTop.x - before.m_ptTop.x;
                const float y = after.m_ptTop.y + after.m_nHeight / 2.f;
                for (const auto& [half, x, expected] : {std::tuple{"left", before.m_ptTop.x + width / 4, before},
                                                        {"right", after.m_ptTop.x - width / 4, after}}) {
                    SCOPED_TRACE(QString(character).toStdString() + " " + half + " at " + std::to_string(zoom));
                    Click({x, y});
                    EXPECT_EQ(View().GetCaret(), expected);
                }
            }
            for (const auto& [beside, expected] : besides) {
                SCOPED_TRACE("beside at " + std::to_string(zoom));
                Click(beside);
                EXPECT_EQ(View().GetCaret(), expected);
            }
        }
    }
}

// One click chooses a heading or an atom text, to be moved or restyled, and shows no caret. A press on its text then
// drags it once it moves, as one step, and a click that does not move places the caret.
TEST_F(Clicks, AfterOneClickALabelOrAnAtomTextIsDraggedByItsTextOrClickedInto)
{
    const auto textOf = [](const ObjectPtr& object) -> const CTextObj* {
        const auto* structure = dynamic_cast<const CUniformOrganicObj*>(object.get());
        if (!structure)
            return nullptr;
        for (const auto& child : structure->GetChildren()) {
            if (const auto* text = dynamic_cast<const CTextObj*>(child.get()))
                return text;
        }
        return nullptr;
    };
    const auto reading = [](const CTextObj& text) {
        QString shown;
        for (int node = 0; node < text.GetText().Count(); ++node)
            shown += text.GetText().CharToString(node);
        return shown;
    };
    const std::pair<const char*, std::function<ObjectPtr()>> cases[]{
        {"heading of an example",
         [&, this] {
             frame.Document().Open(QStringLiteral(STELVARION_EXAMPLES "/chlorine.lbd"));
             const auto heading = std::ranges::find_if(Page(), [&](const ObjectPtr& object) {
                 return textOf(object) && reading(*textOf(object)) == u"实验室制取氯气"_s;
             });
             return heading == Page().end() ? nullptr : *heading;
         }},
        {"atom text",
         [this] {
             Pick(ID_UNIFORMORGANIC, BOND_SINGLE), Click({200, 200});
             Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), Click(Top().GetRect().At(1, 1)), Type(u"OH");
             Click({500, 500});
             return Page().back();
         }},
    };
    constexpr PointF kMove{30, 20};
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const ObjectPtr object = make();
        ASSERT_TRUE(object);
        const PointF onText = textOf(object)->GetRect().At(0.3, 0.5);
        Click(onText);
        ASSERT_EQ(Selection(), ObjectList{object});
        ASSERT_FALSE(View().GetCaret());
        const QByteArray chosen = Contents();
        const RectF place = object->GetRect();

        Drag(onText, onText + kMove);
        EXPECT_EQ(object->GetRect(), place.Translated(kMove));
        EXPECT_FALSE(View().GetCaret()) << "no characters are marked either";
        const QByteArray moved = Contents();
        Click(onText + kMove);
        EXPECT_TRUE(View().GetCaret());
        EXPECT_EQ(Contents(), moved) << "the click changes nothing";

        Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), chosen);
        Keys("Ctrl+Y");
        EXPECT_EQ(Contents(), moved);
        View().Select({});
        frame.Document().RemoveObjects(ObjectList(Page()));
    }
}

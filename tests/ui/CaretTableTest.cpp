// Every text that takes a caret, crossed with every stop of its caret and every key and command that edits or moves
// it: the key and its command agree, each acts next to the caret where it is drawn, and a click on either half of a
// character puts the caret on that side, at 100 % and at 200 %.
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/formula/OrganicObj.h"
#include "objects/skeletal/BondObj.h"
#include "objects/skeletal/TextObj.h"
#include "objects/skeletal/Tools.h"
#include "objects/skeletal/UniformOrganicObj.h"
#include "support/ObjectChecks.h"
#include "ui/EditorDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace testing;

namespace {

constexpr int kCopper = 42;               // Cu, in 常用文本
constexpr int kCarbonMonoxideBurning = 5; // 2CO + O2 ═点燃═ 2CO2, a narrow digit at either edge
constexpr int kBothScripts = 6;           // a base with a script over and under it
constexpr int kGas = 15;                  // ↑
constexpr int kWater = 3;                 // H:O:H
constexpr int kMethane = 6;               // CH4, with an H over and under the C
constexpr int kMostStops = 40;            // more than any row has
constexpr char16_t kLineEnd = u'¶';

// What a text reads, in order, with a line break as kLineEnd; what shows nothing is left out.
QString Reading(const CLabBaseObj& object)
{
    QString reading;
    if (const auto* formula = dynamic_cast<const COrganicObj*>(&object)) {
        for (const NodeId root : formula->GetSequence()) {
            for (const NodeId id : formula->GetNodes().Walk(root)) {
                const tOrganicNode& node = formula->GetNodes()[id];
                reading += node.m_nKind == ORG_LINE_BREAK ? QString(kLineEnd) : node.m_strText;
            }
        }
    } else if (const auto* electrons = dynamic_cast<const CElectronFormulaObj*>(&object)) {
        // A structure is read along its line from the left, a text over or under another after it: the file holds
        // an atom before those beside it.
        const tElectronLayout& layout = electrons->Layout();
        for (const ENodeId root : electrons->GetContent().m_arrRoot) {
            std::vector<const tElectronItem*> items;
            for (const ENodeId id : electrons->GetContent().Walk(root)) {
                if (const tElectronItem* item = layout.Find(id))
                    items.push_back(item);
            }
            std::ranges::stable_sort(items, {},
                                     [](const tElectronItem* item) { return item->m_nTextX + item->m_nTextWidth / 2; });
            for (const tElectronItem* item : items) {
                const tElectronNode& node = electrons->GetContent()[item->m_nNode];
                reading += node.m_nKind == EN_LINE_BREAK ? QString(kLineEnd) : node.m_strText;
            }
        }
    } else if (const auto* structure = dynamic_cast<const CUniformOrganicObj*>(&object)) {
        for (const auto& child : structure->GetChildren()) {
            if (const auto* text = dynamic_cast<const CTextObj*>(child.get())) {
                for (int node = 0; node < text->GetText().Count(); ++node) {
                    reading += text->GetText().m_arrNodes[node].m_nType == TEXT_LINE_BREAK
                                   ? QString(kLineEnd)
                                   : text->GetText().CharToString(node);
                }
            }
        }
    }
    return reading.remove(u' ');
}

// Where the text was put into the reading, or -1 where the edit did something else.
qsizetype InsertedAt(const QString& before, const QString& after, const QString& inserted)
{
    for (qsizetype index = 0; index <= before.size(); ++index) {
        if (QString(before).insert(index, inserted) == after)
            return index;
    }
    return -1;
}

struct tText
{
    const char* name;
    std::function<void(EditorDriver&)> make; // Leaves it alone on the page, with its caret shown.
    // Whether every stop lies in a run of text where the line can break. In a box, a condition or a script, Enter
    // breaks the line beside the box.
    bool breaksAtEveryStop;
    // From the start of the line, one press of Right for each character that it crosses, or for a '|' where it
    // crosses none, or of Tab for a tab. A text written in brackets is clicked just beside it too, in its row.
    QString walk;
};

// A single bond with a text at its end, being typed into.
void TypeAtomText(EditorDriver& editor)
{
    editor.Pick(ID_UNIFORMORGANIC, BOND_SINGLE), editor.Click({300, 300});
    const auto& bond = dynamic_cast<const CBondObj&>(*editor.Top<CUniformOrganicObj>().GetChildren().at(0));
    editor.Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), editor.Click(bond.GetShape().m_ptEnd);
    editor.Type(u"CH2OH");
}

const tText kTexts[]{
    {"typed formula", [](EditorDriver& e) { e.TypeInNewFormula(u"H2O + CO2"); }, true, u"H2O + CO2"_s},
    {"typed formula with a gas mark",
     [](EditorDriver& e) { e.TypeInNewFormula(u"CO2"), e.Pick(ID_REACTION, kGas), e.Type(u" + H2O"); }, true,
     u"CO2↑ + H2O"_s},
    {"library equation", [](EditorDriver& e) { e.Pick(ID_FORMULA, kCarbonMonoxideBurning); }, false,
     u"2CO + O2 |[点燃]| 2CO2"_s},
    {"ion with scripts",
     [](EditorDriver& e) {
         e.Pick(ID_COMMONTEXT, 0), e.Click({200, 200}), e.Keys("Backspace"), e.Type(u"Ba");
         e.Pick(ID_REACTION, kBothScripts), e.Type(u"SO"), e.Keys("Tab"), e.Type(u"2-"), e.Keys("Tab"), e.Type(u"4");
         e.Keys("Right");
     },
     false, u"BaSO|2-\t4"_s},
    {"electron-dot formula of one line",
     [](EditorDriver& e) {
         e.Pick(ID_ECOMMON, kWater), e.Click({300, 300});
     },
     false, u"|H|O|H"_s},
    {"electron-dot formula with atoms over and under the line",
     [](EditorDriver& e) {
         e.Pick(ID_ECOMMON, kMethane), e.Click({300, 300});
     },
     false, u"|H|C|H"_s},
    {"label",
     [](EditorDriver& e) {
         e.Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), e.Click({300, 300}), e.Type(u"实验室制取HCl");
     },
     true, u"实验室制取HCl"_s},
    {"atom text", TypeAtomText, true, u"CH2OH"_s},
};

// What an edit left: the object as a file keeps it, or nothing where it is gone, and the text on the clipboard.
struct tResult
{
    QByteArray saved;
    QString reading;
    QString clipboard;
    std::optional<tCaret> caret;

    bool operator==(const tResult& other) const { return saved == other.saved && clipboard == other.clipboard; }
};

void PrintTo(const tResult& result, std::ostream* os)
{
    *os << (result.saved.isEmpty() ? "gone" : result.reading.toStdString()) << " / clipboard "
        << result.clipboard.toStdString();
}

class CaretTable : public EditorTest
{
protected:
    static constexpr auto kUntouched = "untouched";

    void Make(const tText& text)
    {
        View().Select({});
        frame.Document().RemoveObjects(ObjectList(Page()));
        text.make(*this);
        ASSERT_THAT(Page(), SizeIs(1));
        ASSERT_TRUE(View().GetCaret());
        m_object = Page().back();
    }

    // The caret at the stop that so many Rights from the start of the line reach.
    void MakeAtStop(const tText& text, int stop)
    {
        Make(text);
        Keys("Home"), Keys("Right", stop);
    }

    // The stops from the start of the line on, until Right would move the object, with the caret as drawn at each.
    std::vector<tCaret> Stops(const tText& text)
    {
        MakeAtStop(text, 0);
        std::vector<tCaret> stops;
        while (stops.size() < kMostStops) {
            stops.push_back(*View().GetCaret());
            const QByteArray before = Contents();
            Keys("Right");
            if (Contents() != before)
                break;
        }
        return stops;
    }

    tResult Result()
    {
        const bool kept = std::ranges::count(Page(), m_object) == 1;
        return {kept ? Saved(m_object) : QByteArray(), kept ? Reading(*m_object) : QString(),
                QApplication::clipboard()->text(), View().GetCaret()};
    }

    ObjectPtr m_object;
};

// The last stop before this one that draws the caret elsewhere on its line, if this is the first stop drawn here.
int PreviousPlace(const std::vector<tCaret>& stops, int stop)
{
    if (std::ranges::find(stops, stops[stop]) - stops.begin() != stop)
        return -1;
    for (int previous = stop - 1; previous >= 0; --previous) {
        if (stops[previous] != stops[stop])
            return stops[previous].m_ptTop.y == stops[stop].m_ptTop.y ? previous : -1;
    }
    return -1;
}

} // namespace

// Delete and Backspace take one unit next to the caret, and the stops that draw the caret at the same place act alike;
// the Delete command takes what the key takes, and the object only where nothing at all follows the caret; Cut and
// Copy at a caret take nothing, by any route; a letter and Enter go in at the caret, a letter typed and one picked
// alike; Home and End go to the first and the last stop.
TEST_F(CaretTable, EveryKeyAndCommandActsNextToTheCaretAsDrawn)
{
    const std::pair<const char*, std::function<void(EditorDriver&)>> actions[]{
        {"Backspace", [](EditorDriver& t) { t.Keys("Backspace"); }},
        {"Del", [](EditorDriver& t) { t.Keys("Del"); }},
        {"Ctrl+D", [](EditorDriver& t) { t.Keys("Ctrl+D"); }},
        {"删除", [](EditorDriver& t) { t.Command(ID_EDIT_DELETE); }},
        {"Ctrl+X", [](EditorDriver& t) { t.Keys("Ctrl+X"); }},
        {"Shift+Del", [](EditorDriver& t) { t.Keys("Shift+Del"); }},
        {"剪切", [](EditorDriver& t) { t.Command(ID_EDIT_CUT); }},
        {"Ctrl+C", [](EditorDriver& t) { t.Keys("Ctrl+C"); }},
        {"Ctrl+Ins", [](EditorDriver& t) { t.Keys("Ctrl+Ins"); }},
        {"复制", [](EditorDriver& t) { t.Command(ID_EDIT_COPY); }},
        {"Return", [](EditorDriver& t) { t.Keys("Return"); }},
        {"Return x", [](EditorDriver& t) { t.Keys("Return"), t.Type(u"x"); }},
        {"Return Backspace", [](EditorDriver& t) { t.Keys("Return"), t.Keys("Backspace"); }},
        {"Home", [](EditorDriver& t) { t.Keys("Home"); }},
        {"End", [](EditorDriver& t) { t.Keys("End"); }},
        {"x", [](EditorDriver& t) { t.Type(u"x"); }},
        {"Cu", [](EditorDriver& t) { t.Type(u"Cu"); }},
        {"Cu picked", [](EditorDriver& t) { t.Pick(ID_COMMONTEXT, kCopper); }},
    };
    for (const tText& text : kTexts) {
        SCOPED_TRACE(text.name);
        const std::vector<tCaret> stops = Stops(text);
        const int last = static_cast<int>(stops.size()) - 1;
        std::vector<std::map<std::string, tResult>> results(stops.size());
        for (int stop = 0; stop <= last; ++stop) {
            for (const auto& [name, act] : actions) {
                MakeAtStop(text, stop);
                QApplication::clipboard()->setText(QString::fromLatin1(kUntouched));
                act(*this);
                results[stop][name] = Result();
            }
            MakeAtStop(text, stop);
            results[stop][kUntouched] = Result();
        }

        for (int stop = 0; stop <= last; ++stop) {
            SCOPED_TRACE("stop " + std::to_string(stop) + ", reading " +
                         results[stop][kUntouched].reading.toStdString());
            auto& at = results[stop];
            const tResult& before = at[kUntouched];
            EXPECT_EQ(before.caret, stops[stop]) << "the same stop again";
            for (const char* key : {"Backspace", "Del"})
                EXPECT_FALSE(at[key].saved.isEmpty()) << key << " never takes the object";
            EXPECT_EQ(at["Ctrl+D"], at["删除"]);
            if (at["Del"] != before) {
                EXPECT_EQ(at["删除"], at["Del"]) << "the command takes what the key takes";
            } else if (at["删除"] != before) {
                EXPECT_TRUE(at["删除"].saved.isEmpty() && stops[stop] == stops[last])
                    << "only at the very end does the command take the object";
            }
            for (const char* route : {"Ctrl+X", "Shift+Del", "剪切", "Ctrl+C", "Ctrl+Ins", "复制"})
                EXPECT_EQ(at[route], before) << route << " at a caret with nothing selected";
            EXPECT_EQ(at["Cu picked"], at["Cu"]) << "a pick goes in as the letters typed";
            EXPECT_EQ(at["Home"].caret, stops[0]);
            EXPECT_EQ(at["End"].caret, stops[last]);
            const qsizetype typedAt = InsertedAt(before.reading, at["x"].reading, u"x"_s);
            EXPECT_GE(typedAt, 0) << "a letter goes in";
            EXPECT_EQ(InsertedAt(before.reading, at["Cu"].reading, u"Cu"_s), typedAt);
            if (at["Return"] != before) {
                EXPECT_EQ(at["Return Backspace"].reading, before.reading)
                    << "Backspace takes the line break that Enter made";
                if (text.breaksAtEveryStop) {
                    EXPECT_EQ(QString(at["Return x"].reading).remove(kLineEnd), at["x"].reading)
                        << "the line breaks at the caret";
                }
            }
            if (stop == 0) {
                EXPECT_EQ(at["Backspace"], before) << "nothing before the first stop";
            }
            if (stops[stop] == stops[last]) {
                EXPECT_EQ(at["Del"], before) << "nothing after the last stop";
            }

            for (int other = 0; other < stop; ++other) {
                if (stops[other] == stops[stop]) {
                    SCOPED_TRACE("drawn where stop " + std::to_string(other) + " is");
                    for (const char* key : {"Backspace", "Del", "x", "Return"})
                        EXPECT_EQ(at[key], results[other][key]) << key;
                }
            }
            // Between this place and the one drawn before it lies one unit, which Backspace here and Delete there
            // take alike; or, where Backspace takes the same at both, only what no key takes by itself, such as the
            // electrons between two atoms or the blank of an empty text, and Delete takes the same at both too.
            if (const int previous = PreviousPlace(stops, stop); previous >= 0) {
                if (at["Backspace"] == results[previous]["Backspace"])
                    EXPECT_EQ(at["Del"], results[previous]["Del"]) << "nothing for a key between here and " << previous;
                else
                    EXPECT_EQ(at["Backspace"], results[previous]["Del"]) << "Delete at stop " << previous;
                EXPECT_GE(typedAt, InsertedAt(before.reading, results[previous]["x"].reading, u"x"_s))
                    << "a letter typed here goes in after one typed at stop " << previous;
            }
        }
    }
}

// A click on the left half of a character puts the caret before it, on the right half after it, at 100 % and at
// 200 %, and a click just beside a text in its row lands at that end of it. The characters lie between the stops that
// the walk gives.
TEST_F(CaretTable, AClickOnEitherHalfOfACharacterPlacesTheCaretOnThatSide)
{
    for (const tText& text : kTexts) {
        SCOPED_TRACE(text.name);
        MakeAtStop(text, 0);
        struct tCharacter
        {
            QChar character;
            tCaret before;
            tCaret after;
        };
        std::vector<tCharacter> characters;
        std::vector<std::pair<PointF, tCaret>> besides;
        tCaret stop = *View().GetCaret();
        for (const QChar step : text.walk) {
            if (step == u'[' || step == u']') {
                const PointF beside(stop.m_ptTop.x + (step == u'[' ? -3 : 3), stop.m_ptTop.y + stop.m_nHeight / 2);
                besides.emplace_back(beside, stop);
                continue;
            }
            Keys(step == u'\t' ? "Tab" : "Right");
            const std::optional<tCaret> next = View().GetCaret();
            ASSERT_TRUE(next) << "after " << QString(step).toStdString();
            if (step != u'|' && step != u'\t')
                characters.push_back({step, stop, *next});
            stop = *next;
        }
        // A click where the window shows the point, which the zoom, keeping the middle of the window, can leave out.
        const auto click = [this](PointF pt) {
            View().ShowObjects(Page());
            ASSERT_TRUE(View().viewport()->rect().contains(View().ToDevice(pt).toPoint()));
            Click(pt);
        };
        for (const char* zoom : {"Ctrl+1", "Ctrl+2"}) {
            Keys(zoom);
            for (const auto& [character, before, after] : characters) {
                const float width = after.m_ptTop.x - before.m_ptTop.x;
                const float y = after.m_ptTop.y + after.m_nHeight / 2.f;
                for (const auto& [half, x, expected] : {std::tuple{"left", before.m_ptTop.x + width / 4, before},
                                                        {"right", after.m_ptTop.x - width / 4, after}}) {
                    SCOPED_TRACE(std::string(zoom) + ", " + half + " half of " + QString(character).toStdString());
                    click({x, y});
                    EXPECT_EQ(View().GetCaret(), expected);
                }
            }
            for (const auto& [beside, expected] : besides) {
                SCOPED_TRACE(std::string(zoom) + ", beside");
                click(beside);
                EXPECT_EQ(View().GetCaret(), expected);
            }
        }
        Keys("Ctrl+1");
    }
}

namespace {

constexpr int kEqualsSign = 0;  // in 等式符号
constexpr int kSuperscript = 7; // 上标

// Just right of the left edge of the text of a formula's node, such as an atom text of a structure.
PointF InText(const COrganicObj& formula, QStringView text)
{
    for (const tLayoutItem& item : formula.Layout().m_items) {
        if (formula.GetNodes()[item.m_nNode].m_strText == text)
            return PointF(item.m_body.Translated(formula.GetRect().TopLeft().Truncated()).At(0.1, 0.5));
    }
    ADD_FAILURE() << "no text " << text.toString().toStdString();
    return {};
}

// Texts that the walk from the start of a line does not reach, each left with its caret shown where a user puts it,
// or, on a heating mark, which a click marks whole, with the mark shown.
using tReachedText = std::pair<const char*, std::function<void(EditorDriver&)>>;

const tReachedText kReachedTexts[]{
    {"an empty condition over a typed sign",
     [](EditorDriver& e) { e.TypeInNewFormula(u"2KClO3 "), e.Pick(ID_REACTION, kEqualsSign); }},
    {"an empty script", [](EditorDriver& e) { e.TypeInNewFormula(u"Zn"), e.Pick(ID_REACTION, kSuperscript); }},
    {"the OH of 苯酚",
     [](EditorDriver& e) {
         e.Pick(ID_FORMULA, e.LibraryRow(u"苯酚"_s)), e.Click(InText(e.Top<COrganicObj>(), u"OH"));
     }},
    {"the CH3 of 甲苯",
     [](EditorDriver& e) {
         e.Pick(ID_FORMULA, e.LibraryRow(u"甲苯"_s)), e.Click(InText(e.Top<COrganicObj>(), u"CH3"));
     }},
    {"the heating mark over a library equation's sign",
     [](EditorDriver& e) {
         e.Pick(ID_FORMULA, e.LibraryRow(u"浓盐酸与二氧化锰反应"_s));
         e.Click(OnHeatingMark(e.Top<COrganicObj>()));
     }},
    {"H:O:H just placed",
     [](EditorDriver& e) {
         e.Pick(ID_ECOMMON, kWater), e.Click({300, 300});
     }},
    {"CH4 just placed",
     [](EditorDriver& e) {
         e.Pick(ID_ECOMMON, kMethane), e.Click({300, 300});
     }},
};

} // namespace

// From where a user puts the caret, each stop that Left and Right reach before they move the object is drawn at a
// place of its own, and a letter typed at any of them is drawn where its caret was; End and Home go to the stops past
// which the arrows move the object. The first key after an electron-dot formula is placed counts as any other, and
// from a mark that shows in place of a caret the first arrow brings the caret out. What is typed over a mark is
// tested with the formulas.
class ReachedCaretTable : public CaretTable
{
protected:
    void ExpectEveryStopDrawnWhereTypingGoes(std::span<const tReachedText> texts);
};

TEST_F(ReachedCaretTable, EveryStopIsDrawnWhereTypingGoes)
{
    ExpectEveryStopDrawnWhereTypingGoes(kReachedTexts);
}

void ReachedCaretTable::ExpectEveryStopDrawnWhereTypingGoes(std::span<const tReachedText> texts)
{
    for (const auto& [name, make] : texts) {
        SCOPED_TRACE(name);
        for (const char* key : {"Right", "Left"}) {
            SCOPED_TRACE(key);
            for (int presses = 0; presses < kMostStops; ++presses) {
                View().Select({});
                frame.Document().RemoveObjects(ObjectList(Page()));
                make(*this);
                const auto* editable = dynamic_cast<const TextEditable*>(Page().back().get());
                ASSERT_TRUE(View().GetCaret() || (editable && editable->HasTextSelection()));
                std::optional<tCaret> caret = View().GetCaret();
                const QByteArray page = Contents();
                bool moved = false;
                for (int press = 0; press < presses && !moved; ++press) {
                    Keys(key);
                    moved = Contents() != page;
                    EXPECT_TRUE(moved || View().GetCaret() != caret)
                        << name << ": " << key << " press " << press + 1 << " left the caret where it was drawn";
                    caret = View().GetCaret();
                }
                if (moved) {
                    // Only where nothing lies on that side of the caret.
                    View().Select({});
                    frame.Document().RemoveObjects(ObjectList(Page()));
                    make(*this);
                    Keys(key, presses - 1);
                    const QByteArray there = Contents();
                    Keys(key == std::string_view("Right") ? "Del" : "Backspace");
                    EXPECT_TRUE(Contents() == there) << name << ": " << key << " press " << presses
                                                     << " moved the object where a key takes something on that side";
                    break;
                }
                if (!caret) {
                    EXPECT_EQ(presses, 0) << name << ": " << key << " press " << presses << " showed no caret";
                    continue;
                }
                EXPECT_TRUE(TypeAtTheCaret(u"q"))
                    << name << ": a letter typed after " << presses << " presses of " << key << " went elsewhere";
            }
        }
        for (const auto& [jump, past] : {std::pair{"End", "Right"}, {"Home", "Left"}}) {
            View().Select({});
            frame.Document().RemoveObjects(ObjectList(Page()));
            make(*this);
            Keys(jump);
            const QByteArray page = Contents();
            Keys(past);
            EXPECT_NE(Contents(), page) << name << ": " << past << " after " << jump << " moves the object";
        }
    }
}

// Left and Right with a mark let it go and put the caret at its start or its end, in every text: a letter typed then
// goes in just before or just after what was marked, where a letter typed over the mark would have gone in. Where the
// drag leaves the text in which it began, the mark holds whole parts, so its ends are theirs.
TEST_F(CaretTable, TheArrowsEndAMarkAtItsEnds)
{
    for (const tText& text : kTexts) {
        SCOPED_TRACE(text.name);
        const std::vector<tCaret> stops = Stops(text);
        ASSERT_GE(stops.size(), 4u);
        const auto middle = [](const tCaret& caret) {
            return PointF(caret.m_ptTop.x, caret.m_ptTop.y + caret.m_nHeight / 2.f);
        };
        const auto markThenType = [&](const char* key) {
            MakeAtStop(text, 0);
            const QString before = Reading(*m_object);
            Drag(middle(stops[1]), middle(stops[3]));
            const auto* editable = dynamic_cast<const TextEditable*>(m_object.get());
            const QString marked = editable->HasTextSelection() ? editable->SelectedCharacters() : QString();
            if (key) {
                const QByteArray page = Contents();
                Keys(key);
                EXPECT_TRUE(Contents() == page) << key << " with a mark moved the object";
                EXPECT_FALSE(editable->HasTextSelection()) << key << " left the mark";
                EXPECT_TRUE(View().GetCaret() && std::ranges::count(stops, *View().GetCaret()) == 1)
                    << key << " with a mark put the caret at no stop of the walk";
            }
            Type(u"q");
            return std::tuple{before, marked, Reading(*m_object)};
        };
        const auto [before, marked, typedOver] = markThenType(nullptr);
        if (QString(marked).remove(u' ').isEmpty()) {
            ADD_FAILURE() << text.name << ": the drag marks nothing";
            continue;
        }
        const qsizetype start = typedOver.indexOf(u'q');
        ASSERT_GE(start, 0) << "a letter typed over the mark";
        const qsizetype end = start + before.size() - (typedOver.size() - 1);
        for (const auto& [key, at] : {std::pair{"Left", start}, {"Right", end}}) {
            SCOPED_TRACE(key);
            const QString typed = std::get<2>(markThenType(key));
            EXPECT_EQ(InsertedAt(before, typed, u"q"_s), at)
                << "marked " << marked.toStdString() << ", then typed " << typed.toStdString();
        }
    }
}

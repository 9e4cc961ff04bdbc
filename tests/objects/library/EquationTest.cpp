#include "objects/formula/Formulas.h"
#include "objects/library/Equations.h"
#include "objects/library/Library.h"
#include "objects/library/Templates.h"

#include <QRegularExpression>

#include <map>

namespace {

using Atoms = std::map<QString, int>;

// Counts the atoms of one formula such as "Al2(SO4)3", "6NH3·H2O" or "CH3-CH2-OH"; states in parentheses such as
// "(g)" or "(浓)" count nothing.
void CountAtoms(QStringView term, int factor, Atoms& atoms)
{
    qsizetype pos = 0;
    const auto number = [&] {
        qsizetype start = pos;
        while (pos < term.size() && term[pos].isDigit())
            ++pos;
        return pos == start ? 1 : term.sliced(start, pos - start).toInt();
    };
    std::vector<Atoms> nested{{}};
    while (pos < term.size()) {
        const QChar c = term[pos];
        if (c.isUpper()) {
            qsizetype start = pos++;
            while (pos < term.size() && term[pos].isLower() && term[pos].unicode() < 128)
                ++pos;
            const QString element = term.sliced(start, pos - start).toString();
            nested.back()[element] += number();
        } else if (c == u'(') {
            ++pos;
            nested.emplace_back();
        } else if (c == u')') {
            ++pos;
            const int times = number();
            Atoms inner = std::move(nested.back());
            nested.pop_back();
            for (const auto& [element, count] : inner)
                nested.back()[element] += count * times;
        } else {
            ++pos; // bonds, and the letters of a state
        }
    }
    for (const auto& [element, count] : nested.front())
        atoms[element] += count * factor;
}

Atoms CountSide(const QString& side)
{
    Atoms atoms;
    for (QString term : side.split(u'+')) {
        term.remove(QRegularExpression(u"\\((g|浓|稀)\\)"_s));
        term = term.trimmed();
        qsizetype digits = 0;
        while (digits < term.size() && term[digits].isDigit())
            ++digits;
        const int factor = digits == 0 ? 1 : term.first(digits).toInt();
        for (const QString& part : term.sliced(digits).split(u'·'))
            CountAtoms(part, factor, atoms);
    }
    return atoms;
}

// The equation as one line, with " = " for its sign.
QString Written(const tLibraryItem& item)
{
    QString line;
    for (const tEquationPiece& piece : ParseEquation(item.content))
        line += piece.kind == ORG_TEXT                                   ? piece.text
                : piece.kind == ORG_GAS || piece.kind == ORG_PRECIPITATE ? u""_s
                                                                         : u" = "_s;
    return line;
}

// The equation as a textbook prints it: "C + 4HNO3(浓) ═△═ CO2↑ + …", each sign with the condition above it and, after
// a '/', the one below.
std::string Printed(const std::vector<tEquationPiece>& pieces)
{
    const auto shown = [](const tCondition& condition) { return condition.heating ? u"△"_s : condition.text; };
    QString line;
    for (const tEquationPiece& piece : pieces) {
        if (piece.kind == ORG_TEXT) {
            line += piece.text;
        } else if (piece.kind == ORG_GAS || piece.kind == ORG_PRECIPITATE) {
            line += piece.kind == ORG_GAS ? u'↑' : u'↓';
        } else {
            const QChar sign = piece.kind == ORG_SIGN_REVERSIBLE ? u'⇌' : piece.kind == ORG_SIGN_ARROW ? u'→' : u'═';
            const QString below = shown(piece.below);
            line += sign + shown(piece.above) + (below.isEmpty() ? u""_s : u'/' + below) + sign;
        }
    }
    return line.toStdString();
}

int Count(LibraryItemKind kind)
{
    int count = 0;
    for (int index = 0; index < kLibraryItemCount; ++index)
        count += FindLibraryItem(index)->kind == kind ? 1 : 0;
    return count;
}

} // namespace

TEST(Library, HasItsEquationsAndStructuresUnderNineHeaders)
{
    EXPECT_EQ(Count(LibraryItemKind::Header), 9);
    EXPECT_EQ(Count(LibraryItemKind::Equation), 99);
    EXPECT_EQ(Count(LibraryItemKind::Structure), 38);
    for (const int header : {0, 22, 30, 49, 58, 75, 87, 92, 107, -1, 146})
        EXPECT_EQ(MakeLibraryItem(header), nullptr) << header;
}

TEST(Library, EveryEquationBalances)
{
    for (int index = 0; index < kLibraryItemCount; ++index) {
        const tLibraryItem& item = *FindLibraryItem(index);
        if (item.kind != LibraryItemKind::Equation)
            continue;
        const QStringList sides = Written(item).split(QRegularExpression(u"\\s=\\s"_s));
        ASSERT_EQ(sides.size(), 2) << index;
        EXPECT_EQ(CountSide(sides[0]), CountSide(sides[1])) << index << " " << Written(item).toStdString();
    }
}

TEST(Library, EquationsAreWrittenAsTheTextbookWritesThem)
{
    for (const auto& [index, name, printed] : {
             std::tuple{8, u"一氧化碳与水反应", "CO + H2O(g) ⇌催化剂/高温⇌ CO2 + H2"},
             {25, u"二硫化亚铁(黄铁矿)与氧气反应", "4FeS2 + 11O2 ═高温═ 2Fe2O3 + 8SO2"},
             {28, u"二氧化硫与氧气反应", "2SO2 + O2 ⇌催化剂/△⇌ 2SO3"},
             {39, u"硝酸与碳反应", "C + 4HNO3(浓) ═△═ CO2↑ + 4NO2↑ + 2H2O"},
             {43, u"碳酸氢铵受热分解", "NH4HCO3 ═△═ NH3↑ + H2O + CO2↑"},
             {88, u"铁与水蒸气反应", "3Fe + 4H2O(g) ═高温═ Fe3O4 + 4H2"},
             {93, u"甲烷与氧气反应", "CH4 + 2O2 →点燃→ CO2 + 2H2O"},
         }) {
        EXPECT_EQ(FindLibraryItem(index)->name, name) << index;
        EXPECT_EQ(Printed(PiecesOf(MakeLibraryItem(index))), printed) << index;
    }
}

// One blank on each side of every sign, as the list pictures them, both in a new formula and where an equation is
// inserted.
TEST(Library, EverySignHasOneBlankOnEachSide)
{
    const auto isSign = [](const tEquationPiece& piece) {
        return piece.kind == ORG_SIGN_EQUAL || piece.kind == ORG_SIGN_REVERSIBLE || piece.kind == ORG_SIGN_ARROW;
    };
    for (int index = 0; index < kLibraryItemCount; ++index) {
        const tLibraryItem& item = *FindLibraryItem(index);
        if (item.kind != LibraryItemKind::Equation)
            continue;
        for (const std::vector<tEquationPiece>& pieces :
             {ParseEquation(item.content), PiecesOf(MakeLibraryItem(index))}) {
            for (std::size_t at = 1; at + 1 < pieces.size(); ++at) {
                if (!isSign(pieces[at]))
                    continue;
                const QString& before = pieces[at - 1].text;
                const QString& after = pieces[at + 1].text;
                EXPECT_TRUE(before.endsWith(u' ') && !before.endsWith(u"  ") && after.startsWith(u' ') &&
                            !after.startsWith(u"  "))
                    << index << " \"" << Printed(pieces) << "\"";
            }
        }
    }
}

// A gas that is formed from a gas takes no ↑. (HCl is left out: as hydrochloric acid it is no gas.)
TEST(Library, NoGasMarkWhenAGasReacts)
{
    const QStringList gases{u"O2"_s, u"H2"_s,  u"Cl2"_s, u"F2"_s,  u"N2"_s,   u"CO"_s,      u"CO2"_s,   u"SO2"_s,
                            u"NO"_s, u"NO2"_s, u"NH3"_s, u"CH4"_s, u"C2H2"_s, u"CH2=CH2"_s, u"CH≡CH"_s, u"H2O(g)"_s};
    for (int index = 0; index < kLibraryItemCount; ++index) {
        const tLibraryItem& item = *FindLibraryItem(index);
        if (item.kind != LibraryItemKind::Equation)
            continue;
        const QString reactants = Written(item).split(QRegularExpression(u"\\s=\\s"_s)).front();
        const bool gasReacts = std::ranges::any_of(reactants.split(u'+'), [&](const QString& term) {
            return gases.contains(term.trimmed().remove(QRegularExpression(u"^\\d+"_s)));
        });
        const bool marked = std::ranges::any_of(ParseEquation(item.content),
                                                [](const tEquationPiece& piece) { return piece.kind == ORG_GAS; });
        EXPECT_FALSE(gasReacts && marked) << index << " " << Written(item).toStdString();
    }
}

TEST(Library, NoNameHasBlanksAtItsEnds)
{
    for (int index = 0; index < kLibraryItemCount; ++index) {
        const QStringView name = FindLibraryItem(index)->name;
        EXPECT_EQ(name, name.trimmed()) << index;
    }
}

TEST(Library, EveryStructureHasItsValences)
{
    const std::map<QString, int> valences{
        {u"C"_s, 4},    {u"H"_s, 1},    {u"Br"_s, 1},      {u"O"_s, 2},      {u"CH3"_s, 1},       {u"CH2"_s, 2},
        {u"CH"_s, 3},   {u"OH"_s, 1},   {u"NO2"_s, 1},     {u"O2N"_s, 1},    {u"ONa"_s, 1},       {u"NH2"_s, 1},
        {u"COOH"_s, 1}, {u"HOOC"_s, 1}, {u"OCH2CH3"_s, 1}, {u"(CH2)2"_s, 2}, {u"C17H33COO"_s, 1}, {u"C17H35COO"_s, 1},
    };
    for (int index = 108; index < kLibraryItemCount; ++index) {
        const Formula formula = MakeLibraryItem(index);
        ASSERT_NE(formula, nullptr);
        const NodeGraph& nodes = formula->GetNodes();
        for (const NodeId id : nodes.Walk(formula->GetSequence().front())) {
            const tOrganicNode& node = nodes[id];
            int bonds = 0;
            for (const Port port : kPorts) {
                bonds += node.m_nPort[port];
                ASSERT_EQ(node.IsFree(port), false) << index;
                if (node.IsLinked(port)) {
                    const tOrganicNode& neighbour = nodes[node.m_nLink[port]];
                    const Port back = neighbour.PortTo(id);
                    ASSERT_NE(back, PORT_NONE) << index;
                    EXPECT_EQ(neighbour.m_nPort[back], node.m_nPort[port]) << index;
                }
            }
            if (node.IsRing())
                EXPECT_LE(bonds, 6) << index;
            else
                EXPECT_EQ(bonds, valences.at(node.m_strText)) << index << " " << node.m_strText.toStdString();
        }
    }
}

TEST(Library, PresetsEndWithTheCaretAfterTheirLastPiece)
{
    for (const auto& [index, outline, nodes] : {std::tuple{1, "2C + O2 |== 点燃 | 2CO", 5},
                                                {3, "2CuO + C |== 高温 | 2Cu + CO2|B  |", 9},
                                                {43, "NH4HCO3 |==    | NH3|B  | + H2O + CO2|B  |", 13},
                                                {108, "C H H H H|", 6},
                                                {122, "C|", 2}}) {
        const Formula formula = MakeLibraryItem(index);
        EXPECT_EQ(Outline(formula), outline) << index;
        EXPECT_EQ(formula->GetNodes().Size(), nodes) << index;
        const tOrganicEditState& edit = formula->GetEditState();
        if (index < 108) {
            EXPECT_EQ(edit.m_nSeqPos, std::ssize(formula->GetSequence()) - 1);
            EXPECT_EQ(edit.m_cursor.m_nCaretPos, formula->GetCurrentNode()->m_strText.size());
        } else {
            EXPECT_EQ(edit.m_nSeqPos, 0);
            EXPECT_EQ(edit.SelectedPort(), PORT_NONE);
        }
    }
}

TEST(Library, HeatingMarksAndShortBondsStandWhereTheRowsPutThem)
{
    const Formula heated = MakeLibraryItem(105);
    const NodeId sign = heated->GetSequence()[1];
    const tOrganicNode& below = heated->GetNodes()[heated->GetNodes()[sign].m_nLink[PORT_DOWN]];
    EXPECT_EQ(below.m_nValue, ORG_COND_HEAT);
    EXPECT_EQ(below.m_strText, kHeatText);
    EXPECT_EQ(heated->GetNodes()[sign].m_nKind, ORG_SIGN_ARROW);

    const Formula isobutane = MakeLibraryItem(114);
    int shortEnds = 0;
    for (const NodeId id : isobutane->GetNodes().Walk(isobutane->GetSequence().front()))
        shortEnds += static_cast<int>(std::ranges::count(isobutane->GetNodes()[id].m_nBondLen, 6));
    EXPECT_EQ(shortEnds, 4);
}

// The rest of the run follows the whole equation, with the caret in between.
TEST(Library, AnEquationReplacesTheSelectionAndOneUndoTakesItOut)
{
    const Formula formula = FormulaOf(u"abcdef"_s);
    Select(formula, u"abcdef"_s, 4, 2);
    ASSERT_TRUE(InsertLibraryItem(*formula, 2));
    EXPECT_EQ(Outline(formula), "abC + O2 |== 点燃 | CO2ef");
    EXPECT_EQ(formula->GetCurrentNode()->m_strText, u" CO2ef");
    EXPECT_EQ(formula->GetEditState().m_cursor.m_nCaretPos, 4);

    formula->Undo();
    EXPECT_EQ(Outline(formula), "abcdef");
    EXPECT_EQ(formula->GetEditState().m_cursor.Ordered().m_nSelStart, 2);
    formula->Redo();
    EXPECT_EQ(Outline(formula), "abC + O2 |== 点燃 | CO2ef");
    EXPECT_EQ(formula->GetCurrentNode()->m_strText, u" CO2ef");
}

// With a selection or without, the caret ends up after the inserted text, and Redo puts it there again.
TEST(Library, AOneTextEquationLeavesTheCaretAfterWhatItInserted)
{
    for (const auto& [from, to, text] : {std::tuple{1, 5, "aH2 + F2 = 2HFf"}, {1, 1, "aH2 + F2 = 2HFbcdef"}}) {
        const Formula formula = FormulaOf(u"abcdef"_s);
        Select(formula, u"abcdef"_s, from, to);
        ASSERT_TRUE(InsertLibraryItem(*formula, 68));
        EXPECT_EQ(Outline(formula), text);
        const tTextCursor& cursor = formula->GetEditState().m_cursor;
        EXPECT_EQ(cursor.m_nCaretPos, 14);
        EXPECT_FALSE(cursor.HasSelection());
        formula->Undo();
        formula->Redo();
        EXPECT_EQ(formula->GetEditState().m_cursor.m_nCaretPos, 14);
        EXPECT_EQ(formula->GetCurrentNode()->m_strText, QString::fromUtf8(text));
    }
}

TEST(Library, AStructureFollowsTheRunAndUndoLeavesTheRun)
{
    const Formula formula = FormulaOf(u"ab"_s);
    ASSERT_TRUE(InsertLibraryItem(*formula, 116));
    EXPECT_EQ(Outline(formula), "ab|C H H C H C H C H H H C H H H H H|");
    const tOrganicNode& root = formula->GetNodes()[formula->GetSequence()[1]];
    EXPECT_EQ(formula->GetCurrentNode(), &root);
    int shortEnds = 0;
    for (const NodeId id : formula->GetNodes().Walk(formula->GetSequence()[1]))
        shortEnds += static_cast<int>(std::ranges::count(formula->GetNodes()[id].m_nBondLen, 6));
    EXPECT_EQ(shortEnds, 4);

    formula->Undo();
    EXPECT_EQ(Outline(formula), "ab");
    EXPECT_EQ(formula->GetCurrentNode()->m_strText, u"ab");
    formula->Redo();
    EXPECT_EQ(Outline(formula), "ab|C H H C H C H C H H H C H H H H H|");
}

TEST(Library, OnlyATextRunTakesAnItem)
{
    const Formula formula = MakeLibraryItem(2);
    formula->SetCaretFromPoint(ItemOf(formula, u"点燃"_s).m_body.Center());
    for (const int index : {1, 108, 0, 146, -1})
        EXPECT_FALSE(InsertLibraryItem(*formula, index)) << index;
    EXPECT_EQ(Outline(formula), "C + O2 |== 点燃 | CO2");
}

TEST(Library, EveryItemIsASoundFormula)
{
    // A file keeps no bond lengths, so the short bonds of these come back at the style's length.
    constexpr int kShortBonded[] = {114, 116, 117};
    for (int index = 0; index < kLibraryItemCount; ++index) {
        if (std::ranges::count(kShortBonded, index) != 0)
            continue;
        if (const Formula formula = MakeLibraryItem(index)) {
            formula->SetRect({20, 20, 200, 100});
            SCOPED_TRACE(index);
            ExpectSoundObject(formula);
        }
    }
}

TEST(Library, EachKindOfPickIsOneUndoStep)
{
    const std::function<void(COrganicObj&)> picks[]{
        [](COrganicObj& formula) { InsertLibraryItem(formula, 3); },
        [](COrganicObj& formula) { InsertLibraryItem(formula, 29); },
        [](COrganicObj& formula) { InsertLibraryItem(formula, 117); },
        [](COrganicObj& formula) { PlaceTemplate(formula, TemplateFamily::FunctionGroup, 51); },
        [](COrganicObj& formula) { PlaceTemplate(formula, TemplateFamily::Benzene, 15); },
        [](COrganicObj& formula) { ApplyReactionSymbol(formula, 4); },
        [](COrganicObj& formula) { ApplyReactionSymbol(formula, 25); },
    };
    for (const auto& pick : picks) {
        const Formula formula = FormulaOf(u"ab"_s);
        ExpectOneUndoStep(formula, [&] { pick(*formula); });
    }
}

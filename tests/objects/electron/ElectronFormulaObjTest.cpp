#include "objects/electron/ElectronFormulaObj.h"

#include "platform/TextMetrics.h"
#include "support/ObjectChecks.h"

#include <random>

namespace {

using Formula = std::shared_ptr<CElectronFormulaObj>;

Formula MakeFormula()
{
    auto formula = std::make_shared<CElectronFormulaObj>();
    formula->SetRect({50, 50, 100, 100});
    formula->SetFontProp({.m_lf = LogFont{.lfHeight = 24}});
    return formula;
}

const tElectronNode& SelectedNode(const CElectronFormulaObj& formula)
{
    return formula.GetContent()[formula.GetEditState().m_nSelNode];
}

// A click on the middle of the node's text, or on one of its sides.
void Click(CElectronFormulaObj& formula, ENodeId node, std::optional<Side> side = {})
{
    const tElectronItem& item = *formula.Layout().Find(node);
    Point at = item.TextRect().Center();
    if (side == SIDE_LEFT)
        at.x = item.m_nX;
    else if (side == SIDE_RIGHT)
        at.x = item.m_nX + item.m_nWidth - 1;
    else if (side == SIDE_TOP)
        at.y = item.m_nY;
    else if (side == SIDE_BOTTOM)
        at.y = item.m_nY + item.m_nHeight - 1;
    formula.SetCaretFromPoint(formula.GetRect().TopLeft().Truncated() + at);
}

// The electrons around each atom of the formula that the root holds, the shared ones included.
std::vector<std::pair<QString, int>> ElectronsAround(const tElectronContent& content, ENodeId root)
{
    std::vector<std::pair<QString, int>> atoms;
    for (const ENodeId id : content.Walk(root)) {
        const tElectronNode& node = content[id];
        if (node.m_nKind == EN_ATOM)
            atoms.emplace_back(node.m_strText, std::max(node.m_nElectron[0], 0) + std::max(node.m_nElectron[1], 0) +
                                                   std::max(node.m_nElectron[2], 0) + std::max(node.m_nElectron[3], 0));
    }
    return atoms;
}

TEST(ElectronFormulas, EveryReadyOneHasTheElectronsOfItsAtoms)
{
    // Free atoms show their valence electrons; in molecules and ions hydrogen has two and the others eight.
    const std::map<int, int> freeAtoms{{0, 1}, {1, 1}, {4, 4}, {10, 6}, {16, 7}, {18, 6}, {20, 7}, {24, 7}};
    for (int index = 0; index < kCommonElectronCount; ++index) {
        const tElectronFragment fragment = CommonElectronFormula(index);
        const std::vector atoms = ElectronsAround(fragment.nodes, 0);
        ASSERT_FALSE(atoms.empty()) << index;
        for (const auto& [symbol, electrons] : atoms) {
            const int expected = freeAtoms.contains(index) ? freeAtoms.at(index) : symbol == u"H" ? 2 : 8;
            EXPECT_EQ(electrons, expected) << index << ' ' << symbol.toStdString();
        }
        // Shared sides hold the same count on both atoms.
        for (const ENodeId id : fragment.nodes.Walk(0)) {
            const tElectronNode& node = fragment.nodes[id];
            for (const Side side : kAllSides) {
                const ENodeId other = node.m_nLink[side];
                if (node.m_nKind == EN_ATOM && other != kNoENode && fragment.nodes[other].m_nKind == EN_ATOM) {
                    EXPECT_EQ(fragment.nodes[other].m_nElectron[Facing(side)], node.m_nElectron[side]) << index;
                }
            }
        }
    }
}

TEST(ElectronFormulas, PicksGoInAtThePlaceholderAndEachIsOneUndoStep)
{
    const Formula formula = MakeFormula();
    ExpectOneUndoStep(formula, [&] { EXPECT_TRUE(formula->InsertCommonFormula(3)); });
    EXPECT_EQ(SelectedNode(*formula).m_strText, u"O"_s);
    EXPECT_FALSE(formula->InsertCommonFormula(3)) << "not into an atom";
    Click(*formula, formula->GetContent().m_arrRoot.back());
    ExpectOneUndoStep(formula, [&] { EXPECT_TRUE(formula->InsertReactionSign(0)); });
    EXPECT_EQ(formula->GetEditState().m_nSelPart, EFP_CONDITION);
    EXPECT_FALSE(formula->InsertCommonFormula(3)) << "not into a condition";
    for (const int item : {3, 4, 5}) {
        Click(*formula, formula->GetContent().m_arrRoot.back());
        ExpectOneUndoStep(formula, [&] { EXPECT_TRUE(formula->InsertReactionSign(item)); });
    }
    EXPECT_FALSE(formula->InsertCommonFormula(kCommonElectronCount));
    ExpectSoundObject(formula);
}

TEST(ElectronFormulas, AStyleSharesTheSelectedSideOrCutsOffTheNeighbour)
{
    const Formula formula = MakeFormula();
    ASSERT_TRUE(formula->InsertAtomStyle(2));
    const ENodeId first = formula->GetEditState().m_nSelNode;
    EXPECT_EQ(formula->GetEditState().m_nSelPart, EFP_RIGHT);
    ASSERT_TRUE(formula->InsertElectronPart(0));
    EXPECT_FALSE(formula->InsertAtomStyle(1)) << "a style without the facing side";
    ASSERT_TRUE(formula->InsertAtomStyle(5));
    const ENodeId second = formula->GetEditState().m_nSelNode;
    EXPECT_EQ(formula->GetContent()[second].m_nElectron, (std::array{2, 0, -1, 0}));
    EXPECT_EQ(formula->GetEditState().m_nSelPart, EFP_RIGHT);

    // Electrons on a shared side go to both atoms, and undo takes them from both.
    Click(*formula, first, SIDE_RIGHT);
    ASSERT_EQ(formula->GetEditState().m_nSelPart, EFP_RIGHT);
    ExpectOneUndoStep(formula, [&] { EXPECT_TRUE(formula->InsertElectronPart(8)); });
    EXPECT_EQ(formula->GetContent()[second].m_nElectron[SIDE_LEFT], 4);
    EXPECT_EQ(formula->GetContent()[second].m_nElectronType[SIDE_LEFT], EM_DOT);

    // Style 0 on the first atom's right cuts the second off, and the first stays the root.
    ExpectOneUndoStep(formula, [&] { EXPECT_TRUE(formula->InsertAtomStyle(0)); });
    EXPECT_EQ(formula->GetContent().Walk(first).size(), 2u);
    EXPECT_EQ(std::ranges::count(formula->GetContent().m_arrRoot, first), 1);

    // Style 2 on the second atom's left cuts off the first, which leads to the root: the second takes its entry.
    formula->Undo();
    Click(*formula, second, SIDE_LEFT);
    ASSERT_EQ(formula->GetEditState().m_nSelPart, EFP_LEFT);
    EXPECT_TRUE(formula->InsertAtomStyle(2));
    EXPECT_EQ(std::ranges::count(formula->GetContent().m_arrRoot, second), 1);
    EXPECT_NE(formula->Layout().Find(formula->GetEditState().m_nSelNode), nullptr) << "the new atom shows";
}

// An atom put between two takes, on the side that faces the old neighbour, the pair that the neighbour leaves to it.
TEST(ElectronFormulas, AnAtomPutBetweenTwoShowsThePairItSharesWithTheOldNeighbour)
{
    const Formula formula = MakeFormula();
    formula->InsertCommonFormula(2);
    const ENodeId first = formula->GetContent().m_arrRoot[1];
    const ENodeId second = formula->GetContent()[first].m_nLink[SIDE_RIGHT];
    Click(*formula, first, SIDE_RIGHT);
    formula->InsertElectronPart(1);
    const QByteArray before = Saved(formula);
    ExpectOneUndoStep(formula, [&] { EXPECT_TRUE(formula->InsertAtomStyle(5)); });
    ASSERT_EQ(formula->GetContent()[formula->GetContent()[first].m_nLink[SIDE_RIGHT]].m_nLink[SIDE_RIGHT], second);
    for (const Formula& shown : {formula, Reopened(formula)}) {
        const tElectronContent& content = shown->GetContent();
        const ENodeId added = content[content.m_arrRoot[1]].m_nLink[SIDE_RIGHT];
        EXPECT_EQ(content[added].m_nElectron[SIDE_RIGHT], 2);
        EXPECT_EQ(content[added].m_nElectronType[SIDE_RIGHT], EM_DOT_CROSS);
        EXPECT_EQ(shown->Layout().Find(content[added].m_nLink[SIDE_RIGHT])->m_nFromSide, SIDE_LEFT)
            << "the pair is the new atom's to draw";
    }
    formula->Undo();
    EXPECT_EQ(Saved(formula), before);
}

TEST(ElectronFormulas, AnAtomPutInFrontOfABracketsContentKeepsIt)
{
    const Formula formula = MakeFormula();
    formula->InsertCommonFormula(9); // the ammonium ion, whose nitrogen has a left neighbour
    const ENodeId bracket = formula->GetContent().m_arrRoot[1];
    ASSERT_EQ(formula->GetEditState().m_nSelNode, bracket);
    EXPECT_FALSE(formula->InsertAtomStyle(2)) << "it would hide the left hydrogen";

    Click(*formula, formula->GetContent().m_arrRoot.back());
    ASSERT_TRUE(formula->InsertCommonFormula(11)); // the oxide ion
    const ENodeId oxide = formula->GetContent().m_arrRoot[3];
    const QByteArray before = Saved(formula);
    ASSERT_EQ(formula->GetEditState().m_nSelNode, oxide);
    ExpectOneUndoStep(formula, [&] { EXPECT_TRUE(formula->InsertAtomStyle(0)); });
    const ENodeId added = formula->GetContent()[oxide].m_nLink[SIDE_RIGHT];
    EXPECT_EQ(formula->GetContent()[added].m_nElectron[SIDE_RIGHT], 2) << "the oxygen's left pair is still shown";
    EXPECT_EQ(formula->GetContent()[added].m_nElectronType[SIDE_RIGHT], EM_DOT);
    EXPECT_EQ(formula->Layout().Find(formula->GetContent()[added].m_nLink[SIDE_RIGHT]) != nullptr, true);
    formula->Undo();
    EXPECT_EQ(Saved(formula), before);

    // The old content, which the new atom holds without a link back, can be deleted on its own.
    formula->Redo();
    const ENodeId content = formula->GetContent()[added].m_nLink[SIDE_RIGHT];
    Click(*formula, content, SIDE_TOP);
    ASSERT_EQ(formula->GetEditState().m_nSelNode, content);
    formula->InputChar(kEscape);
    ExpectOneUndoStep(formula, [&] { EXPECT_EQ(formula->DeleteInner(), InnerDeletion::Deleted); });
    EXPECT_EQ(formula->GetContent()[added].m_nLink[SIDE_RIGHT], kNoENode);
}

TEST(ElectronFormulas, TypingEnterAndBackspaceAreUndoneWithTheCaretWhereItWas)
{
    const Formula formula = MakeFormula();
    for (const QChar character : u"a.b"_s)
        formula->InputChar(character);
    EXPECT_EQ(SelectedNode(*formula).m_strText, u"a.b"_s) << "a full stop is typed";
    formula->InputChar(kEnter);
    EXPECT_EQ(formula->GetContent().m_arrRoot.size(), 3u);
    formula->InputChar(u'x');
    EXPECT_EQ(SelectedNode(*formula).m_strText, u"x"_s);
    formula->Undo();
    formula->Undo();
    EXPECT_EQ(formula->GetContent().m_arrRoot.size(), 1u);
    EXPECT_EQ(SelectedNode(*formula).m_strText, u"a.b"_s) << "the text before the line break stays";
    EXPECT_EQ(formula->GetEditState().m_cursor, tTextCursor::At(3));

    // A selection dragged from the start is deleted by Backspace.
    while (formula->MoveCaret(ArrowKey::Left)) {
    }
    const tElectronItem& item = *formula->Layout().Find(formula->GetEditState().m_nSelNode);
    formula->DragTextSelection(formula->GetRect().TopLeft().Truncated() +
                               Point{item.m_nTextX + item.m_nTextWidth - 1, item.m_nTextY + 1});
    ASSERT_EQ(formula->GetEditState().m_cursor.m_nCaretPos, 0);
    ASSERT_TRUE(formula->HasTextSelection());
    const int steps = formula->GetCommandIndex();
    ASSERT_TRUE(formula->CanInputChar(kBackspace));
    formula->InputChar(kBackspace);
    EXPECT_EQ(formula->GetCommandIndex(), steps + 1);
    EXPECT_EQ(SelectedNode(*formula).m_strText, u""_s);
    formula->InsertText(u"a.b"_s);
    formula->InputChar(kEscape);
    formula->InputChar(u'q');
    const int before = formula->GetCommandIndex();
    EXPECT_EQ(formula->DeleteInner(), InnerDeletion::NothingAtCaret) << "nothing after the caret";
    EXPECT_EQ(formula->GetCommandIndex(), before);
}

// In water, H:O:H, the keys act where the caret stands, as in any text. Left and Right go on through the atoms, and
// through the empty texts before and after the molecule, where typing goes; beyond those the view moves the formula.
TEST(ElectronFormulas, TheKeysActAtTheCaretAndLeftAndRightGoThroughTheAtoms)
{
    enum Place
    {
        BEFORE_O,
        AFTER_O,
        O_LEFT_SIDE, // the caret shows after the O
        AFTER_FIRST_H,
        END_OF_LAST_H,
    };
    enum Key
    {
        DEL,
        BACKSPACE,
        LEFT,
        RIGHT,
    };
    struct tCase
    {
        Place place;
        Key key;
        bool acts;
        QString atoms; // H, O and H, as they read
        int caretAtom; // 0-2 the atoms, -1 the empty text before them, 3 the one after
        int caret;
    };
    const tCase cases[]{
        {BEFORE_O, DEL, true, u"H|H"_s, 1, 0},
        {AFTER_O, DEL, true, u"H|O"_s, 1, 1},
        {O_LEFT_SIDE, DEL, false, u"H|O|H"_s, 1, 1},
        {END_OF_LAST_H, DEL, false, u"H|O|H"_s, 3, 0},
        {AFTER_O, BACKSPACE, true, u"H|H"_s, 1, 0},
        {BEFORE_O, BACKSPACE, true, u"O|H"_s, 1, 0},
        {BEFORE_O, LEFT, true, u"H|O|H"_s, 0, 1},
        {AFTER_FIRST_H, LEFT, true, u"H|O|H"_s, 0, 0},
        {AFTER_O, RIGHT, true, u"H|O|H"_s, 2, 0},
        {O_LEFT_SIDE, LEFT, true, u"H|O|H"_s, 1, 0},
        // The end of the last H is the stop after the molecule, which a click there reaches.
        {END_OF_LAST_H, RIGHT, false, u"H|O|H"_s, 3, 0},
    };
    for (const auto& [place, key, acts, atoms, caretAtom, caret] : cases) {
        SCOPED_TRACE(testing::Message() << "place " << place << ", key " << key);
        const Formula formula = MakeFormula();
        formula->InsertCommonFormula(3);
        const tElectronContent& content = formula->GetContent();
        const ENodeId oxygen = content.m_arrRoot[1];
        const std::array water{content[oxygen].m_nLink[SIDE_LEFT], oxygen, content[oxygen].m_nLink[SIDE_RIGHT]};
        const auto clickText = [&](ENodeId node, bool atEnd) {
            const Rect text = formula->Layout().Find(node)->TextRect();
            const Point at{atEnd ? text.right - 1 : text.left + 1, (text.top + text.bottom) / 2};
            formula->SetCaretFromPoint(formula->GetRect().TopLeft().Truncated() + at);
        };
        switch (place) {
        case BEFORE_O:
        case AFTER_O:
            clickText(oxygen, place == AFTER_O);
            break;
        case O_LEFT_SIDE:
            Click(*formula, oxygen, SIDE_LEFT);
            ASSERT_EQ(formula->GetEditState().m_nSelPart, EFP_LEFT);
            break;
        case AFTER_FIRST_H:
        case END_OF_LAST_H:
            clickText(water[place == AFTER_FIRST_H ? 0 : 2], true);
            break;
        }
        const int steps = formula->GetCommandIndex();
        bool acted = false;
        switch (key) {
        case DEL:
            acted = formula->DeleteInner() == InnerDeletion::Deleted;
            break;
        case BACKSPACE:
            acted = formula->CanInputChar(kBackspace);
            if (acted)
                formula->InputChar(kBackspace);
            break;
        case LEFT:
        case RIGHT:
            acted = formula->MoveCaret(key == LEFT ? ArrowKey::Left : ArrowKey::Right);
            break;
        }
        EXPECT_EQ(acted, acts);
        EXPECT_EQ(formula->GetCommandIndex(), steps + (acts && key <= BACKSPACE ? 1 : 0));
        QStringList texts;
        for (const ENodeId atom : water) {
            if (!content[atom].m_strText.isEmpty())
                texts.append(content[atom].m_strText);
        }
        EXPECT_EQ(texts.join(u'|'), atoms);
        const ENodeId expected = caretAtom < 0   ? content.m_arrRoot.front()
                                 : caretAtom > 2 ? content.m_arrRoot.back()
                                                 : water[caretAtom];
        // Where the caret shows: after the O while its side is chosen.
        formula->InputChar(u'x');
        EXPECT_EQ(content[expected].m_strText.indexOf(u'x'), caret);
    }
}

// Emptied of its symbol, an atom at an end of the molecule goes with the next key, and the caret stays where it was.
// One that holds two atoms stays, since its tree would split, and the keys reach on beyond it.
TEST(ElectronFormulas, AnEmptiedAtomOrChargeGoesWithTheNextKey)
{
    const Formula formula = MakeFormula();
    formula->InsertCommonFormula(3);
    const tElectronContent& content = formula->GetContent();
    const ENodeId oxygen = content.m_arrRoot[1];
    const ENodeId hydrogen = content[oxygen].m_nLink[SIDE_RIGHT];
    Click(*formula, oxygen);
    formula->InputChar(kEscape);
    EXPECT_EQ(formula->DeleteInner(), InnerDeletion::Deleted) << "the next H, beyond the emptied O";
    EXPECT_FALSE(content[oxygen].IsLinked(SIDE_RIGHT)) << "with its electrons";
    formula->Undo();
    formula->InputChar(u'O');

    for (const bool byDelete : {true, false}) {
        SCOPED_TRACE(byDelete ? "Delete" : "Backspace");
        // Before the H: the end of its symbol is the stop after the molecule.
        const Rect text = formula->Layout().Find(hydrogen)->TextRect();
        formula->SetCaretFromPoint(formula->GetRect().TopLeft().Truncated() + Point{text.left + 1, text.Center().y});
        formula->InputChar(kEscape);
        ExpectOneUndoStep(formula, [&] {
            if (byDelete) {
                EXPECT_EQ(formula->DeleteInner(), InnerDeletion::Deleted);
            } else {
                formula->InputChar(kBackspace);
            }
        });
        EXPECT_FALSE(content[oxygen].IsLinked(SIDE_RIGHT));
        EXPECT_EQ(content[oxygen].m_nElectron[SIDE_RIGHT], 2) << "the O keeps its pair";
        EXPECT_EQ(formula->GetEditState().m_nSelNode, oxygen);
        EXPECT_EQ(formula->GetEditState().m_cursor, tTextCursor::At(1));
        formula->Undo();
        formula->Undo();
    }

    // A charge goes the same way, and its bracket stays.
    Click(*formula, content.m_arrRoot.back());
    formula->InsertCommonFormula(21); // the chloride ion
    const ENodeId bracket = content.m_arrRoot[3];
    const ENodeId charge = content[bracket].m_nLink[SIDE_TOP];
    Click(*formula, charge);
    formula->InputChar(kEscape);
    ExpectOneUndoStep(formula, [&] { EXPECT_EQ(formula->DeleteInner(), InnerDeletion::Deleted); });
    EXPECT_FALSE(content[bracket].IsLinked(SIDE_TOP));
    EXPECT_EQ(std::ranges::count(content.Walk(bracket), charge), 0);
    EXPECT_EQ(content.m_arrRoot[3], bracket);
}

// What a formula of one line reads along its middle, from left to right: the texts and the atoms whose symbols stand
// level with the first atom of their structure. Atoms above and below them stand off the line, as charges do.
struct tReading
{
    QString line;
    int caret = -1; // in the line; -1 where the caret stands off it
    QStringList offLine;
    QStringList charges;
};

tReading ReadingOf(const CElectronFormulaObj& formula)
{
    const tElectronContent& content = formula.GetContent();
    const tElectronLayout& layout = formula.Layout();
    std::vector<const tElectronItem*> line;
    tReading reading;
    for (const ENodeId root : content.m_arrRoot) {
        std::optional<int> middle;
        for (const ENodeId id : content.Walk(root)) {
            const tElectronItem* item = layout.Find(id);
            const tElectronNode& node = content[id];
            if (!item)
                continue;
            const Rect text = item->TextRect();
            if (node.m_nKind == EN_ATOM && !middle)
                middle = text.Center().y;
            if (node.m_nKind == EN_TEXT || (node.m_nKind == EN_ATOM && text.top <= *middle && *middle < text.bottom))
                line.push_back(item);
            else if (node.m_nKind == EN_ATOM)
                reading.offLine << node.m_strText;
            else if (node.m_nKind == EN_BRACKET_SCRIPT)
                reading.charges << node.m_strText;
        }
    }
    std::ranges::stable_sort(line, {}, &tElectronItem::m_nTextX);
    std::ranges::sort(reading.offLine);
    const tElectronEditState& edit = formula.GetEditState();
    for (const tElectronItem* item : line) {
        if (item->m_nNode == edit.m_nSelNode)
            reading.caret = int(reading.line.size()) + edit.m_cursor.m_nCaretPos;
        reading.line += content[item->m_nNode].m_strText;
    }
    return reading;
}

// At every caret stop of every ready formula, Backspace takes the character just before the caret as the line reads,
// and Delete the one just after, never a neighbour above or below the line, nor a charge; an atom whose symbol goes
// takes its electrons with it, unless it holds two others together. A letter typed then stands where the caret showed.
TEST(ElectronFormulas, EachKeyTakesOneCharacterBesideTheCaretAlongTheLine)
{
    // The formula just placed, with the caret moved right from the start so many times; nothing past the last stop.
    const auto atStop = [](int index, int stop) -> Formula {
        const Formula formula = MakeFormula();
        formula->InsertCommonFormula(index);
        Click(*formula, formula->GetContent().m_arrRoot.front());
        for (int step = 0; step < stop; ++step) {
            if (!formula->MoveCaret(ArrowKey::Right))
                return nullptr;
        }
        return formula;
    };
    for (int index = 0; index < kCommonElectronCount; ++index) {
        for (int stop = 0; atStop(index, stop); ++stop) {
            const tReading before = ReadingOf(*atStop(index, stop));
            if (before.caret < 0)
                continue;
            for (const bool backspace : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << "formula " << index << ", stop " << stop << ", " << (backspace ? "Backspace" : "Delete")
                             << " in " << before.line.toStdString() << " at " << before.caret);
                const Formula formula = atStop(index, stop);
                ASSERT_EQ(ReadingOf(*formula).caret, before.caret);
                QString expected = before.line;
                int caret = before.caret;
                if (backspace) {
                    if (formula->CanInputChar(kBackspace))
                        formula->InputChar(kBackspace);
                    if (caret > 0)
                        expected.remove(--caret, 1);
                } else {
                    const bool takes = caret < before.line.size();
                    EXPECT_EQ(formula->DeleteInner() == InnerDeletion::Deleted, takes);
                    if (takes)
                        expected.remove(caret, 1);
                }
                const tReading after = ReadingOf(*formula);
                EXPECT_EQ(after.line, expected);
                EXPECT_EQ(after.offLine, before.offLine);
                EXPECT_EQ(after.charges, before.charges);
                for (const tElectronItem& item : formula->Layout().m_items) {
                    const tElectronNode& node = formula->GetContent()[item.m_nNode];
                    if (node.m_nKind == EN_ATOM && node.m_strText.isEmpty()) {
                        EXPECT_GE(std::ranges::count_if(kAllSides, [&](Side side) { return node.IsLinked(side); }), 2)
                            << "an atom without its symbol shows only where it holds two others together";
                    }
                }
                ASSERT_TRUE(formula->GetCaret()) << "the caret shows";
                ASSERT_TRUE(formula->CanInputChar(u'x'));
                formula->InputChar(u'x');
                EXPECT_EQ(ReadingOf(*formula).line, expected.insert(caret, u'x')) << "typed where the caret shows";
            }
        }
    }
}

// Where each atom of the formula is drawn on the page, by its symbol.
std::vector<std::pair<QString, Point>> AtomsOnPage(const CElectronFormulaObj& formula)
{
    std::vector<std::pair<QString, Point>> atoms;
    for (const tElectronItem& item : formula.Layout().m_items) {
        if (const tElectronNode& node = formula.GetContent()[item.m_nNode];
            node.m_nKind == EN_ATOM && !node.m_strText.isEmpty())
            atoms.emplace_back(node.m_strText,
                               formula.GetRect().TopLeft().Truncated() + Point{item.m_nTextX, item.m_nTextY});
    }
    std::ranges::sort(atoms, {}, [](const auto& atom) { return std::pair(atom.second.x, atom.second.y); });
    return atoms;
}

// An atom emptied of its symbol that holds others together stays as the gap that it shows, with the electrons around
// it, also when the user goes on to something else; what is typed there fills it in.
TEST(ElectronFormulas, AJointEmptiedOfItsSymbolStaysAsTheGapItShows)
{
    for (const int index : {3, 6, 9, 14}) { // water, methane, ammonium in its bracket, hydrogen peroxide
        SCOPED_TRACE(index);
        const Formula formula = MakeFormula();
        formula->InsertCommonFormula(index);
        const tElectronContent& content = formula->GetContent();
        const auto joint = std::ranges::find_if(formula->Layout().m_items, [&](const tElectronItem& item) {
            const tElectronNode& node = content[item.m_nNode];
            return node.m_nKind == EN_ATOM &&
                   std::ranges::count_if(kAllSides, [&](Side side) { return node.IsLinked(side); }) > 1;
        });
        ASSERT_NE(joint, formula->Layout().m_items.end());
        const ENodeId centre = joint->m_nNode;
        Click(*formula, centre);
        formula->InputChar(kEscape);
        const auto emptied = AtomsOnPage(*formula);
        const QByteArray saved = Saved(formula);
        EXPECT_EQ(formula->GetUnseen(), Unseen::Nothing) << "the gap shows";
        formula->DropUnseenParts();
        EXPECT_EQ(Saved(formula), saved);
        EXPECT_EQ(AtomsOnPage(*formula), emptied);
        ASSERT_TRUE(formula->GetCaret());
        formula->InputChar(u'S');
        EXPECT_EQ(formula->GetContent()[centre].m_strText, u"S"_s) << "typed in";
        ExpectSoundObject(formula);
    }
}

// An atom picked from a style and never typed into goes with its electrons when the user goes on, in one step, and the
// atoms that stay keep their places on the page; with nothing else in it, the formula shows nothing.
TEST(ElectronFormulas, AnAtomLeftWithoutASymbolGoesAndTheRestStaysInPlace)
{
    const Formula formula = MakeFormula();
    formula->InsertAtomStyle(5); // open left and right
    const ENodeId first = formula->GetEditState().m_nSelNode;
    formula->InsertElectronPart(0);
    EXPECT_EQ(formula->GetUnseen(), Unseen::Whole) << "two dots are no formula";
    const auto onPage = [&](ENodeId id) {
        const tElectronItem& item = *formula->Layout().Find(id);
        return formula->GetRect().TopLeft().Truncated() + Point{item.m_nTextX, item.m_nTextY};
    };
    const Point firstAt = onPage(first);
    formula->InsertAtomStyle(2); // open to the right, attached on the left
    EXPECT_EQ(onPage(first), firstAt) << "the atom beside the new one stays in place";
    const ENodeId attached = formula->GetEditState().m_nSelNode;
    ASSERT_NE(attached, first) << "the new atom takes the caret";
    ASSERT_TRUE(formula->GetCaret());
    formula->InputChar(u'O');
    EXPECT_EQ(formula->GetContent()[attached].m_strText, u"O"_s);
    EXPECT_EQ(formula->GetUnseen(), Unseen::Parts);
    const auto typed = AtomsOnPage(*formula);
    ExpectOneUndoStep(formula, [&] { formula->DropUnseenParts(); });
    EXPECT_EQ(AtomsOnPage(*formula), typed);
    EXPECT_EQ(formula->GetUnseen(), Unseen::Nothing);
    EXPECT_EQ(std::ranges::count(formula->GetContent().Walk(formula->GetContent().m_arrRoot[1]), first), 0);
    EXPECT_EQ(formula->GetContent()[attached].m_nElectron[SIDE_RIGHT], 2) << "the O keeps the pair it shared";
    ASSERT_TRUE(formula->GetCaret());
    formula->InputChar(u'x');
    EXPECT_EQ(ReadingOf(*formula).line, u"Ox"_s) << "typed where the caret shows";
    ExpectSoundObject(formula);
}

// An atom typed into a style and emptied again goes with its electrons, and what is typed then is kept.
TEST(ElectronFormulas, AnAtomTypedAndEmptiedLeavesACaretThatTypingGoesInto)
{
    const Formula formula = MakeFormula();
    formula->InsertAtomStyle(14);
    for (const QChar character : u"Cl"_s)
        formula->InputChar(character);
    formula->InputChar(kBackspace);
    formula->InputChar(kBackspace);
    EXPECT_TRUE(std::ranges::none_of(formula->Layout().m_items, [&](const tElectronItem& item) {
        return formula->GetContent()[item.m_nNode].m_nKind == EN_ATOM;
    })) << "the dots go with the symbol";
    ASSERT_TRUE(formula->GetCaret());
    formula->InputChar(u'S');
    EXPECT_EQ(ReadingOf(*formula).line, u"S"_s);
    EXPECT_EQ(formula->GetUnseen(), Unseen::Nothing);
}

// Inside a text of the line, such as 2H2, Enter breaks the line at the caret; inside a molecule, after it.
TEST(ElectronFormulas, EnterBreaksATextAtTheCaretAndAMoleculeAfterIt)
{
    const Formula formula = MakeFormula();
    formula->InsertText(u"2H2"_s);
    formula->MoveCaret(ArrowKey::Left);
    formula->MoveCaret(ArrowKey::Left);
    ExpectOneUndoStep(formula, [&] { formula->InputChar(kEnter); });
    const tElectronContent& content = formula->GetContent();
    ASSERT_EQ(content.m_arrRoot.size(), 3u);
    EXPECT_EQ(content[content.m_arrRoot[0]].m_strText, u"2"_s);
    EXPECT_EQ(content[content.m_arrRoot[1]].m_nKind, EN_LINE_BREAK);
    EXPECT_EQ(content[content.m_arrRoot[2]].m_strText, u"H2"_s);
    formula->InputChar(u'x');
    EXPECT_EQ(content[content.m_arrRoot[2]].m_strText, u"xH2"_s) << "the caret starts the new line";

    formula->InsertCommonFormula(3);
    Click(*formula, content[content.m_arrRoot[3]].m_nLink[SIDE_LEFT]);
    formula->InputChar(kEnter);
    EXPECT_EQ(content[content.m_arrRoot[4]].m_nKind, EN_LINE_BREAK) << "after the water";
}

TEST(ElectronFormulas, EnterInAConditionBreaksTheLineAfterItsRoot)
{
    const Formula formula = MakeFormula();
    formula->InsertReactionSign(2);
    ASSERT_EQ(formula->GetEditState().m_nSelPart, EFP_CONDITION);
    formula->InputChar(kEnter);
    const std::vector roots = formula->GetContent().m_arrRoot;
    ASSERT_EQ(roots.size(), 4u) << "the empty text after the sign begins the new line";
    EXPECT_EQ(formula->GetContent()[roots[2]].m_nKind, EN_LINE_BREAK);
    EXPECT_EQ(formula->GetContent()[roots[1]].m_nKind, EN_SIGN_ARROW);
}

// Where the caret shows after a molecule, Backspace takes its last atom, as at the end of that atom's symbol.
TEST(ElectronFormulas, BackspaceAtAnEmptyTextTakesTheLastAtomBeforeIt)
{
    const Formula formula = MakeFormula();
    formula->InsertText(u"2"_s);
    formula->InsertCommonFormula(2);
    Click(*formula, formula->GetContent().m_arrRoot.back());
    ASSERT_TRUE(formula->CanInputChar(kBackspace));
    ExpectOneUndoStep(formula, [&] { formula->InputChar(kBackspace); });
    EXPECT_EQ(ReadingOf(*formula).line, u"2H"_s);
    formula->InputChar(kBackspace);
    EXPECT_EQ(formula->GetContent().m_arrRoot.size(), 2u) << "the molecule is gone";
    formula->InputChar(u'H');
    EXPECT_EQ(ReadingOf(*formula).line, u"2H"_s) << "typed where the caret stayed";
}

TEST(ElectronFormulas, DeleteTakesANodeOutAndNeverLeavesItSelected)
{
    const Formula formula = MakeFormula();
    formula->InsertCommonFormula(15); // the hydroxide ion
    const ENodeId bracket = formula->GetContent().m_arrRoot[1];
    const ENodeId oxygen = formula->GetContent()[bracket].m_nLink[SIDE_RIGHT];
    Click(*formula, oxygen);
    ExpectOneUndoStep(formula, [&] { formula->InputChar(kBackspace); });
    const ENodeId hydrogen = formula->GetContent()[bracket].m_nLink[SIDE_RIGHT];
    EXPECT_EQ(formula->GetContent()[hydrogen].m_strText, u"H"_s) << "the bracket takes the neighbour";

    // The hydrogen alone: it goes, and nothing removed stays selected.
    Click(*formula, hydrogen);
    formula->InputChar(kBackspace);
    EXPECT_EQ(formula->GetContent()[bracket].m_nLink[SIDE_RIGHT], kNoENode);
    EXPECT_NE(formula->GetEditState().m_nSelNode, hydrogen);

    // A bracket with only its script goes with it.
    formula->InsertReactionSign(7);
    const ENodeId script = formula->GetEditState().m_nSelNode;
    const ENodeId empty = formula->GetContent()[script].m_nLink[SIDE_BOTTOM];
    Click(*formula, empty, SIDE_LEFT);
    ASSERT_EQ(formula->GetEditState().m_nSelNode, empty);
    EXPECT_EQ(formula->DeleteInner(), InnerDeletion::Deleted);
    EXPECT_EQ(std::ranges::count(formula->GetContent().m_arrRoot, empty), 0);
    for (const ENodeId root : formula->GetContent().m_arrRoot)
        EXPECT_EQ(std::ranges::count(formula->GetContent().Walk(root), script), 0);
}

TEST(ElectronFormulas, AValenceCanBeTypedAndAMissedClickTypesAtTheEnd)
{
    const Formula formula = MakeFormula();
    formula->InsertReactionSign(9);
    ASSERT_EQ(formula->GetEditState().m_nSelPart, EFP_VALENCE);
    formula->InputChar(u'+');
    formula->InputChar(u'2');
    EXPECT_EQ(SelectedNode(*formula).m_strText, u"+2"_s);

    formula->SetCaretFromPoint({1000, 1000});
    const tElectronNode& last = SelectedNode(*formula);
    EXPECT_EQ(formula->GetEditState().m_cursor, tTextCursor::At(last.m_strText.size()));
}

TEST(ElectronFormulas, ReopenedTheyHoldExactlyTheSavedRoots)
{
    const Formula formula = MakeFormula();
    formula->InsertText(u"2H2O"_s);
    formula->InsertCommonFormula(14);
    Click(*formula, formula->GetContent().m_arrRoot.back());
    formula->InsertReactionSign(1);
    formula->InsertText(u"MnO2"_s);
    const QByteArray bytes = Saved(formula);
    const Formula reopened = Reopened(formula);
    EXPECT_EQ(reopened->GetContent().m_arrRoot.size(), formula->GetContent().m_arrRoot.size());
    EXPECT_EQ(Saved(reopened), bytes);
    EXPECT_EQ(Saved(reopened->Clone()), bytes);
    // What is typed goes at the end of the last text.
    const tElectronEditState& typing = reopened->GetEditState();
    EXPECT_EQ(typing.m_nSelNode, reopened->GetContent().m_arrRoot.back());
    EXPECT_EQ(typing.m_cursor, tTextCursor::At(reopened->GetContent()[typing.m_nSelNode].m_strText.size()));
    ExpectSoundObject(formula);
}

// A file whose root count is huge, whose entries are empty, or whose nesting has no end.
TEST(ElectronFormulas, AFileThatCannotBeAFormulaIsRefused)
{
    const Formula formula = MakeFormula();
    formula->InsertCommonFormula(2);
    const QByteArray bytes = Saved(formula);
    const int roots = static_cast<int>(formula->GetContent().m_arrRoot.size());
    // The trees end the record, after their count.
    CArchive trees;
    tElectronContent content = formula->GetContent();
    content.Serialize(trees);
    const qsizetype at = bytes.size() - trees.Bytes().size();

    QByteArray empty = bytes;
    const int oneMore = roots + 1;
    empty.replace(at, 4, QByteArray(reinterpret_cast<const char*>(&oneMore), 4));
    empty.insert(at + 4, QByteArray(4, '\0'));
    const auto read = ReadObjects(empty);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<CElectronFormulaObj>(read[0])->GetContent().m_arrRoot.size(), size_t(roots));

    // Each node a text whose left side holds the next: deeper than any formula may be.
    QByteArray deep = bytes.left(at);
    const int one = 1;
    deep += QByteArray(reinterpret_cast<const char*>(&one), 4);
    const CArchive node = [] {
        CArchive ar;
        int presence = 1, kind = EN_TEXT, value = 0, back = 0;
        QString text;
        std::array<int, 4> counts{}, marks{};
        ar.Fields(presence, kind, value, text, counts, marks, back);
        return ar;
    }();
    for (int level = 0; level <= kMaxTreeNodes; ++level)
        deep += node.Bytes();
    EXPECT_THROW(ReadObjects(deep), ArchiveError);

    // Marks larger than any page could be laid out without overflow.
    tElectronFormulaProp huge = formula->GetProperties();
    huge.m_electron.m_nElectronSize = std::numeric_limits<int>::max();
    formula->SetProperties(huge);
    EXPECT_EQ(formula->GetProperties().m_electron.m_nElectronSize, 10'000);
    QByteArray oversized = Saved(formula);
    const int tooLarge = 20'000;
    oversized.replace(QByteArray("\x10\x27\x00\x00", 4), QByteArray(reinterpret_cast<const char*>(&tooLarge), 4));
    EXPECT_THROW(ReadObjects(oversized), ArchiveError);
}

// Edits picked at random, all undone, leave the formula as it was; all redone, as it became.
class RandomEdits : public testing::TestWithParam<unsigned>
{
};

TEST_P(RandomEdits, UndoAndRedoExactly)
{
    std::mt19937 random(GetParam());
    const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    const Formula formula = MakeFormula();
    const QByteArray start = Saved(formula);
    // A click records nothing: undo leads back to the selection that the first recorded edit found. Font and property
    // changes leave the selection alone.
    std::optional<tElectronEditState> firstState;
    for (int step = 0; step < 400; ++step) {
        const bool untouched = formula->GetCommandIndex() == 0;
        tElectronEditState before = formula->GetEditState();
        before.m_cursor = before.m_cursor.Ordered();
        const int kind = pick(11);
        switch (kind) {
        case 0:
            formula->InsertCommonFormula(pick(kCommonElectronCount + 1));
            break;
        case 1:
            formula->InsertAtomStyle(pick(kAtomStyleCount + 1));
            break;
        case 2:
            formula->InsertElectronPart(pick(kElectronPartCount + 1));
            break;
        case 3:
            formula->InsertReactionSign(pick(kElectronReactionCount + 1));
            break;
        case 4: {
            const Rect content = formula->Layout().m_content;
            formula->SetCaretFromPoint(formula->GetRect().TopLeft().Truncated() +
                                       Point{pick(content.Width() + 20) - 10, pick(content.Height() + 20) - 10});
            break;
        }
        case 5:
            formula->InputChar(QChar(std::array{kBackspace, kEnter, kEscape, u'.', u'2', u'H'}[pick(6)]));
            break;
        case 6:
            formula->DeleteInner();
            break;
        case 7:
            formula->InsertText(u"Cl"_s);
            break;
        case 8:
            formula->MoveCaret(pick(2) ? ArrowKey::Left : ArrowKey::Right);
            formula->DragTextSelection(formula->GetRect().TopLeft().Truncated() + Point{pick(60), pick(40)});
            break;
        case 9: {
            tElectronFormulaProp properties = formula->GetProperties();
            properties.m_electron.m_nApplyScope = 1 + pick(3);
            properties.m_electron.m_nElectronType = pick(5);
            properties.m_electron.m_nElectronSize = pick(8);
            formula->SetProperties(properties);
            break;
        }
        default:
            if (formula->GetCommandIndex() > 0 && pick(2) == 0)
                formula->Undo();
            else
                formula->SetFontHeight(12 + pick(30));
            break;
        }
        if (untouched && formula->GetCommandIndex() == 1)
            firstState = kind < 9 ? std::optional(before) : std::nullopt;
        formula->Settle();
        ASSERT_NO_THROW((void)formula->Layout());
    }
    const QByteArray end = Saved(formula);
    const int steps = formula->GetCommandIndex();
    ASSERT_GT(steps, 20);
    for (int undo = 0; undo < steps; ++undo)
        formula->Undo();
    EXPECT_EQ(Saved(formula), start);
    if (firstState) {
        EXPECT_EQ(formula->GetEditState(), *firstState);
    }
    for (int redo = 0; redo < steps; ++redo)
        formula->Redo();
    EXPECT_EQ(Saved(formula), end);
    // A mark that a drag left is drawn, but no file keeps it.
    formula->CollapseTextSelection();
    ExpectSoundObject(formula);
}

INSTANTIATE_TEST_SUITE_P(ElectronFormulas, RandomEdits, testing::Values(20261228u, 1u, 2u, 3u, 4u, 5u));

TEST(ElectronFormulas, AMarkTypeGoesWhereTheScopeSays)
{
    const Formula formula = MakeFormula();
    formula->InsertCommonFormula(10); // the oxygen atom: pairs left and right, single electrons above and below
    const ENodeId oxygen = formula->GetEditState().m_nSelNode;
    const auto marks = [&] { return formula->GetContent()[oxygen].m_nElectronType; };
    const auto apply = [&](int scope, int type) {
        tElectronFormulaProp properties = formula->GetProperties();
        properties.m_electron.m_nApplyScope = scope;
        properties.m_electron.m_nElectronType = type;
        formula->SetProperties(properties);
    };
    Click(*formula, oxygen, SIDE_TOP);
    apply(SCOPE_SIDE, EM_CROSS_DOT);
    EXPECT_EQ(marks(), (std::array<int, 4>{EM_DOT, EM_DOT, EM_DOT, EM_DOT})) << "a single electron takes no pair";
    apply(SCOPE_SIDE, EM_CROSS);
    EXPECT_EQ(marks(), (std::array<int, 4>{EM_DOT, EM_CROSS, EM_DOT, EM_DOT}));
    apply(SCOPE_OBJECT, EM_DOT_CROSS);
    EXPECT_EQ(marks(), (std::array<int, 4>{EM_DOT_CROSS, EM_CROSS, EM_DOT_CROSS, EM_DOT}));
    ExpectOneUndoStep(formula, [&] { apply(SCOPE_NODE, EM_CROSS); });
    EXPECT_EQ(marks(), (std::array<int, 4>{EM_CROSS, EM_CROSS, EM_CROSS, EM_CROSS}));
}

TEST(ElectronFormulas, PropertiesSetTheFontAndTheFrameButAGroupMemberKeepsItsPlace)
{
    for (const bool grouped : {false, true}) {
        const Formula formula = MakeFormula();
        if (grouped)
            formula->SetObjFlag(LABOBJ_GROUPED);
        const RectF frame = formula->GetRect();
        tElectronFormulaProp properties = formula->GetProperties();
        properties.m_font.m_lf.lfWeight = 700;
        properties.m_sizeRotate.m_rcObj = frame.Translated({30, 0});
        ExpectOneUndoStep(formula, [&] { formula->SetProperties(properties); });
        EXPECT_EQ(formula->GetFontProp().m_lf.lfWeight, 700);
        EXPECT_EQ(formula->GetRect(), grouped ? frame : properties.m_sizeRotate.m_rcObj) << grouped;
    }
}

TEST(ElectronFormulas, WidelySpacedElectronsStayInsideTheInvalidRectangle)
{
    // A pair on the left or right of an atom reaches far above and below it.
    for (int item = 0; item < kCommonElectronCount; ++item) {
        const Formula formula = MakeFormula();
        ASSERT_TRUE(formula->InsertCommonFormula(item));
        tElectronFormulaProp properties = formula->GetProperties();
        properties.m_electron.m_nElectronGap = 200;
        formula->SetProperties(properties);
        SCOPED_TRACE(item);
        ExpectSoundObject(formula);
    }
}

// An area dragged out to no width, in a font so small that its empty text has no width either, still has its frame and
// handles drawn where they lie.
TEST(ElectronFormulas, AFrameWithoutWidthStaysInsideTheInvalidRectangle)
{
    CElectronFormulaObj formula;
    formula.SetFontProp({.m_lf = {.lfHeight = 1}});
    formula.SetRect({408, 784, 0, 34});
    const Rect area = formula.GetInvalidRect();
    EXPECT_TRUE(area.Contains({408, 784}) && area.Contains({408, 818}))
        << area.left << ", " << area.top << " to " << area.right << ", " << area.bottom;
}

TEST(ElectronFormulas, OfferOnlyTheirFrameHandles)
{
    const Formula formula = MakeFormula();
    const RectF frame = formula->GetRect();
    EXPECT_EQ(formula->HitHandle(frame.At(0.5, 0) - PointF(0, 30)), std::nullopt) << "no rotate handle";
    EXPECT_EQ(formula->HitHandle(frame.At(1, 1))->m_nHandle, HANDLE_BOTTOM_RIGHT);
}

TEST(ElectronLayout, PairsStraddleTheEdgeOfTwoAtoms)
{
    const Formula formula = MakeFormula();
    formula->InsertAtomStyle(2);
    const ENodeId first = formula->GetEditState().m_nSelNode;
    formula->InsertElectronPart(0);
    formula->InsertAtomStyle(0);
    const ENodeId second = formula->GetEditState().m_nSelNode;
    const tElectronItem left = *formula->Layout().Find(first);
    const tElectronItem right = *formula->Layout().Find(second);
    EXPECT_EQ(left.m_nX + left.m_nWidth, right.m_nX);
    EXPECT_EQ(right.m_nFromSide, SIDE_LEFT);
    EXPECT_EQ(left.m_nWidth, 4 / 2 + 2 + left.m_nTextWidth) << "half a mark and the gap on the shared side";
}

// H-Cl with each electron part on the shared side: the chlorine and its own electrons are laid out and drawn, and
// stay so after undo and redo and in the saved file.
TEST(ElectronLayout, EveryNeighbourIsShownWhateverTheElectronsItShares)
{
    // Part 0 is the pair that the formula already shares.
    for (int part = 1; part < kElectronPartCount; ++part) {
        SCOPED_TRACE(part);
        const Formula formula = MakeFormula();
        formula->InsertCommonFormula(23);
        const ENodeId hydrogen = formula->GetContent().m_arrRoot[1];
        Click(*formula, hydrogen, SIDE_RIGHT);
        ExpectOneUndoStep(formula, [&] { EXPECT_TRUE(formula->InsertElectronPart(part)); });
        for (const Formula& shown : {formula, Reopened(formula)}) {
            const tElectronContent& content = shown->GetContent();
            const ENodeId chlorine = content[content.m_arrRoot[1]].m_nLink[SIDE_RIGHT];
            EXPECT_EQ(content[chlorine].m_nElectron[SIDE_LEFT], ElectronPart(part).count);
            const tElectronItem* item = shown->Layout().Find(chlorine);
            ASSERT_NE(item, nullptr);
            const Rect label = item->TextRect().Translated(shown->GetRect().TopLeft().Truncated());
            const Picture drawn = Drawn(*shown);
            EXPECT_TRUE(std::ranges::any_of(drawn.Ink(), [&](Point ink) { return label.Contains(ink); }));
            EXPECT_GT(drawn.InkBounds().right, label.right) << "the chlorine's own electrons";
        }
    }
}

TEST(ElectronLayout, PlacesEachNodeOnceWhereAFileLinksBackToIt)
{
    // As a damaged file may have it: a bracket holds a bracket whose content is the outer one.
    tElectronContent content;
    const ENodeId outer = content.Add({.m_nKind = EN_BRACKET});
    const ENodeId inner = content.Add({.m_nKind = EN_BRACKET});
    content[outer].m_nLink[SIDE_RIGHT] = inner;
    content[inner].m_nLink[SIDE_RIGHT] = outer;
    content.m_arrRoot = {outer};
    EXPECT_EQ(LayOutElectrons(content, {}, LogFont{.lfHeight = 24}).m_items.size(), 2u);
}

} // namespace

namespace {

// Where a letter typed now is drawn: the caret before it in the text it went into. The letter is undone again.
std::optional<tCaret> WhereTypingLands(CElectronFormulaObj& formula)
{
    if (!formula.CanInputChar(u'q'))
        return {};
    const tElectronContent before = formula.GetContent();
    formula.InputChar(u'q');
    std::optional<tCaret> landed;
    const tElectronContent& after = formula.GetContent();
    for (ENodeId id = 0; id < ENodeId(after.m_nodes.size()) && !landed; ++id) {
        const qsizetype at = after[id].m_strText.indexOf(u'q');
        const bool typedBefore = id < ENodeId(before.m_nodes.size()) && before[id].m_strText.contains(u'q');
        if (const tElectronItem* item = formula.Layout().Find(id); item && at >= 0 && !typedBefore) {
            landed =
                NodeText(after[id], LogFont{.lfHeight = 24})
                    .CaretAt(formula.GetRect().TopLeft().Truncated() + Point{item->m_nTextX, item->m_nTextY}, int(at));
        }
    }
    formula.Undo();
    return landed;
}

} // namespace

// What is typed goes in where the caret is drawn, and every key that moves the caret moves it where it can be seen:
// right after a formula is placed, after Home and End, at every stop of a walk with Right and Left, and after a click
// in each atom's symbol, which lands on the stop that the keys reach there. A symbol over or under the line is centred
// on its atom, so a letter typed into it stands half its width further left.
TEST(ElectronFormulas, TypingGoesWhereTheCaretIsDrawnAndEveryStepShows)
{
    const int halfLetter = TextMetrics(LogFont{.lfHeight = 24}).Width(u"q") / 2;
    for (const int index : {3, 6, 9, 11, 13, 15, 17, 19, 21, 23, 25, 26}) {
        SCOPED_TRACE(index);
        const Formula formula = MakeFormula();
        formula->InsertCommonFormula(index);
        const auto expectTypingAtCaret = [&](const char* where, bool centred = false) {
            SCOPED_TRACE(where);
            const std::optional<tCaret> caret = formula->GetCaret();
            ASSERT_TRUE(caret);
            const std::optional<tCaret> landed = WhereTypingLands(*formula);
            ASSERT_TRUE(landed);
            EXPECT_EQ(std::pair(landed->m_ptTop.y, landed->m_nHeight), std::pair(caret->m_ptTop.y, caret->m_nHeight));
            EXPECT_NEAR(landed->m_ptTop.x, caret->m_ptTop.x, centred ? halfLetter : 0);
        };
        const auto expectVisibleStep = [&](ArrowKey key) {
            const std::optional<tCaret> before = formula->GetCaret();
            const bool moved = formula->MoveCaret(key);
            if (moved) {
                EXPECT_NE(formula->GetCaret(), before) << "a step that shows";
            }
            return moved;
        };
        expectTypingAtCaret("placed");
        EXPECT_TRUE(expectVisibleStep(ArrowKey::Left)) << "the first Left after placing";
        expectTypingAtCaret("first Left");
        formula->Undo();
        formula->InsertCommonFormula(index);
        formula->JumpCaret(CaretJump::LineStart);
        expectTypingAtCaret("Home");
        EXPECT_TRUE(expectVisibleStep(ArrowKey::Right)) << "the first Right after Home";
        expectTypingAtCaret("first Right");
        formula->JumpCaret(CaretJump::LineStart);
        std::vector<std::pair<tCaret, tElectronEditState>> stops{{*formula->GetCaret(), formula->GetEditState()}};
        while (stops.size() < 40 && expectVisibleStep(ArrowKey::Right)) {
            expectTypingAtCaret("Right");
            stops.emplace_back(*formula->GetCaret(), formula->GetEditState());
        }
        formula->JumpCaret(CaretJump::LineEnd);
        expectTypingAtCaret("End");
        EXPECT_EQ(formula->GetEditState(), stops.back().second);
        while (expectVisibleStep(ArrowKey::Left))
            expectTypingAtCaret("Left");
        EXPECT_EQ(formula->GetEditState(), stops.front().second);

        const Point origin = formula->GetRect().TopLeft().Truncated();
        // A copy: typing lays the formula out anew.
        const std::vector<tElectronItem> items = formula->Layout().m_items;
        for (const tElectronItem& item : items) {
            if (formula->GetContent()[item.m_nNode].m_nKind != EN_ATOM)
                continue;
            const Rect text = item.TextRect();
            for (const int x : {text.left + 1, text.right - 1}) {
                formula->SetCaretFromPoint(origin + Point{x, (text.top + text.bottom) / 2});
                const auto stop = std::ranges::find(stops, *formula->GetCaret(), &decltype(stops)::value_type::first);
                expectTypingAtCaret("click in a symbol", stop == stops.end());
                if (stop != stops.end()) {
                    EXPECT_EQ(formula->GetEditState(), stop->second) << "one stop where one caret is drawn";
                }
            }
        }
    }
}

// Right after a formula is placed the caret shows after it, and a sign picked goes in there, as a letter typed would;
// 上标 then puts the caret in the charge, and an atom style picked at its empty brackets gives the ion its symbol.
TEST(ElectronFormulas, ASignPickedAfterAPlacedFormulaGoesWhereTheCaretShows)
{
    const Formula formula = MakeFormula();
    formula->InsertCommonFormula(20); // ·Cl:
    const std::optional<tCaret> caret = formula->GetCaret();
    ASSERT_TRUE(formula->InsertReactionSign(7)); // 上标
    const tElectronContent& content = formula->GetContent();
    ASSERT_EQ(content.m_arrRoot.size(), 5u);
    const ENodeId bracket = content.m_arrRoot[3]; // after the empty text that follows the atom
    ASSERT_EQ(content[bracket].m_nKind, EN_BRACKET);
    EXPECT_EQ(formula->GetEditState().m_nSelPart, EFP_SCRIPT);
    formula->InputChar(u'+');
    Click(*formula, bracket);
    ASSERT_TRUE(formula->InsertAtomStyle(14));
    for (const QChar character : u"Na"_s)
        formula->InputChar(character);
    EXPECT_EQ(content[content[bracket].m_nLink[SIDE_RIGHT]].m_strText, u"Na"_s);
    EXPECT_EQ(content[content[bracket].m_nLink[SIDE_TOP]].m_strText, u"+"_s);
    formula->Undo(), formula->Undo(), formula->Undo(), formula->Undo(), formula->Undo();
    EXPECT_EQ(formula->GetCaret(), caret);
}

// Mg with the valence +2 over it: Backspace before the Mg and Delete after it reach nothing over the line, and Delete
// after Home takes the M, as Backspace at the valence's start and Delete at its end reach nothing out of it.
TEST(ElectronFormulas, TheKeysOnTheLineLeaveAValenceOverItAlone)
{
    const Formula formula = MakeFormula();
    ASSERT_TRUE(formula->InsertReactionSign(10)); // 上化合价
    for (const QChar character : u"+2"_s)
        formula->InputChar(character);
    const tElectronContent& content = formula->GetContent();
    const ENodeId base = content.m_arrRoot[1];
    const ENodeId valence = content[base].m_nLink[SIDE_TOP];
    Click(*formula, base);
    ASSERT_TRUE(formula->InsertAtomStyle(14));
    for (const QChar character : u"Mg"_s)
        formula->InputChar(character);
    const ENodeId magnesium = content[base].m_nLink[SIDE_RIGHT];
    ASSERT_EQ(content[magnesium].m_strText, u"Mg"_s);
    const Rect symbol = formula->Layout().Find(magnesium)->TextRect();
    const Point origin = formula->GetRect().TopLeft().Truncated();
    const std::tuple<const char*, std::function<void()>, QString> keys[]{
        {"Backspace before the Mg",
         [&] {
             formula->SetCaretFromPoint(origin + Point{symbol.left + 1, symbol.Center().y});
             if (formula->CanInputChar(kBackspace))
                 formula->InputChar(kBackspace);
         },
         u"Mg"_s},
        {"Delete after the Mg",
         [&] {
             formula->SetCaretFromPoint(origin + Point{symbol.right - 1, symbol.Center().y});
             formula->DeleteInner();
         },
         u"Mg"_s},
        {"Home, Delete",
         [&] {
             formula->JumpCaret(CaretJump::LineStart);
             formula->DeleteInner();
         },
         u"g"_s},
    };
    for (const auto& [name, act, left] : keys) {
        SCOPED_TRACE(name);
        const int steps = formula->GetCommandIndex();
        act();
        EXPECT_EQ(content[valence].m_strText, u"+2"_s);
        EXPECT_EQ(content[magnesium].m_strText, left);
        while (formula->GetCommandIndex() > steps)
            formula->Undo();
    }
}

// A press at the end of the last H of water lands on the stop after the molecule, drawn at the same place; a drag from
// there over the H still selects it, as one from the start of a text typed after it selects in that text.
TEST(ElectronFormulas, ADragFromAStopWhereTwoTextsMeetSelectsInTheOneItCrosses)
{
    const Formula formula = MakeFormula();
    formula->InsertCommonFormula(3);
    const tElectronContent& content = formula->GetContent();
    const ENodeId hydrogen = content[content.m_arrRoot[1]].m_nLink[SIDE_RIGHT];
    const Rect symbol = formula->Layout().Find(hydrogen)->TextRect();
    const Point origin = formula->GetRect().TopLeft().Truncated();
    formula->SetCaretFromPoint(origin + Point{symbol.right - 1, symbol.Center().y});
    ASSERT_EQ(formula->GetEditState().m_nSelNode, content.m_arrRoot.back());
    formula->DragTextSelection(origin + Point{symbol.left, symbol.Center().y});
    EXPECT_EQ(formula->SelectedCharacters(), u"H"_s);
}

// A drag that leaves the atom where it began marks the whole structure, with the texts beside it that the pointer has
// passed the middle of, up to the formula's ends, wherever the mouse was seen before. The mark reads as it is drawn,
// shows no caret, goes as one undo step when typed over, and Left and Right let it go for its ends.
TEST(ElectronFormulas, ADragThatLeavesItsAtomMarksTheStructureWhole)
{
    const Formula formula = MakeFormula();
    formula->InsertCommonFormula(3);
    const tElectronContent& content = formula->GetContent();
    const ENodeId oxygen = content.m_arrRoot[1];
    const Point origin = formula->GetRect().TopLeft().Truncated();
    const Rect molecule = formula->Layout().m_extents[1];
    const Point past = origin + Point{molecule.right + 20, molecule.Center().y};
    const auto markFromTheOxygen = [&](bool throughTheMiddle) {
        Click(*formula, oxygen);
        if (throughTheMiddle)
            formula->DragTextSelection(origin + formula->Layout().Find(oxygen)->TextRect().Center());
        formula->DragTextSelection(past);
    };
    for (const bool throughTheMiddle : {false, true}) {
        markFromTheOxygen(throughTheMiddle);
        EXPECT_EQ(formula->SelectedCharacters(), u"HOH"_s);
        EXPECT_FALSE(formula->GetCaret());
    }
    ExpectOneUndoStep(formula, [&] { formula->InputChar(u'q'); });
    EXPECT_EQ(ReadingOf(*formula).line, u"q"_s);
    formula->Undo();
    for (const auto& [key, caret] : {std::pair{ArrowKey::Left, 0}, {ArrowKey::Right, 3}}) {
        markFromTheOxygen(false);
        EXPECT_TRUE(formula->MoveCaret(key));
        EXPECT_FALSE(formula->HasTextSelection());
        EXPECT_EQ(ReadingOf(*formula).caret, caret);
    }
}

// The end of the last H of water is drawn where the text after the molecule begins, and the two are one stop: typing
// goes into that text whether the H's shared side was chosen or a drag from there came back without marking.
TEST(ElectronFormulas, TheEndOfTheLastSymbolIsOneStopWithTheTextAfterTheMolecule)
{
    const Formula formula = MakeFormula();
    formula->InsertCommonFormula(3);
    const tElectronContent& content = formula->GetContent();
    const ENodeId hydrogen = content[content.m_arrRoot[1]].m_nLink[SIDE_RIGHT];
    const tElectronItem item = *formula->Layout().Find(hydrogen);
    const Point origin = formula->GetRect().TopLeft().Truncated();
    const int middle = item.TextRect().Center().y;
    const Point end = origin + Point{item.TextRect().right - 1, middle};
    formula->SetCaretFromPoint(end);
    ASSERT_EQ(formula->GetEditState().m_nSelNode, content.m_arrRoot.back());
    const std::optional<tCaret> caret = formula->GetCaret();
    const std::function<void()> ways[]{
        [&] {
            formula->SetCaretFromPoint(origin + Point{(item.Box().left + item.m_nTextX) / 2, middle});
        },
        [&] {
            formula->SetCaretFromPoint(end);
            formula->DragTextSelection(origin + Point{item.TextRect().left, middle});
            formula->DragTextSelection(end);
        },
    };
    for (const auto& way : ways) {
        way();
        EXPECT_FALSE(formula->HasTextSelection());
        EXPECT_EQ(formula->GetCaret(), caret);
        formula->InputChar(u'q');
        EXPECT_EQ(content[content.m_arrRoot.back()].m_strText, u"q"_s);
        EXPECT_EQ(content[hydrogen].m_strText, u"H"_s);
        formula->Undo();
    }
}

// An electron picked at the placeholder takes no room, so the end of a text typed before it is drawn where the text
// after it begins: the two are one stop, from which Right has none to show, and Left steps within the text and Right
// brings it back.
TEST(ElectronFormulas, AnArrowFromWhereTwoTextsMeetAcrossAnUnseenPartMovesTheCaretVisibly)
{
    const Formula formula = MakeFormula();
    ASSERT_TRUE(formula->InsertElectronPart(0));
    formula->JumpCaret(CaretJump::LineStart);
    for (const QChar character : u"3N"_s)
        formula->InputChar(character);
    const std::optional<tCaret> caret = formula->GetCaret();
    ASSERT_TRUE(caret);
    if (formula->MoveCaret(ArrowKey::Right)) {
        EXPECT_NE(formula->GetCaret(), caret) << "Right";
    }
    ASSERT_TRUE(formula->MoveCaret(ArrowKey::Left));
    EXPECT_NE(formula->GetCaret(), caret) << "Left";
    ASSERT_TRUE(formula->MoveCaret(ArrowKey::Right));
    EXPECT_EQ(formula->GetCaret(), caret) << "Right after Left";
    // The two are one stop, where typing left the caret: End types on into the text.
    formula->JumpCaret(CaretJump::LineEnd);
    EXPECT_EQ(formula->GetCaret(), caret);
    formula->InputChar(u'q');
    EXPECT_EQ(formula->GetContent()[formula->GetContent().m_arrRoot.front()].m_strText, u"3Nq"_s);
}

// From a click in any symbol, an atom over or under the line among them, each arrow that moves the caret is undone by
// the other: Right onto the line from the H under the C of methane leads Left back to that H.
TEST(ElectronFormulas, TheOtherArrowLeadsBackTheWayOneCame)
{
    for (const int index : {3, 6, 9, 11, 13, 15, 17, 19, 21, 23, 25, 26}) {
        SCOPED_TRACE(index);
        const Formula formula = MakeFormula();
        formula->InsertCommonFormula(index);
        const Point origin = formula->GetRect().TopLeft().Truncated();
        for (const tElectronItem& item : formula->Layout().m_items) {
            if (formula->GetContent()[item.m_nNode].m_nKind != EN_ATOM)
                continue;
            const Rect text = item.TextRect();
            for (const int x : {text.left + 1, text.right - 1}) {
                for (const auto& [key, back] :
                     {std::pair(ArrowKey::Right, ArrowKey::Left), {ArrowKey::Left, ArrowKey::Right}}) {
                    formula->SetCaretFromPoint(origin + Point{x, (text.top + text.bottom) / 2});
                    const std::optional<tCaret> caret = formula->GetCaret();
                    if (formula->MoveCaret(key)) {
                        ASSERT_TRUE(formula->MoveCaret(back));
                        EXPECT_EQ(formula->GetCaret(), caret) << "in the atom " << item.m_nNode << ", " << x;
                    }
                }
            }
        }
    }
}

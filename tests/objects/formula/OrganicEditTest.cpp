#include "Formulas.h"

#include <random>

namespace {

void Type(const Formula& formula, QStringView keys)
{
    for (const QChar key : keys)
        formula->InputChar(key);
}

void ClickOn(const Formula& formula, const QString& text)
{
    formula->SetCaretFromPoint(ItemOf(formula, text).m_body.Center());
}

// Puts the caret into the first node with that text, in its own size, before the character at the index.
void PlaceCaret(const Formula& formula, const QString& text, int index)
{
    const tLayoutItem item = ItemOf(formula, text);
    const FormulaText shown = NodeText(formula->GetNodes()[item.m_nNode], formula->GetFontProp().m_lf);
    const int x = shown.CaretAt(item.m_body.TopLeft(), index).m_ptTop.x;
    formula->SetCaretFromPoint({index == 0 ? x : x - 1, item.m_body.Center().y});
    ASSERT_EQ(formula->GetEditState().m_cursor.m_nCaretPos, index) << text.toStdString();
}

// Arrows l, r, u, d; h Home, e End, t Tab, b Shift+Tab. Returns whether the last key moved the caret.
bool Press(const Formula& formula, std::string_view keys)
{
    bool moved = false;
    for (const char key : keys) {
        switch (key) {
        case 'l':
        case 'u':
        case 'r':
        case 'd':
            moved = formula->MoveCaret(static_cast<ArrowKey>(std::string_view("lurd").find(key) + 1));
            break;
        default:
            moved = formula->JumpCaret(std::array{CaretJump::LineStart, CaretJump::LineEnd, CaretJump::NextField,
                                                  CaretJump::PreviousField}[std::string_view("hetb").find(key)]);
        }
    }
    return moved;
}

} // namespace

TEST(OrganicEdit, KeysActOnTheSelectionWhicheverWayItWasDragged)
{
    const std::tuple<int, int, QStringView, const char*> cases[]{
        {1, 3, u"x.", "ax.d"}, {3, 1, u"x.", "ax.d"},      {0, 2, u"\b", "cd"},       {2, 2, u"\b\b\bx", "xcd"},
        {2, 2, u"\033x", "x"}, {2, 2, u"\rx", "ab|R|xcd"}, {2, 2, u"\r\bx", "abxcd"}, {2, 2, u"\t𠮷\b", "abcd"},
    };
    for (const auto& [from, to, keys, result] : cases) {
        const Formula formula = FormulaOf(u"abcd"_s);
        Select(formula, u"abcd"_s, from, to);
        Type(formula, keys);
        EXPECT_EQ(Outline(formula), result);
    }
}

TEST(OrganicEdit, UndoAndRedoLeadTheCaretBackToTheChange)
{
    const Formula formula = FormulaOf(u"abcd"_s);
    formula->InsertFragment(Sign());
    Select(formula, u"abcd"_s, 3, 1);
    Type(formula, u"x");
    ClickOn(formula, u"92"_s);

    formula->Undo();
    EXPECT_EQ(formula->GetCurrentNode()->m_strText, u"abcd");
    EXPECT_EQ(formula->GetEditState().m_cursor, (tTextCursor{1, 1, 3}));
    ClickOn(formula, u"92"_s);
    formula->Redo();
    Type(formula, u"y\r");
    EXPECT_EQ(Outline(formula), "axy|R|d|== above 92|");
}

// A caret at the end of a text, or in an empty text of a formula that holds more, has nothing to delete and records
// nothing; a part of an isotope or a fraction goes as a node only once it is empty. Only a deletion records a step.
TEST(OrganicEdit, DeleteWorksInsideOrLeavesItToTheView)
{
    const NodeGraph isotope = Group(ORG_ISOTOPE, u"U"_s, ORG_ISOTOPE_NUMBER);
    const NodeGraph fraction = Group(ORG_FRACTION, kSignText, ORG_FRACTION_PART, ORG_PART_EDITABLE);
    constexpr auto kDeleted = InnerDeletion::Deleted;
    constexpr auto kAtCaret = InnerDeletion::NothingAtCaret;
    struct Case
    {
        NodeGraph fragment;
        QString clicked;
        bool atEnd;
        InnerDeletion found;
        const char* result;
    };
    const Case cases[]{
        {Sign(), u"92"_s, false, kDeleted, "== above 9|"},
        {Sign(), u"92"_s, true, kAtCaret, "== above 92|"},
        {Sign(), kSignText, false, kAtCaret, "== above 92|"}, // The click puts the caret into the run after it.
        {Sign(), {}, false, kAtCaret, "== above 92|"},
        {MakeGroup({ORG_SIGN_EQUAL, kSignText}, tOrganicNode{ORG_CONDITION}, std::nullopt),
         {},
         false,
         kAtCaret,
         "== |"},
        {isotope, u"above"_s, false, kDeleted, "U aboe 92|"},
        {isotope, u"above"_s, true, kAtCaret, "U above 92|"},
        {isotope, u"U"_s, true, kAtCaret, "U above 92|"},
        {fraction, u"above"_s, false, kDeleted, "== abve 92|"},
        {fraction, u"above"_s, true, kAtCaret, "== above 92|"},
        {NodeGraph({ORG_RING_4, u"B2"_s}), u"B2"_s, false, kDeleted, ""},
    };
    for (const Case& c : cases) {
        const Formula formula = FormulaOf(c.fragment);
        ClickOn(formula, c.clicked);
        while (c.atEnd && formula->MoveCaret(ArrowKey::Right)) {
        }
        EXPECT_EQ(formula->DeleteInner(), c.found) << c.result;
        EXPECT_EQ(Outline(formula), c.result);
        EXPECT_EQ(formula->GetCommandIndex(), c.found == kDeleted) << c.result;
    }
    // Where nothing else is left, the caret stands at the very end: the command takes the formula, the key keeps it.
    EXPECT_EQ(std::make_shared<COrganicObj>()->DeleteInner(), InnerDeletion::NothingAtCaret);
}

// The text under the caret's in a group or under a sign follows it: at the end of the upper one there is more
// after the caret, at the end of the lower one nothing.
TEST(OrganicEdit, TheTextUnderTheCaretsFollowsIt)
{
    for (const NodeGraph& fragment : {Group(ORG_SCRIPT_BASE, u"X"_s, ORG_SCRIPT), Sign()}) {
        const Formula formula = FormulaOf(fragment);
        const std::string shown = Outline(formula);
        PlaceCaret(formula, u"above"_s, 5);
        EXPECT_EQ(formula->DeleteInner(), InnerDeletion::NothingInside) << shown;
        PlaceCaret(formula, u"92"_s, 2);
        EXPECT_EQ(formula->DeleteInner(), InnerDeletion::NothingAtCaret) << shown;
        EXPECT_EQ(Outline(formula), shown);
    }
}

// Backspace right after a sign, a mark, a line break or a group, and Delete right before it, take it with all that
// hangs on it in one step, and the runs on its two sides become one, with the caret between them; Y is typed there.
// Where a group's base stands next to the caret, the key takes the base's nearest character instead, as in a run.
// Other structures are taken only from an empty run after them.
TEST(OrganicEdit, BackspaceAfterAndDeleteBeforeTakeASignOrAMarkWhole)
{
    const NodeGraph script = Group(ORG_SCRIPT_BASE, u"X"_s, ORG_SCRIPT);
    const NodeGraph valence = Group(ORG_VALENCE_BASE, u"Fe"_s, ORG_VALENCE);
    // As the library's equations have it.
    const NodeGraph precipitate =
        MakeGroup({ORG_PRECIPITATE, kPrecipitateText}, tOrganicNode{ORG_CONDITION}, tOrganicNode{ORG_CONDITION});
    struct Case
    {
        NodeGraph fragment;
        QString after;
        char key; // b Backspace at the start of the text after the element, d Delete at the end of the one before
        const char* result;
    };
    const Case cases[]{
        {NodeGraph({ORG_GAS, kGasText}), u" + H2O"_s, 'b', "CO2Y + H2O"},
        {NodeGraph({ORG_GAS, kGasText}), u" + H2O"_s, 'd', "CO2Y + H2O"},
        {precipitate, u" + H2O"_s, 'b', "CO2Y + H2O"},
        {Sign(), u" + H2O"_s, 'b', "CO2Y + H2O"},
        {Sign(), u" + H2O"_s, 'd', "CO2Y + H2O"},
        {Sign(), {}, 'b', "CO2Y"},
        {NodeGraph({ORG_LINE_BREAK, u"R"_s}), u" + H2O"_s, 'b', "CO2Y + H2O"},
        {NodeGraph({ORG_LINE_BREAK, u"R"_s}), u" + H2O"_s, 'd', "CO2Y + H2O"},
        {script, u" + H2O"_s, 'b', "CO2Y + H2O"},
        {script, u" + H2O"_s, 'd', "CO2Y| above 92| + H2O"},
        {script, {}, 'b', "CO2Y"},
        {valence, u" + H2O"_s, 'b', "CO2|F above 92|Y + H2O"},
        {valence, u" + H2O"_s, 'd', "CO2Y|e above 92| + H2O"},
    };
    for (const Case& c : cases) {
        const Formula formula = FormulaOf(u"CO2"_s);
        formula->AddFragment(c.fragment);
        formula->AddText(c.after);
        const std::string before = Outline(formula);
        if (c.key == 'b') {
            // A click cannot go before a leading blank, which is narrower than the margin it allows.
            PlaceCaret(formula, c.after, c.after.isEmpty() ? 0 : 1);
            Press(formula, c.after.isEmpty() ? "" : "l");
            Type(formula, u"\b");
        } else {
            PlaceCaret(formula, u"CO2"_s, 3);
            formula->DeleteInner();
        }
        const bool taken = Outline(formula) != before;
        Type(formula, u"Y");
        EXPECT_EQ(Outline(formula), c.result) << before << ' ' << c.key;
        if (!taken)
            continue;
        EXPECT_EQ(formula->GetCommandIndex(), 2) << before << ' ' << c.key;
        formula->Undo();
        formula->Undo();
        EXPECT_EQ(Outline(formula), before);
    }
}

// From the empty run after a structure, Backspace takes the atom drawn nearest to the caret among those at its ends,
// with the bond it hangs on, and the last atom with the structure: never more than one atom's symbol at a time, also
// where the structure is all that the formula holds. Each is one step.
TEST(OrganicEdit, BackspaceAfterAStructureTakesItAtomByAtom)
{
    // An aldehyde group, the oxygen above the carbon and the hydrogen on its right, as the palette has it.
    NodeGraph aldehyde = Atom(u"C"_s, {1, 2, 1, 0});
    aldehyde.AddAt(NodeGraph::kRoot, PORT_UP, {ORG_ATOM, u"O"_s}, 2);
    aldehyde.AddAt(NodeGraph::kRoot, PORT_RIGHT, {ORG_ATOM, u"H"_s});
    const Formula alone = FormulaOf(aldehyde);
    const Formula afterRun = FormulaOf(u"CH3"_s);
    afterRun->AddFragment(aldehyde);
    afterRun->AddEmptyText();
    const std::pair<Formula, std::array<const char*, 3>> cases[]{
        {alone, {"C O|", "C|", ""}},
        {afterRun, {"CH3|C O|", "CH3|C|", "CH3"}},
    };
    for (const auto& [formula, results] : cases) {
        const std::string whole = Outline(formula);
        PlaceCaret(formula, {}, 0);
        for (const char* result : results) {
            Type(formula, u"\b");
            EXPECT_EQ(Outline(formula), result);
        }
        EXPECT_EQ(formula->GetCommandIndex(), 3);
        for (int step = 0; step < 3; ++step)
            formula->Undo();
        EXPECT_EQ(Outline(formula), whole);
    }
}

// Each key leads the caret to a text, where Y is typed; at the ends of the formula the keys leave the caret and the
// view moves the formula instead.
TEST(OrganicEdit, KeysLeadTheCaretThroughEveryTextOfAGroupAndOnToTheRunAfterIt)
{
    const NodeGraph script = Group(ORG_SCRIPT_BASE, u"X"_s, ORG_SCRIPT);
    const NodeGraph fraction = Group(ORG_FRACTION, kSignText, ORG_FRACTION_PART, ORG_PART_EDITABLE);
    const NodeGraph valence = Group(ORG_VALENCE_BASE, u"Fe"_s, ORG_VALENCE);
    const NodeGraph isotope = Group(ORG_ISOTOPE, u"U"_s, ORG_ISOTOPE_NUMBER);
    struct Case
    {
        NodeGraph fragment;
        QString text;
        int index;
        std::string_view keys;
        bool moved;
        const char* result;
    };
    const Case cases[]{
        {Sign(), u"above"_s, 5, "r", true, "ab|== above 92|Y"},
        {Sign(), u"above"_s, 5, "rl", true, "ab|== aboveY 92|"},
        {Sign(), u"above"_s, 5, "rr", false, "ab|== above 92|Y"},
        {Sign(), u"92"_s, 2, "r", true, "ab|== above 92|Y"},
        // The other arrow leads back the way the caret came, into the text under the first of a column too.
        {Sign(), u"92"_s, 2, "rl", true, "ab|== above 92Y|"},
        {Sign(), u"92"_s, 0, "lr", true, "ab|== above Y92|"},
        {Sign(), u"92"_s, 1, "rrll", true, "ab|== above 9Y2|"},
        {Sign(), u"above"_s, 5, "d", true, "ab|== above 92Y|"},
        {Sign(), u"92"_s, 0, "u", true, "ab|== aboveY 92|"},
        {Sign(), u"92"_s, 0, "d", false, "ab|== above Y92|"},
        {Sign(), u"ab"_s, 2, "r", true, "ab|== Yabove 92|"},
        {Sign(), u"above"_s, 0, "l", true, "abY|== above 92|"},
        {Sign(), u"ab"_s, 0, "l", false, "Yab|== above 92|"},
        {Sign(), u"above"_s, 2, "e", true, "ab|== above 92|Y"},
        {Sign(), u"92"_s, 1, "h", true, "Yab|== above 92|"},
        {Sign(), u"above"_s, 2, "t", true, "ab|== above Y92|"},
        {Sign(), u"above"_s, 2, "tt", true, "ab|== above 92|Y"},
        {Sign(), u"92"_s, 1, "b", true, "ab|== aboveY 92|"},
        // The end of the run and the start of the base after it are drawn at one place, and are one stop.
        {script, u"ab"_s, 2, "r", true, "ab|XY above 92|"},
        {script, u"X"_s, 1, "l", true, "abY|X above 92|"},
        {script, u"X"_s, 1, "r", true, "ab|X Yabove 92|"},
        {script, u"above"_s, 5, "r", true, "ab|X above 92|Y"},
        {script, u"92"_s, 0, "lu", false, "ab|XY above 92|"},
        {script, u"92"_s, 0, "u", true, "ab|X aboveY 92|"},
        {fraction, u"above"_s, 5, "r", true, "ab|== above 92|Y"},
        {fraction, u"above"_s, 5, "d", true, "ab|== above 92Y|"},
        {valence, u"Fe"_s, 2, "u", true, "ab|Fe aboveY 92|"},
        {valence, u"92"_s, 2, "r", true, "ab|Fe above 92|Y"},
        {isotope, u"ab"_s, 2, "r", true, "ab|U Yabove 92|"},
        {isotope, u"92"_s, 2, "r", true, "ab|YU above 92|"},
        {NodeGraph({ORG_LINE_BREAK, u"R"_s}), u"ab"_s, 0, "e", true, "abY|R|"},
        // A mark takes no caret: the keys stop on each side of it.
        {NodeGraph({ORG_GAS, kGasText}), u"ab"_s, 2, "r", true, "ab|B|Y"},
        {NodeGraph({ORG_GAS, kGasText}), {}, 0, "l", true, "abY|B|"},
    };
    for (const Case& c : cases) {
        const Formula formula = FormulaOf(u"ab"_s);
        formula->InsertFragment(c.fragment);
        PlaceCaret(formula, c.text, c.index);
        EXPECT_EQ(Press(formula, c.keys), c.moved) << c.result;
        Type(formula, u"Y");
        EXPECT_EQ(Outline(formula), c.result);
    }
}

// A bar takes no typing: a click on it goes to its nearer side, the end of the run before it or the run after it (or
// the sign's own condition where nothing follows it), and a click beside the text over or under it to that text's
// nearer end. What is typed next is never lost.
TEST(OrganicCaret, AClickOnABarOrBesideItsTextsLandsAtTheNearerSide)
{
    const auto onBar = [](double fraction) {
        return [=](const Formula& formula) {
            const Rect bar = ItemOf(formula, kSignText).m_body;
            return Point{Trunc(bar.left + fraction * bar.Width()), bar.Center().y};
        };
    };
    const auto besideCondition = [](bool right) {
        return [=](const Formula& formula) {
            const Rect sign = ItemOf(formula, kSignText).m_frame;
            return Point{right ? sign.right - 1 : sign.left, ItemOf(formula, u"above"_s).m_frame.Center().y};
        };
    };
    const NodeGraph fraction = Group(ORG_FRACTION, kSignText, ORG_FRACTION_PART, ORG_PART_EDITABLE);
    const std::vector pieces{Sign()};
    const std::tuple<NodeGraph, std::function<Point(const Formula&)>, bool, const char*> cases[]{
        {Sign(), onBar(0.75), false, "ab|== above 92|Y"},
        {Sign(), onBar(0.25), false, "abY|== above 92|"},
        {Sign(), besideCondition(true), false, "ab|== aboveY 92|"},
        {Sign(), besideCondition(false), false, "ab|== Yabove 92|"},
        {fraction, onBar(0.75), false, "ab|== above 92|Y"},
        {Sign(), onBar(0.75), true, "ab|== aboveY 92"},
    };
    for (const auto& [fragment, point, last, result] : cases) {
        const Formula formula = FormulaOf(last ? u""_s : u"ab"_s);
        if (last)
            formula->SpliceEquation(u"ab"_s, pieces);
        else
            formula->InsertFragment(fragment);
        formula->SetCaretFromPoint(point(formula));
        Type(formula, u"Y");
        EXPECT_EQ(Outline(formula), result);
    }
}

// After its pick, what is typed goes into the run after its sign. A click marks the mark whole, and shows no caret:
// it goes to the clipboard as the triangle, Delete and Backspace turn it back into an empty text, also where a file
// has given the mark text, and what is typed takes its place. Left and Right leave it for the texts beside its sign.
TEST(OrganicEdit, TheHeatingMarkIsMarkedWholeAndTakesNoCaret)
{
    const Formula picked = FormulaOf(Sign());
    ExpectOneUndoStep(picked, [&] { picked->SetHeatingMark(); });
    EXPECT_EQ(picked->GetCurrentNode()->m_nKind, ORG_TEXT);
    Type(picked, u"ab");
    EXPECT_EQ(Outline(picked), "==    92|ab");

    const tOrganicNode hidden{ORG_CONDITION, u"xabc"_s, ORG_COND_HEAT};
    const Formula written = Reopened(FormulaOf(MakeGroup({ORG_SIGN_EQUAL, kSignText}, hidden, std::nullopt)));
    const Rect hiddenMark = ItemOf(written, hidden.m_strText).m_frame;
    const Rect pickedMark = ItemOf(picked, kHeatText).m_frame;
    EXPECT_EQ(std::pair(hiddenMark.Width(), hiddenMark.Height()), std::pair(pickedMark.Width(), pickedMark.Height()));
    for (const auto& [formula, mark, typed, cleared] : {std::tuple{picked, kHeatText, "== x→ 92|ab", "== 点 92|ab"},
                                                        {written, hidden.m_strText, "== x→|", "== 点|"}}) {
        ClickOn(formula, mark);
        ASSERT_TRUE(formula->GetCurrentNode()->IsHeatingMark());
        EXPECT_FALSE(formula->GetCaret());
        EXPECT_EQ(formula->SelectedCharacters(), u"△"_s);
        const QByteArray before = Saved(formula);
        EXPECT_EQ(formula->DeleteInner(), InnerDeletion::Deleted);
        EXPECT_EQ(Outline(formula), formula == picked ? "==  92|ab" : "== |");
        formula->Undo();
        EXPECT_EQ(Saved(formula), before);
        EXPECT_TRUE(formula->HasTextSelection());
        Type(formula, u"x→");
        EXPECT_EQ(Outline(formula), typed);
        formula->Undo();
        formula->Undo();
        EXPECT_TRUE(formula->GetCurrentNode()->IsHeatingMark());
        ClickOn(formula, mark);
        Type(formula, u"\b点");
        EXPECT_EQ(Outline(formula), cleared);
        formula->Undo();
        formula->Undo();
        EXPECT_TRUE(formula->GetCurrentNode()->IsHeatingMark());

        ClickOn(formula, mark);
        EXPECT_TRUE(formula->MoveCaret(ArrowKey::Right));
        EXPECT_EQ(formula->GetCurrentNode()->m_nKind, ORG_TEXT);
        EXPECT_TRUE(formula->GetCaret());
    }
}

TEST(OrganicEdit, FragmentSplicesOrCutsOffTheNeighbourAtItsPort)
{
    using enum COrganicObj::Joining;
    const std::tuple<PortValues, COrganicObj::Joining, const char*> cases[]{
        {{1, 0, 1, 0}, SpliceIfPossible, "A B X C|"}, {{1, 0, 1, 0}, Replace, "C X|"},
        {{2, 0, 1, 0}, SpliceIfPossible, "C X|"},     {{1, 0, 2, 0}, SpliceIfPossible, "A B C|"},
        {{1, 1, 0, 1}, SpliceIfPossible, "A B C|"},
    };
    for (const auto& [orders, joining, result] : cases) {
        const Formula formula = FormulaOf(Atom(u"A"_s, {0, 0, 1, 0}));
        formula->AttachFragment(Atom(u"B"_s, {1, 0, 1, 0}));
        formula->AttachFragment(Atom(u"C"_s, {1, 0, 0, 0}));
        formula->SetCaretFromPoint(ItemOf(formula, u"C"_s).m_frame.At(0.1, 0.5));
        formula->AttachFragment(Atom(u"X"_s, orders), joining);
        EXPECT_EQ(Outline(formula), result);
        EXPECT_EQ(Outline(Reopened(formula)), result);
    }
}

TEST(OrganicEdit, OwnClipboardCarriesTextAndNodes)
{
    const Formula text = FormulaOf(u"abcd"_s);
    Select(text, u"abcd"_s, 3, 1);
    EXPECT_FALSE(text->CanPasteInner());
    EXPECT_TRUE(text->CopyInner() && text->PasteInner() && text->PasteInner());
    EXPECT_EQ(Outline(text), "abcbcd");

    const Formula chain = FormulaOf(Atom(u"C"_s, {1, 0, 1, 0}));
    EXPECT_TRUE(chain->CopyInner() && chain->PasteInner());
    ClickOn(chain, {});
    EXPECT_TRUE(chain->PasteInner());
    EXPECT_EQ(Outline(chain), "C C||C|");
}

TEST(OrganicEdit, RandomEditsAreUndoneAndRedoneExactly)
{
    const std::vector fragments = FragmentsOfEveryKind();
    const std::vector pieces{Sign(), NodeGraph({ORG_TEXT, u" CO2"_s})};
    for (unsigned seed = 0; seed < 20; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto any = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
        const Formula formula = FormulaOf(u"H2"_s);
        const auto somewhere = [&] {
            const auto& items = formula->Layout().m_items;
            const Rect frame = items.empty() ? Rect() : any(items).m_frame;
            return frame.Translated({50, 60}).At(random() % 10 / 10.0, random() % 10 / 10.0);
        };
        const std::function<void()> edits[]{
            [&] { formula->SetCaretFromPoint(somewhere()); },
            [&] { formula->SetCaretFromPoint(somewhere()), formula->DragTextSelection(somewhere()); },
            [&] { formula->InputChar(any(u"H2 )点\b\b\b\r\033")); },
            [&] { formula->InputChar(kBackspace); },
            [&] { formula->MoveCaret(random() % 2 ? ArrowKey::Left : ArrowKey::Right); },
            [&] { formula->DeleteInner(); },
            [&] { formula->InsertFragment(any(fragments)); },
            [&] { formula->AttachFragment(fragments[random() % 5]); },
            [&] { formula->SpliceEquation(u"C + O2 "_s, std::span(pieces).first(random() % 3)); },
            [&] { formula->SetHeatingMark(); },
            [&] { random() % 2 ? formula->CopyInner() : formula->PasteInner(); },
            [&] {
                formula->SetFontHeight(any(std::array{12, 24, 40}));
            },
            [&] { formula->Undo(); },
        };

        std::vector states{Saved(formula)};
        for (int step = 0; step < 200; ++step) {
            any(edits)();
            const size_t done = formula->GetCommandIndex();
            if (done == states.size())
                states.push_back(Saved(formula));
            states.resize(done + 1);
            ASSERT_EQ(Saved(formula), states.back()) << "step " << step;

            const tOrganicNode* node = formula->GetCurrentNode();
            const tTextCursor& cursor = formula->GetEditState().m_cursor;
            ASSERT_LE(std::max(cursor.High(), cursor.m_nCaretPos), node ? node->m_strText.size() : 0);
            ASSERT_TRUE(!node || formula->Layout().Find(formula->GetEditState().m_nCurNode));
        }
        for (size_t done = states.size() - 1; done > 0; --done) {
            formula->Undo();
            ASSERT_EQ(Saved(formula), states[done - 1]);
        }
        for (size_t done = 1; done < states.size(); ++done)
            formula->Redo();
        EXPECT_EQ(Saved(formula), states.back());
    }
}

TEST(OrganicEdit, AFormulaWhoseLastNodeGoesKeepsATextToTypeInto)
{
    const Formula formula = FormulaOf(Sign());
    formula->SetCaretFromPoint(formula->Layout().m_items.back().m_body.Center());
    Type(formula, u"\b");
    formula->Settle();
    EXPECT_EQ(Saved(formula), Saved(Reopened(formula))) << Outline(formula);
    Type(formula, u"H2");
    EXPECT_EQ(Outline(formula), "H2");
}

// An atom of a structure drawn right against a run, as one whose bonds all go the other way is, begins or ends where
// the run does: the two edges are one stop, in the run. Right passes over it, and Left comes back; what is typed there
// goes into the run.
TEST(OrganicEdit, AnAtomDrawnAgainstARunIsOneStopWithIt)
{
    struct Case
    {
        PortValues bonds;
        QString text;
        int index;
        std::string_view keys;
        const char* result;
    };
    const Case cases[]{
        {{0, 0, 1, 0}, u"ab"_s, 2, "", "abY|H|cd"},   {{0, 0, 1, 0}, u"ab"_s, 2, "r", "ab|HY|cd"},
        {{0, 0, 1, 0}, u"ab"_s, 2, "rl", "abY|H|cd"}, {{0, 0, 1, 0}, u"H"_s, 1, "ll", "aYb|H|cd"},
        {{1, 0, 0, 0}, u"cd"_s, 0, "", "ab|H|Ycd"},   {{1, 0, 0, 0}, u"cd"_s, 0, "r", "ab|H|cYd"},
        {{1, 0, 0, 0}, u"cd"_s, 0, "rl", "ab|H|Ycd"}, {{1, 0, 0, 0}, u"cd"_s, 1, "ll", "ab|YH|cd"},
    };
    for (const Case& c : cases) {
        const Formula formula = FormulaOf(u"ab"_s);
        formula->InsertFragment(Atom(u"H"_s, c.bonds));
        Type(formula, u"cd");
        ASSERT_EQ(Outline(formula), "ab|H|cd");
        PlaceCaret(formula, c.text, c.index);
        std::optional<tCaret> drawn = formula->GetCaret();
        for (const char key : c.keys) {
            Press(formula, std::string_view(&key, 1));
            EXPECT_NE(formula->GetCaret(), drawn) << c.result;
            drawn = formula->GetCaret();
        }
        Type(formula, u"Y");
        EXPECT_EQ(Outline(formula), c.result);
    }

    // Delete before the atom's last character leaves the caret at its end, where the run begins.
    const Formula formula = FormulaOf(u"ab"_s);
    formula->InsertFragment(Atom(u"HO"_s, {1, 0, 0, 0}));
    Type(formula, u"cd");
    PlaceCaret(formula, u"HO"_s, 1);
    EXPECT_EQ(formula->DeleteInner(), InnerDeletion::Deleted);
    const std::optional<tCaret> drawn = formula->GetCaret();
    EXPECT_TRUE(formula->MoveCaret(ArrowKey::Right));
    EXPECT_NE(formula->GetCaret(), drawn);
    formula->MoveCaret(ArrowKey::Left);
    Type(formula, u"Y");
    EXPECT_EQ(Outline(formula), "ab|H|Ycd");
}

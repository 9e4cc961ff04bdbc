#include "dialogs/DialogDriver.h"
#include "objects/ObjectFactory.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/electron/ElectronStructObj.h"
#include "ui/EditorDriver.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using Electrons = EditorTest;

TEST_F(Electrons, AShellDiagramIsMadeOnlyForAChargeItCanShow)
{
    OnDialog([](QDialog& dialog) {
        Enter(Labelled<NumberBox>(dialog, u"输入核电荷数"), "40");
        ClickButton(dialog, u"确定");
        EXPECT_TRUE(dialog.isVisible()) << "kept open";
        Enter(Labelled<NumberBox>(dialog, u"输入核电荷数"), "11");
        Enter(Labelled<NumberBox>(dialog, u"X:"), "250");
        ClickButton(dialog, u"确定");
    });
    OnMessage();
    Command(ID_ELECTRON_STRUCT);
    EXPECT_EQ(messages, QStringList{u"请输入1-36之间的整数"_s});
    ASSERT_EQ(Page().size(), 1u);
    EXPECT_EQ(Selection(), Page());
    const tElectronKernelProp& nucleus = Top<CElectronStructObj>().GetProperties().m_nucleus;
    EXPECT_EQ(std::tuple(nucleus.m_nCharge, nucleus.m_fKernelX, nucleus.m_fKernelY), std::tuple(11, 250.f, 100.f));

    OnDialog([](QDialog& dialog) {
        Enter(Labelled<NumberBox>(dialog, u"输入核电荷数"), "-3");
        ClickButton(dialog, u"取消");
    });
    Command(ID_ELECTRON_STRUCT);
    EXPECT_EQ(messages.size(), 1) << "Cancel never complains";

    const RectF placed = Top().GetRect();
    Drag(placed.Center(), placed.Center() + PointF(20, 10));
    EXPECT_EQ(Top().GetRect(), placed.Translated({20, 10}));
    Keys("Ctrl+Z");
    EXPECT_EQ(Top().GetRect(), placed);
    Keys("Ctrl+Z");
    EXPECT_TRUE(Page().empty());
}

// Where a click on the node's text, or on the given side of its atom, lands on the page.
PointF PointOn(const CElectronFormulaObj& formula, ENodeId node, std::optional<Side> side = {})
{
    const tElectronItem& item = *formula.Layout().Find(node);
    Point at = item.TextRect().Center();
    if (side == SIDE_RIGHT)
        at.x = item.m_nX + item.m_nWidth - 1;
    else if (side == SIDE_BOTTOM)
        at.y = item.m_nY + item.m_nHeight - 1;
    return PointF(formula.GetRect().TopLeft().Truncated() + at);
}

TEST_F(Electrons, AMoleculeIsBuiltFromStylesAndPartsTypedIntoUndoneAndReopened)
{
    BeginSteps();
    Pick(ID_ESTYLE, 2);
    Click({200, 200});
    ASSERT_EQ(Page().size(), 1u);
    const auto& formula = Top<CElectronFormulaObj>();
    EXPECT_TRUE(formula.GetRect().Contains({200, 200}));
    const ENodeId hydrogen = formula.GetEditState().m_nSelNode;
    // Atoms without symbols are no formula yet, however many electrons they show: all is one step with the first
    // symbol typed.
    Pick(ID_EPART, 0);
    Pick(ID_ESTYLE, 14);
    const ENodeId chlorine = formula.GetEditState().m_nSelNode;
    ASSERT_NE(chlorine, hydrogen);
    // The new atom's first free side is selected; a click selects each further one.
    for (const std::optional<Side> side : {std::optional<Side>(), {SIDE_RIGHT}, {SIDE_BOTTOM}}) {
        if (side)
            Click(PointOn(formula, chlorine, side));
        EXPECT_EQ(formula.GetEditState().m_nSelPart, EFP_LEFT + int(side.value_or(SIDE_TOP)));
        Pick(ID_EPART, 0);
    }
    Click(PointOn(formula, hydrogen));
    Type(u"H");
    EndStep();
    Click(PointOn(formula, chlorine));
    for (const char16_t* character : {u"C", u"l"}) {
        Type(character);
        EndStep();
    }
    EXPECT_EQ(formula.GetContent()[chlorine].m_strText, u"Cl"_s);
    EXPECT_EQ(formula.GetContent()[chlorine].m_nElectron, (std::array{2, 2, 2, 2}));

    const ObjectList reopened = ReadObjects(Contents());
    EXPECT_EQ(WriteObjects(reopened), Contents());

    ExpectStepsUndoAndRedo();
}

TEST_F(Electrons, SetPropertiesEditsADiagramAndAFormulaAsOneUndoStepEach)
{
    OnDialog([](QDialog& dialog) { ClickButton(dialog, u"确定"); });
    Command(ID_ELECTRON_STRUCT);
    const QByteArray made = Contents();
    OnDialog([](QDialog& dialog) {
        Enter(Labelled<NumberBox>(dialog, u"电荷数"), "8");
        ShowTab(dialog, u"电子层属性");
        Enter(Labelled<NumberBox>(dialog, u"电子层角度"), "360");
        ShowTab(dialog, u"原子核字体");
        auto* size = Labelled<QComboBox>(dialog, u"字号");
        TypeInto(size->lineEdit(), u"20"_s);
        ClickButton(dialog, u"确定");
    });
    Command(ID_EDIT_PROPERTIES);
    const auto& diagram = Top<CElectronStructObj>();
    EXPECT_EQ(diagram.GetProperties().m_nucleus.m_nCharge, 8);
    EXPECT_EQ(diagram.GetProperties().m_nucleusFont.m_lf.lfHeight, 20);
    EXPECT_EQ(diagram.GetProperties().m_shellFont, kShellDiagramFont);
    EXPECT_EQ(diagram.GetRect(), RectF(100 - 45 - 2, 100 - 45 - 2, 94, 94));
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), made);

    Pick(ID_ECOMMON, 3);
    Click({300, 300});
    const auto& water = Top<CElectronFormulaObj>();
    const QByteArray placed = Contents();
    OnDialog([](QDialog& dialog) {
        ClickButton(dialog, u"应用于所选对象");
        PickRow(Labelled<QComboBox>(dialog, u"类型"), EM_CROSS);
        ClickButton(dialog, u"确定");
    });
    Command(ID_EDIT_PROPERTIES);
    for (const ENodeId id : water.GetContent().Walk(water.GetContent().m_arrRoot[1]))
        EXPECT_EQ(water.GetContent()[id].m_nElectronType[SIDE_RIGHT] != EM_DOT, true);
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), placed);
}

TEST_F(Electrons, AReactionSymbolGoesIntoTheSelectedFormulaInItsOwnReading)
{
    Pick(ID_ECOMMON, 3);
    Click({300, 300});
    const auto& formula = Top<CElectronFormulaObj>();
    const std::vector<ENodeId>& roots = formula.GetContent().m_arrRoot;
    Click(PointOn(formula, roots.back()));
    const QByteArray placed = Contents();
    Pick(ID_REACTION, kElectronReactionCount);
    EXPECT_EQ(Contents(), placed) << "the formula has no such item";
    EXPECT_EQ(View().GetTool(), ID_NONE) << "a pick that the formula refuses arms nothing";

    const std::size_t before = roots.size();
    Pick(ID_REACTION, 9);
    ASSERT_EQ(Page().size(), 1u);
    ASSERT_EQ(roots.size(), before + 2) << "the valence and an empty text after it";
    EXPECT_EQ(formula.GetContent()[roots[before]].m_nKind, EN_VALENCE_BASE);
    EXPECT_EQ(formula.GetEditState().m_nSelPart, EFP_VALENCE);
    EXPECT_TRUE(View().GetCaret());
    const QByteArray inserted = Contents();
    Type(u"2");
    EXPECT_TRUE(ShowsFreshDrawing());
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), inserted);
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), placed);
}

TEST_F(Electrons, PicksGoIntoTheSelectedFormulaAndANoOpDeleteRecordsNothing)
{
    Pick(ID_ECOMMON, 2);
    Click({300, 300});
    ASSERT_EQ(Page().size(), 1u);
    const auto& formula = Top<CElectronFormulaObj>();
    const ENodeId placeholder = formula.GetContent().m_arrRoot.back();
    Click(PointOn(formula, placeholder));
    Pick(ID_ECOMMON, 23);
    EXPECT_EQ(formula.GetContent().m_arrRoot.size(), 5u) << "the second formula follows the first";
    EXPECT_EQ(Page().size(), 1u);

    Click(PointOn(formula, formula.GetContent().m_arrRoot.back()));
    Type(u"a");
    ASSERT_EQ(formula.GetContent()[formula.GetContent().m_arrRoot.back()].m_strText, u"a"_s);
    const QByteArray before = Contents();
    Keys("Del");
    EXPECT_EQ(Page().size(), 1u) << "the formula stays";
    Keys("Ctrl+Z");
    EXPECT_NE(Contents(), before) << "the undo took the typed letter, not a step of nothing";
    EXPECT_EQ(formula.GetContent()[formula.GetContent().m_arrRoot.back()].m_strText, u""_s);
}

// The caret that shows after a placed formula is where every key acts, as after a click there: Escape finds no text
// to empty, and Backspace takes the structure before the caret.
TEST_F(Electrons, EveryPickAndClickPlacesAFormulaThatTypingThenGoesInto)
{
    const std::array<std::pair<int, PointF>, 5> picks{
        {{9, {200, 200}}, {4, {500, 200}}, {14, {200, 450}}, {5, {500, 450}}, {13, {350, 650}}}};
    for (const auto& [cell, at] : picks) {
        Pick(ID_ECOMMON, cell);
        Click(at);
    }
    ASSERT_EQ(Page().size(), picks.size());
    const auto& last = Top<CElectronFormulaObj>();
    EXPECT_TRUE(View().GetCaret()) << "the caret shows where typing goes";
    const QByteArray placed = Contents();
    Type(u"+");
    const std::vector<ENodeId>& roots = last.GetContent().m_arrRoot;
    EXPECT_EQ(last.GetContent()[roots.back()].m_strText, u"+"_s) << "after the structure";
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), placed);

    // An atom of a style takes its symbol, while the side it opened stays for electrons.
    Click({650, 50});
    Pick(ID_ESTYLE, 14);
    Click({650, 300});
    ASSERT_EQ(Page().size(), picks.size() + 1);
    const auto& atom = Top<CElectronFormulaObj>();
    const ENodeId oxygen = atom.GetEditState().m_nSelNode;
    EXPECT_EQ(atom.GetEditState().m_nSelPart, EFP_LEFT);
    EXPECT_TRUE(View().GetCaret());
    Type(u"O");
    EXPECT_EQ(atom.GetContent()[oxygen].m_strText, u"O"_s);
    EXPECT_EQ(atom.GetEditState().m_nSelPart, EFP_TEXT);
}

// Wherever it is clicked, a formula stands centred on the click but on the page, where the scroll bars reach all of
// it, in a frame that holds what it draws and little more: a click on the paper beside it finds nothing.
TEST_F(Electrons, APlacedFormulaStandsOnThePageInAFrameThatFitsIt)
{
    const std::tuple<const char*, int, PointF> placings[]{
        {"nitrogen at the top edge", 7, {300, 13}},
        {"water at the left edge", 3, {30, 400}},
        {"water in the open", 3, {500, 500}},
        {"a chloride ion", 21, {700, 300}},
    };
    for (const auto& [name, cell, at] : placings) {
        SCOPED_TRACE(name);
        View().Select({});
        frame.Document().RemoveObjects(ObjectList(Page()));
        Pick(ID_ECOMMON, cell);
        Click(at);
        const ObjectList saved = ReadObjects(Contents());
        ASSERT_EQ(saved.size(), 1u);
        const RectF placed = saved.front()->GetRect();
        const RectF drawn = Top().GetBounds();
        EXPECT_EQ(placed.TopLeft(), drawn.TopLeft()) << "the content starts at the frame's corner";
        EXPECT_GE(placed.x, 0);
        EXPECT_GE(placed.y, 0);
        for (const float spare : {placed.Right() - drawn.Right(), placed.Bottom() - drawn.Bottom()}) {
            EXPECT_GE(spare, 0);
            EXPECT_LE(spare, 10);
        }
        // Centred on the click along each axis where the page leaves room for that.
        if (at.x >= drawn.w / 2) {
            EXPECT_NEAR(drawn.Center().x, at.x, 1);
        }
        if (at.y >= drawn.h / 2) {
            EXPECT_NEAR(drawn.Center().y, at.y, 1);
        }
        // Every atom, the left H of water too, lies on the page.
        const auto& formula = Top<CElectronFormulaObj>();
        for (const tElectronItem& item : formula.Layout().m_items)
            EXPECT_GE(item.m_nX + formula.GetRect().x, 0);

        Click(PointF(placed.Center().x, placed.Bottom() + 12));
        EXPECT_TRUE(Selection().empty()) << "the paper below it is no part of it";
    }
}

// The point in the text of the atom with that symbol: just after its left edge, or just before its right one.
PointF AtAtomEdge(const CElectronFormulaObj& formula, const QString& symbol, bool atEnd = false)
{
    const Rect text = AtomText(formula, symbol);
    return PointF(Point{atEnd ? text.right - 1 : text.left + 1, (text.top + text.bottom) / 2});
}

// The texts of the roots in order, each tree's from left to right, with '|' between roots: "|H O H|".
std::string Outline(const CElectronFormulaObj& formula)
{
    const tElectronContent& content = formula.GetContent();
    std::vector<ENodeId> shown;
    for (const tElectronItem& item : formula.Layout().m_items)
        shown.push_back(item.m_nNode);
    QStringList roots;
    for (const ENodeId root : content.m_arrRoot) {
        std::vector<ENodeId> nodes = content.Walk(root);
        std::erase_if(nodes,
                      [&](ENodeId id) { return content[id].m_strText.isEmpty() && content[id].m_nKind != EN_ATOM; });
        std::ranges::sort(nodes, {}, [&](ENodeId id) {
            const tElectronItem* item = formula.Layout().Find(id);
            return item ? item->m_nTextX : 0;
        });
        QStringList texts;
        for (const ENodeId id : nodes)
            texts << content[id].m_strText;
        roots << texts.join(u' ');
    }
    return roots.join(u'|').toStdString();
}

// At every stop the keys reach across an atom's edge as in one typed run, and the Delete command by every route does
// what the Delete key does: in H:O:H after the O, Delete takes the right H; before the right H, Backspace takes the
// O; after the l of [:Cl:]-, Delete takes nothing of the charge over the line.
TEST_F(Electrons, TheKeysActWhereTheCaretOfAPlacedFormulaShows)
{
    Pick(ID_ECOMMON, 3), Click({300, 300});
    const auto& formula = Top<CElectronFormulaObj>();
    const QByteArray placed = Contents();
    Keys("Esc");
    EXPECT_EQ(Contents(), placed);
    Keys("Backspace");
    EXPECT_EQ(Outline(formula), "|H O|") << "the last H, which the caret shows after";
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), placed);
}

TEST_F(Electrons, TheKeysAndTheCommandReachAcrossAnAtomsEdge)
{
    constexpr int kWater = 3;
    constexpr int kChloride = 21;
    struct Case
    {
        const char* name;
        int formula;
        QString atom;
        int rights; // after the click at the end of the atom's symbol
        std::function<void(PointF)> take;
        std::string result;
    };
    const auto keys = [this](const char* key) { return [=, this](PointF) { Keys(key); }; };
    const auto menu = [this](PointF) { Command(ID_EDIT_DELETE); };
    const auto toolbar = [this](PointF) { QTest::mouseClick(Control(ID_EDIT_DELETE), Qt::LeftButton); };
    const auto contextMenu = [this](PointF at) { RightClick(at), ChooseFromMenu(ID_EDIT_DELETE); };
    const Case cases[]{
        {"Del after the O", kWater, u"O"_s, 0, keys("Del"), "|H O|"},
        {"Ctrl+D after the O", kWater, u"O"_s, 0, keys("Ctrl+D"), "|H O|"},
        {"menu after the O", kWater, u"O"_s, 0, menu, "|H O|"},
        {"toolbar after the O", kWater, u"O"_s, 0, toolbar, "|H O|"},
        {"context menu after the O", kWater, u"O"_s, 0, contextMenu, "|H O|"},
        {"Backspace before the right H", kWater, u"O"_s, 1, keys("Backspace"), "|H  H|"},
        // The charge stands over the line, out of the keys' reach, as Backspace at its start reaches nothing.
        {"Del after the l", kChloride, u"Cl"_s, 0, keys("Del"), ""},
        {"Ctrl+D after the l", kChloride, u"Cl"_s, 0, keys("Ctrl+D"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        View().Select({});
        frame.Document().RemoveObjects(ObjectList(Page()));
        Pick(ID_ECOMMON, c.formula);
        Click({300, 300});
        const auto& formula = Top<CElectronFormulaObj>();
        const PointF atEnd = AtAtomEdge(formula, c.atom, true);
        Click(atEnd);
        Keys("Right", c.rights);
        const QByteArray placed = Contents();
        c.take(atEnd);
        ASSERT_EQ(Page().size(), 1u);
        if (c.result.empty()) {
            EXPECT_EQ(Contents(), placed);
            continue;
        }
        EXPECT_EQ(Outline(formula), c.result);
        EXPECT_TRUE(View().GetCaret());
        Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), placed);
    }

    // With a side of the inner O selected, the key goes no further than the O, and the command takes the formula.
    View().Select({});
    frame.Document().RemoveObjects(ObjectList(Page()));
    Pick(ID_ECOMMON, kWater), Click({300, 300});
    const auto& water = Top<CElectronFormulaObj>();
    Click(PointOn(water, water.GetContent().m_arrRoot[1], SIDE_BOTTOM));
    ASSERT_EQ(water.GetEditState().m_nSelPart, EFP_BOTTOM);
    const QByteArray sideSelected = Contents();
    Keys("Del");
    EXPECT_EQ(Contents(), sideSelected);
    Keys("Ctrl+D");
    EXPECT_TRUE(Page().empty());
}

// The keys take what stands beside the caret as it shows, along the line: at the end of water the last H, beside the
// carbon of methane the carbon rather than a hydrogen above or below it. An atom goes with its electrons, and what is
// typed into an emptied formula is kept. Enter breaks a typed run at the caret.
TEST_F(Electrons, TheKeysTakeWhatStandsBesideTheCaretAlongTheLine)
{
    constexpr int kWater = 3;
    constexpr int kMethane = 6;
    const struct
    {
        int formula;
        QString atom;
        bool atEnd;
        bool rightmost;                 // of the atoms with that symbol
        std::vector<const char*> steps; // keys, or text to type after a '='
        std::string result;
    } cases[]{
        {kWater, u"O"_s, false, false, {"End", "Backspace"}, "|H O|"},
        // The end of the last H is drawn where End puts the caret, and is the same stop: one Left goes before the H.
        {kWater, u"H"_s, true, true, {"Backspace"}, "|H O|"},
        {kWater, u"O"_s, false, false, {"End", "Left", "=x"}, "|H O xH|"},
        {kWater, u"O"_s, false, false, {"Home", "Del", "Del", "Del"}, "|"},
        {kWater, u"O"_s, false, false, {"End", "Backspace", "Backspace", "Backspace", "=Cl"}, "|Cl"},
        // The hydrogens above and below stand over the place of the carbon.
        {kMethane, u"H"_s, true, false, {"Del"}, "|H H H  H|"},
        {kMethane, u"H"_s, false, true, {"Backspace"}, "|H H H  H|"},
        {kMethane, u"H"_s, false, true, {"Backspace", "Left", "=Si"}, "|H Si H H H|"},
        {kWater, u"O"_s, false, false, {"Home", "=2H2", "Left", "Return"}, "2H|R|2|H O H|"},
        {kWater, u"O"_s, false, false, {"Return"}, "|H O H|R|"},
    };
    for (const auto& [cell, symbol, atEnd, rightmost, steps, result] : cases) {
        SCOPED_TRACE(result);
        View().Select({});
        frame.Document().RemoveObjects(ObjectList(Page()));
        Pick(ID_ECOMMON, cell);
        Click({300, 300});
        const auto& formula = Top<CElectronFormulaObj>();
        const tElectronContent& content = formula.GetContent();
        std::vector<const tElectronItem*> atoms;
        for (const tElectronItem& item : formula.Layout().m_items) {
            if (content[item.m_nNode].m_strText == symbol)
                atoms.push_back(&item);
        }
        ASSERT_FALSE(atoms.empty());
        const Rect text =
            (rightmost ? *std::ranges::max(atoms, {}, &tElectronItem::m_nTextX) : *atoms.front()).TextRect();
        Click(PointF(formula.GetRect().TopLeft().Truncated() +
                     Point{atEnd ? text.right - 1 : text.left + 1, (text.top + text.bottom) / 2}));
        for (const char* step : steps) {
            if (step[0] == '=')
                Type(QString::fromUtf8(step + 1));
            else
                Keys(step);
        }
        ASSERT_EQ(Page().size(), 1u) << "the keys never take the formula";
        EXPECT_EQ(Outline(formula), result);
        EXPECT_TRUE(View().GetCaret());
        EXPECT_TRUE(ShowsFreshDrawing());
    }
}

// Home and End take the caret to the ends of its line, past the atoms, as in a typed formula.
TEST_F(Electrons, HomeAndEndReachTheEndsOfTheLine)
{
    Pick(ID_ECOMMON, 3), Click({300, 300});
    const auto& formula = Top<CElectronFormulaObj>();
    Type(u" + "), Keys("Return"), Type(u"ab"), Keys("Left");
    Keys("Home"), Type(u"1");
    Keys("End"), Type(u"2");
    Click(AtAtomEdge(formula, u"O"_s));
    Keys("Home"), Type(u"3");
    Keys("End"), Type(u"4");
    EXPECT_EQ(Outline(formula), "3|H O H| + 4|R|1ab2");
}

// In water, H:O:H, with the caret just before the O: the Delete key and the Delete command by every route take the
// O, and then the right H beyond its edge. Only past the last H, where nothing follows, does the command take the
// formula whole while the key keeps it, as in a typed formula.
TEST_F(Electrons, DeleteBeforeTheOxygenTakesItByTheKeyAndByTheCommand)
{
    PointF beforeOxygen;
    const std::tuple<const char*, std::function<void()>, bool> routes[]{
        {"Del", [&] { Keys("Del"); }, true},
        {"Ctrl+D", [&] { Keys("Ctrl+D"); }, false},
        {"menu", [&] { Command(ID_EDIT_DELETE); }, false},
        {"toolbar", [&] { QTest::mouseClick(Control(ID_EDIT_DELETE), Qt::LeftButton); }, false},
        {"context menu", [&] { RightClick(beforeOxygen), ChooseFromMenu(ID_EDIT_DELETE); }, false},
    };
    for (const auto& [name, take, byKey] : routes) {
        SCOPED_TRACE(name);
        View().Select({});
        frame.Document().RemoveObjects(ObjectList(Page()));
        Pick(ID_ECOMMON, 3);
        Click({300, 300});
        const auto& formula = Top<CElectronFormulaObj>();
        beforeOxygen = AtAtomEdge(formula, u"O"_s);
        Click(beforeOxygen);
        const QByteArray placed = Contents();
        take();
        ASSERT_EQ(Page().size(), 1u);
        const tElectronContent& content = formula.GetContent();
        const ENodeId oxygen = content.m_arrRoot[1];
        EXPECT_EQ(content[oxygen].m_strText, u""_s);
        EXPECT_EQ(content[content[oxygen].m_nLink[SIDE_LEFT]].m_strText, u"H"_s);
        EXPECT_EQ(content[content[oxygen].m_nLink[SIDE_RIGHT]].m_strText, u"H"_s);
        EXPECT_TRUE(View().GetCaret());

        const QByteArray taken = Contents();
        take();
        ASSERT_EQ(Page().size(), 1u);
        EXPECT_FALSE(content[oxygen].IsLinked(SIDE_RIGHT)) << "the H goes with its electrons";
        Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), taken);
        Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), placed);

        beforeOxygen = PointOn(formula, content.m_arrRoot.back()); // Past the last H, for the context menu too.
        Click(beforeOxygen);
        take();
        EXPECT_EQ(Page().size(), byKey ? 1u : 0u);
        if (!byKey)
            Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), placed);
    }
}

// Left goes through the atoms to the empty text before them, where a coefficient is typed; only then does it move the
// formula.
TEST_F(Electrons, LeftGoesThroughTheAtomsAndMovesTheFormulaOnlyAtItsStart)
{
    Pick(ID_ECOMMON, 3);
    Click({300, 300});
    const auto& formula = Top<CElectronFormulaObj>();
    Click(AtAtomEdge(formula, u"O"_s));
    const RectF placed = formula.GetRect();
    Keys("Left", 3);
    EXPECT_EQ(formula.GetRect(), placed);
    Type(u"2");
    const tElectronContent& content = formula.GetContent();
    EXPECT_EQ(content[content.m_arrRoot.front()].m_strText, u"2"_s);
    const RectF typed = formula.GetRect();
    Keys("Left", 2);
    EXPECT_EQ(formula.GetRect(), typed.Translated({-2, 0}));

    Click(AtAtomEdge(formula, u"O"_s, true));
    Keys("Right", 3);
    Type(u"+");
    EXPECT_EQ(content[content.m_arrRoot.back()].m_strText, u"+"_s) << "after the last H";
}

// With its centre atom deleted, [NH4]+, CH4 and H:O:H keep the gap that shows where it stood: a click on the paper, a
// save, or the next formula picked changes nothing on the page, undo and redo reach the pages before and after, and
// a symbol typed into the gap fills it in.
TEST_F(Electrons, ALeaveAfterTheCentreAtomWasDeletedChangesNothingShown)
{
    constexpr int kAmmonium = 9;
    constexpr int kMethane = 6;
    constexpr int kWater = 3;
    const QTemporaryDir folder;
    const std::pair<const char*, std::function<void()>> leaves[]{
        {"a click on the paper",
         [this] {
             Click({700, 600});
         }},
        {"Ctrl+S",
         [&, this] {
             if (frame.Document().GetPath().isEmpty())
                 OnFileDialog(folder.filePath(u"leave.lbd"_s));
             Keys("Ctrl+S");
         }},
        {"a zoom", [this] { Keys("Ctrl+1"); }},
    };
    for (const auto& [cell, centre] : {std::pair(kAmmonium, u"N"_s), {kMethane, u"C"_s}, {kWater, u"O"_s}}) {
        for (const auto& [leave, act] : leaves) {
            SCOPED_TRACE(centre.toStdString() + ", " + leave);
            View().Select({});
            frame.Document().RemoveObjects(ObjectList(Page()));
            Pick(ID_ECOMMON, cell);
            Click({300, 300});
            const auto& formula = Top<CElectronFormulaObj>();
            const PointF inCentre = AtAtomEdge(formula, centre);
            const QByteArray placed = Contents();
            Click(inCentre);
            Keys("Del");
            const QByteArray emptied = Contents();
            ASSERT_NE(emptied, placed);
            act();
            EXPECT_EQ(Contents(), emptied);
            EXPECT_TRUE(ShowsFreshDrawing());
            Keys("Ctrl+Z");
            EXPECT_EQ(Contents(), placed);
            Keys("Ctrl+Y");
            EXPECT_EQ(Contents(), emptied);
            Click(inCentre);
            Type(u"P");
            const std::vector<tElectronNode>& nodes = formula.GetContent().m_nodes;
            EXPECT_EQ(std::ranges::count(nodes, u"P"_s, &tElectronNode::m_strText), 1);
            EXPECT_EQ(std::ranges::count(nodes, centre, &tElectronNode::m_strText), 0) << "typed into the gap";
        }
    }
}

// The atoms of a saved formula, as a file holds them.
std::vector<QString> SavedSymbols(const QByteArray& contents)
{
    std::vector<QString> symbols;
    for (const ObjectPtr& object : ReadObjects(contents)) {
        if (const auto* formula = dynamic_cast<const CElectronFormulaObj*>(object.get())) {
            const tElectronContent& content = formula->GetContent();
            for (const ENodeId root : content.m_arrRoot) {
                for (const ENodeId id : content.Walk(root)) {
                    if (content[id].m_nKind == EN_ATOM)
                        symbols.push_back(content[id].m_strText);
                }
            }
        }
    }
    return symbols;
}

// An atom attached from 电子式类型 takes the caret, and a letter typed goes into it; electrons picked after its symbol
// go to the side where the caret stands. Left without a symbol, it goes at the next click elsewhere, and the atom it
// hung on stays where it was drawn.
TEST_F(Electrons, AnAtomAttachedFromAStyleTakesTheCaretAndGoesIfLeftUntyped)
{
    constexpr int kChlorine = 20; // ·Cl: with one electron below
    Pick(ID_ECOMMON, kChlorine);
    Click({300, 300});
    Click({700, 600});
    const auto& formula = Top<CElectronFormulaObj>();
    const QByteArray placed = Contents();
    const ENodeId atom = formula.GetContent().m_arrRoot[1];
    const PointF leftSide = PointOn(formula, atom) - PointF(formula.Layout().Find(atom)->m_nTextWidth / 2.f + 3, 0);
    const auto chlorineOnPage = [&] {
        return formula.GetRect().TopLeft().Truncated() + formula.Layout().Find(atom)->TextRect().TopLeft();
    };
    const Point chlorineAt = chlorineOnPage();

    Click(leftSide);
    ASSERT_EQ(formula.GetEditState().m_nSelPart, EFP_LEFT);
    Pick(ID_ESTYLE, 2); // open to the right: it goes on the left
    EXPECT_EQ(chlorineOnPage(), chlorineAt) << "the Cl stays where it is drawn";
    Click({700, 600});
    EXPECT_EQ(Contents(), placed) << "the untyped atom went";

    Click(leftSide);
    Pick(ID_ESTYLE, 5); // open to the left and the right
    Type(u"H");
    EXPECT_EQ(SavedSymbols(Contents()), (std::vector{u"Cl"_s, u"H"_s}));
    Pick(ID_EPART, 4); // one dot, after the H where the caret stands
    const ENodeId hydrogen = formula.GetContent()[atom].m_nLink[SIDE_LEFT];
    ASSERT_NE(hydrogen, kNoENode);
    EXPECT_EQ(formula.GetContent()[hydrogen].m_nElectron[SIDE_RIGHT], 1);
    EXPECT_EQ(formula.GetContent()[atom].m_nElectron[SIDE_LEFT], 1) << "shared with the Cl";
    EXPECT_TRUE(ShowsFreshDrawing());
}

// A key or the Delete command that takes an atom just attached from 电子式类型, before anything is typed into it,
// is a step of its own: undo gives back the page with the atom waiting for its symbol, and then the page before.
TEST_F(Electrons, AKeyThatTakesAnAtomJustAttachedIsAStepOfItsOwn)
{
    for (const char* key : {"Backspace", "Del", "Ctrl+D"}) {
        SCOPED_TRACE(key);
        constexpr int kChlorine = 20;
        Pick(ID_ECOMMON, kChlorine);
        Click({300, 300});
        const auto& formula = Top<CElectronFormulaObj>();
        const ENodeId atom = formula.GetContent().m_arrRoot[1];
        Click(PointOn(formula, atom) - PointF(formula.Layout().Find(atom)->m_nTextWidth / 2.f + 3, 0));
        const QByteArray chosen = Contents();
        Pick(ID_ESTYLE, 2);
        const QByteArray attached = Contents();
        ASSERT_EQ(formula.GetUnseen(), Unseen::Parts);
        Keys(key);
        EXPECT_EQ(SavedSymbols(Contents()), std::vector{u"Cl"_s});
        Keys("Ctrl+Z");
        EXPECT_TRUE(Contents() == attached);
        Keys("Ctrl+Z");
        EXPECT_TRUE(Contents() == chosen);
        Keys("Ctrl+Z");
        EXPECT_TRUE(Page().empty());
    }
}

// An atom that cannot go to the side where the caret shows, such as one lone electron, says why and arms nothing.
TEST_F(Electrons, AnAtomThatCannotAttachSaysWhyAndArmsNothing)
{
    constexpr int kChlorine = 20;
    Pick(ID_ECOMMON, kChlorine);
    Click({300, 300});
    const auto& formula = Top<CElectronFormulaObj>();
    const ENodeId atom = formula.GetContent().m_arrRoot[1];
    Click(PointOn(formula, atom, SIDE_BOTTOM));
    ASSERT_EQ(formula.GetEditState().m_nSelPart, EFP_BOTTOM);
    const QByteArray chosen = Contents();
    Pick(ID_ESTYLE, 1); // open at the top, facing the lone electron
    EXPECT_EQ(Contents(), chosen);
    EXPECT_FALSE(frame.statusBar()->currentMessage().isEmpty());
    EXPECT_EQ(View().GetTool(), ID_NONE);
    Click({700, 600});
    EXPECT_EQ(Page().size(), 1u) << "no second formula";
}

// On an empty page: an atom open left and right, two dots on its left, and an atom attached there, which takes the
// caret and the O typed. The first atom, never typed into, goes at the next click elsewhere with what was its alone;
// the O keeps its place and the pair, undo brings back the page before the click and redo the one after, though every
// step before the click joined the one that added the formula to the page.
TEST_F(Electrons, ANewFormulaKeepsNoAtomWithoutASymbol)
{
    Pick(ID_ESTYLE, 5);
    Click({300, 300});
    Pick(ID_EPART, 0);
    Pick(ID_ESTYLE, 2);
    Type(u"O");
    const auto& formula = Top<CElectronFormulaObj>();
    const ENodeId oxygen = formula.GetEditState().m_nSelNode;
    const auto oxygenOnPage = [&] {
        return formula.GetRect().TopLeft().Truncated() + formula.Layout().Find(oxygen)->TextRect().TopLeft();
    };
    const Point typedAt = oxygenOnPage();
    const QByteArray typed = Contents();
    EXPECT_EQ(SavedSymbols(typed), (std::vector{u""_s, u"O"_s}));
    Click({700, 600});
    const QByteArray left = Contents();
    EXPECT_EQ(SavedSymbols(left), std::vector{u"O"_s});
    EXPECT_EQ(oxygenOnPage(), typedAt);
    EXPECT_EQ(formula.GetContent()[oxygen].m_nElectron[SIDE_RIGHT], 2);
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), typed);
    Keys("Ctrl+Y");
    EXPECT_EQ(Contents(), left);
}

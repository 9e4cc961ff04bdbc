#include "objects/formula/Formulas.h"
#include "objects/library/Templates.h"

namespace {

// A new formula, as a click with a palette's tool makes it.
Formula Placed(TemplateFamily family, int index)
{
    const Formula formula = FormulaOf(QString());
    EXPECT_TRUE(PlaceTemplate(*formula, family, index));
    return formula;
}

// A click on the bond at a port of the first node.
Formula SelectedAt(const NodeGraph& graph, Port port)
{
    const Formula formula = FormulaOf(graph);
    const tLayoutItem item = ItemOf(formula, graph[NodeGraph::kRoot].m_strText);
    const tBondStub stub = BondStub(item, graph[NodeGraph::kRoot], port, {});
    const Point middle = stub.m_ptBody + stub.m_ptFrame;
    formula->SetCaretFromPoint({middle.x / 2, middle.y / 2});
    return formula;
}

} // namespace

TEST(Templates, EveryFamilyHasItsCount)
{
    const std::pair<TemplateFamily, int> counts[]{
        {TemplateFamily::Single, 15},  {TemplateFamily::Double, 28},        {TemplateFamily::Triple, 16},
        {TemplateFamily::Radical, 54}, {TemplateFamily::FunctionGroup, 60}, {TemplateFamily::Benzene, 20},
    };
    int total = 0;
    for (const auto& [family, count] : counts) {
        EXPECT_EQ(TemplateCount(family), count);
        total += count;
        EXPECT_FALSE(PlaceTemplate(*FormulaOf(QString()), family, count));
        EXPECT_FALSE(PlaceTemplate(*FormulaOf(QString()), family, -1));
    }
    EXPECT_EQ(total, 193);
}

TEST(Templates, RepeatedPicksGrowAChain)
{
    const Formula formula = Placed(TemplateFamily::Single, 9);
    EXPECT_EQ(Outline(formula), "|CH2|");
    ExpectOneUndoStep(formula, [&] { PlaceTemplate(*formula, TemplateFamily::Single, 9); });
    EXPECT_EQ(formula->GetEditState().SelectedPort(), PORT_LEFT);
    for (int pick = 0; pick < 2; ++pick)
        ASSERT_TRUE(PlaceTemplate(*formula, TemplateFamily::Single, 9));
    EXPECT_EQ(Outline(formula), "|CH2 CH2 CH2 CH2|");
    ASSERT_TRUE(PlaceTemplate(*formula, TemplateFamily::Single, 6));
    EXPECT_EQ(Outline(formula), "|CH2 CH2 CH2 CH2 CH3|");
    EXPECT_EQ(formula->GetEditState().SelectedPort(), PORT_RIGHT);

    for (int step = 0; step < 5; ++step)
        formula->Undo();
    EXPECT_EQ(Outline(formula), "");
}

TEST(Templates, TheAttachRuleDecidesWhereAnItemFits)
{
    const NodeGraph chainEnd({ORG_ATOM, u"C"_s, 0, {1, 2, 1, 1}});
    const NodeGraph ring({ORG_RING_6, u"B1"_s, 0, {0, 0, 0, 0, 1, 1}});
    const std::tuple<const NodeGraph&, TemplateFamily, int, Port, const char*> cases[]{
        {chainEnd, TemplateFamily::Radical, 0, PORT_RIGHT, "C H|"},   // "H" bonded on its left
        {chainEnd, TemplateFamily::Radical, 1, PORT_RIGHT, nullptr},  // its bond points up
        {chainEnd, TemplateFamily::Radical, 12, PORT_RIGHT, nullptr}, // a double bond at a single port
        {chainEnd, TemplateFamily::Radical, 15, PORT_UP, "C O|"},
        {chainEnd, TemplateFamily::Radical, 24, PORT_LEFT, "C OHC|"},
        {chainEnd, TemplateFamily::FunctionGroup, 0, PORT_RIGHT, nullptr},
        {chainEnd, TemplateFamily::FunctionGroup, 23, PORT_LEFT, "C C OH O|"},
        {chainEnd, TemplateFamily::Benzene, 0, PORT_RIGHT, nullptr},
        {chainEnd, TemplateFamily::Benzene, 1, PORT_RIGHT, "C B1|"},
        {ring, TemplateFamily::Radical, 34, PORT_LOWER_RIGHT, "B1 NO|"},
        {ring, TemplateFamily::Double, 0, PORT_LOWER_RIGHT, nullptr},
    };
    for (const auto& [graph, family, index, port, outline] : cases) {
        const Formula formula = SelectedAt(graph, port);
        const std::string before = Outline(formula);
        ASSERT_EQ(formula->GetEditState().SelectedPort(), port);
        EXPECT_EQ(PlaceTemplate(*formula, family, index), outline != nullptr) << index;
        EXPECT_EQ(Outline(formula), outline ? outline : before) << index;
    }
}

TEST(Templates, ANeighbourPassesThroughOrIsCutOff)
{
    // Between "A" and "B", a ring with stubs at both sides takes "B" on; one that replaces cuts it off.
    const auto chain = [] {
        NodeGraph graph({ORG_ATOM, u"A"_s, 0, {0, 0, 1, 0}});
        graph.AddAt(NodeGraph::kRoot, PORT_RIGHT, {ORG_ATOM, u"B"_s});
        return graph;
    };
    const std::tuple<int, const char*> cases[]{{6, "A B1 B|"}, {1, "A B1|"}, {15, "A B1 B|"}};
    for (const auto& [index, outline] : cases) {
        const Formula formula = SelectedAt(chain(), PORT_RIGHT);
        ASSERT_TRUE(PlaceTemplate(*formula, TemplateFamily::Benzene, index));
        EXPECT_EQ(Outline(formula), outline) << index;
        formula->Undo();
        EXPECT_EQ(Outline(formula), "A B|");
    }
}

TEST(Templates, WhatIsCutOffTakesTheTopLevelNodeAlongAndUndoBringsItBack)
{
    NodeGraph chain({ORG_ATOM, u"A"_s, 0, {0, 0, 1, 0}});
    const NodeId b = chain.AddAt(NodeGraph::kRoot, PORT_RIGHT, {ORG_ATOM, u"B"_s});
    chain.AddAt(b, PORT_RIGHT, {ORG_ATOM, u"C"_s});
    const Formula formula = FormulaOf(chain);
    const tLayoutItem item = ItemOf(formula, u"C"_s);
    const tBondStub stub = BondStub(item, formula->GetNodes()[2], PORT_LEFT, {});
    const Point middle = stub.m_ptBody + stub.m_ptFrame;
    formula->SetCaretFromPoint({middle.x / 2, middle.y / 2});
    ASSERT_EQ(formula->GetEditState().SelectedPort(), PORT_LEFT);

    ASSERT_TRUE(PlaceTemplate(*formula, TemplateFamily::Radical, 2)); // "H" bonded on its right
    EXPECT_EQ(Outline(formula), "C H|");
    const NodeGraph& nodes = formula->GetNodes();
    EXPECT_EQ(nodes[b].PortTo(2), PORT_NONE) << "no link leads back to the cut-off side";
    formula->Undo();
    EXPECT_EQ(Outline(formula), "A B C|");
    formula->Redo();
    EXPECT_EQ(Outline(formula), "C H|");
}

TEST(Templates, AGroupComesWithItsChildren)
{
    const Formula formula = Placed(TemplateFamily::FunctionGroup, 8);
    EXPECT_EQ(Outline(formula), "|C HO O|");
    const tOrganicNode& root = formula->GetNodes()[formula->GetSequence()[1]];
    EXPECT_EQ(formula->GetNodes()[root.m_nLink[PORT_UP]].m_strText, u"O");
    EXPECT_EQ(root.m_nPort[PORT_UP], 2);
    EXPECT_EQ(formula->GetEditState().SelectedPort(), PORT_RIGHT);
}

// What is typed while a bond is chosen for the next pick, which takes no typing, goes on in the run after the
// structure.
TEST(Templates, WhatIsTypedOnAChosenBondGoesOnAfterTheStructure)
{
    const Formula formula = Placed(TemplateFamily::Single, 9);
    ASSERT_NE(formula->GetEditState().SelectedPort(), PORT_NONE);
    ASSERT_TRUE(formula->CanInputChar(u'+'));
    ExpectOneUndoStep(formula, [&] { formula->InputChar(u'+'); });
    formula->InputChar(u'x');
    EXPECT_EQ(Outline(formula), "|CH2|+x");
}

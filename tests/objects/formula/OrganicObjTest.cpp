#include "Formulas.h"

namespace {

// A formula's record with the given integers in place of its nodes.
QByteArray WithNodes(const std::vector<int>& words)
{
    constexpr int kEmptyRunSize = 4 + 17 * 4;
    CArchive ar;
    for (int word : words)
        ar.Fields(word);
    return Saved(FormulaOf(QString())).chopped(kEmptyRunSize) + ar.Bytes();
}

constexpr int kEmptyString = 0x00FFFEFF;

} // namespace

TEST(Formula, EveryKindOfNodeIsSound)
{
    for (const NodeGraph& fragment : FragmentsOfEveryKind()) {
        SCOPED_TRACE(fragment[NodeGraph::kRoot].m_nKind);
        const Formula formula = FormulaOf(QString());
        ASSERT_TRUE(formula->InsertFragment(fragment));
        formula->AttachFragment(Atom(u"OH"_s, {0, 0, 1, 0}));
        ExpectSoundObject(formula);
    }
}

TEST(Formula, NodesAreStoredDepthFirstWithoutTheirBackLinks)
{
    NodeGraph graph({ORG_ATOM});
    const NodeId ring = graph.Add({ORG_RING_6, {}, 0, {0, 0, 0, 0, 0, 1}});
    graph.Link(NodeGraph::kRoot, PORT_LEFT, ring, PORT_LOWER_RIGHT);
    const QByteArray bytes = WithNodes({2, //
                                        1, ORG_ATOM,   0, kEmptyString,
                                        0, 0,          0, 0,
                                        0, 0,          0, //
                                        1, ORG_RING_6, 0, kEmptyString,
                                        0, 0,          0, 0,
                                        0, 1,          6, //
                                        0, 0,          0, 0,
                                        0, 0,          0, 0,
                                        0, 0, //
                                        1, ORG_TEXT,   0, kEmptyString,
                                        0, 0,          0, 0,
                                        0, 0,          0, //
                                        0, 0,          0, 0,
                                        0, 0});
    EXPECT_EQ(Saved(FormulaOf(graph)), bytes);
    EXPECT_EQ(Saved(ReadObjects(bytes).at(0)), bytes);
    EXPECT_EQ(Saved(ReadObjects(WithNodes({0})).at(0)), Saved(FormulaOf(QString())));
}

TEST(Formula, DamagedNodesAreRefused)
{
    std::vector<int> absent(40), endless{1};
    absent[0] = 1;
    for (int depth = 0; depth < 100000; ++depth)
        endless.insert(endless.end(), {1, ORG_ATOM, 0, kEmptyString, 0, 0, 0, 0, 0, 0, 0});
    for (const auto& words : {std::vector{-1}, absent, endless})
        EXPECT_THROW(ReadObjects(WithNodes(words)), ArchiveError);
}

TEST(Formula, ChainGrowsNoLongerThanCanBeReopened)
{
    NodeGraph chain = Atom(u"C"_s, {});
    while (chain.Size() < kMaxLinkedNodes - 1)
        chain.AddAt(chain.Size() - 1, PORT_RIGHT, {ORG_ATOM, u"C"_s, 0, {0, 0, 1, 0}});
    const Formula formula = FormulaOf(chain);
    EXPECT_TRUE(formula->AttachFragment(Atom(u"C"_s, {1, 0, 1, 0})));
    EXPECT_FALSE(formula->AttachFragment(Atom(u"C"_s, {1, 0, 1, 0})));
    EXPECT_EQ(Saved(Reopened(formula)), Saved(formula));
}

TEST(OrganicLayout, NodesAreCentredInLinesThatFollowEachOther)
{
    const Formula formula = FormulaOf(u"A"_s);
    formula->AddFragment(Atom(u"C"_s, {0, 1, 0, 1}));
    formula->AddLineBreak();
    formula->InsertText(u"B"_s);
    EXPECT_EQ(ItemOf(formula, u"A"_s).m_frame.TopLeft(), (Point{50, 80}));
    EXPECT_EQ(ItemOf(formula, u"C"_s).m_frame.TopLeft(), (Point{ItemOf(formula, u"A"_s).m_frame.right, 60}));
    EXPECT_EQ(ItemOf(formula, u"B"_s).m_frame.TopLeft(), (Point{50, 124}));
    EXPECT_EQ(formula->GetBounds().h, 88);
}

TEST(OrganicLayout, ChildrenStandRoundTheirBase)
{
    const auto frames = [](const NodeGraph& group) {
        const Formula formula = FormulaOf(group);
        return std::array{ItemOf(formula, group[NodeGraph::kRoot].m_strText).m_frame,
                          ItemOf(formula, u"above"_s).m_frame, ItemOf(formula, u"92"_s).m_frame};
    };
    const auto [sign, condition, lowerCondition] = frames(Sign());
    EXPECT_EQ(sign.Width(), FormulaText(kSignText, {}).Width() + condition.Width());
    EXPECT_EQ(condition.bottom, sign.top);
    EXPECT_EQ(lowerCondition.top, sign.bottom + 1);
    EXPECT_NEAR(lowerCondition.Center().x, sign.Center().x, 1);

    const auto [element, mass, atomic] = frames(Group(ORG_ISOTOPE, u"U"_s, ORG_ISOTOPE_NUMBER));
    EXPECT_EQ((Point{mass.right, mass.top}), element.TopLeft());
    EXPECT_EQ((Point{atomic.right, atomic.bottom}), (Point{element.left, element.bottom}));

    const auto [base, superscript, subscript] = frames(Group(ORG_SCRIPT_BASE, u"X  "_s, ORG_SCRIPT));
    EXPECT_EQ(superscript.left, base.left + FormulaText(u"X"_s, {}).Width());
    EXPECT_LT(superscript.top, base.top);
    EXPECT_GT(subscript.bottom, base.bottom);
}

TEST(OrganicCaret, ClickOnADrawnBondSelectsItsPort)
{
    for (const NodeGraph& fragment : FragmentsOfEveryKind()) {
        const tOrganicNode& node = fragment[NodeGraph::kRoot];
        const Formula formula = FormulaOf(fragment);
        const Picture picture = Drawn(*formula);
        for (const Port port : kPorts) {
            if (node.BondOrder(port) == 0)
                continue;
            const Point onBond = BondStub(ItemOf(formula, node.m_strText), node, port, {}).m_ptBody + Outward(port, 9);
            EXPECT_EQ(picture.At(onBond.x, onBond.y), node.BondOrder(port) == 2 ? kWhite : kBlack);
            formula->SetCaretFromPoint(onBond);
            EXPECT_FALSE(formula->GetCaret());
            EXPECT_EQ(formula->GetEditState().SelectedPort(), port) << node.m_strText.toStdString();
        }
    }
}

TEST(Formula, LengthOfTheSelectedBondIsUndoneAndCloned)
{
    const Formula formula = FormulaOf(Atom(u"C"_s, {0, 0, 0, 2}));
    tOrganicProp properties = formula->GetProperties();
    properties.m_nSelBondLen = 30;
    properties.m_signStyle.m_nArrowType = ARROWHEAD_OPEN;
    ExpectOneUndoStep(formula, [&] { formula->SetProperties(properties); });
    EXPECT_EQ(formula->Clone()->GetBounds().h, 24 + 30);
    formula->Undo();
    EXPECT_EQ(formula->GetBounds().h, 24 + kDefaultBondLength);
}

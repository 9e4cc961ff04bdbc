#include "objects/ObjectFactory.h"
#include "objects/skeletal/Tools.h"
#include "objects/skeletal/UniformOrganicObj.h"
#include "ui/EditorDriver.h"

using namespace testing;

namespace {

class Skeletal : public EditorTest
{
protected:
    const CUniformOrganicObj& Structure() { return Top<CUniformOrganicObj>(); }
    const tBondShape& Bond(size_t index)
    {
        return dynamic_cast<const CBondObj&>(*Structure().GetChildren().at(index)).GetShape();
    }
    const CTextObj* Text() { return dynamic_cast<const CTextObj*>(Structure().GetChildren().back().get()); }
    void Tool(int tool) { Pick(ID_UNIFORMORGANIC, tool); }
};

} // namespace

TEST_F(Skeletal, NaphthaleneWithAChainIsDrawnTypedDraggedAndUndoneToTheStart)
{
    std::vector states{Contents()};
    // Each edit is one undo step. Switching the typing level need not change what is saved.
    const auto step = [&](const std::function<void()>& edit, bool saved = true) {
        edit();
        EXPECT_TRUE(ShowsFreshDrawing()) << "edit " << states.size();
        if (saved) {
            EXPECT_NE(Contents(), states.back()) << "edit " << states.size();
        }
        states.push_back(Contents());
    };
    step([&] { Tool(UO_TOOL_BENZENE), Click({200, 200}); });
    ASSERT_THAT(Structure().GetChildren(), SizeIs(6));
    const PointF farCorner = Bond(2).m_ptEnd;
    step([&] { Tool(UO_TOOL_RING6), Click(Midpoint(Bond(0).m_ptStart, Bond(0).m_ptEnd)); });
    ASSERT_THAT(Structure().GetChildren(), SizeIs(11));
    step([&] { Tool(BOND_SINGLE), Click(farCorner); });
    const PointF chainEnd = Bond(11).m_ptEnd;
    EXPECT_GT(chainEnd.x, farCorner.x + 30);
    step([&] { Tool(BOND_DOUBLE), Click(Midpoint(farCorner, chainEnd)); });
    EXPECT_EQ(Bond(11).m_nKind, BOND_DOUBLE);
    step([&] { Tool(UO_TOOL_TEXT), Click(chainEnd); });
    ASSERT_TRUE(Text());
    for (const QChar character : u"CH2OH"_s) {
        // The digit is lowered by the subscript button, which then switches back.
        if (character.isDigit())
            step([&] { Command(ID_FONT_SUBSCRIPT); }, false);
        step([&] { Type({&character, 1}); });
        if (character.isDigit())
            step([&] { Command(ID_FONT_SUBSCRIPT); }, false);
    }
    ASSERT_EQ(Text()->GetText().Count(), 5);
    EXPECT_THAT(Text()->GetText().m_arrNodes,
                ElementsAre(Field(&tTextNode::m_nType, TEXT_NORMAL), Field(&tTextNode::m_nType, TEXT_NORMAL),
                            Field(&tTextNode::m_nType, TEXT_SUBSCRIPT), Field(&tTextNode::m_nType, TEXT_NORMAL),
                            Field(&tTextNode::m_nType, TEXT_NORMAL)));
    // The text's frame lies on whole units, so its joint is the bond's end only to within one.
    EXPECT_LT(Distance(Text()->GetJointPoint(JOINT_LEFT), Bond(11).m_ptEnd), 1);
    step([&] { Drag(chainEnd, chainEnd + PointF(10, 20)); });
    EXPECT_EQ(Bond(11).m_ptEnd, chainEnd + PointF(10, 20));
    EXPECT_LT(Distance(Text()->GetJointPoint(JOINT_LEFT), Bond(11).m_ptEnd), 1);

    EXPECT_EQ(WriteObjects(ReadObjects(Contents())), Contents());
    for (; states.size() > 1; states.pop_back()) {
        EXPECT_EQ(Contents(), states.back()) << "edit " << states.size() - 1;
        Keys("Ctrl+Z");
    }
    EXPECT_THAT(Page(), IsEmpty());
}

TEST_F(Skeletal, SelectionModesNeedAStructureAndPartModeDeletesOneChild)
{
    for (const int mode : {UO_TOOL_SELECT_ALL, UO_TOOL_SELECT_PART}) {
        Tool(mode), Click({200, 200});
        EXPECT_THAT(Page(), IsEmpty());
    }

    Tool(UO_TOOL_RING5), Click({200, 200});
    Tool(UO_TOOL_SELECT_PART);
    const QByteArray ring = Contents();
    Click(Midpoint(Bond(0).m_ptStart, Bond(0).m_ptEnd));
    Keys("Del");
    EXPECT_THAT(Structure().GetChildren(), SizeIs(4));
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), ring);

    Tool(UO_TOOL_SELECT_ALL);
    Keys("Del");
    EXPECT_THAT(Page(), IsEmpty());

    // The last child takes the structure with it, and comes back with it.
    Tool(BOND_WEDGE), Click({200, 200});
    Tool(UO_TOOL_SELECT_PART);
    const QByteArray bond = Contents();
    Click(Midpoint(Bond(0).m_ptStart, Bond(0).m_ptEnd));
    Keys("Del");
    EXPECT_THAT(Page(), IsEmpty());
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), bond);
}

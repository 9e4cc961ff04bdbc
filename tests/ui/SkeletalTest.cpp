#include "objects/ObjectFactory.h"
#include "objects/skeletal/Tools.h"
#include "objects/skeletal/UniformOrganicObj.h"
#include "ui/EditorDriver.h"

#include <QApplication>
#include <QClipboard>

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
    BeginSteps();
    Tool(UO_TOOL_BENZENE), Click({200, 200}), EndStep();
    ASSERT_THAT(Structure().GetChildren(), SizeIs(6));
    const PointF farCorner = Bond(2).m_ptEnd;
    Tool(UO_TOOL_RING6), Click(Midpoint(Bond(0).m_ptStart, Bond(0).m_ptEnd)), EndStep();
    ASSERT_THAT(Structure().GetChildren(), SizeIs(11));
    Tool(BOND_SINGLE), Click(farCorner), EndStep();
    const PointF chainEnd = Bond(11).m_ptEnd;
    EXPECT_GT(chainEnd.x, farCorner.x + 30);
    Tool(BOND_DOUBLE), Click(Midpoint(farCorner, chainEnd)), EndStep();
    EXPECT_EQ(Bond(11).m_nKind, BOND_DOUBLE);
    Tool(UO_TOOL_TEXT), Click(chainEnd);
    ASSERT_TRUE(Text());
    for (const QChar character : u"CH2OH"_s) {
        // The digit is lowered by the subscript button, which then switches back.
        if (character.isDigit())
            Command(ID_FONT_SUBSCRIPT), EndStep(false);
        Type({&character, 1}), EndStep();
        if (character.isDigit())
            Command(ID_FONT_SUBSCRIPT), EndStep(false);
    }
    ASSERT_EQ(Text()->GetText().Count(), 5);
    EXPECT_THAT(Text()->GetText().m_arrNodes,
                ElementsAre(Field(&tTextNode::m_nType, TEXT_NORMAL), Field(&tTextNode::m_nType, TEXT_NORMAL),
                            Field(&tTextNode::m_nType, TEXT_SUBSCRIPT), Field(&tTextNode::m_nType, TEXT_NORMAL),
                            Field(&tTextNode::m_nType, TEXT_NORMAL)));
    // The text's frame lies on whole units, so its joint is the bond's end only to within one.
    EXPECT_LT(Distance(Text()->GetJointPoint(JOINT_LEFT), Bond(11).m_ptEnd), 1);
    Drag(chainEnd, chainEnd + PointF(10, 20)), EndStep();
    EXPECT_EQ(Bond(11).m_ptEnd, chainEnd + PointF(10, 20));
    EXPECT_LT(Distance(Text()->GetJointPoint(JOINT_LEFT), Bond(11).m_ptEnd), 1);

    EXPECT_EQ(WriteObjects(ReadObjects(Contents())), Contents());
    ExpectStepsUndoAndRedo();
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

// A chain drawn bond by bond, with the page clicked between, is one structure: the bond tool at an end of a structure
// that is not selected grows it, as the cursor says. A click on a bond selects it whole, and one Delete takes it.
TEST_F(Skeletal, AChainDrawnWithTheBondToolGoesWithOneDelete)
{
    Tool(BOND_SINGLE), Click({300, 300});
    for (int bonds = 1; bonds < 3; ++bonds)
        Click({700, 600}), Tool(BOND_SINGLE), Click(Bond(bonds - 1).m_ptEnd);
    ASSERT_THAT(Page(), SizeIs(1));
    ASSERT_THAT(Structure().GetChildren(), SizeIs(3));
    const QByteArray chain = Contents();

    Click({700, 600}), Click(Midpoint(Bond(0).m_ptStart, Bond(0).m_ptEnd));
    Keys("Del");
    EXPECT_THAT(Page(), IsEmpty());
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), chain);
}

// A press away from the selected structure starts another at the press point, as with anything else selected; a press
// at one of its joints still grows it.
TEST_F(Skeletal, APressAwayFromTheSelectedStructureStartsAnother)
{
    BeginSteps();
    const std::pair<PointF, QString> labels[]{{{200, 200}, u"AAA"_s}, {{200, 400}, u"BBB"_s}};
    for (const auto& [at, typed] : labels) {
        // An empty text is no step of its own: it is one with its first letter.
        Tool(UO_TOOL_TEXT), Click(at);
        for (const QChar character : typed)
            Type({&character, 1}), EndStep();
    }
    ASSERT_THAT(Page(), SizeIs(2));
    for (size_t i = 0; i < 2; ++i) {
        const auto& children = dynamic_cast<const CUniformOrganicObj&>(*Page()[i]).GetChildren();
        ASSERT_THAT(children, SizeIs(1));
        const auto& label = dynamic_cast<const CTextObj&>(*children[0]);
        QString shown;
        for (int node = 0; node < label.GetText().Count(); ++node)
            shown += label.GetText().CharToString(node);
        EXPECT_EQ(shown, labels[i].second);
        EXPECT_LT(Distance(label.GetJointPoint(JOINT_LEFT), labels[i].first), 1);
    }
    ExpectStepsUndoAndRedo();

    for (const auto& [tool, x] : {std::pair{BOND_SINGLE, 500}, {UO_TOOL_RING6, 700}}) {
        const size_t objects = Page().size();
        Tool(tool), Click(PointF(x, 200));
        const size_t children = Structure().GetChildren().size();
        Tool(tool), Click(PointF(x, 200));
        EXPECT_THAT(Page(), SizeIs(objects + 1));
        EXPECT_GT(Structure().GetChildren().size(), children);
        Tool(tool), Click(PointF(x, 400));
        EXPECT_THAT(Page(), SizeIs(objects + 2));
        EXPECT_THAT(Structure().GetChildren(), SizeIs(children));
    }
}

// The middle carbon of a chain takes a third bond from a drag that starts a little off it or ends on it, and a fourth;
// after that it is full, and the cursor says so.
TEST_F(Skeletal, TheThirdBondAtACarbonIsDrawnFromEitherEndOfADrag)
{
    Tool(BOND_SINGLE), Click({200, 200});
    Tool(BOND_SINGLE), Click({240, 200});
    ASSERT_THAT(Structure().GetChildren(), SizeIs(2));
    const PointF carbon = Bond(0).m_ptEnd;
    const QByteArray chain = Contents();

    const std::pair<PointF, PointF> drags[]{
        {carbon + PointF(3, 3), carbon + PointF(0, -40)},
        {carbon + PointF(0, -60), carbon + PointF(-2, 2)},
    };
    for (const auto& [from, to] : drags) {
        Tool(BOND_SINGLE), Drag(from, to);
        EXPECT_THAT(Page(), SizeIs(1)) << "no structure of its own";
        ASSERT_THAT(Structure().GetChildren(), SizeIs(3));
        EXPECT_EQ(Bond(2).m_ptStart, carbon);
        EXPECT_LT(Distance(Bond(2).m_ptEnd, carbon + PointF(0, -40)), 0.01) << "straight up, into the free place";
        Keys("Ctrl+Z");
        ASSERT_EQ(Contents(), chain);
    }

    Tool(BOND_SINGLE), Click(carbon);
    Tool(BOND_SINGLE), Click(carbon);
    ASSERT_THAT(Structure().GetChildren(), SizeIs(4));
    const QByteArray full = Contents();
    Tool(BOND_SINGLE), MoveTo(carbon + PointF(20, 20)), MoveTo(carbon);
    EXPECT_EQ(CursorShape(), Qt::ForbiddenCursor);
    Click(carbon);
    EXPECT_EQ(Contents(), full);
    Keys("Ctrl+Z");
    EXPECT_THAT(Structure().GetChildren(), SizeIs(3)) << "the refused bond left no step";
}

// A press of the text tool that is never typed into leaves no trace once the user moves on, whether it began a
// structure or hung the text on one; a typed text stays.
TEST_F(Skeletal, AnUntypedTextGoesWhenTheUserMovesOnAndLeavesNoStep)
{
    Tool(BOND_SINGLE), Click({200, 200});
    const QByteArray bond = Contents();
    const PointF end = Bond(0).m_ptEnd;
    const std::pair<const char*, std::function<void()>> routes[]{
        {"a click elsewhere",
         [&] {
             Click({500, 500});
         }},
        {"another tool", [&] { Tool(BOND_DOUBLE); }},
        {"a command", [&] { Keys("Ctrl+A"); }},
    };
    for (const PointF at : {PointF(400, 300), end}) {
        for (const auto& [route, moveOn] : routes) {
            SCOPED_TRACE(route);
            Click(Midpoint(Bond(0).m_ptStart, end));
            Tool(UO_TOOL_TEXT), Click(at);
            ASSERT_THAT(Page(), SizeIs(at == end ? 1 : 2));
            ASSERT_NE(Contents(), bond);
            moveOn();
            View().ArmTool(ID_NONE);
            EXPECT_EQ(Contents(), bond);
            EXPECT_FALSE(IsEnabled(ID_EDIT_REDO));
            Keys("Ctrl+Z");
            EXPECT_THAT(Page(), IsEmpty()) << "the step before the press is next";
            Keys("Ctrl+Y");
        }
    }
    Tool(UO_TOOL_TEXT), Click({400, 300});
    Type(u"N");
    Click({500, 500});
    EXPECT_THAT(Page(), SizeIs(2));
}

// A structure selected whole marks its texts, and what is typed on it goes into the text where its caret stands, as a
// formula takes it; the caret shows there from then on.
TEST_F(Skeletal, WhatIsTypedOnAStructureSelectedWholeGoesIntoItsText)
{
    const auto label = [this] {
        QString shown;
        for (int node = 0; node < Text()->GetText().Count(); ++node)
            shown += Text()->GetText().CharToString(node);
        return shown;
    };
    const auto typeLabel = [this](PointF at) {
        Tool(UO_TOOL_TEXT), Click(at), Type(u"ab");
        Click({500, 500});
    };
    const std::tuple<const char*, std::function<void()>, const char16_t*> selections[]{
        {"Ctrl+A on a label from a file",
         [&] {
             typeLabel({300, 300});
             SaveAndReopen();
             Keys("Ctrl+A");
         },
         u"abx"},
        {"a click on a bond",
         [&] {
             Tool(BOND_SINGLE), Click({200, 200});
             typeLabel(Bond(0).m_ptEnd);
             Click(Midpoint(Bond(0).m_ptStart, Bond(0).m_ptEnd));
         },
         u"abx"},
        {"undo",
         [&] {
             Tool(BOND_SINGLE), Click({200, 200});
             typeLabel(Bond(0).m_ptEnd);
             const PointF onBond = Midpoint(Bond(0).m_ptStart, Bond(0).m_ptEnd);
             Click(onBond), Tool(BOND_DOUBLE), Click(onBond);
             Keys("Ctrl+Z");
         },
         u"abx"},
    };
    for (const auto& [name, select, typed] : selections) {
        SCOPED_TRACE(name);
        Keys("Ctrl+A"), Keys("Ctrl+D");
        select();
        ASSERT_THAT(Selection(), SizeIs(1));
        const QByteArray before = Contents();
        Type(u"x");
        EXPECT_EQ(label(), QString::fromUtf16(typed));
        EXPECT_TRUE(View().GetCaret());
        Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), before) << "one step";
    }
}

// A drag marks every character between the press and the release, however fast the pointer went, also with no move
// seen before the release, and wherever it was let go past an end; Left and Right then put the caret at the mark's
// start or its end.
TEST_F(Skeletal, ADragMarksUpToThePointerAtAnySpeedAndTheArrowsLeaveTheMarkAtItsEnds)
{
    Tool(UO_TOOL_TEXT), Click({300, 300}), Type(u"abcdef");
    const RectF box = Text()->GetRect();
    const float middle = box.y + box.h / 2;
    const PointF insideF(box.Right() - 2, middle);
    const PointF insideA(box.x + 1, middle);
    const auto drag = [&](PointF from, PointF to, int steps) {
        Press(from);
        for (int step = 1; step <= steps; ++step)
            MoveTo(from + (to - from) * (float(step) / steps));
        Release(to);
    };
    for (const int steps : {0, 1, 40}) {
        for (const auto& [from, to, marked] : {std::tuple{insideF, PointF(box.x - 30, middle + 25), u"abcdef"_s},
                                               {insideA, PointF(box.Right() + 40, middle - 20), u"abcdef"_s},
                                               {insideF, PointF(box.x + box.w / 2, middle), u"def"_s}}) {
            SCOPED_TRACE(steps);
            drag(from, to, steps);
            ASSERT_TRUE(Structure().HasTextSelection());
            Keys("Ctrl+C");
            EXPECT_EQ(QApplication::clipboard()->text(), marked);
        }
    }
    for (const auto& [key, atEnd] : {std::pair{"Left", false}, {"Right", true}}) {
        drag(insideF, PointF(box.x + box.w / 2, middle), 1);
        const RectF before = Structure().GetRect();
        Keys(key);
        EXPECT_EQ(Structure().GetRect(), before) << key << " moves the caret, not the structure";
        EXPECT_FALSE(Structure().HasTextSelection());
        Type(u"x");
        EXPECT_EQ(Text()->SelectedCharacters(), QString());
        QString reading;
        for (int node = 0; node < Text()->GetText().Count(); ++node)
            reading += Text()->GetText().CharToString(node);
        EXPECT_EQ(reading, atEnd ? u"abcdefx"_s : u"abcxdef"_s) << key;
        Keys("Backspace");
    }
}

// 上标 and 下标 raise and lower the characters marked in an atom's text as in a label, and are grey where they cannot
// act: with a mark at the start of a line, or a structure selected whole.
TEST_F(Skeletal, ScriptsActOnTheMarkOfAnAtomTextAndAreGreyWhereTheyCannot)
{
    Tool(BOND_SINGLE), Click({300, 300});
    const PointF end = Bond(0).m_ptEnd;
    Tool(UO_TOOL_TEXT), Click(end), Type(u"OH");
    const RectF box = Text()->GetRect();
    const float middle = box.y + box.h / 2;
    Drag(PointF(box.x + box.w * 0.6f, middle), PointF(box.Right() + 10, middle));
    ASSERT_EQ(Text()->SelectedCharacters(), u"H"_s);
    ASSERT_TRUE(IsEnabled(ID_FONT_SUPERSCRIPT));
    Command(ID_FONT_SUPERSCRIPT);
    EXPECT_EQ(Text()->GetText().m_arrNodes.at(1).m_nType, TEXT_SUPERSCRIPT);
    Keys("Ctrl+Z");
    EXPECT_EQ(Text()->GetText().m_arrNodes.at(1).m_nType, TEXT_NORMAL);

    Click(PointF(box.Right() - 1, middle));
    Drag(PointF(box.Right() - 1, middle), PointF(box.x - 10, middle));
    ASSERT_EQ(Text()->SelectedCharacters(), u"OH"_s);
    EXPECT_FALSE(IsEnabled(ID_FONT_SUPERSCRIPT));
    EXPECT_FALSE(IsEnabled(ID_FONT_SUBSCRIPT));
    Click({600, 600}), Click(PointF(box.x + 2, middle));
    ASSERT_FALSE(View().GetCaret());
    EXPECT_FALSE(IsEnabled(ID_FONT_SUPERSCRIPT));
}

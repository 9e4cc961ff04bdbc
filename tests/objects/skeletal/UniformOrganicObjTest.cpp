#include "objects/skeletal/UniformOrganicObj.h"

#include "support/Arrows.h"
#include "support/ObjectChecks.h"

#include <random>

namespace {

using Structure = std::shared_ptr<CUniformOrganicObj>;

constexpr PointF kOrigin(200, 200);
constexpr int kEndHandle = HANDLE_JOINT_BASE + JOINT_END;

Structure Started(int tool)
{
    const auto structure = std::make_shared<CUniformOrganicObj>();
    structure->AddAtJoint(kOrigin, tool);
    return structure;
}

// One bond from the origin, at an angle clockwise on the page.
Structure Bond(double degrees)
{
    const Structure structure = Started(BOND_SINGLE);
    structure->DragHandle(kEndHandle, Polar(kOrigin, 40, Radians(degrees)));
    return structure;
}

const tBondShape& Shape(const Structure& structure, size_t index)
{
    return dynamic_cast<CBondObj&>(*structure->GetChildren().at(index)).GetShape();
}

// The children from the given one on close a ring of equal sides, whose short lines lie inside it.
void ExpectRing(const Structure& structure, size_t first, int tool)
{
    const size_t size = RingSize(tool);
    ASSERT_EQ(structure->GetChildren().size(), first + size);
    std::vector<PointF> ends;
    for (size_t i = first; i < first + size; ++i)
        ends.insert(ends.end(), {Shape(structure, i).m_ptStart, Shape(structure, i).m_ptEnd});
    const PointF center = RectF::Bounding(ends).Center();

    for (size_t i = first; i < first + size; ++i) {
        const tBondShape& bond = Shape(structure, i);
        EXPECT_EQ(std::ranges::count(ends, bond.m_ptStart), 2);
        // A chair is drawn in perspective.
        if (tool != UO_TOOL_CHAIR1 && tool != UO_TOOL_CHAIR2) {
            EXPECT_NEAR(Distance(bond.m_ptStart, bond.m_ptEnd), 40, 0.05);
        }
        if (bond.m_nKind == BOND_LONG_SHORT_DOUBLE) {
            const PointF shortLine = skeletal::BondStrokes(bond)[0].path.Figures()[0].Bounds().Center();
            EXPECT_LT(Distance(shortLine, center), Distance(Midpoint(bond.m_ptStart, bond.m_ptEnd), center) - 3);
        }
    }
}

} // namespace

TEST(SkeletalStructure, RingsCloseInEveryDirectionWithTheirShortLinesInside)
{
    for (int tool = UO_TOOL_RING3; tool <= UO_TOOL_BENZENE; ++tool) {
        ExpectSoundObject(Started(tool));
        for (int degrees = 0; degrees < 360; degrees += 6) {
            SCOPED_TRACE(testing::Message() << "tool " << tool << " at " << degrees);
            const Structure grown = Bond(degrees);
            grown->AddAtJoint(kOrigin, tool);
            grown->Offset({1000, 1000});
            ExpectRing(grown, 1, tool);

            const Structure fused = Bond(degrees);
            fused->ModifySelectedChild(tool);
            ExpectRing(fused, 0, tool);
        }
    }
}

TEST(SkeletalStructure, FusedRingGoesToTheEmptierSide)
{
    for (const int tool : {UO_TOOL_RING5, UO_TOOL_CHAIR1, UO_TOOL_CHAIR2}) {
        const Structure structure = Started(BOND_SINGLE);
        ASSERT_TRUE(structure->ApplyTool({220, 200}, tool));
        EXPECT_GE(structure->GetRect().y, 198) << "a tie goes below";
        ASSERT_TRUE(structure->ApplyTool({220, 199}, tool));
        EXPECT_LT(structure->GetRect().y, 180);
    }
}

TEST(SkeletalStructure, NewBondsTakeTheWidestGapAndAvoidTexts)
{
    const Structure chain = Started(BOND_SINGLE);
    // A press as far off as the joint's mark reaches grows there; one on the bond further off leaves it as it is.
    EXPECT_FALSE(chain->ApplyTool({230, 201}, BOND_SINGLE));
    ASSERT_TRUE(chain->ApplyTool({243, 204}, BOND_SINGLE));
    EXPECT_EQ(Shape(chain, 1).m_ptEnd, PointF(280, 200));
    EXPECT_DOUBLE_EQ(chain->GetNewObjAngle({240, 200}), kPi / 2);
    chain->AddAtJoint({240, 200}, UO_TOOL_TEXT);
    EXPECT_EQ(chain->GetSelectedText()->GetRect().Bottom(), 200);
    EXPECT_DOUBLE_EQ(chain->GetNewObjAngle({240, 200}), 3 * kPi / 2);

    // Right of a text, the free directions straddle zero.
    const Structure label = Bond(-30);
    label->AddAtJoint(kOrigin, UO_TOOL_TEXT);
    EXPECT_NEAR(label->GetNewObjAngle(kOrigin), Radians(330), 1e-3);
    ExpectOneUndoStep(label, [&] { label->AddAtJoint(kOrigin, UO_TOOL_TEXT); });
}

TEST(SkeletalStructure, BondsStayOnATextThatIsEditedOrDragged)
{
    const Structure structure = Started(UO_TOOL_TEXT);
    const CTextObj& text = *structure->GetSelectedText();
    structure->AddAtJoint(text.GetJointPoint(JOINT_RIGHT), BOND_SINGLE);
    structure->AddAtJoint(kOrigin, BOND_SINGLE);
    structure->SetCaretFromPoint(text.GetRect().Center().Truncated());

    const std::function<void()> edits[]{
        [&] { structure->InsertText(u"CH2"_s); },
        [&] { structure->InputChar(u'x'); },
        [&] { structure->MoveCaret(ArrowKey::Left), structure->DeleteInner(); },
        [&] { structure->SetFontHeight(41); },
        [&] { structure->SetSelectedTextFont({{.lfHeight = 30}}); },
        [&] {
            Drag(*structure, HANDLE_JOINT_BASE + JOINT_TOP, {100, 90});
        },
        [&] {
            structure->SelectChildAt(Lerp(Shape(structure, 1).m_ptStart, Shape(structure, 1).m_ptEnd, 0.5));
            Drag(*structure, HANDLE_JOINT_BASE + JOINT_START, {300, 300});
        },
    };
    for (const auto& edit : edits) {
        ExpectOneUndoStep(structure, edit);
        EXPECT_EQ(text.HitJoint(Shape(structure, 1).m_ptStart, kJointRadius), JOINT_RIGHT);
        EXPECT_EQ(text.HitJoint(Shape(structure, 2).m_ptStart, kJointRadius), JOINT_LEFT);
    }
}

TEST(SkeletalStructure, DragMovesOnlyWhatWasConnectedAtThePress)
{
    const Structure chain = Started(BOND_SINGLE);
    chain->AddAtJoint({240, 200}, BOND_SINGLE);
    chain->AddAtJoint({280, 200}, BOND_SINGLE);
    chain->SelectChildAt({280, 200});
    ExpectOneUndoStep(chain, [&] {
        chain->BeginReshape();
        chain->DragHandle(kEndHandle, kOrigin);
        chain->DragHandle(kEndHandle, {220, 200});
        chain->EndReshape();
    });
    EXPECT_EQ(Shape(chain, 0).m_ptStart, kOrigin);
    EXPECT_EQ(Shape(chain, 2).m_ptStart, PointF(220, 200));

    // That joint now lies on the body of the first bond.
    chain->SelectChildAt({220, 200});
    EXPECT_EQ(chain->GetSelectedChild(), chain->GetChildren()[1].get());
    EXPECT_FALSE(Drag(*chain, kEndHandle, {220, 200}));
}

TEST(SkeletalStructure, PartModeNarrowsStylesAndDeletionToTheSelectedChild)
{
    const Structure structure = Started(UO_TOOL_RING3);
    const auto width = [&](int i) {
        return static_cast<CBondObj&>(*structure->GetChildren()[i]).GetLineStyle().m_fWidth;
    };
    structure->SetLineStyle({.m_fWidth = 2});
    EXPECT_EQ(structure->DeleteInner(), InnerDeletion::Nothing);
    structure->SetSelectMode(CUniformOrganicObj::SelectMode::Part);
    structure->SetLineStyle({.m_fWidth = 3});
    EXPECT_EQ((std::array{width(0), width(1), width(2)}), (std::array{2.f, 2.f, 3.f}));
    ExpectOneUndoStep(structure, [&] { structure->DeleteInner(); });
    EXPECT_EQ(structure->GetSelectedChild(), nullptr);
}

TEST(SkeletalStructure, SolidWedgesAreFilledAndStaySo)
{
    const Structure structure = Started(BOND_SINGLE);
    ExpectOneUndoStep(structure, [&] { structure->ModifySelectedChild(BOND_WEDGE); });
    structure->AddAtJoint(kOrigin, UO_TOOL_TEXT);
    structure->SetProperties(structure->GetProperties());
    EXPECT_EQ(Drawn(*structure).At(235, 200), kBlack);
}

TEST(SkeletalStructure, RefusesChildrenOfOtherClasses)
{
    // The record of a childless structure ends with the count, and a page's is a count and its objects.
    const QByteArray childless = Saved(std::make_shared<CUniformOrganicObj>()).chopped(4);
    EXPECT_NO_THROW(ReadObjects(childless + Saved(std::make_shared<CBondObj>())));
    EXPECT_THROW(ReadObjects(childless + Saved(MakeArrow({0, 0, 9, 9}))), ArchiveError);
}

TEST(SkeletalStructure, RandomEditsUndoAndRedoExactly)
{
    std::mt19937 random(7);
    const auto below = [&](size_t limit) { return static_cast<int>(random() % limit); };
    const Structure s = Started(UO_TOOL_BENZENE);
    PointF joint, inside;
    const std::function<void()> edits[]{
        [&] { s->ApplyTool(joint, below(UO_TOOL_COUNT)); },
        [&] {
            s->ApplyTool(joint, UO_TOOL_TEXT),
                s->SetCaretFromPoint(s->GetSelectedChild()->GetRect().Center().Truncated());
        },
        [&] { s->ApplyTool(inside, below(UO_TOOL_SELECT_ALL - 1) / 2); },
        [&] { s->SetCaretFromPoint(inside.Truncated()), s->DragTextSelection((inside + PointF(15, 5)).Truncated()); },
        [&] {
            // A joint that lies over a text's characters gives way to them.
            s->SelectChildAt(joint);
            if (const auto hit = s->HitHandle(joint))
                Drag(*s, hit->m_nHandle, joint + PointF(below(30), 7));
        },
        [&] { s->InputChar(u"ab\r\b\x1B"[below(5)]); },
        [&] { s->InsertText(u"C2H5"_s); },
        [&] { s->MoveCaret(ArrowKey::Left); },
        [&] { s->SetScript(below(2) ? TEXT_SUBSCRIPT : TEXT_SUPERSCRIPT); },
        [&] { s->DeleteInner(); },
        [&] { s->SetFontHeight(10 + below(30)); },
        [&] { s->SetLineStyle({.m_fWidth = 1.f + below(3)}); },
        [&] { s->SetProperties({.m_fBondSpacing = 1.f * below(6)}); },
    };

    s->SetSelectMode(CUniformOrganicObj::SelectMode::Part);
    std::vector states{Saved(s)};
    for (int step = 0; step < 600; ++step) {
        const CJointedObj& child = *s->GetChildren()[below(s->GetChildren().size())];
        joint = child.GetJointPoint(child.GetJoints()[below(2)]);
        inside = child.GetRect().Center();
        edits[below(std::size(edits))]();
        if (s->GetCommandIndex() > std::ssize(states))
            states.push_back(Saved(s));
        ASSERT_TRUE(Saved(s) == states.back()) << "unrecorded change at step " << step;
    }
    for (size_t i = states.size() - 1; i > 0; --i) {
        s->Undo();
        ASSERT_TRUE(Saved(s) == states[i - 1]) << "undo " << i;
    }
    for (size_t i = 1; i < states.size(); ++i) {
        s->Redo();
        ASSERT_TRUE(Saved(s) == states[i]) << "redo " << i;
    }
}

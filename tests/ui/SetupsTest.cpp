#include "objects/setups/Setups.h"

#include "ui/EditorDriver.h"

using namespace testing;

using Setups = EditorTest;

namespace {

// Where each member's turned frame has its centre, and the angles it is turned by.
std::vector<std::pair<PointF, double>> Placement(const CCompositeObj& group)
{
    std::vector<std::pair<PointF, double>> placement;
    for (const ObjectPtr& child : group.GetChildren())
        placement.emplace_back(
            RotatePoint(child->GetRotateAngle(), child->GetRect().Center(), child->GetRotateCenter()),
            child->GetRotateAngle());
    return placement;
}

// A press on a member would bring it to the top of the group, so the corner to drag is one that lies on no member.
PointF FreeCorner(const CCompositeObj& group)
{
    for (const int handle : {HANDLE_BOTTOM_RIGHT, HANDLE_TOP_RIGHT, HANDLE_BOTTOM_LEFT}) {
        const PointF corner = group.GetHandlePoint(handle);
        if (std::ranges::none_of(group.GetChildren(), [=](const ObjectPtr& child) { return child->HitTest(corner); }))
            return corner;
    }
    ADD_FAILURE() << "every corner lies on a member";
    return {};
}

} // namespace

TEST_F(Setups, EachIsPlacedFromTheComboUnselectedAndTakenBackByUndo)
{
    for (int id = 0; id < kSetupCount; ++id) {
        Pick(ID_COMPOSITELABS, id);
        ASSERT_THAT(Page(), SizeIs(1)) << id;
        EXPECT_THAT(Top<CCompositeObj>().GetChildren(), SizeIs(BuildSetup(id)->GetChildren().size()));
        EXPECT_THAT(Selection(), IsEmpty());
        EXPECT_EQ(View().GetTool(), ID_NONE);
        EXPECT_TRUE(ShowsFreshDrawing()) << id;
        Keys("Ctrl+Z");
        EXPECT_THAT(Page(), IsEmpty()) << id;
    }

    Pick(ID_COMPOSITELABS, 33);
    Pick(ID_COMPOSITELABS, 33);
    ASSERT_THAT(Page(), SizeIs(2));
    EXPECT_EQ(Page()[0]->GetRect(), Page()[1]->GetRect());
    EXPECT_NE(Page()[0], Page()[1]);
}

TEST_F(Setups, AResizeKeepsTheMembersTurnedAndJoinedAndIsUndoneExactly)
{
    for (const int id : {10, 15, 16, 20, 31, 32, 33}) {
        Pick(ID_COMPOSITELABS, id);
        const auto& group = Top<CCompositeObj>();
        const RectF before = group.GetRect();
        const auto placed = Placement(group);
        const QByteArray contents = Contents();

        Keys("Ctrl+A");
        const PointF corner = FreeCorner(group);
        Drag(corner, corner + (corner - before.Center()));
        const RectF after = group.GetRect();
        ASSERT_NEAR(after.w / before.w, 1.5, 0.02) << id;
        ASSERT_NEAR(after.h / before.h, 1.5, 0.02) << id;
        const auto resized = Placement(group);
        for (size_t i = 0; i < placed.size(); ++i) {
            const auto [centre, angle] = placed[i];
            const PointF mapped(after.x + (centre.x - before.x) * after.w / before.w,
                                after.y + (centre.y - before.y) * after.h / before.h);
            EXPECT_THAT(resized[i].first, IsNear(mapped, 1.5f)) << id << " member " << i;
            EXPECT_NEAR(resized[i].second, angle, 1e-6) << id << " member " << i;
        }
        EXPECT_TRUE(ShowsFreshDrawing()) << id;

        Keys("Ctrl+Z");
        EXPECT_TRUE(Contents() == contents) << id;
        Command(ID_EDIT_UNGROUP);
        EXPECT_THAT(Page(), SizeIs(placed.size())) << id;
        Keys("Ctrl+Z");
        EXPECT_TRUE(Contents() == contents) << id;
        Keys("Ctrl+Z");
        EXPECT_THAT(Page(), IsEmpty());
    }
}

TEST_F(Setups, AllOfThemAreSavedAndReopenedUnchanged)
{
    for (int id = 0; id < kSetupCount; ++id)
        Pick(ID_COMPOSITELABS, id);
    const QByteArray contents = Contents();
    SaveAndReopen();
    EXPECT_THAT(Page(), SizeIs(kSetupCount));
    EXPECT_TRUE(Contents() == contents);
}

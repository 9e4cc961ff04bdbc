#include "objects/core/CompositeObj.h"

#include "objects/core/SelLabObj.h"
#include "support/Arrows.h"
#include "support/ObjectChecks.h"

namespace {

struct Group : testing::Test
{
    ObjectPtr first = MakeArrow({0, 0, 100, 50});
    ObjectPtr second = MakeArrow({100, 50, 100, 50});
    std::shared_ptr<CCompositeObj> group = std::make_shared<CCompositeObj>(ObjectList{first, second});
};

// Its frame follows its content, which only moves: as a shell diagram's follows its nucleus.
class Centred : public CLabBaseObj
{
public:
    explicit Centred(const RectF& frame) : CLabBaseObj(LABOBJ_ELECTRONSTRUCT)
    {
        m_rcObj = frame;
        ResetRotateCenter();
    }

    std::string_view ClassName() const override { return "Centred"; }
    ObjectPtr Clone() const override { return std::make_shared<Centred>(*this); }
    void SetRect(const RectF&) override {}
    void DrawAt(Canvas&, const RectF&) const override {}
    void DrawDragOutlineAt(Canvas&, const RectF&) const override {}
    bool HitTest(PointF) const override { return false; }
};

} // namespace

TEST_F(Group, IsSoundAndKeepsItsMembersFlagged)
{
    ExpectSoundObject(group);
    EXPECT_EQ(Reopened(group)->GetChildren().at(1)->GetObjFlags(), LABOBJ_ARROW | LABOBJ_GROUPED);
}

TEST_F(Group, ACornerDragKeepsTheProportions)
{
    EXPECT_FALSE(Drag(*group, HANDLE_BOTTOM_RIGHT, {400, 90})) << "outward on one axis, inward on the other";
    ExpectOneUndoStep(group, [&] { Drag(*group, HANDLE_BOTTOM_RIGHT, {400, 150}); });
    EXPECT_EQ(group->GetRect(), RectF(0, 0, 300, 150));
    EXPECT_EQ(second->GetRect(), RectF(150, 75, 150, 75));

    Drag(*group, HANDLE_TOP_LEFT, {150, 100});
    EXPECT_EQ(first->GetRect(), RectF(150, 75, 75, 37.5));
}

TEST_F(Group, MembersKeepTheirAnglesAndFlatOnesAreUndoneToo)
{
    const ObjectPtr turned = MakeArrow({120, 20, -40, 30}, ARK_RIGHT, Radians(200));
    const ObjectPtr flat = MakeArrow({10, 80, 50, 0});
    group->AddChild(turned);
    group->AddChild(flat);
    ExpectOneUndoStep(group, [&] { Drag(*group, HANDLE_BOTTOM_RIGHT, {400, 200}); });
    EXPECT_EQ(turned->GetRotateAngle(), Radians(200));
    EXPECT_THAT(turned->GetRect(), IsNear(RectF(240, 40, -80, 60)));
    EXPECT_EQ(flat->GetRect(), RectF(20, 160, 100, 0));

    Drag(*group, HANDLE_BOTTOM_RIGHT, {-200, -100});
    EXPECT_NEAR(turned->GetRotateAngle(), Radians(20), 1e-9) << "past the fixed corner";
}

TEST_F(Group, AMemberThatKeepsItsFrameIsCarriedAlongByItsCentre)
{
    const auto centred = std::make_shared<Centred>(RectF(170, 70, 20, 20));
    group->AddChild(centred);
    ExpectOneUndoStep(group, [&] { Drag(*group, HANDLE_BOTTOM_RIGHT, {400, 200}); });
    EXPECT_EQ(centred->GetRect(), RectF(350, 150, 20, 20));
    EXPECT_EQ(centred->GetRotateCenter(), PointF(360, 160));
}

TEST_F(Group, SurvivesADragOverItsFixedCorner)
{
    group->BeginReshape();
    for (const PointF pt : {PointF(100, 50), {0, 0}, {400, 200}})
        group->DragHandle(HANDLE_BOTTOM_RIGHT, pt);
    group->EndReshape();
    EXPECT_EQ(second->GetRect(), RectF(200, 100, 200, 100));
}

TEST_F(Group, PressesTakeTheMembersUnderThemInTurnAndLeaveTheirOrder)
{
    const ObjectPtr over = MakeArrow({0, 0, 100, 50});
    group->AddChild(over);
    const PointF onBoth(30, 12.5);
    for (const ObjectPtr& chosen : {first, over, first}) {
        group->ActivateChildAt(onBoth);
        EXPECT_EQ(group->GetActiveChild(), chosen);
    }
    group->ActivateChildAt({-50, -50});
    EXPECT_EQ(group->GetActiveChild(), first);
    group->ActivateChildAt({130, 62.5});
    EXPECT_EQ(group->GetActiveChild(), second);
    EXPECT_EQ(group->GetChildren(), (ObjectList{first, second, over}));
}

TEST_F(Group, OnlyCornersAreHandles)
{
    group->ActivateChildAt({30, 12.5});
    EXPECT_EQ(group->GetActiveChild(), first);

    EXPECT_FALSE(group->HitHandle({100, 0}));
    EXPECT_FALSE(group->HitHandle({100, -30}));
    EXPECT_EQ(group->HitHandle({200, 0})->m_nHandle, HANDLE_TOP_RIGHT);
    EXPECT_EQ(group->GetActiveChild(), nullptr);
}

TEST_F(Group, ASelectionDrawsFromAnOriginWithoutMovingAnything)
{
    group->Offset({150, 150});
    const QByteArray before = Saved(group);
    const Picture picture(300, 200, [&](Canvas& canvas) { CSelLabObj({group}).DrawAt(canvas, {3, 3}); });
    EXPECT_EQ(picture.InkBounds(), (Rect{3, 3, 204, 104}));
    EXPECT_EQ(Saved(group), before);
}

TEST_F(Group, DrawsTheMembersThatCanBeSeenAsTheyDrawThemselves)
{
    const PointF back(-400, -300);
    group->Offset(-back);
    const auto members = [&](Canvas& canvas, PointF moved) {
        for (const ObjectPtr& member : {first, second})
            member->DrawAt(canvas, member->GetRect().Translated(moved));
    };
    // The whole group, a corner of the second arrow, and the first arrow alone; out of sight, and moved back.
    for (const auto& [width, height] : {std::pair{300, 200}, {120, 60}, {60, 40}}) {
        for (const PointF moved : {PointF(0, 0), back}) {
            const Picture grouped(width, height,
                                  [&](Canvas& canvas) { group->DrawAt(canvas, group->GetRect().Translated(moved)); });
            EXPECT_EQ(grouped, Picture(width, height, [&](Canvas& canvas) { members(canvas, moved); })) << width;
            EXPECT_EQ(grouped.IsBlank(), moved == PointF(0, 0)) << width;
        }
    }
}

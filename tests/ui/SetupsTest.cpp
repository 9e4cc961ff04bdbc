#include "objects/setups/Setups.h"

#include "objects/formula/OrganicObj.h"
#include "objects/vessel/ContainerObj.h"
#include "objects/vessel/VesselKinds.h"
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

constexpr int kCorners[] = {HANDLE_TOP_LEFT, HANDLE_TOP_RIGHT, HANDLE_BOTTOM_RIGHT, HANDLE_BOTTOM_LEFT};

// A point where the object is hit, clear of its group's handles, which a press would take instead. None for a member
// that lies wholly under them.
std::optional<PointF> HitPoint(const CLabBaseObj& object, const CLabBaseObj& group)
{
    const RectF frame = object.GetRect().Normalized();
    const auto clearOfHandles = [&](PointF pt) {
        for (int handle = HANDLE_TOP_LEFT; handle <= HANDLE_LEFT; ++handle) {
            if (Distance(group.GetHandlePoint(handle), pt) < 10)
                return false;
        }
        return true;
    };
    for (float y = frame.y; y <= frame.Bottom(); ++y) {
        for (float x = frame.x; x <= frame.Right(); ++x) {
            const PointF pt = RotatePoint(object.GetRotateAngle(), {x, y}, object.GetRotateCenter());
            if (object.HitTest(pt) && clearOfHandles(pt))
                return pt;
        }
    }
    return {};
}

PointF PointOn(const CLabBaseObj& object, const CLabBaseObj& group)
{
    const auto pt = HitPoint(object, group);
    EXPECT_TRUE(pt) << "no point hits the object";
    return pt.value_or(PointF());
}

PointF PointOn(const CLabBaseObj& object)
{
    return PointOn(object, object);
}

constexpr PointF kEmptyPlace{900, 550};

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
        const PointF corner = group.GetHandlePoint(HANDLE_BOTTOM_RIGHT);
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

// A second click, a right-click or a press on a handle chooses a member; the picture stays as it was.
TEST_F(Setups, ChoosingAMemberLeavesEveryMemberInItsPlace)
{
    for (const int id : {10, 25}) {
        Pick(ID_COMPOSITELABS, id);
        const auto& group = Top<CCompositeObj>();
        const ObjectList members = group.GetChildren();
        const QByteArray placed = Contents();
        Keys("Ctrl+A");
        for (const ObjectPtr& member : members) {
            const auto on = HitPoint(*member, group);
            if (!on)
                continue;
            Click(*on);
            EXPECT_NE(group.GetActiveChild(), nullptr);
            RightClick(*on);
            Keys("Esc");
            EXPECT_EQ(group.GetChildren(), members) << id;
        }
        EXPECT_TRUE(Contents() == placed) << id;
        EXPECT_TRUE(ShowsFreshDrawing()) << id;

        for (const int handle : kCorners) {
            const PointF corner = group.GetHandlePoint(handle);
            Drag(corner, corner + (corner - group.GetRect().Center()) * 0.2f);
            EXPECT_EQ(group.GetChildren(), members) << id << " corner " << handle;
            Keys("Ctrl+Z");
            EXPECT_TRUE(Contents() == placed) << id << " corner " << handle;
        }
        Keys("Ctrl+A");
        Keys("Ctrl+D");
    }
}

// A worksheet of vessels and a set-up, worked on as a teacher would. Selecting with Shift brings nothing to the front,
// so undoing everything must give back the page as it was opened, and redoing everything the latest one, byte for
// byte, drawing order included.
TEST_F(Setups, UndoingAndRedoingAWorksheetsWholeHistoryGivesBackItsBytes)
{
    Pick(ID_CONTAINER, CK_BEAKER);
    Drag({100, 330}, {220, 470});
    Pick(ID_CONTAINER, CK_U_TUBE);
    Drag({150, 300}, {260, 450});
    Command(ID_FLIP_VERTICAL);
    Pick(ID_CONTAINER, CK_BEAKER);
    Drag({230, 330}, {350, 470});
    Pick(ID_COMPOSITELABS, 25);
    SaveAndReopen();
    const QByteArray opened = Contents();
    const ObjectList objects = Page();
    const ObjectPtr &beaker = objects[0], &tube = objects[1], &other = objects[2], &setup = objects[3];
    const auto choose = [this](const ObjectList& chosen) {
        Click(kEmptyPlace);
        for (const ObjectPtr& object : chosen)
            Click(PointOn(*object), Qt::ShiftModifier);
        EXPECT_EQ(Selection(), chosen);
    };

    const auto& trough = *dynamic_cast<const CCompositeObj&>(*setup).GetChildren()[0];
    Click(PointOn(trough, *setup));
    Click(PointOn(trough, *setup));
    Drag(PointOn(trough, *setup), PointOn(trough, *setup) + PointF(20, 10));
    const PointF corner = setup->GetHandlePoint(HANDLE_TOP_LEFT);
    Drag(corner, corner - PointF(30, 30));
    choose({tube, beaker});
    Keys("Ctrl+G");
    Drag(PointOn(*tube), PointOn(*tube) + PointF(0, 30));
    Keys("Ctrl+Q");
    choose({other, setup});
    Keys("Ctrl+D");
    choose({beaker});
    Keys("Ctrl+X");
    choose({tube});
    Command(ID_EDIT_DELETE);
    Keys("Ctrl+V");
    const QByteArray latest = Contents();

    int steps = 0;
    for (; IsEnabled(ID_EDIT_UNDO); ++steps)
        Command(ID_EDIT_UNDO);
    EXPECT_EQ(steps, 9);
    EXPECT_TRUE(Contents() == opened);
    EXPECT_EQ(Page(), objects);
    EXPECT_TRUE(ShowsFreshDrawing());
    while (IsEnabled(ID_EDIT_REDO))
        Command(ID_EDIT_REDO);
    EXPECT_TRUE(Contents() == latest);
}

// A second click makes a member the active one, as for Set Properties, and then each style pick goes to that member as
// one step. The set-up chosen whole takes none.
TEST_F(Setups, WithAMemberActiveEachStylePickGoesToThatMemberAsOneStep)
{
    Pick(ID_COMPOSITELABS, 25); // 加热氯酸钾制取氧气
    SaveAndReopen();
    const auto& group = Top<CCompositeObj>();
    const auto found = std::ranges::find_if(group.GetChildren(), [](const ObjectPtr& member) {
        const auto* vessel = dynamic_cast<const CContainerObj*>(member.get());
        return vessel && vessel->GetKind() == CK_TROUGH;
    });
    ASSERT_NE(found, group.GetChildren().end());
    const ObjectPtr member = *found;
    const auto& trough = dynamic_cast<const CContainerObj&>(*member);
    const RectF groupFrame = group.GetRect();
    const PointF on = PointOn(trough, group);

    Click(on);
    EXPECT_FALSE(Control(ID_BRUSHCOLOR)->isEnabled()) << "the set-up itself takes no fill";

    Click(on);
    ASSERT_EQ(group.GetActiveChild(), member);
    const auto expect = [&](bool taken) {
        EXPECT_TRUE(taken);
        EXPECT_EQ(group.GetActiveChild(), member);
        EXPECT_EQ(group.GetRect(), groupFrame);
        EXPECT_EQ(group.GetInvalidRect().United(trough.GetInvalidRect()), group.GetInvalidRect());
    };
    const std::function<void()> picks[]{
        [&] {
            PickItem(Control(ID_BRUSHCOLOR), swatch_item::kGold);
            expect(trough.GetFillStyle().m_nFillType == FILL_SOLID &&
                   trough.GetFillStyle().m_clrSolid == Color{0xFFFFD700});
        },
        [&] {
            PickItem(Control(ID_LINECOLOR), swatch_item::kRed);
            expect(trough.GetLineStyle().m_clrLine == kRed);
        },
        [&] {
            const float width = trough.GetLineStyle().m_fWidth;
            PickCell(Control(ID_LINEWIDTH), 4);
            expect(trough.GetLineStyle().m_fWidth > width);
        },
        [&] {
            PickItem(Control(ID_FONTCOLOR), swatch_item::kRed);
            expect(trough.GetFontProp().m_clrText == ColorRef::From(kRed));
        },
        [&] {
            Command(ID_FONT_BOLD);
            expect(trough.GetFontProp().m_lf.lfWeight == kBoldWeight);
        },
    };
    ExpectEachStepUndoes(picks);
}

// A label of a set-up fits its frame to a larger font, and the set-up's frame, whose handles must hold it, follows.
TEST_F(Setups, ALabelThatAFontPickEnlargesTakesTheFrameOfItsSetUpAlong)
{
    Pick(ID_COMPOSITELABS, 33); // 电镀铜
    const auto& group = Top<CCompositeObj>();
    const auto found = std::ranges::find_if(
        group.GetChildren(), [](const ObjectPtr& member) { return dynamic_cast<const COrganicObj*>(member.get()); });
    ASSERT_NE(found, group.GetChildren().end());
    const ObjectPtr label = *found;
    const QByteArray placed = Contents();
    Click(PointOn(*label, group));
    Click(PointOn(*label, group));
    ASSERT_EQ(group.GetActiveChild(), label);

    emit frame.Hub().FontSizeChanged(120);
    EXPECT_EQ(dynamic_cast<const COrganicObj&>(*label).GetFontProp().m_lf.lfHeight, 120);
    EXPECT_EQ(group.GetRect().United(label->GetBounds()), group.GetRect());
    EXPECT_TRUE(ShowsFreshDrawing());
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), placed);
}

#include "objects/tubing/LinkerObj.h"

#include "objects/core/CompositeObj.h"
#include "support/ObjectChecks.h"

using testing::ElementsAre;

namespace {

std::shared_ptr<CLinkerObj> DragOut(int kind, PointF from, PointF to)
{
    auto linker = std::make_shared<CLinkerObj>(kind);
    linker->StartAt(from);
    linker->StretchTo(to);
    return linker;
}

std::vector<Segment> Heads(const CLinkerObj& linker)
{
    return LinkerFigure(LinkerKindInfo(linker.GetKind()), linker.GetRect(), linker.GetPoints(),
                        linker.GetControlPoint())
        .heads;
}

} // namespace

TEST(Linker, EveryKindIsDraggedOutAnyWayAndReshapedByEachHandle)
{
    for (int kind = 0; kind <= LK_FREEHAND; ++kind) {
        if (LinkerKindInfo(kind).shape == LinkerShape::None)
            continue;
        for (const PointF to : {PointF(290, 270), PointF(110, 270), PointF(290, 130), PointF(110, 130)}) {
            SCOPED_TRACE(testing::Message() << kind << " to " << to.x << ',' << to.y);
            const auto linker = DragOut(kind, {200, 200}, to);
            if (kind >= LK_CURVE)
                linker->AppendPoint({210, 240});
            if (to == PointF(110, 130)) {
                ExpectSoundObject(linker);
                const std::vector ink = Drawn(*linker).Ink();
                EXPECT_TRUE(linker->HitTest(ink[ink.size() / 3]));
            }

            std::vector places = linker->GetPoints();
            places.push_back(linker->GetControlPoint());
            for (int handle = HANDLE_TOP_LEFT; handle <= HANDLE_LEFT; ++handle)
                places.push_back(linker->GetHandlePoint(handle));
            int dragged = 0;
            for (const PointF place : places) {
                if (const auto hit = linker->HitHandle(place)) {
                    ExpectOneUndoStep(linker, [&] { Drag(*linker, hit->m_nHandle, place + PointF(7.5, 9.5)); });
                    linker->Undo();
                    ++dragged;
                }
            }
            EXPECT_GE(dragged, 2);
        }
    }
}

TEST(Linker, FramesFollowThePoints)
{
    const std::tuple<int, PointF, RectF> cases[] = {
        {LK_CONVEX_ARC, {200, 130}, {77.5, 80, 145, 20}},  {LK_CONCAVE_ARC, {0, 130}, {-22.5, 100, 145, 20}},
        {LK_LEFT_ARC, {130, 200}, {80, 77.5, 20, 145}},    {LK_RIGHT_BOW, {130, 40.7}, {100, 40, 20, 60}},
        {LK_DOUBLE_ELBOW, {40, 130}, {100, 100, -60, 30}}, {LK_STRAIGHT, {40.7, 130.2}, {40, 100, 60, 30}},
    };
    for (const auto& [kind, to, frame] : cases)
        EXPECT_THAT(DragOut(kind, {100, 100}, to)->GetRect(), IsNear(frame)) << kind;
}

TEST(Linker, HeadsStandAtTheirEndsAndPointOutward)
{
    struct Case
    {
        int kind;
        PointF to;
        PointF tip;
        double degrees;
    };
    const Case cases[] = {
        {LK_CONVEX_ARC + 1, {100, 0}, {100, 0}, 43.6},   {LK_CONVEX_ARC + 1, {-100, 0}, {-100, 0}, 136.4},
        {LK_CONVEX_ARC + 2, {40, 0}, {0, 0}, 90},        {LK_CONCAVE_ARC + 1, {30, 0}, {30, 0}, 253.74},
        {LK_LEFT_ARC + 1, {0, -100}, {0, -100}, 313.6},  {LK_RIGHT_BOW + 2, {0, 50}, {0, 0}, 180},
        {LK_ELBOW + 1, {80, 50}, {0, 0}, 270},           {LK_ELBOW_B + 2, {80, 50}, {80, 50}, 90},
        {LK_ELBOW_C + 1, {80, 50}, {80, 0}, 270},        {LK_ELBOW_D + 2, {80, 50}, {0, 50}, 90},
        {LK_DOUBLE_ELBOW_C + 1, {80, 50}, {80, 0}, 270}, {LK_DOUBLE_ELBOW_D + 1, {80, 50}, {0, 50}, 180},
        {LK_STRAIGHT_ARROW, {50, 50}, {50, 50}, 45},
    };
    for (const auto& [kind, to, tip, degrees] : cases) {
        SCOPED_TRACE(kind);
        const std::vector heads = Heads(*DragOut(kind, {0, 0}, to));
        ASSERT_EQ(heads.size(), 1u);
        EXPECT_THAT(heads[0][1], IsNear(tip));
        EXPECT_NEAR(Degrees(NormalizeAngle(Direction(heads[0][0], tip))), degrees, 0.05);
    }
}

TEST(Linker, IsPickedOnItsLineAndItsHeads)
{
    const auto arrow = DragOut(LK_STRAIGHT_ARROW, {0, 0}, {100, 0});
    EXPECT_TRUE(arrow->HitTest({50, 2.5}));
    EXPECT_FALSE(arrow->HitTest({50, 3.5}));
    EXPECT_TRUE(arrow->HitTest({92.5, 3.5}));

    const auto major = DragOut(LK_CONVEX_ARC, {100, 100}, {0, 100});
    Drag(*major, HANDLE_LINKER_CONTROL, {0, 0});
    EXPECT_TRUE(major->HitTest({-12.5, 62.5}));
    EXPECT_FALSE(major->HitTest({50, 125}));
    Drag(*major, HANDLE_LINKER_CONTROL, {0, 300});
    EXPECT_TRUE(major->HitTest({30, 100}));
}

TEST(Linker, EachEndKeepsItsSideOfTheOther)
{
    const auto bridge = DragOut(LK_CONVEX_BRIDGE, {200, 100}, {100, 100});
    Drag(*bridge, HANDLE_LINKER_END, {60, 170});
    EXPECT_THAT(bridge->GetPoints(), ElementsAre(PointF(200, 100), PointF(60, 100)));
    EXPECT_EQ(bridge->GetControlPoint(), PointF(130, 80));
    Drag(*bridge, HANDLE_LINKER_START, {0, 0});
    EXPECT_EQ(bridge->GetPoints()[0], PointF(62, 100));
}

TEST(Linker, AMiddleLegKeepsItsPlaceInTheFrame)
{
    const auto elbow = DragOut(LK_DOUBLE_ELBOW, {0, 0}, {100, 100});
    Drag(*elbow, HANDLE_LINKER_CONTROL, {0, 500});
    EXPECT_EQ(elbow->GetControlPoint(), PointF(50, 100));
    Drag(*elbow, HANDLE_LINKER_CONTROL, {0, 30});

    elbow->BeginReshape();
    for (const float y : {0.f, -200.f})
        elbow->DragHandle(HANDLE_BOTTOM, {0, y});
    elbow->EndReshape();
    EXPECT_THAT(elbow->GetControlPoint(), IsNear(PointF(50, -60)));

    tLinkerProp typed = elbow->GetProperties();
    typed.m_sizeRotate.m_rcObj = {200, 200, 50, 10};
    ExpectOneUndoStep(elbow, [&] { elbow->SetProperties(typed); });
    EXPECT_THAT(elbow->GetControlPoint(), IsNear(PointF(225, 203)));
}

TEST(Linker, ATypedAngleIsKeptAndTurnsNothing)
{
    for (const int kind : {LK_ELBOW, LK_CONVEX_BRIDGE}) {
        const auto linker = DragOut(kind, {50, 50}, {150, 100});
        const RectF bounds = linker->GetBounds();
        tLinkerProp typed = linker->GetProperties();
        typed.m_sizeRotate.m_dRotateAngle = 1;
        ExpectOneUndoStep(linker, [&] { linker->SetProperties(typed); });

        const auto reopened = Reopened(linker);
        EXPECT_EQ(reopened->GetProperties().m_sizeRotate.m_dRotateAngle, 1);
        EXPECT_EQ(reopened->GetBounds(), bounds);
        EXPECT_TRUE(reopened->HitHandle({50, 50}));
    }
}

TEST(Linker, FollowsItsGroup)
{
    const auto level = DragOut(LK_STRAIGHT, {0, 100}, {100, 100});
    const auto elbow = DragOut(LK_DOUBLE_ELBOW, {0, 0}, {100, 50});
    const auto group = std::make_shared<CCompositeObj>(ObjectList{level, elbow});
    ExpectOneUndoStep(group, [&] { Drag(*group, HANDLE_BOTTOM_RIGHT, {200, 200}); });
    EXPECT_THAT(level->GetPoints(), ElementsAre(PointF(0, 200), PointF(200, 200)));
    EXPECT_EQ(elbow->GetControlPoint(), PointF(100, 50));
}

TEST(Linker, WithoutPointsOrFigureItKeepsItsFrameAndShowsNothing)
{
    for (const int kind : std::initializer_list<int>{LK_CONVEX_ARC + 3, LK_STRAIGHT, LK_CURVE, 55, 77, -1}) {
        SCOPED_TRACE(kind);
        auto linker = std::make_shared<CLinkerObj>(kind);
        linker->ApplyProperties({.m_sizeRotate = {{10, 10, 50, 50}}});
        linker->AppendPoint({10, 10});
        linker = Reopened(linker);
        EXPECT_FALSE(Drag(*linker, HANDLE_LINKER_END, {90, 90}));
        EXPECT_EQ(linker->GetRect(), RectF(10, 10, 50, 50));
        EXPECT_FALSE(linker->HitHandle({10, 10}));
        EXPECT_FALSE(linker->HitTest({10, 10}));
        EXPECT_TRUE(Drawn(*linker).IsBlank());
    }
}

#include "objects/tubing/PipeObj.h"

#include "support/ObjectChecks.h"

namespace {

std::shared_ptr<CPipeObj> MakePipe(int kind, const RectF& frame, float ratio = 0.1f, double angle = 0)
{
    auto pipe = std::make_shared<CPipeObj>(kind);
    pipe->ApplyProperties({.m_fThicknessRatio = ratio, .m_sizeRotate = {frame, frame.Center(), angle}});
    return pipe;
}

// The middles of the outline's straight pieces that are as long as the tube is wide.
std::vector<PointF> Mouths(const Path& outline, double width)
{
    const QPainterPath& path = outline.ToQPainterPath();
    std::vector<PointF> mouths;
    for (int i = 1; i < path.elementCount(); ++i) {
        const QLineF piece(path.elementAt(i - 1), path.elementAt(i));
        if (path.elementAt(i).isLineTo() && std::abs(piece.length() - width) < 0.01)
            mouths.emplace_back(piece.center().x(), piece.center().y());
    }
    return mouths;
}

} // namespace

TEST(Pipe, EveryKindIsSoundAndStaysInFramesOfAnyShape)
{
    for (int kind = 0; kind < PK_COUNT; ++kind) {
        SCOPED_TRACE(kind);
        const auto pipe = MakePipe(kind, {280, 120, -90, 140}, 0.1f, 0.5);
        ExpectSoundObject(pipe);
        EXPECT_TRUE(pipe->HitTest(Drawn(*pipe).Ink().front()));

        for (const RectF& frame : {RectF(10, 10, 300, 20), RectF(10, 10, 6, 300), RectF(10, 10, 4, 4)}) {
            for (const float ratio : {-1.f, 0.1f, 7.f}) {
                const Path outline = PipeFigure(kind, frame, ratio);
                EXPECT_FALSE(outline.IsEmpty());
                EXPECT_THAT(frame.United(outline.Bounds()), IsNear(frame));
            }
        }
        EXPECT_TRUE(PipeFigure(kind, {10, 10, 0, 0}, 0.1f).IsEmpty());
    }
    for (const int unknown : {-1, 31})
        EXPECT_TRUE(Drawn(*Reopened(MakePipe(unknown, {10, 10, 50, 50}))).IsBlank());
}

// These are tubes of the set-ups, whose rubber joints are placed for these ends.
TEST(Pipe, EndsAreSquareAndLieWhereTheJointsAre)
{
    struct Case
    {
        int kind;
        RectF frame;
        float ratio;
        double angle;
        PointF first;
        PointF second;
    };
    const Case cases[] = {
        {PK_SQUARE + 1, {352, 104, 27, 105}, 0.2f, 0, {376.3, 209}, {352, 106.7}},
        {PK_ROUND + 3, {280, 42, 33, 50}, 0.151515f, 0, {282.5, 92}, {313, 44.5}},
        {PK_ACUTE + 3, {238, 56, 48, 49}, 0.128205f, 0, {241.1, 105}, {284.5, 77.5}},
        {PK_SMALL_ACUTE + 3, {277.99, 49.82, 64.4, 74.89}, 0.074281f, 1.006556, {262.6, 82.1}, {345.1, 102.6}},
        {PK_OBTUSE + 1, {324.14, 34.66, 23.79, 55.86}, 0.2f, 5.792484, {314.4, 44.8}, {357.6, 82.7}},
        {PK_SMALL_OBTUSE + 1, {400, 127, 52, 83}, 0.1f, 0, {400.5, 129.6}, {449.4, 210}},
        {PK_LARGE_OBTUSE, {343.36, -5.82, -34.56, 91.79}, 0.143517f, 1.585248, {281.2, 54.6}, {372.2, 25.9}},
        {PK_THREEFOLD, {259, 89, 52, 132}, 0.1f, 0, {311, 91.6}, {261.6, 199}},
    };
    for (const auto& [kind, frame, ratio, angle, first, second] : cases) {
        const Path outline = PipeFigure(kind, frame, ratio).Rotated(angle, frame.Center());
        EXPECT_THAT(Mouths(outline, ratio * std::min(std::abs(frame.w), std::abs(frame.h))),
                    testing::UnorderedElementsAre(IsNear(first, 1), IsNear(second, 1)))
            << kind;
    }
}

TEST(Pipe, AStraightOneStaysSlenderWhileItIsSized)
{
    const auto level = MakePipe(PK_STRAIGHT_H, {100, 100, 80, 5});
    ExpectOneUndoStep(level, [&] { Drag(*level, HANDLE_TOP, {140, 20}); });
    EXPECT_EQ(level->GetRect(), RectF(100, 95, 80, 10));

    const auto upright = MakePipe(PK_STRAIGHT_V, {100, 100, 5, 80});
    upright->BeginReshape();
    for (const float y : {104.f, 300.f}) {
        upright->DragHandle(HANDLE_BOTTOM, {102, y});
        upright->SettleWhileSizing();
    }
    EXPECT_EQ(upright->GetRect(), RectF(100, 100, 5, 200));

    const auto thick = MakePipe(PK_STRAIGHT_H, {100, 100, 80, 40});
    Drag(*thick, HANDLE_ROTATE, {300, 120});
    EXPECT_EQ(thick->GetRect().h, 40);
}

TEST(Pipe, PropertiesAreUndoneAndLeaveAMemberInItsPlace)
{
    const auto pipe = MakePipe(PK_ROUND, {0, 0, 50, 80});
    tPipeProp edited{.m_fThicknessRatio = 0.2f, .m_fSecondRatio = 0.7f, .m_sizeRotate = {{10, 10, 60, 60}}};
    ExpectOneUndoStep(pipe, [&] { pipe->SetProperties(edited); });
    EXPECT_EQ(Reopened(pipe)->GetProperties().m_fSecondRatio, 0.7f);

    pipe->SetObjFlag(LABOBJ_GROUPED);
    edited.m_sizeRotate = {};
    pipe->SetProperties(edited);
    EXPECT_EQ(pipe->GetRect(), RectF(10, 10, 60, 60));
}

// A tube that a click made without a drag, flipped, has a width of -0, which its file keeps. A handle dragged to where
// it lies leaves a width of 0: that is a change of the file, and undo takes it back.
TEST(Pipe, AHandleDraggedToWhereItLiesIsUndoneToTheSameBytes)
{
    for (int handle = HANDLE_TOP_LEFT; handle <= HANDLE_LEFT; ++handle) {
        SCOPED_TRACE(handle);
        const auto pipe = MakePipe(0, {300, 160, 0, 0});
        pipe->FlipHorizontal();
        pipe->Settle();
        const QByteArray before = Saved(pipe);
        if (Drag(*pipe, handle, {300, 160})) {
            pipe->Undo();
            pipe->Settle();
        }
        EXPECT_EQ(Saved(pipe), before);
    }
}

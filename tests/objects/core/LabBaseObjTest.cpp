#include "support/Arrows.h"
#include "support/ObjectChecks.h"

TEST(BaseObject, AnglesStayWithinOneTurn)
{
    const auto object = MakeArrow({0, 0, 10, 10});
    for (auto [angle, stored] : {std::pair{2 * kPi, 0.}, {-kPi / 2, 1.5 * kPi}, {-1e-20, 0}, {INFINITY, 0}}) {
        object->SetRotateAngle(angle);
        EXPECT_DOUBLE_EQ(object->GetRotateAngle(), stored);
    }
    object->SetRotateAngle(1e300);
    EXPECT_LT(object->GetRotateAngle(), 2 * kPi);
}

TEST(BaseObject, AFlipMirrorsFrameAndAngle)
{
    const auto object = MakeArrow({10, 20, 100, 50}, ARK_RIGHT, 0.3);
    object->FlipHorizontal();
    EXPECT_EQ(object->GetRect(), RectF(110, 20, -100, 50));
    EXPECT_DOUBLE_EQ(object->GetRotateAngle(), 2 * kPi - 0.3);
    object->FlipVertical();
    EXPECT_EQ(object->GetRect(), RectF(110, 70, -100, -50));
}

TEST(BaseObject, HandleCursorsFollowTurnsAndFlips)
{
    struct Case
    {
        RectF frame;
        double angle;
        int handle;
        int cursor;
    };
    for (const auto& [frame, angle, handle, cursor] : {
             Case{{0, 0, 100, 50}, 0, HANDLE_TOP_LEFT, CURSOR_SIZE_NWSE},
             {{0, 0, 100, 50}, 0, HANDLE_RIGHT, CURSOR_SIZE_WE},
             {{0, 0, 100, 50}, kPi / 4 + 0.01, HANDLE_TOP_LEFT, CURSOR_SIZE_NS},
             {{100, 0, -100, 50}, 0, HANDLE_TOP_LEFT, CURSOR_SIZE_NESW},
             {{100, 0, -100, 50}, kPi / 4, HANDLE_TOP_LEFT, CURSOR_SIZE_WE},
             {{100, 0, -100, 50}, 0, HANDLE_LEFT, CURSOR_SIZE_WE},
         }) {
        const auto object = MakeArrow(frame, ARK_CANE, angle);
        const PointF pt = RotatePoint(angle, object->GetHandlePoint(handle), frame.Center());
        EXPECT_EQ(object->HitHandle(pt), (tHandleHit{handle, cursor})) << handle << " at " << angle;
    }
}

TEST(BaseObject, HandlesDragTheirEdgesPastTheOpposite)
{
    for (auto [handle, frame] : {std::pair{HANDLE_TOP_LEFT, RectF(-20, -10, 120, 60)},
                                 {HANDLE_TOP, {0, -10, 100, 60}},
                                 {HANDLE_RIGHT, {0, 0, -20, 50}},
                                 {HANDLE_BOTTOM_RIGHT, {0, 0, -20, -10}},
                                 {HANDLE_BOTTOM_LEFT, {-20, 0, 120, -10}}}) {
        const auto object = MakeArrow({0, 0, 100, 50});
        ExpectOneUndoStep(object, [&, handle = handle] { Drag(*object, handle, {-20, -10}); });
        EXPECT_EQ(object->GetRect(), frame);
    }
    EXPECT_FALSE(Drag(*MakeArrow({0, 0, 100, 50}), HANDLE_RIGHT, {100, 7}));
}

TEST(BaseObject, TheRotateHandleFollowsThePointer)
{
    for (auto [height, to, angle] : {std::tuple{50, PointF(200, 25), kPi / 2},
                                     {50, {-200, 25}, 1.5 * kPi},
                                     {-50, {200, -25}, 1.5 * kPi},
                                     {50, {50, 25}, 1}}) {
        const auto object = MakeArrow({0, 0, 100, height}, ARK_RIGHT, 1);
        Drag(*object, HANDLE_ROTATE, to);
        EXPECT_NEAR(object->GetRotateAngle(), angle, 1e-6);
    }
}

TEST(BaseObject, AResizedTurnedObjectKeepsItsAngleAndItsFixedCorner)
{
    for (auto [width, degrees] : {std::pair{100, 270}, {100, 200}, {-100, 90}}) {
        const double angle = Radians(degrees);
        const auto object = MakeArrow({0, 0, width, 50}, ARK_RIGHT, angle);
        const auto corner = [&] { return RotatePoint(angle, object->GetRect().TopLeft(), object->GetRotateCenter()); };
        const PointF fixed = corner();
        Drag(*object, HANDLE_BOTTOM_RIGHT, {-70, 130});
        EXPECT_EQ(object->GetRotateAngle(), angle);
        EXPECT_THAT(corner(), IsNear(fixed));
        EXPECT_THAT(object->GetRotateCenter(), IsNear(object->GetRect().Center()));
    }
}

TEST(BaseObject, TheInvalidRectangleHoldsTheRotateHandle)
{
    EXPECT_EQ(MakeArrow({10.7, 10.7, 100, 50})->GetInvalidRect(), (Rect{-10, -39, 130, 80}));
}

TEST(BaseObject, ANewChangeDropsTheUndoneOnes)
{
    const auto object = MakeArrow({0, 0, 10, 10});
    object->SetLineStyle({.m_fWidth = 2});
    object->SetLineStyle({.m_fWidth = 3});
    object->Undo();
    object->SetLineStyle({.m_fWidth = 4});
    object->Redo();
    EXPECT_EQ(object->GetLineStyle().m_fWidth, 4);
    for (int i = 0; i < 3; ++i)
        object->Undo();
    EXPECT_EQ(object->GetLineStyle().m_fWidth, 1);
}

TEST(BaseObject, AStoredTagMayBeMissingButNotForeign)
{
    constexpr int kFlagsOffset = 4 + 6 + 9 + 32;
    QByteArray bytes = Saved(MakeArrow({0, 0, 10, 10}));
    bytes.replace(kFlagsOffset, 4, QByteArray::fromHex("00000000"));
    EXPECT_EQ(ReadObjects(bytes).at(0)->GetObjFlags(), LABOBJ_ARROW);
    bytes.replace(kFlagsOffset, 4, QByteArray::fromHex("10400000"));
    EXPECT_THROW(ReadObjects(bytes), ArchiveError);
}

#include "objects/core/CompositeObj.h"
#include "ui/ArrowScenes.h"

using namespace testing;

using Editing = ArrowScene;

TEST_F(Editing, EveryArrowIsDraggedOutInAnyDirectionAndOnePickMakesOne)
{
    for (int kind = 0; kind < 23; ++kind) {
        const RectF rect(120 + kind % 6 * 170, 100 + kind / 6 * 150, kind & 1 ? -70 : 70, kind & 2 ? -50 : 50);
        const ObjectPtr arrow = DrawArrow(rect, kind);
        EXPECT_EQ(Top<CArrowObj>().GetKind(), kind);
        EXPECT_EQ(arrow->GetRect(), rect);
        EXPECT_THAT(Selection(), ElementsAre(arrow));
    }
    Drag({5, 5}, {20, 20});
    EXPECT_THAT(Page(), SizeIs(23));
    EXPECT_THAT(Selection(), IsEmpty());
}

TEST_F(Editing, EachEditIsOneStepThatUndoAndRedoReplayExactly)
{
    const auto top = [this](int handle) { return Top().GetHandlePoint(handle); };
    const std::function<void()> edits[]{
        [&] { DrawArrow(kFirst); },
        [&] { Drag(Grip(Page()[0]), Grip(Page()[0]) + PointF(30, 7)); },
        [&] {
            Drag(top(HANDLE_BOTTOM_RIGHT), {301, 233});
        },
        [&] {
            Drag(top(HANDLE_TOP) - PointF(0, 30), {333, 60});
        },
        [&] { Keys("Left"); },
        [&] { Command(ID_FLIP_HORIZONTAL); },
        [&] { Command(ID_ROTATE_90_CCW); },
        [&] { emit frame.Hub().LineChanged({.m_fWidth = 6}); },
        [&] {
            DrawArrow(kSecond.Translated({200, 100}));
        },
        [&] { Keys("Ctrl+A"), Keys("Ctrl+G"); },
        [&] {
            Drag(top(HANDLE_BOTTOM_RIGHT), {777, 555});
        },
        [&] {
            DrawArrow({800, 100, -60, 40});
        },
        [&] { Keys("Ctrl+A"), Keys("Ctrl+G"); },
        [&] { Keys("Ctrl+Q"); },
        [&] { Keys("Down"); },
        [&] { Keys("Del"); },
    };
    ExpectEachStepUndoes(edits);
}

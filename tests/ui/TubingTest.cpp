#include "objects/tubing/LinkerObj.h"
#include "objects/tubing/PipeObj.h"
#include "support/ObjectChecks.h"
#include "ui/EditorDriver.h"

using namespace testing;

using Tubing = EditorTest;

TEST_F(Tubing, EveryTubeIsPlacedFromItsPaletteAndPickedWhereItIsDrawn)
{
    for (int kind = 0; kind < PK_COUNT; ++kind) {
        SCOPED_TRACE(kind);
        Pick(ID_PIPE, kind);
        Drag({300, 300}, {180, 120});
        const auto& pipe = Top<CPipeObj>();
        EXPECT_EQ(pipe.GetKind(), kind);
        EXPECT_EQ(pipe.GetLineStyle(), View().Defaults().m_line);
        EXPECT_EQ(pipe.GetRotateCenter(), pipe.GetRect().Center());
        EXPECT_THAT(Selection(), ElementsAre(Page().back()));

        Click({600, 500});
        ASSERT_THAT(Selection(), IsEmpty());
        Click(Drawn(pipe).Ink().front());
        EXPECT_THAT(Selection(), ElementsAre(Page().back()));
        EXPECT_TRUE(ShowsFreshDrawing());
        Keys("Ctrl+Z");
        ASSERT_THAT(Page(), IsEmpty());
    }
}

// Dragged from the middle of the page each way, then by its end, control or corner handle.
TEST_F(Tubing, EveryConnectorOfThePaletteIsDraggedOutEachWayAndReshaped)
{
    constexpr PointF kPress(300, 300);
    for (int kind = 0; kind <= LK_STRAIGHT_TWO_ARROWS; ++kind) {
        for (const auto& [sx, sy] : {std::pair{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
            SCOPED_TRACE(Message() << kind << " towards " << sx << ',' << sy);
            const auto way = [&](float x, float y) { return PointF(x * sx, y * sy); };
            Pick(ID_LINKER, kind);
            Drag(kPress, kPress + way(120, 90));
            const auto& linker = Top<CLinkerObj>();
            ASSERT_EQ(linker.GetKind(), kind);
            EXPECT_THAT(Selection(), ElementsAre(Page().back()));
            const QByteArray placed = Contents();

            const tLinkerKindInfo info = LinkerKindInfo(kind);
            const PointF handle = info.IsElbow() ? linker.GetHandlePoint(HANDLE_BOTTOM_RIGHT) : linker.GetPoints()[1];
            Drag(handle, handle + way(-30, -30));
            EXPECT_NE(Contents(), placed);
            if (info.HasChord()) {
                // The end stays on its side of the start.
                const PointF chord = linker.GetPoints()[1] - linker.GetPoints()[0];
                EXPECT_GT((info.IsSideways() ? chord.y * sy : chord.x * sx), 0);
            }
            if (info.HasControl()) {
                const PointF control = linker.GetControlPoint();
                Drag(control, control + PointF(5, 5));
            }
            EXPECT_TRUE(ShowsFreshDrawing());
            Keys("Ctrl+Z", info.HasControl() ? 2 : 1);
            EXPECT_EQ(Contents(), placed);
            Keys("Ctrl+Z");
            ASSERT_THAT(Page(), IsEmpty());
        }
    }
}

TEST_F(Tubing, ConnectorsAndTubesFollowTheirGroupAndItsUndo)
{
    Pick(ID_LINKER, LK_STRAIGHT);
    Drag({100, 200}, {300, 200});
    Pick(ID_LINKER, LK_DOUBLE_ELBOW);
    Drag({100, 100}, {300, 160});
    Pick(ID_PIPE, PK_ROUND);
    Drag({120, 250}, {200, 330});
    const auto [level, elbow, pipe] = std::tuple{Page()[0], Page()[1], Page()[2]};
    const QByteArray apart = Contents();

    Keys("Ctrl+A");
    Command(ID_EDIT_GROUP);
    const RectF group = Top().GetRect();
    const QByteArray grouped = Contents();
    Drag(group.At(1, 1), group.At(1, 1) + PointF(200, 230));
    EXPECT_EQ(Top().GetRect(), RectF(group.x, group.y, 2 * group.w, 2 * group.h));
    const auto& line = dynamic_cast<const CLinkerObj&>(*level);
    EXPECT_THAT(line.GetPoints(), ElementsAre(PointF(100, 300), PointF(500, 300)));
    EXPECT_EQ(dynamic_cast<const CLinkerObj&>(*elbow).GetControlPoint(), PointF(300, 160));
    EXPECT_EQ(pipe->GetRect(), RectF(140, 400, 160, 160));
    EXPECT_TRUE(ShowsFreshDrawing());

    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), grouped);
    Keys("Ctrl+Z");
    EXPECT_EQ(Contents(), apart);
}

TEST_F(Tubing, OnlyConnectorKindsWithAFigureArmTheTool)
{
    for (const int none : {-1, LK_STRAIGHT_TWO_ARROWS + 1, LK_ELBOW_C - 1, kLastToolLinker + 1, int{LK_CURVE}}) {
        emit frame.Hub().Picked(WM_PICK_LINKER, none);
        Drag({100, 100}, {200, 200});
        ASSERT_THAT(Page(), IsEmpty()) << none;
    }
    emit frame.Hub().Picked(WM_PICK_LINKER, kLastToolLinker);
    Drag({100, 100}, {200, 200});
    EXPECT_EQ(Top<CLinkerObj>().GetKind(), kLastToolLinker);
}

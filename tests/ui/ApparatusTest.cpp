#include "objects/apparatus/AdminicleObj.h"
#include "objects/apparatus/HobDeskObj.h"
#include "objects/tubing/LinkerKinds.h"
#include "objects/tubing/PipeKinds.h"
#include "objects/vessel/VesselKinds.h"
#include "ui/EditorDriver.h"

using Apparatus = EditorTest;

using testing::IsEmpty;

TEST_F(Apparatus, EveryPieceOfEquipmentIsDraggedOutInItsProportions)
{
    for (int kind = 0; kind < AK_COUNT; ++kind) {
        SCOPED_TRACE(kind);
        const RectF dragged(100 + kind % 7 * 130, 70 + kind / 7 * 80, kind % 2 == 0 ? 50 : -50, 36);
        Pick(ID_ADMINICLE, kind);
        Drag(dragged.TopLeft(), dragged.At(1, 1));
        EXPECT_EQ(Top<CAdminicleObj>().GetKind(), kind);
        EXPECT_EQ(Top().GetRect(), AdminicleProportions(kind).width.Applied(dragged));
        EXPECT_EQ(Top().GetRotateCenter(), Top().GetRect().Center());
    }
}

TEST_F(Apparatus, APartOfAStandIsDraggedAndUndone)
{
    Pick(ID_HOBDESK, HK_CLAMP_RING);
    Drag({100, 100}, {300, 400});
    const auto& stand = Top<CHobDeskObj>();
    EXPECT_EQ(stand.GetFillStyle(), View().Defaults().m_fill);

    Drag({200, 289}, {240, 289});
    EXPECT_FLOAT_EQ(stand.GetRatio().m_fRingWidthRatio, 0.7f);
    Keys("Ctrl+Z");
    EXPECT_EQ(stand.GetRatio(), DefaultHobDeskRatio(HK_CLAMP_RING));
}

// Each kind of the five palettes, dragged out one way or the other, in rows down the page.
TEST_F(Apparatus, EveryKindOfEachPaletteSurvivesSaveAndReopen)
{
    const std::pair<tCommandId, int> palettes[] = {
        {ID_CONTAINER, CK_COUNT},
        {ID_HOBDESK, HK_COUNT},
        {ID_PIPE, PK_COUNT},
        {ID_ADMINICLE, AK_COUNT},
        {ID_LINKER, LK_STRAIGHT_TWO_ARROWS + 1},
    };
    int placed = 0;
    for (const auto& [palette, count] : palettes) {
        for (int kind = 0; kind < count; ++kind, ++placed) {
            const PointF corner(40 + placed % 20 * 48, 40 + placed / 20 * 70);
            Pick(palette, kind);
            Drag(corner, corner + (kind % 2 ? PointF(40, 60) : PointF(-30, -35)));
        }
    }
    ASSERT_EQ(Page().size(), placed);
    const QByteArray contents = Contents();
    SaveAndReopen();
    EXPECT_EQ(Contents(), contents);
    EXPECT_TRUE(ShowsFreshDrawing());
}

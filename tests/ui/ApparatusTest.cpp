#include "objects/apparatus/AdminicleObj.h"
#include "objects/apparatus/HobDeskObj.h"
#include "ui/EditorDriver.h"

using Apparatus = EditorTest;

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

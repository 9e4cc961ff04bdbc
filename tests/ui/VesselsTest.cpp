#include "objects/core/Contents.h"
#include "objects/vessel/ContainerObj.h"
#include "ui/EditorDriver.h"

using namespace testing;

using Vessels = EditorTest;

TEST_F(Vessels, EveryKindIsPlacedAndHasItsLiquidDraggedAndUndone)
{
    for (int kind = 0; kind < CK_COUNT; ++kind) {
        SCOPED_TRACE(kind);
        Pick(ID_CONTAINER, kind);
        Drag({100, 100}, {300, 250});
        const auto& vessel = Top<CContainerObj>();
        EXPECT_EQ(vessel.GetKind(), kind);
        EXPECT_EQ(vessel.GetRotateCenter(), vessel.GetRect().Center());

        const tVesselKindInfo& info = VesselKindInfo(kind);
        const float level = vessel.GetProperties().m_fLiquidLevel;
        if (level != 0 && (info.contents & HOLDS_LIQUID) && !(info.contents & NO_LEVEL_HANDLES)) {
            const QByteArray placed = Contents();
            const auto [left, right] = LevelSurface(info.shape(vessel.GetRect()).interiors.front(), level);
            Drag(Midpoint(left, right), {200, 20});
            EXPECT_EQ(vessel.GetProperties().m_fLiquidLevel, 1);
            Keys("Ctrl+Z");
            EXPECT_EQ(Contents(), placed);
        }
        EXPECT_TRUE(ShowsFreshDrawing());
        Keys("Ctrl+Z");
        ASSERT_THAT(Page(), IsEmpty());
    }
}

TEST_F(Vessels, ANewOneTakesTheStylesLastGivenToAnother)
{
    Pick(ID_CONTAINER, CK_BEAKER);
    Drag({100, 100}, {200, 250});
    emit frame.Hub().LiquidColorChanged(kBlue.argb);
    emit frame.Hub().SolidFillChanged({FILL_TEXTURE}, FillFields::All());
    Pick(ID_CONTAINER, CK_TEST_TUBE);
    Drag({300, 100}, {330, 250});
    EXPECT_EQ(Top<CContainerObj>().GetLiquidColor(), kBlue);
    EXPECT_EQ(Top<CContainerObj>().GetSolidFill().m_nFillType, FILL_TEXTURE);
}

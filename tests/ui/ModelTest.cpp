#include "objects/model/ModelObj.h"
#include "support/ObjectChecks.h"
#include "ui/EditorDriver.h"

using Models = EditorTest;

TEST_F(Models, EthanolIsBuiltTurnedScaledTrimmedAndUndone)
{
    const auto balls = [&] { return Top<CModelObj>().GetMolecule().Balls().size(); };
    Pick(ID_SINGLEBOND, 3);
    Click({250, 250});
    EXPECT_EQ(Top().GetRect(), RectF(175, 175, 150, 150));
    Pick(ID_SINGLEBOND, 2);
    Pick(ID_RADICELBOND, 2);
    Pick(ID_RADICELBOND, 6);
    EXPECT_EQ(balls(), 9u) << "nothing more fits";
    EXPECT_EQ(View().GetTool(), ID_NONE);

    std::vector states{Contents()};
    Keys("Del");
    EXPECT_EQ(balls(), 7u) << "the last piece is the picked one";
    for (const tCommandId axis : {ID_MODEL_ROTATE_X, ID_MODEL_ROTATE_Y, ID_MODEL_ROTATE_Z}) {
        states.push_back(Contents());
        Command(axis);
        Drag({250, 250}, {280, 265});
    }
    const tModelSizeRotateProp turn = Top<CModelObj>().GetProperties().m_modelSizeRotate;
    EXPECT_NEAR(turn.m_dRotateAngleX, 2 * kPi / 10, 1e-9);
    EXPECT_NEAR(turn.m_dRotateAngleZ, 2 * kPi / 5, 1e-9);
    states.push_back(Contents());
    Command(ID_MODEL_ENLARGE);
    Command(ID_MODEL_AXES);
    EXPECT_TRUE(IsChecked(ID_MODEL_AXES));
    EXPECT_TRUE(ShowsFreshDrawing());
    EXPECT_EQ(Saved(Reopened(Page().back())), Saved(Page().back()));

    for (const QByteArray& state : states | std::views::reverse) {
        Keys("Ctrl+Z");
        EXPECT_EQ(Contents(), state);
    }
}

TEST_F(Models, ABuiltInOneArrivesSelectedAndMovesByItsBorder)
{
    Pick(ID_COMMONMODEL, 11);
    EXPECT_EQ(Selection(), Page());
    Drag({275, 275}, {300, 300});
    EXPECT_EQ(Top().GetRect(), RectF(200, 200, 150, 150));
    Drag({220, 200}, {240, 230});
    EXPECT_EQ(Top().GetRect(), RectF(220, 230, 150, 150));
}

#include "objects/model/CommonModels.h"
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
    // A drag across the whole frame is a full turn, and the frame may grow after each turn.
    std::vector<double> turns;
    for (const tCommandId axis : {ID_MODEL_ROTATE_X, ID_MODEL_ROTATE_Y, ID_MODEL_ROTATE_Z}) {
        states.push_back(Contents());
        const RectF box = Top().GetRect();
        turns.push_back(axis == ID_MODEL_ROTATE_X ? 2 * kPi * 15 / box.h : 2 * kPi * 30 / box.w);
        Command(axis);
        Drag({250, 250}, {280, 265});
    }
    const tModelSizeRotateProp turn = Top<CModelObj>().GetProperties().m_modelSizeRotate;
    EXPECT_NEAR(turn.m_dRotateAngleX, turns[0], 1e-9);
    EXPECT_NEAR(turn.m_dRotateAngleZ, turns[2], 1e-9);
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
    const RectF box = Top().GetRect();
    EXPECT_EQ(box.Center(), PointF(275, 275));
    Drag({275, 275}, {300, 300});
    EXPECT_EQ(Top().GetRect(), box);
    Drag({box.x + 20, box.y}, {box.x + 40, box.y + 30});
    EXPECT_EQ(Top().GetRect(), box.Translated({20, 30}));
}

// The frame holds every ball clear of its border, and a click on a ball picks it, whatever the model and however it
// was turned or grown.
TEST_F(Models, EveryBallLiesInTheFrameAndAClickPicksIt)
{
    const auto expectHeld = [&](const QString& what) {
        SCOPED_TRACE(what.toStdString());
        const auto& model = Top<CModelObj>();
        const RectF box = model.GetRect();
        // Drawn where the picture reaches, a few units inside the frame.
        const auto copy = std::static_pointer_cast<CModelObj>(model.Clone());
        copy->SetRect(box.Translated(PointF(200, 200) - box.Center()));
        const Rect inside = copy->GetRect().Truncated().Inflated(-3);
        EXPECT_EQ(inside.United(Drawn(*copy).InkBounds()), inside);

        const ModelScene scene = model.Scene();
        for (int ball = 0; ball < std::ssize(model.GetMolecule().Balls()); ++ball) {
            // The mouse is on whole units, where a ball in front may hide this one.
            const PointF center = scene.BallCenter(ball).Truncated();
            Click(center);
            EXPECT_EQ(model.GetMolecule().CurrentBall(), scene.BallAt(center)) << "ball " << ball;
            EXPECT_EQ(model.GetRect(), box) << "ball " << ball;
        }
    };

    for (int index = 0; index < kCommonModelCount; ++index) {
        Pick(ID_COMMONMODEL, index);
        expectHeld(CommonModelName(index));
        Command(ID_MODEL_ROTATE_Y);
        Drag({275, 275}, {325, 290});
        Command(ID_MODEL_ROTATE_Y);
        expectHeld(CommonModelName(index) + u" turned"_s);
        Keys("Ctrl+Z", 2);
        EXPECT_TRUE(Page().empty());
    }

    Pick(ID_SINGLEBOND, 3);
    Click({250, 250});
    for (int i = 0; i < 5; ++i)
        Pick(ID_SINGLEBOND, 2);
    Pick(ID_RADICELBOND, 6);
    expectHeld(u"hexyl chloride"_s);
}

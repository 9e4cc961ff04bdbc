#include "objects/shapes/ReverReactionObj.h"

#include "support/ObjectChecks.h"

namespace {

std::shared_ptr<CReverReactionObj> MakeGraph(int kind, const RectF& frame = {40, 60, 300, 270})
{
    auto graph = std::make_shared<CReverReactionObj>(kind);
    graph->ApplyProperties({.m_sizeRotate = {frame}});
    return graph;
}

} // namespace

TEST(ReactionGraph, EveryKindIsSoundAndAnUnknownOneShowsNothing)
{
    for (int kind = 0; kind < RRK_COUNT; ++kind)
        ExpectSoundObject(MakeGraph(kind));
    for (const int kind : {-1, 3})
        EXPECT_TRUE(Drawn(*MakeGraph(kind)).IsBlank());
}

TEST(ReactionGraph, IsPickedByItsLinesAndHeads)
{
    const auto graph = MakeGraph(RRK_MEETING, {0, 0, 300, 270});
    for (const auto& [pt, hit] : {std::pair{PointF(200, 150), true},
                                  {{10, 100}, true},
                                  {{3, 8}, true},
                                  {{200, 200}, false},
                                  {{280, 150}, false}})
        EXPECT_EQ(graph->HitTest(pt), hit) << pt.x << ", " << pt.y;
    EXPECT_FALSE(graph->HitHandle({150, -30})) << "there is no rotate handle";
}

TEST(ReactionGraph, AnAngleIsKeptButTurnsNothing)
{
    const auto graph = MakeGraph(RRK_ABOVE);
    tLinkerProp properties = graph->GetProperties();
    properties.m_sizeRotate.m_dRotateAngle = 1;
    ExpectOneUndoStep(graph, [&] { graph->SetProperties(properties); });

    const auto reopened = Reopened(graph);
    EXPECT_EQ(reopened->GetProperties().m_sizeRotate.m_dRotateAngle, 1);
    EXPECT_EQ(reopened->GetBounds(), RectF(40, 60, 300, 270));
    EXPECT_EQ(reopened->HitHandle({40, 60}).value().m_nHandle, HANDLE_TOP_LEFT);
    EXPECT_TRUE(Drawn(*reopened) == Drawn(*MakeGraph(RRK_ABOVE)));
}

#include "support/Arrows.h"
#include "support/ObjectChecks.h"

using testing::ElementsAre;
using testing::FloatEq;

TEST(Arrow, EveryKindIsSoundAndPickedWhereItIsDrawn)
{
    for (int kind = 0; kind < ARK_COUNT; ++kind) {
        SCOPED_TRACE(kind);
        const auto arrow = MakeArrow({280, 120, -160, 110}, kind, 0.5);
        ExpectSoundObject(arrow);
        const std::vector ink = Drawn(*arrow).Ink();
        for (size_t i = 0; i < ink.size(); i += 40)
            EXPECT_TRUE(arrow->HitTest(ink[i]));
    }
}

TEST(Arrow, OnlyTheOutlineBandPicks)
{
    const auto arrow = MakeArrow({0, 0, 100, 40});
    arrow->SetFillStyle({.m_nFillType = FILL_SOLID});
    EXPECT_TRUE(arrow->HitTest({40, 12}));
    EXPECT_TRUE(arrow->HitTest({40, 8}));
    EXPECT_FALSE(arrow->HitTest({40, 6}));
    EXPECT_FALSE(arrow->HitTest({40, 20}));
}

TEST(Arrow, AdjustHandlesOnAnEdgeStandOutsideIt)
{
    const auto callout = MakeArrow({0, 0, 100, 50}, ARK_CALLOUT_RIGHT);
    for (auto [pt, handle] : {std::pair{PointF(50, -10), 25}, {{75, 20}, 26}, {{110, 12.5}, 27}})
        EXPECT_EQ(callout->HitHandle(pt), (tHandleHit{handle, CURSOR_ADJUST}));
    callout->FlipHorizontal();
    EXPECT_EQ(callout->HitHandle({-10, 12.5}), (tHandleHit{27, CURSOR_ADJUST}));
}

TEST(Arrow, AdjustDragsStopAtTheirLimits)
{
    struct Case
    {
        int kind;
        int handle;
        PointF to;
        ArrowAdjust expected;
    };
    const Case cases[] = {
        {ARK_RIGHT, 25, {120, 80}, {1, 0.5f}},
        {ARK_RIGHT, 25, {-5, -5}, {0, 0}},
        {ARK_QUAD, 26, {90, 50}, {0.4f, 0.15f, 0.4f}},
        {ARK_QUAD, 25, {0, 90}, {0.2f, 0.2f, 0.2f}},
        {ARK_CHEVRON, 25, {50, 50}, {0.5f, 0}},
        {ARK_CALLOUT_UP, 25, {0, 90}, {0, 0.9f, 0.4f, 0.25f, 0.25f}},
        {ARK_CALLOUT_UP_DOWN, 25, {0, 90}, {0, 0.5f, 0.4f, 0.25f, 0.25f}},
    };
    for (const auto& [kind, handle, to, expected] : cases) {
        SCOPED_TRACE(kind);
        const auto arrow = MakeArrow({0, 0, 100, 100}, kind);
        ExpectOneUndoStep(arrow, [&, handle = handle, to = to] { Drag(*arrow, handle, to); });
        EXPECT_EQ(arrow->GetAdjust(), expected);
    }
}

TEST(Arrow, AdjustDragFollowsTheTurnAndSkipsAnAxisWithoutExtent)
{
    const auto turned = MakeArrow({0, 0, 100, 100}, ARK_RIGHT, kPi / 2);
    Drag(*turned, HANDLE_ARROW_ADJUST, {90, 60});
    EXPECT_THAT(turned->GetAdjust(), ElementsAre(FloatEq(0.6f), FloatEq(0.1f), 0, 0, 0, 0));

    const auto flat = MakeArrow({0, 0, 100, 0});
    Drag(*flat, HANDLE_ARROW_ADJUST, {50, 0});
    EXPECT_EQ(flat->GetAdjust(), (ArrowAdjust{0.5f, 0.25f}));
}

TEST(Arrow, StylesAndPropertiesAreUndone)
{
    const auto arrow = MakeArrow({0, 0, 100, 40}, ARK_RIGHT, 1);
    ExpectOneUndoStep(arrow, [&] { arrow->SetLineStyle({.m_fWidth = 3}); });
    ExpectOneUndoStep(arrow, [&] { arrow->SetFillStyle({.m_strPicture = u"图.png"_s}); });

    tShapeProp moved = arrow->GetProperties();
    moved.m_sizeRotate.m_rcObj = {200, 200, 50, 50};
    ExpectOneUndoStep(arrow, [&] { arrow->SetProperties(moved); });
    EXPECT_EQ(arrow->GetRotateCenter(), PointF(225, 225));
}

TEST(Arrow, AnUnknownKindIsKeptButShowsNothing)
{
    const auto arrow = Reopened(MakeArrow({10, 10, 100, 40}, 99));
    EXPECT_EQ(arrow->GetKind(), 99);
    EXPECT_TRUE(Drawn(*arrow).IsBlank());
    EXPECT_FALSE(arrow->HitTest({10, 20}));
}

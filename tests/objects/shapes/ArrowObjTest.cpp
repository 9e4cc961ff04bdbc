#include "support/Arrows.h"
#include "support/ObjectChecks.h"

using testing::ElementsAre;
using testing::FloatEq;

namespace {

// The points that a figure passes to the canvas, a closed one back to its start.
std::vector<PointF> Vertices(const Path& figure)
{
    const QPainterPath& path = figure.ToQPainterPath();
    std::vector<PointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points.emplace_back(path.elementAt(i).x, path.elementAt(i).y);
    return points;
}

// A closed polygon as its vertices and the start again.
std::vector<PointF> Polygon(std::vector<PointF> points)
{
    points.push_back(points.front());
    return points;
}

// A chain of cubic segments, start point first, with the straight ones as lines.
std::vector<PointF> Chain(const std::vector<PointF>& points)
{
    std::vector<PointF> vertices{points.front()};
    for (size_t i = 1; i + 2 < points.size(); i += 3) {
        if (points[i] != points[i - 1] || points[i + 1] != points[i + 2])
            vertices.insert(vertices.end(), {points[i], points[i + 1]});
        vertices.push_back(points[i + 2]);
    }
    return vertices;
}

testing::Matcher<std::vector<PointF>> AreNear(const std::vector<PointF>& expected)
{
    std::vector<testing::Matcher<PointF>> each;
    for (const PointF p : expected)
        each.push_back(IsNear(p, 1e-3f));
    return testing::ElementsAreArray(each);
}

} // namespace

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

TEST(Arrow, OutlinesAreTheWorkedExamples)
{
    struct Case
    {
        int kind;
        RectF frame;
        std::vector<PointF> outline; // as the canvas receives it
    };
    // clang-format off
    const Case cases[] = {
        {ARK_RIGHT, {0, 0, 100, 40}, Polygon({{0, 10}, {0, 30}, {75, 30}, {75, 40}, {100, 20}, {75, 0}, {75, 10}})},
        {ARK_RIGHT, {100, 0, -100, 40},
         Polygon({{100, 10}, {100, 30}, {25, 30}, {25, 40}, {0, 20}, {25, 0}, {25, 10}})},
        {ARK_T, {0, 0, 100, 100},
         Polygon({{30, 20}, {50, 0}, {70, 20}, {60, 20}, {60, 70}, {87.5, 70}, {87.5, 60}, {100, 80}, {87.5, 100},
                  {87.5, 90}, {12.5, 90}, {12.5, 100}, {0, 80}, {12.5, 60}, {12.5, 70}, {40, 70}, {40, 20}})},
        {ARK_NOTCHED, {0, 0, 100, 40},
         Polygon({{75, 10}, {75, 0}, {100, 20}, {75, 40}, {75, 30}, {0, 30}, {12.5, 20}, {0, 10}})},
        {ARK_ROUNDED_RIGHT, {0, 0, 70, 70},
         Chain({{70, 20},      {70, 20},     {52.5, 0},  {52.5, 0},  {52.5, 0},  {52.5, 10.5}, {52.5, 10.5},
                {26.25, 10.5}, {0, 22.75},   {0, 35},    {0, 35},    {0, 70},    {0, 70},      {0, 70},
                {19, 70},      {19, 70},     {19, 70},   {19, 40},   {19, 40},   {19, 34.75},  {35.75, 29.5},
                {52.5, 29.5},  {52.5, 29.5}, {52.5, 40}, {52.5, 40}, {52.5, 40}, {70, 20},     {70, 20}})},
        {ARK_CANE, {0, 0, 112, 40}, Chain({{80, 24}, {80, 24}, {112, 16}, {112, 16}, {112, 16}, {96, 16}, {96, 16},
                                           {96, 8},  {72, 0},  {48, 0},   {24, 0},   {0, 8},    {0, 16},  {0, 16},
                                           {0, 40},  {0, 40},  {0, 40},   {28, 40},  {28, 40},  {28, 40}, {28, 16},
                                           {28, 16}, {28, 13}, {37, 10},  {46, 10},  {55, 10},  {64, 13}, {64, 16},
                                           {64, 16}, {48, 16}, {48, 16},  {48, 16},  {80, 24},  {80, 24}})},
        {ARK_CALLOUT_RIGHT, {0, 0, 200, 100},
         Polygon({{150, 40}, {150, 25}, {200, 50}, {150, 75}, {150, 60}, {100, 60}, {100, 100}, {0, 100}, {0, 0},
                  {100, 0}, {100, 40}})},
    };
    // clang-format on
    for (const auto& [kind, frame, outline] : cases) {
        const auto arrow = MakeArrow(frame, kind);
        const std::vector figures = ArrowFigures(kind, frame, arrow->GetAdjust());
        ASSERT_THAT(figures, testing::SizeIs(1)) << kind;
        EXPECT_THAT(Vertices(figures[0]), AreNear(outline)) << kind;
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

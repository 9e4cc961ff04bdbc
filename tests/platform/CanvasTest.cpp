#include "platform/Region.h"
#include "platform/TextMetrics.h"
#include "support/Picture.h"

TEST(Geometry, TruncationIsTowardZeroAndAlwaysDefined)
{
    for (auto [value, expected] :
         {std::pair{10.9, 10}, {-0.5, 0}, {-10.9, -10}, {NAN, 0}, {1e30, kMaxCoordinate}, {-INFINITY, -kMaxCoordinate}})
        EXPECT_EQ(Trunc(value), expected);
}

TEST(Geometry, SidewaysOffsetsKeepTheirSide)
{
    using testing::ElementsAre;
    EXPECT_THAT(OffsetSegment({9, 0}, {0, 0}, 2), ElementsAre(PointF(9, 2), PointF(0, 2)));
    EXPECT_THAT(OffsetSegment({0, 9}, {0, 0}, 2), ElementsAre(PointF(2, 9), PointF(2, 0)));
    EXPECT_THAT(OffsetSegment({0, 0}, {4, 3}, 5), ElementsAre(IsNear(PointF(-3, 4)), IsNear(PointF(1, 7))));
    EXPECT_THAT(PerpendicularPoints({0, 0}, {9, 0}, 2), ElementsAre(PointF(9, -2), PointF(9, 2)));
    EXPECT_THAT(PerpendicularPoints({0, 0}, {0, 9}, 2), ElementsAre(PointF(-2, 9), PointF(2, 9)));
    EXPECT_THAT(PerpendicularPoints({0, 0}, {4, 3}, 5), ElementsAre(IsNear(PointF(7, -1)), IsNear(PointF(1, 7))));
}

// The second wall of a tube in a vessel icon: below a level segment, right of an upright one, above a slanted one.
TEST(Geometry, ParallelSegmentsLieOnWholePixels)
{
    using Ends = std::array<Point, 2>;
    for (const auto& [from, to, distance, moved] : {std::tuple{Point{0, 0}, Point{10, 0}, 3, Ends{{{0, 3}, {10, 3}}}},
                                                    {Point{5, 0}, Point{5, 10}, 3, Ends{{{8, 0}, {8, 10}}}},
                                                    {Point{0, 0}, Point{10, 10}, 4, Ends{{{2, -2}, {12, 7}}}},
                                                    {Point{0, 0}, Point{10, 5}, 10, Ends{{{4, -8}, {14, -3}}}},
                                                    {Point{4, 4}, Point{4, 4}, 2, Ends{{{4, 6}, {4, 6}}}}})
        EXPECT_EQ(ParallelSegment(from, to, distance), moved) << to.x << ", " << to.y;
}

TEST(Path, PiecesJoinAnOpenFigureButPolygonsStandAlone)
{
    const Path joined = Path().AddLine({0, 0}, {10, 0}).AddLine({10, 20}, {0, 20});
    EXPECT_TRUE(joined.OutlineContains({10, 10}, 2));
    EXPECT_FALSE(joined.OutlineContains({0, 10}, 2));
    EXPECT_TRUE(joined.Contains({5, 10}));

    const Path apart = Path().AddLine({0, 0}, {10, 0}).AddRectangle({10, 20, 5, 5}).AddLine({10, 50}, {0, 50});
    EXPECT_EQ(apart.Figures().size(), 3u);
}

TEST(Path, ArcAnglesAreTrueAnglesAndClockwise)
{
    const RectF box(-200, -50, 400, 100);
    EXPECT_THAT(Path().AddArc(box, 0, 45).Bounds(), IsNear(RectF(48.51, 0, 151.49, 48.51), 0.05));
    EXPECT_THAT(Path().AddArc(box, 180, -90).Bounds(), IsNear(RectF(-200, 0, 200, 50)));
    EXPECT_THAT(Path().AddArcBetween(box, {1, 0}, {0, -1}).Bounds(), IsNear(RectF(0, -50, 200, 50)));
    EXPECT_THAT(Path().AddArcBetween(box, {1, 0}, {1, 0}).Bounds(), IsNear(box));
}

TEST(Path, AnUnusablePointEmptiesItForGood)
{
    for (const float bad : {NAN, INFINITY, 1e20f}) {
        EXPECT_TRUE(Path().AddLine({0, 0}, {bad, 5}).AddRectangle({0, 0, 9, 9}).IsEmpty());
        EXPECT_TRUE(Path().AddRectangle({0, 0, 9, 9}).Translated({bad, 0}).IsEmpty());
    }
}

TEST(Region, BoundsAreTightAndFractional)
{
    const Region disc(Path().AddEllipse({0, 0, 100, 100}));
    EXPECT_THAT(disc.Intersected(Region(RectF(-50, 80.5, 200, 50))).Bounds(),
                IsNear(RectF(10.4, 80.5, 79.2, 19.5), 0.3));
}

TEST(Canvas, WholePixelDrawingLeavesOutTheFarEdge)
{
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        const auto ink = [=](const std::function<void(Canvas&)>& draw) {
            const Rect r = Picture(60, 60, draw, scale).InkBounds();
            return Rect{r.left / scale, r.top / scale, r.right / scale, r.bottom / scale};
        };
        EXPECT_EQ(ink([](Canvas& c) { c.DrawLine({2, 5}, {10, 5}); }), (Rect{2, 5, 10, 6}));
        EXPECT_EQ(ink([](Canvas& c) { c.DrawLine({10, 5}, {2, 5}); }), (Rect{3, 5, 11, 6}));
        EXPECT_EQ(ink([](Canvas& c) { c.DrawLine({5, 10}, {5, 2}); }), (Rect{5, 3, 6, 11}));
        EXPECT_EQ(ink([](Canvas& c) { c.DrawRectangle({2, 3, 12, 9}); }), (Rect{2, 3, 12, 9}));
        EXPECT_EQ(ink([](Canvas& c) { c.DrawEllipse({2, 3, 22, 15}); }), (Rect{2, 3, 22, 15}));
    }
}

TEST(Canvas, PensScaleButNeverFallBelowAPixel)
{
    for (auto [width, scale, pixels] : {std::tuple{0.f, 1., 1}, {1, 0.25, 1}, {3, 1, 3}, {1, 4, 4}}) {
        const Picture picture(
            100, 100,
            [width = width](Canvas& c) {
                c.StrokeLine({4, 20}, {20, 20}, {.width = width});
            },
            scale);
        EXPECT_EQ(picture.InkBounds().Height(), pixels);
    }
}

// A line that turns back on itself, as a beaker's lip does, ends where it turns, at every zoom and on paper alike; a
// right angle keeps its corner.
TEST(Canvas, AJoinBeyondTheMitreLimitIsBevelled)
{
    for (const double scale : {1., 2., 4., 8.}) {
        SCOPED_TRACE(scale);
        // Back at 2 and at 12 degrees: the second mitre would be nine widths long.
        for (const float back : {1.f, 6.4f}) {
            const Picture lip(
                400, 400,
                [=](Canvas& c) {
                    c.Stroke(Path().MoveTo({40, 20}).LineTo({10, 20}).LineTo({40, 20 + back}), {});
                },
                scale);
            EXPECT_GE(lip.InkBounds().left, Trunc(10 * scale) - 1) << back;
        }

        const Picture corner(
            400, 400,
            [](Canvas& c) {
                c.Stroke(Path().MoveTo({10, 10}).LineTo({30, 10}).LineTo({30, 30}), {});
            },
            scale);
        EXPECT_EQ(corner.InkBounds().right, Trunc(30.5 * scale) + (scale == 1 ? 1 : 0));
        EXPECT_EQ(corner.At(corner.InkBounds().right - 1, corner.InkBounds().top), kBlack);
    }
}

TEST(Canvas, DragOutlinesShowOnAnyGround)
{
    const Picture picture(40, 10, [](Canvas& c) {
        c.FillRect({20, 0, 20, 10}, kBlack);
        c.InvertOutline(Path().AddLine({0, 5}, {40, 5}));
    });
    int inverted[2] = {};
    for (int x = 0; x < 40; ++x)
        inverted[x / 20] += picture.At(x, 5) != picture.At(x, 0);
    EXPECT_THAT(inverted, testing::Each(testing::AllOf(testing::Ge(8), testing::Le(12))));
}

TEST(Text, AHeightIsTheCellAndWidthsAddUp)
{
    const TextMetrics metrics({.lfHeight = 24});
    EXPECT_EQ(metrics.Height(), 24);
    EXPECT_GT(TextMetrics({.lfHeight = -24}).Height(), 24);
    EXPECT_GT(metrics.Width(u" "), 0);
    EXPECT_EQ(metrics.Width(u"AV点 "),
              metrics.Width(u"A") + metrics.Width(u"V") + metrics.Width(u"点") + metrics.Width(u" "));

    const Rect cell{10, 10, 10 + metrics.Width(u"Hg点燃"), 34};
    const Rect ink = Picture(200, 60, [](Canvas& c) { c.DrawText({10, 10}, u"Hg点燃", {}); }).InkBounds();
    EXPECT_EQ(cell.United(ink), cell);
    EXPECT_GT(ink.right, cell.right - 4);
}

TEST(Text, InkHoldsWhatTheLettersCoverOutOfTheirCells)
{
    // Slanted letters reach out on both sides, more so in the Chinese font, which slants what has no italic face: its
    // glyphs' own bounds leave that out.
    const LogFont italic{.lfHeight = 300, .lfItalic = 1};
    for (const QStringView text : {u"j", u"f/", u"氯f", u"钠", u"Ay"}) {
        const TextMetrics metrics(italic);
        const Point origin{100, 40};
        const Rect cell = Rect{0, 0, metrics.Width(text), metrics.Height()}.Translated(origin);
        const Rect ink = metrics.Ink(text).Translated(origin);
        const Rect drawn = Picture(1200, 600, [&](Canvas& c) { c.DrawText(origin, text, italic); }).InkBounds();
        EXPECT_EQ(ink.United(drawn), ink) << text.toString().toStdString();
        EXPECT_NE(cell.United(drawn), cell) << text.toString().toStdString() << " stays in its cell";
    }
    EXPECT_EQ(TextMetrics(italic).Ink(u" "), Rect{});
}

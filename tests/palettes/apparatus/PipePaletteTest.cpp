#include "palettes/apparatus/PipePalette.h"

#include "objects/tubing/PipeKinds.h"
#include "support/Picture.h"

namespace {

constexpr Rect kCell{0, 0, 32, 48};

Picture Icon(int kind, const Rect& rect = kCell)
{
    return Picture(40, 56, [&](Canvas& canvas) { CPipePopup::DrawCell(canvas, {rect, kind}); });
}

Picture Outline(const Path& path)
{
    return Picture(40, 56, [&](Canvas& canvas) { canvas.DrawPath(path); });
}

} // namespace

// The outlines that a cell shows, point by point.
TEST(PipePalette, CellsShowTheWorkedOutlines)
{
    const std::pair<int, Path> cases[] = {
        {PK_SQUARE, Path().AddPolygon({{0, 43}, {0, 48}, {32, 48}, {32, 0}, {28, 0}, {28, 43}})},
        {PK_STRAIGHT_H, Path().AddPolygon({{0, 20}, {0, 26}, {32, 26}, {32, 20}})},
        {PK_STRAIGHT_V, Path().AddPolygon({{12, 0}, {12, 48}, {18, 48}, {18, 0}})},
        {PK_ROUND, Path()
                       .AddLines({{0, 43}, {0, 48}, {24, 48}})
                       .CurveTo({28, 48}, {32, 42}, {32, 36})
                       .AddLines({{32, 0}, {28, 0}, {28, 32}})
                       .CurveTo({28, 40}, {27, 43}, {21, 43})
                       .LineTo({0, 43})},
        {PK_ACUTE, Path()
                       .AddLines({{1, 32}, {0, 35}, {22, 48}})
                       .CurveTo({30, 48}, {32, 46}, {32, 42})
                       .AddLines({{32, 0}, {28, 0}, {28, 42}})
                       .CurveTo({28, 43}, {26, 45}, {23, 45})
                       .LineTo({1, 32})},
        {PK_OBTUSE, Path()
                        .AddLines({{28, 0}, {32, 0}, {32, 20}})
                        .CurveTo({32, 30}, {32, 30}, {22, 36})
                        .AddLines({{1, 48}, {0, 43}, {18, 34}})
                        .CurveTo({28, 28}, {28, 28}, {28, 18})
                        .LineTo({28, 0})},
    };
    for (const auto& [kind, outline] : cases)
        EXPECT_TRUE(Icon(kind) == Outline(outline)) << kind;
}

TEST(PipePalette, MirrorImagesKeepToTheirBendsRegion)
{
    const Picture acute = Icon(PK_ACUTE + 2, {0, 0, 48, 32});
    EXPECT_LE(acute.InkBounds().right, 33) << "an acute bend keeps to the square at the left";
    const Picture wide = Icon(PK_LARGE_OBTUSE + 3, {0, 0, 40, 48});
    EXPECT_EQ(wide.InkBounds().left, 8);
    EXPECT_LE(wide.InkBounds().right, 33);
}

#include "palettes/skeletal/UniformOrganicPalette.h"

#include "objects/skeletal/Tools.h"
#include "support/Picture.h"

namespace {

Picture Cell(int tool, bool onFace = false)
{
    const tPalette& palette = CUniformOrganicPopup::kPalette;
    return Picture(40, 40, [&](Canvas& canvas) { palette.paint(canvas, {{0, 0, 32, 32}, tool, onFace}); });
}

// Whole-pixel lines may pass a corner one pixel aside.
bool IsInkNear(const Picture& picture, Point pt)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (pt.x + dx >= 0 && pt.y + dy >= 0 && picture.At(pt.x + dx, pt.y + dy) == kBlack)
                return true;
        }
    }
    return false;
}

} // namespace

TEST(SkeletalPalette, RingsHaveTheirCornersOnTheCellsCircle)
{
    const std::tuple<int, int, std::vector<Point>> cases[]{
        {UO_TOOL_RING7, 32, {{16, 0}, {28, 6}, {31, 19}, {22, 30}, {9, 30}, {0, 19}, {3, 6}}},
        {UO_TOOL_RING8, 32, {{16, 0}, {27, 4}, {31, 16}, {27, 27}, {15, 31}, {4, 27}, {0, 15}, {4, 4}}},
        // The hexagon's corners, and an end of each of the three inner lines.
        {UO_TOOL_BENZENE, 28, {{16, 0}, {29, 8}, {29, 24}, {15, 31}, {2, 23}, {2, 7}, {15, 3}, {26, 21}, {5, 22}}},
    };
    for (const auto& [tool, width, corners] : cases) {
        const Picture cell = Cell(tool);
        for (const Point corner : corners)
            EXPECT_TRUE(IsInkNear(cell, corner)) << tool << ": " << corner.x << ", " << corner.y;
        EXPECT_NEAR(cell.InkBounds().Width(), width, 1) << tool;
    }
    // On a face the rings keep a margin of eight: a hexagon of radius 8.
    EXPECT_NEAR(Cell(UO_TOOL_RING6, true).InkBounds().Width(), 14, 1);
}

TEST(SkeletalPalette, SolidWedgeAndFullPointerAreFilled)
{
    EXPECT_EQ(Cell(BOND_WEDGE).At(28, 16), kBlack);
    EXPECT_EQ(Cell(BOND_HOLLOW_WEDGE).At(28, 16), kWhite);
    EXPECT_EQ(Cell(UO_TOOL_SELECT_ALL).At(13, 12), kGrey);
    EXPECT_EQ(Cell(UO_TOOL_SELECT_PART).At(13, 12), kWhite);
}

TEST(SkeletalPalette, UnnamedToolsShowNoTip)
{
    const auto name = [](int tool) { return CUniformOrganicPopup::kPalette.nameOf(tool).toString(); };
    EXPECT_EQ(name(BOND_SD), u"单键");
    EXPECT_EQ(name(UO_TOOL_CHAIR1), name(UO_TOOL_CHAIR2));
    for (const int tool : {BOND_HASHED, BOND_HASHED_WEDGE, BOND_SO, BOND_SA, BOND_DA, BOND_DASHED_DOUBLE})
        EXPECT_TRUE(name(tool).isEmpty()) << tool;
    EXPECT_EQ(CUniformOrganicPopup::kPalette.itemCount, UO_TOOL_SELECT_PART + 1);
}

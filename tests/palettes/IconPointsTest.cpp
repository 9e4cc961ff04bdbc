#include "objects/vessel/VesselKinds.h"
#include "palettes/apparatus/ContainerPalette.h"
#include "palettes/apparatus/LinkerPalette.h"
#include "palettes/library/ReactionPalette.h"
#include "palettes/pickers/HeadTypeButtons.h"
#include "palettes/shapes/ArrowPalette.h"
#include "palettes/shapes/ReverReactionPalette.h"
#include "palettes/shapes/UniformPalette.h"
#include "palettes/skeletal/UniformOrganicPalette.h"
#include "support/Picture.h"

#include <algorithm>
#include <functional>

namespace {

constexpr Rect kSquare{0, 0, 32, 32};
constexpr Rect kVesselCell{0, 0, 32, 48};
constexpr Rect kHeadCell{0, 0, 72, 48};

struct tWorkedIcon
{
    const char* name;
    CellPainter paint;
    tCell cell;
    std::function<void(Canvas&)> expected;
    // Where only some of an icon's points are given, the icon draws at least those.
    bool whole = true;
};

Picture Drawn(const std::function<void(Canvas&)>& draw)
{
    return Picture(80, 64, draw);
}

void Corners(Canvas& canvas, std::initializer_list<Point> corners)
{
    for (const Point corner : corners)
        canvas.FillRect(RectF(corner.x, corner.y, 1, 1), kBlack);
}

// Every corner is drawn, as the given points are pixels.
void Outline(Canvas& canvas, Points points)
{
    canvas.DrawPolygon(points, {}, kTransparent);
    for (const PointF corner : points)
        canvas.FillRect(RectF(corner.x, corner.y, 1, 1), kBlack);
}

// The pen nib of the free-shape tools, and the plus or minus sign beside it.
void Nib(Canvas& canvas)
{
    canvas.DrawPath(Path()
                        .AddLines({{15, 5}, {10, 12}, {15, 19}, {20, 12}, {15, 5}, {15, 12}})
                        .StartFigure()
                        .AddLine({13, 16}, {13, 26})
                        .StartFigure()
                        .AddLine({17, 16}, {17, 26})
                        .StartFigure()
                        .AddLine({12, 19}, {18, 19}));
}

void Sign(Canvas& canvas, bool plus)
{
    canvas.DrawPath(Path().AddLine({19, 8}, {26, 8}));
    if (plus)
        canvas.DrawPath(Path().AddLine({22, 5}, {22, 12}));
}

void Arrow(Canvas& canvas, Point from, Point to, Points head)
{
    canvas.DrawLine(from, to);
    canvas.DrawPolygon(head, {}, kBlack);
    for (const PointF corner : head)
        canvas.FillRect(RectF(corner.x, corner.y, 1, 1), kBlack);
}

void Bar(Canvas& canvas, int left, int top, int right, int bottom)
{
    canvas.FillRect(RectF(left, top, right - left, bottom - top), kBlack);
}

void DottedBox(Canvas& canvas, Point from, Point to)
{
    canvas.DrawPath(Path().AddPolygon({from, {to.x, from.y}, to, {from.x, to.y}}), {kBlack, 1, true});
}

void Handle(Canvas& canvas, Point center)
{
    canvas.DrawEllipse(SquareAround(center, 2), {}, kTransparent);
}

} // namespace

// Every icon whose outline is given point by point is drawn through exactly those points.
TEST(PaletteIcons, DrawTheWorkedPoints)
{
    const tWorkedIcon icons[] = {
        {"gas jar",
         CContainerPopup::DrawCell,
         {kVesselCell, CK_GAS_JAR},
         [](Canvas& c) {
             c.DrawPath(Path()
                            .AddLines({{4, 0}, {8, 4}, {8, 12}})
                            .CurveTo({4, 12}, {0, 16}, {0, 20})
                            .LineTo({0, 40})
                            .CurveTo({0, 44}, {2, 48}, {4, 48})
                            .LineTo({28, 48})
                            .CurveTo({30, 48}, {32, 44}, {32, 40})
                            .LineTo({32, 20})
                            .CurveTo({32, 16}, {28, 12}, {24, 12})
                            .AddLines({{24, 4}, {28, 0}, {4, 0}}));
         }},
        {"beaker",
         CContainerPopup::DrawCell,
         {kVesselCell, CK_BEAKER},
         [](Canvas& c) {
             c.DrawPath(Path()
                            .MoveTo({0, 0})
                            .CurveTo({2, 0}, {5, 4}, {5, 8})
                            .LineTo({5, 40})
                            .CurveTo({5, 44}, {8, 48}, {10, 48})
                            .LineTo({24, 48})
                            .CurveTo({26, 48}, {29, 44}, {29, 40})
                            .LineTo({29, 8})
                            .CurveTo({29, 4}, {30, 0}, {32, 0})
                            .LineTo({0, 0}));
         }},
        {"round-bottom flask",
         CContainerPopup::DrawCell,
         {kVesselCell, CK_ROUND_FLASK},
         [](Canvas& c) {
             c.DrawPath(Path()
                            .MoveTo({10, 0})
                            .CurveTo({8, 0}, {8, 2}, {10, 2})
                            .LineTo({10, 16})
                            .CurveTo({8, 16}, {0, 24}, {0, 32})
                            .CurveTo({0, 40}, {8, 48}, {16, 48})
                            .CurveTo({24, 48}, {32, 40}, {32, 32})
                            .CurveTo({32, 24}, {24, 16}, {21, 16})
                            .LineTo({21, 2})
                            .CurveTo({24, 2}, {24, 0}, {21, 0})
                            .LineTo({10, 0}));
         }},
        {"round-bottom flask on a face",
         CContainerPopup::DrawCell,
         {Rect{0, 0, 24, 40}.Inflated(tCell::kFaceMargin), CK_ROUND_FLASK, true},
         [](Canvas& c) {
             c.DrawPath(Path()
                            .MoveTo({8, 0})
                            .CurveTo({7, 0}, {7, 1}, {8, 1})
                            .LineTo({8, 26})
                            .CurveTo({7, 26}, {4, 29}, {4, 33})
                            .CurveTo({4, 36}, {7, 40}, {11, 40})
                            .CurveTo({14, 40}, {18, 36}, {18, 33})
                            .CurveTo({18, 29}, {14, 26}, {13, 26})
                            .LineTo({13, 1})
                            .CurveTo({14, 1}, {14, 0}, {13, 0})
                            .LineTo({8, 0}));
         }},
        {"equals sign",
         CReactionPopup::DrawCell,
         {kSquare, 0},
         [](Canvas& c) {
             c.FillRect({13, 12, 6, 2}, kBlack);
             c.FillRect({13, 19, 6, 2}, kBlack);
             c.DrawLine({2, 15}, {30, 15});
             c.DrawLine({2, 17}, {30, 17});
         }},
        {"reversible sign with conditions",
         CReactionPopup::DrawCell,
         {kSquare, 5},
         [](Canvas& c) {
             Bar(c, 13, 9, 19, 11);
             Bar(c, 13, 21, 19, 23);
         },
         false},
        {"formula with both scripts",
         CReactionPopup::DrawCell,
         {kSquare, 6},
         [](Canvas& c) {
             DottedBox(c, {8, 10}, {16, 21});
             Bar(c, 18, 7, 24, 10);
             Bar(c, 18, 21, 24, 24);
         }},
        {"formula with valence and count",
         CReactionPopup::DrawCell,
         {kSquare, 9},
         [](Canvas& c) {
             DottedBox(c, {13, 8}, {22, 22});
             Bar(c, 14, 3, 22, 7);
             Bar(c, 14, 25, 22, 28);
         }},
        {"isotope",
         CReactionPopup::DrawCell,
         {kSquare, 12},
         [](Canvas& c) {
             DottedBox(c, {16, 10}, {24, 21});
             Bar(c, 8, 10, 14, 14);
             Bar(c, 8, 17, 14, 21);
         }},
        {"gas arrow",
         CReactionPopup::DrawCell,
         {kSquare, 14},
         [](Canvas& c) {
             c.DrawLine({16, 8}, {16, 24});
         },
         false},
        {"heating mark",
         CReactionPopup::DrawCell,
         {kSquare, 16},
         [](Canvas& c) {
             c.DrawLine({16, 10}, {10, 22});
             c.DrawLine({10, 22}, {22, 22});
             c.DrawLine({22, 22}, {16, 10});
         }},
        {"meeting reaction curves",
         CReverReactionPopup::DrawCell,
         {{0, 0, 60, 60}, 1},
         [](Canvas& c) {
             c.DrawPath(Path()
                            .AddLine({2, 58}, {2, 0})
                            .StartFigure()
                            .AddLine({2, 58}, {60, 58})
                            .StartFigure()
                            .AddBeziers({{2, 6}, {2, 20}, {15, 33}, {30, 33}})
                            .StartFigure()
                            .AddBeziers({{2, 58}, {2, 46}, {15, 33}, {30, 33}})
                            .StartFigure()
                            .AddLine({30, 33}, {53, 33}));
         },
         false},
        {"crossing reaction curves",
         CReverReactionPopup::DrawCell,
         {{0, 0, 60, 60}, 2},
         [](Canvas& c) {
             c.DrawPath(Path()
                            .AddBeziers({{2, 6}, {2, 26}, {15, 46}, {30, 46}})
                            .StartFigure()
                            .AddBeziers({{2, 58}, {2, 38}, {15, 18}, {30, 18}})
                            .StartFigure()
                            .AddLine({30, 46}, {53, 46})
                            .StartFigure()
                            .AddLine({30, 18}, {53, 18}));
         },
         false},
        {"connector arc with a head",
         CLinkerPopup::DrawCell,
         {kSquare, 1},
         [](Canvas& c) {
             c.DrawPath(Path().AddBeziers({{5, 21}, {5, 15}, {10, 10}, {15, 10}, {20, 10}, {26, 15}, {26, 21}}));
         },
         false},
        {"straight connector with a head",
         CLinkerPopup::DrawCell,
         {kSquare, 49},
         [](Canvas& c) {
             c.DrawLine({7, 7}, {24, 24});
             c.DrawPolygon({{22, 22}, {19, 17}, {17, 19}}, {}, kTransparent);
         },
         false},
        {"right arc connector",
         CLinkerPopup::DrawCell,
         {kSquare, 12},
         [](Canvas& c) {
             c.DrawPath(Path().AddBeziers({{10, 4}, {12, 4}, {21, 10}, {21, 16}, {21, 22}, {18, 28}, {10, 28}}));
         },
         false},
        {"solid wedge tool",
         CUniformOrganicPopup::DrawCell,
         {kSquare, 4},
         [](Canvas& c) {
             Corners(c, {{0, 16}, {32, 10}, {32, 21}});
         },
         false},
        {"benzene ring tool",
         CUniformOrganicPopup::DrawCell,
         {kSquare, 28},
         [](Canvas& c) {
             Corners(c, {{16, 0}, {29, 8}, {29, 24}, {15, 31}, {2, 23}, {2, 7}});
             c.DrawLine({15, 3}, {27, 10});
             c.DrawLine({26, 21}, {14, 28});
             c.DrawLine({5, 22}, {5, 7});
         },
         false},
        {"full pointer tool",
         CUniformOrganicPopup::DrawCell,
         {kSquare, 29},
         [](Canvas& c) {
             Corners(c, {{13, 5}, {10, 20}, {15, 15}, {21, 19}});
         },
         false},
        {"triangular head",
         CArrowTypePopup::kPalette.paint,
         {kHeadCell, 0},
         [](Canvas& c) {
             c.DrawLine({0, 24}, {72, 24});
             Corners(c, {{54, 16}, {54, 32}, {72, 24}});
         },
         false},
        {"notched head",
         CArrowTypePopup::kPalette.paint,
         {kHeadCell, 1},
         [](Canvas& c) {
             c.DrawLine({0, 24}, {72, 24});
             Corners(c, {{54, 16}, {63, 24}, {54, 32}, {72, 24}});
         },
         false},
        {"open head",
         CArrowTypePopup::kPalette.paint,
         {kHeadCell, 2},
         [](Canvas& c) {
             c.DrawLine({0, 24}, {72, 24});
             c.DrawLine({54, 16}, {72, 24});
             c.DrawLine({72, 24}, {54, 32});
         },
         false},
        {"reversible sign with a filled barb",
         CReverseTypePopup::kPalette.paint,
         {kHeadCell, 0},
         [](Canvas& c) {
             c.DrawLine({0, 24}, {72, 24});
             Corners(c, {{54, 16}, {63, 24}, {72, 24}});
         },
         false},
        {"reversible sign with a stroke barb",
         CReverseTypePopup::kPalette.paint,
         {kHeadCell, 1},
         [](Canvas& c) {
             c.DrawLine({0, 24}, {72, 24});
             c.DrawLine({54, 16}, {72, 24});
         },
         false},
        {"eight-membered ring",
         CUniformOrganicPopup::DrawCell,
         {kSquare, 24},
         [](Canvas& c) {
             Corners(c, {{16, 0}, {27, 4}, {31, 16}, {27, 27}, {15, 31}, {4, 27}, {0, 15}, {4, 4}});
         },
         false},
        {"seven-membered ring",
         CUniformOrganicPopup::DrawCell,
         {kSquare, 23},
         [](Canvas& c) {
             Corners(c, {{16, 0}, {28, 6}, {31, 19}, {22, 30}, {9, 30}, {0, 19}, {3, 6}});
         },
         false},
        {"reaction curves above each other",
         CReverReactionPopup::DrawCell,
         {{0, 0, 60, 60}, 0},
         [](Canvas& c) {
             c.DrawPath(Path()
                            .AddLine({2, 58}, {2, 2})
                            .StartFigure()
                            .AddLine({2, 58}, {58, 58})
                            .StartFigure()
                            .AddBeziers({{2, 6}, {2, 16}, {10, 26}, {30, 26}})
                            .StartFigure()
                            .AddBeziers({{2, 58}, {2, 48}, {10, 38}, {20, 38}})
                            .StartFigure()
                            .AddLine({30, 26}, {53, 26})
                            .StartFigure()
                            .AddLine({20, 38}, {53, 38}));
             c.DrawPath(Path().AddPolygon({{0, 2}, {4, 2}, {2, 0}}), {}, kBlack);
             c.DrawPath(Path().AddPolygon({{58, 56}, {58, 60}, {60, 58}}), {}, kBlack);
         }},
        {"right arrow",
         CArrowPopup::DrawCell,
         {kSquare, 0},
         [](Canvas& c) {
             Outline(c, {{5, 12}, {5, 19}, {19, 19}, {19, 26}, {26, 15}, {19, 5}, {19, 12}});
         }},
        {"left arrow",
         CArrowPopup::DrawCell,
         {kSquare, 1},
         [](Canvas& c) {
             Outline(c, {{26, 12}, {26, 19}, {12, 19}, {12, 26}, {5, 15}, {12, 5}, {12, 12}});
         }},
        {"up arrow",
         CArrowPopup::DrawCell,
         {kSquare, 2},
         [](Canvas& c) {
             Outline(c, {{19, 26}, {12, 26}, {12, 12}, {5, 12}, {15, 5}, {26, 12}, {19, 12}});
         }},
        {"down arrow",
         CArrowPopup::DrawCell,
         {kSquare, 3},
         [](Canvas& c) {
             Outline(c, {{12, 5}, {19, 5}, {19, 19}, {26, 19}, {15, 26}, {5, 19}, {12, 19}});
         }},
        {"right-angle two-way arrow",
         CArrowPopup::DrawCell,
         {kSquare, 10},
         [](Canvas& c) {
             Outline(c, {{19, 5},
                         {13, 9},
                         {17, 9},
                         {17, 17},
                         {9, 17},
                         {9, 13},
                         {5, 19},
                         {9, 26},
                         {9, 21},
                         {21, 21},
                         {21, 9},
                         {26, 9}});
         }},
        {"pen tool", CUniformPopup::DrawCell, {kSquare, 0}, Nib},
        {"add-node tool",
         CUniformPopup::DrawCell,
         {kSquare, 1},
         [](Canvas& c) {
             Nib(c);
             Sign(c, true);
         }},
        {"delete-node tool",
         CUniformPopup::DrawCell,
         {kSquare, 2},
         [](Canvas& c) {
             Nib(c);
             Sign(c, false);
         }},
        {"arrow tool",
         CUniformPopup::DrawCell,
         {kSquare, 5},
         [](Canvas& c) {
             Arrow(c, {6, 5}, {25, 26}, {{25, 26}, {23, 22}, {21, 24}});
         }},
        {"arrow tool on a face",
         CUniformPopup::DrawCell,
         {kSquare, 5, true},
         [](Canvas& c) {
             Arrow(c, {8, 5}, {24, 26}, {{24, 26}, {22, 22}, {20, 24}});
         }},
        {"rectangle tool on a face",
         CUniformPopup::DrawCell,
         {kSquare, 7, true},
         [](Canvas& c) {
             c.DrawRectangle({8, 5, 24, 26}, {}, kTransparent);
         }},
        {"ellipse tool on a face",
         CUniformPopup::DrawCell,
         {kSquare, 8, true},
         [](Canvas& c) {
             c.DrawEllipse({5, 5, 26, 26}, {}, kTransparent);
         }},
        {"polygon tool",
         CUniformPopup::DrawCell,
         {kSquare, 9},
         [](Canvas& c) {
             Outline(c, {{10, 5}, {5, 15}, {10, 26}, {21, 26}, {26, 15}, {21, 5}});
         }},
        {"star tool",
         CUniformPopup::DrawCell,
         {kSquare, 10},
         [](Canvas& c) {
             Outline(c,
                     {{15, 5}, {12, 10}, {5, 11}, {10, 16}, {9, 23}, {15, 20}, {20, 23}, {19, 16}, {24, 11}, {17, 10}});
         }},
        {"frame-adjust tool",
         CUniformPopup::DrawCell,
         {kSquare, 11},
         [](Canvas& c) {
             c.DrawRectangle({5, 5, 26, 26}, {}, kTransparent);
             for (const Point handle : {Point{5, 15}, {15, 26}, {26, 15}, {15, 5}, {5, 5}, {5, 26}, {26, 5}, {26, 26}})
                 Handle(c, handle);
             c.DrawPolygon({{13, 5}, {10, 20}, {15, 15}, {21, 19}}, {}, kGrey);
             Corners(c, {{13, 5}, {10, 20}, {15, 15}, {21, 19}});
             c.DrawLine({15, 15}, {17, 26}, {.width = 2});
         }},
    };
    for (const auto& [name, paint, cell, expected, whole] : icons) {
        const Picture icon = Drawn([&](Canvas& canvas) { paint(canvas, cell); });
        const Picture given = Drawn(expected);
        if (whole) {
            EXPECT_TRUE(icon == given) << name;
            continue;
        }
        const std::vector<Point> ink = given.Ink();
        EXPECT_TRUE(std::ranges::all_of(ink, [&](Point p) { return icon.At(p.x, p.y) != kWhite; })) << name;
    }
}

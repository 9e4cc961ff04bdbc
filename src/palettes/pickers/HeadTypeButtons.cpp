#include "palettes/pickers/HeadTypeButtons.h"

#include "objects/core/ArrowHeads.h"

#include <numeric>

namespace {

struct tHeadPoints
{
    Point upper, notch, lower, tip;
};

// Draws a shaft across the cell, and returns where its head goes.
tHeadPoints DrawShaft(Canvas& canvas, const Rect& rect)
{
    const int shaft = rect.top + rect.Height() / 2;
    canvas.DrawLine({rect.left, shaft}, {rect.right, shaft});

    const int back = rect.left + 3 * rect.Width() / 4;
    const int upper = rect.top + rect.Height() / 3;
    const int lower = rect.top + 2 * rect.Height() / 3;
    const int axis = std::midpoint(upper, lower);
    return {{back, upper}, {std::midpoint(back, rect.right), axis}, {back, lower}, {rect.right, axis}};
}

void DrawArrowType(Canvas& canvas, const tCell& cell)
{
    const auto [upper, notch, lower, tip] = DrawShaft(canvas, cell.rect);
    if (cell.item == ARROWHEAD_FILLED)
        canvas.DrawCorneredPolygon({upper, lower, tip}, {}, kBlack);
    else if (cell.item == ARROWHEAD_NOTCHED)
        canvas.DrawCorneredPolygon({upper, notch, lower, tip}, {}, kBlack);
    else
        canvas.DrawPath(Path().AddLines({upper, tip, lower}));
}

void DrawReverseType(Canvas& canvas, const tCell& cell)
{
    constexpr int kFilledHalfHead = 0;
    const tHeadPoints head = DrawShaft(canvas, cell.rect);
    if (cell.item == kFilledHalfHead)
        canvas.DrawCorneredPolygon({head.upper, head.notch, head.tip}, {}, kBlack);
    else
        canvas.DrawLine(head.upper, head.tip);
}

constexpr tPalette TypeList(tPaletteMessage message, int count, CellPainter paint)
{
    return {.message = message,
            .grid = {.rows = count, .cols = 1, .cellWidth = 72, .cellHeight = 48},
            .itemCount = count,
            .paint = paint};
}

} // namespace

const tPalette CArrowTypePopup::kPalette = TypeList(WM_PICK_ARROWTYPE, 3, DrawArrowType);
const tPalette CReverseTypePopup::kPalette = TypeList(WM_PICK_REVERSETYPE, 2, DrawReverseType);

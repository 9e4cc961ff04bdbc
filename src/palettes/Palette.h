// The description of a palette: its grid, its items and how they are painted. The button and the popup do the rest.
#pragma once

#include "palettes/Messages.h"
#include "platform/Canvas.h"

#include <QStringView>

// One picture to paint: an item in a popup's cell, on a button's face or in a combo's row.
struct tCell
{
    Rect rect;
    int item = 0;
    bool onFace = false;
    bool disabled = false;

    // On a face, a picture keeps clear of the button's frame by this much; in a popup it fills its cell.
    static constexpr int kFaceMargin = 2;

    // For the palettes whose face turns grey with the button.
    constexpr Color Ink() const { return disabled ? kGrey : kBlack; }
    // The rectangle that the picture may take: on a face, the margin off all four sides or only off the left and right.
    constexpr Rect WithFaceMargin() const { return onFace ? rect.Inflated(-kFaceMargin) : rect; }
    constexpr Rect WithFaceMarginAtSides() const { return onFace ? rect.Inflated(-kFaceMargin, 0) : rect; }
};

// The item is always one of the palette's.
using CellPainter = void (*)(Canvas& canvas, const tCell& cell);

// Cells are numbered row by row.
struct tGrid
{
    int rows = 1;
    int cols = 1;
    int cellWidth = 32;
    int cellHeight = 32;
    int gap = 10;
    int margin = 8;

    constexpr int CellCount() const { return rows * cols; }
    constexpr int Width() const { return 2 * margin + cols * (cellWidth + gap) - gap; }
    constexpr int Height() const { return margin + rows * (cellHeight + gap); }

    Rect CellRect(int cell) const
    {
        const int left = margin + cell % cols * (cellWidth + gap);
        const int top = margin + cell / cols * (cellHeight + gap);
        return {left, top, left + cellWidth, top + cellHeight};
    }
};

struct tPalette
{
    QStringView tooltip;
    tPaletteMessage message{};
    tGrid grid;
    int itemCount = 0; // the cells after the items are empty and report nothing
    int initialChoice = 0;
    QStringView (*nameOf)(int item) = nullptr; // the cells' tooltips, if they have any
    CellPainter paint = nullptr;

    constexpr bool HasItem(int item) const { return item >= 0 && item < itemCount; }
};

// The nameOf of a palette whose names stand in an array of their own.
template <const auto& names>
QStringView NameIn(int item)
{
    return names[item];
}

// The box of a dot, a ball or a handle mark: the radius out from the point each way.
constexpr Rect SquareAround(Point center, int radius)
{
    return Rect{center.x, center.y, center.x, center.y}.Inflated(radius);
}

// The middle two thirds of a cell each way, in which most pictures are drawn.
constexpr Rect InnerBox(const Rect& cell)
{
    return {cell.left + cell.Width() / 6, cell.top + cell.Height() / 6, cell.left + 5 * cell.Width() / 6,
            cell.top + 5 * cell.Height() / 6};
}

// The handles that a selected object shows: their numbers, their cursors and their figures.
#pragma once

#include "platform/Canvas.h"

// Every object has these; a class numbers its own handles above them.
enum Handle
{
    HANDLE_NONE = -1,
    HANDLE_BODY,
    HANDLE_TOP_LEFT,
    HANDLE_TOP,
    HANDLE_TOP_RIGHT,
    HANDLE_RIGHT,
    HANDLE_BOTTOM_RIGHT,
    HANDLE_BOTTOM,
    HANDLE_BOTTOM_LEFT,
    HANDLE_LEFT,
    HANDLE_ROTATE,
};

enum CursorCode
{
    CURSOR_SIZE_NWSE = 1,
    CURSOR_SIZE_WE,
    CURSOR_SIZE_NESW,
    CURSOR_SIZE_NS,
    CURSOR_ROTATE,
    CURSOR_CROSS,
    CURSOR_ADJUST,
    CURSOR_SHEAR_VERTICAL,
    CURSOR_SHEAR_HORIZONTAL,
};

struct tHandleHit
{
    int m_nHandle = HANDLE_NONE;
    int m_nCursor = CURSOR_ADJUST;
    int m_nNode = 0; // For the handles of a free shape's nodes: which node.

    bool operator==(const tHandleHit&) const = default;
};

constexpr float kHandleRadius = 3;

Path RoundHandleFigure(PointF center);
Path DiamondHandleFigure(PointF center);

// The circle of the standard handles, outlined black.
void DrawRoundHandle(Canvas& canvas, PointF center, Color fill = kTransparent);
// The same circle in green and red, for the ends of a line.
void DrawEndHandle(Canvas& canvas, PointF center);
bool HitRoundHandle(PointF center, PointF pt);

// The red diamond of adjust, level and part handles.
void DrawDiamondHandle(Canvas& canvas, PointF center);
bool HitDiamondHandle(PointF center, PointF pt);

// The red dot that shows where a dragged end would join another.
void DrawPointMark(Canvas& canvas, PointF center);

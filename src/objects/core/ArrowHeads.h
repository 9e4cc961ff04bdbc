// The heads at the ends of connectors, bonds, free shapes, graph axes and reaction signs. A head is styled by the line
// that it ends.
#pragma once

#include "objects/core/Styles.h"
#include "platform/Canvas.h"

#include <optional>

enum ArrowType
{
    ARROWHEAD_FILLED,
    ARROWHEAD_NOTCHED,
    ARROWHEAD_OPEN,
};

// A head by its tip and the two ends of its base. Any other type is neither drawn nor hit.
struct tArrowHead
{
    PointF tip;
    PointF base1;
    PointF base2;
};

void DrawArrowHead(Canvas& canvas, const tLineStyle& line, const tArrowHead& head, int type);
bool HitTestArrowHead(const tLineStyle& line, const tArrowHead& head, int type, PointF pt);
// Its polygon, or its two strokes.
Path ArrowHeadFigure(const tArrowHead& head, int type);

// The head that ends a line of this style at the tip, pointing away from the other point. It grows with the line's
// width. Where the two points coincide there is no head, and nothing is drawn or hit.
std::optional<tArrowHead> ArrowEndHead(const tLineStyle& line, PointF from, PointF tip);
void DrawArrowEnd(Canvas& canvas, const tLineStyle& line, PointF from, PointF tip, int type);
bool HitTestArrowEnd(const tLineStyle& line, PointF from, PointF tip, int type, PointF pt);

enum class HeadDirection
{
    Up = 1,
    Down,
    Left,
    Right,
};

// A head that fills the rectangle.
void DrawArrowHeadInRect(Canvas& canvas, const tLineStyle& line, HeadDirection direction, const RectF& rc, int type);

enum ReversibleType
{
    HALFARROW_STROKE,
    HALFARROW_FILLED,
};

// One barb of a reversible sign, along the rectangle's diagonal.
void DrawHalfArrow(Canvas& canvas, const tLineStyle& line, const RectF& rc, int type);

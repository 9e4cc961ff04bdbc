// Turns the style records into pixels. Objects, palettes and dialogs all paint through these routines. A type,
// pattern, texture or gradient that is not known draws nothing.
#pragma once

#include "objects/core/Styles.h"
#include "platform/Canvas.h"

#include <optional>

// The pen of a line record; nothing when the line is hidden.
std::optional<Pen> StylePen(const tLineStyle& line);
void StrokePath(Canvas& canvas, const Path& path, const tLineStyle& line);
void StrokeLine(Canvas& canvas, PointF from, PointF to, const tLineStyle& line);

// Lays the fill over the path's bounds, and shows it inside the path.
void FillPath(Canvas& canvas, const Path& path, const tFillStyle& fill);
// The fill, then the outline. Under any fill but a plain colour only the outline's inner half shows.
void PaintStyledPath(Canvas& canvas, const Path& path, const tLineStyle& line, const tFillStyle& fill);
// Its second half, for objects that draw something between the two.
void StrokeFilledPath(Canvas& canvas, const Path& path, const tLineStyle& line, const tFillStyle& fill);

// The band by which an outline is picked, and whether the point lies in it.
double PickBandWidth(const tLineStyle& line);
bool HitOutline(const Path& path, const tLineStyle& line, PointF pt);
// How much further than a thin line's the mitres and the picking band of this line can reach.
int WideLineReach(const tLineStyle& line);

// Level lines at even distances: the ticks of a scale, the dashes of a liquid.
struct tRows
{
    double top;
    double pitch;
    int count;
};

// The first and the last of the rows that can cross the area once they are turned about the pivot. A document may hold
// any height, so only those that can be seen are drawn.
std::pair<int, int> RowsWithin(const RectF& area, const tRows& rows, double angle = 0, PointF pivot = {});
// Graduation ticks down the rectangle, turned about the pivot.
void DrawScaleMarks(Canvas& canvas, const RectF& rc, const tLineStyle& line, double angle, PointF pivot);

// Transparencies run from 0 (opaque) to 255. Tiles start at the top-left corner of the area's bounds.
void FillPattern(Canvas& canvas, const Path& area, int pattern, Color fore, Color back, int transparency = 0);
void FillPatternRect(Canvas& canvas, const RectF& rc, int pattern, Color fore, Color back, int transparency = 0);
void FillTextureRect(Canvas& canvas, const RectF& rc, int texture, int transparency = 0);

// The picture in a regular file; null when it cannot be read. Cached for as long as the file stays the same.
QImage LoadPictureFile(const QString& path);
// Stretches the picture over the rectangle.
void DrawPictureFile(Canvas& canvas, const QString& path, const RectF& rc);

// Paints a liquid or a solid into an interior, for vessels and closed free shapes. The interior is given as it lies on
// the page, so contents stay level and at the page's bottom. A level is a fraction of the interior's height.
#pragma once

#include "objects/core/Styles.h"
#include "platform/Canvas.h"

// The surface at that level, from left to right, as wide as the interior is just below it.
Segment LevelSurface(const Path& interior, float level);

// The surface and rows of dashes in the line's colour, then the fill over them.
void DrawLiquid(Canvas& canvas, const Path& interior, float level, const tLineStyle& line, const tFillStyle& fill);
// A heap with a jagged top; from level 1 on, the whole interior.
void DrawSolid(Canvas& canvas, const Path& interior, float level, const tFillStyle& fill);

// Their tops, as part of a drag outline.
void DrawLiquidOutline(Canvas& canvas, const Path& interior, float level);
void DrawSolidOutline(Canvas& canvas, const Path& interior, float level);

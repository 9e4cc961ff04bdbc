// The 22 layouts of a two-colour gradient: 1-4 across, 5-8 down, 9-12 from corner to corner, 13-16 along the
// diagonals through the centre, 17-20 from one corner, and 21-22 from the centre.
#pragma once

#include "platform/Canvas.h"

constexpr int kGradientStyleCount = 22;

// Lays the gradient over the area's bounds, and shows it inside the area. Any other style draws nothing.
void FillGradient(Canvas& canvas, const Path& area, Color c1, Color c2, int style);
void FillGradient(Canvas& canvas, const RectF& rc, Color c1, Color c2, int style);

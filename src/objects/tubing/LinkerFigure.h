// Lays a connector out: from its kind and geometry to the line that is drawn, outlined and hit, and its heads.
#pragma once

#include "objects/tubing/LinkerKinds.h"
#include "platform/Path.h"

struct tLinkerFigure
{
    Path line;
    // For each head, a point that it points away from, and its tip.
    std::vector<Segment> heads;
};

// The uses differ only for the free curve.
enum class LinkerUse
{
    Drawing,
    Outline,
    Picking,
};

// Empty for a kind without a figure, or without the points that it needs.
tLinkerFigure LinkerFigure(const tLinkerKindInfo& kind, const RectF& frame, Points points, PointF control,
                           LinkerUse use = LinkerUse::Drawing);

// The frame of an arc: as deep as the arc, and as wide as its whole circle.
RectF ArcFrame(const tLinkerKindInfo& kind, PointF start, PointF end, PointF control);

// The graduation that a vessel's drag outline and its icon show. The drawn vessel has DrawScaleMarks instead.
#pragma once

#include "objects/core/Paint.h"

// Which ticks are long, and where each sort begins and ends across the frame.
struct tTickPattern
{
    int period;
    int longTick;
    std::array<double, 2> longSpan{1. / 4, 3. / 4};
    std::array<double, 2> shortSpan{3. / 8, 5. / 8};
};

struct tTickRule
{
    enum Spacing
    {
        // One tick fewer than fit into the length, spread over the whole height.
        SPREAD,
        // The first or the last of the rows into which the whole height is divided.
        TOP_ROWS,
        BOTTOM_ROWS,
    };

    tTickPattern pattern;
    Spacing spacing;
    double length;     // The fraction of the height that decides how many ticks there are.
    int spareRows = 0; // Narrows the pitch, as if there were this many more rows.
    double pitch = 10; // Roughly: the height is divided evenly.
    double lead = 10;  // From the top of the frame to the first row.

    tRows Rows(const RectF& rc) const;
    // Tick number i of those rows, from left to right.
    Segment Tick(const RectF& rc, const tRows& rows, int i) const;
};

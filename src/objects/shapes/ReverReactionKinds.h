// The three graphs of a reversible reaction as data. CReverReactionObj and the palette both draw from it.
#pragma once

#include "objects/core/ArrowHeads.h"

// Named for where the falling curve levels off against the rising one.
enum tReverReactionKind : int
{
    RRK_ABOVE,
    RRK_MEETING,
    RRK_CROSSING,
    RRK_COUNT,
};

// The axes, the curves and their level lines. Empty for an unknown kind.
Path ReverReactionLines(int kind, const RectF& rc);
// The heads of the upright and the level axis. None for an unknown kind.
std::vector<tArrowHead> ReverReactionHeads(int kind, const RectF& rc);

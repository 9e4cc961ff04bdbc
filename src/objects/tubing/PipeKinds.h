// The 31 glass tubes: each kind's name and outline. CPipeObj and the palette both draw from it.
#pragma once

#include "platform/Path.h"

#include <QStringView>

// A bend has four codes: its first, whose upright leg hangs from the top right corner, and three mirror images.
enum tPipeKind : int
{
    PK_SQUARE = 0,
    PK_ROUND = 4,
    PK_ACUTE = 8,
    PK_SMALL_ACUTE = 12,
    PK_OBTUSE = 16,
    PK_SMALL_OBTUSE = 20,
    PK_LARGE_OBTUSE = 24,
    PK_STRAIGHT_H = 28,
    PK_STRAIGHT_V,
    PK_THREEFOLD,
    PK_COUNT,
};

// Added to a bend's first code.
enum PipeMirror
{
    PIPE_UPSIDE_DOWN = 1,
    PIPE_REVERSED = 2,
    PIPE_HALF_TURNED = 3,
};

// The first code of a kind's bend; the kind itself where it has no mirror images.
constexpr int PipeBend(int kind)
{
    return kind < PK_STRAIGHT_H ? kind & ~PIPE_HALF_TURNED : kind;
}

// The frame in which a bend's first figure becomes this kind's.
RectF MirrorForPipe(int kind, const RectF& rc);

// Empty for an unknown kind.
QStringView PipeName(int kind);
// One closed figure. The ratio is a bent tube's width over the frame's shorter side; a straight one fills the frame.
Path PipeFigure(int kind, const RectF& rc, float thicknessRatio);

// The 23 block arrows and callouts as data: each kind's name, figure and adjust handles. CArrowObj and the palette
// both draw from it.
#pragma once

#include "platform/Path.h"

#include <QStringView>

#include <optional>

enum tArrowKind : int
{
    ARK_RIGHT,
    ARK_LEFT,
    ARK_UP,
    ARK_DOWN,
    ARK_LEFT_RIGHT,
    ARK_UP_DOWN,
    ARK_QUAD,
    ARK_T,
    ARK_ROUNDED_RIGHT,
    ARK_CANE,
    ARK_TWO_WAY_CORNER,
    ARK_BENT_UP,
    ARK_STRIPED,
    ARK_NOTCHED,
    ARK_PENTAGON,
    ARK_CHEVRON,
    ARK_CALLOUT_RIGHT,
    ARK_CALLOUT_LEFT,
    ARK_CALLOUT_UP,
    ARK_CALLOUT_DOWN,
    ARK_CALLOUT_LEFT_RIGHT,
    ARK_CALLOUT_UP_DOWN,
    ARK_CALLOUT_QUAD,
    ARK_COUNT,
};

// The places of three adjust handles, as pairs of fractions of the frame's width and height.
using ArrowAdjust = std::array<float, 6>;

// The values between which a handle can move along one axis.
struct tAdjustRange
{
    float low;
    float high;
};

struct tAdjustHandle
{
    // Nothing for an axis along which the handle does not move.
    std::optional<tAdjustRange> across;
    std::optional<tAdjustRange> down;
    // A handle that slides along an edge is shown just outside it, in this direction.
    Point outward{};
};

struct tArrowKindInfo
{
    QStringView name;
    ArrowAdjust defaults;
};

// An empty name and no defaults for an unknown kind.
tArrowKindInfo ArrowKindInfo(int kind);
// Each figure is painted by itself. None for an unknown kind.
std::vector<Path> ArrowFigures(int kind, const RectF& rc, const ArrowAdjust& adjust);
// The ranges depend on where the other handles stand.
std::vector<tAdjustHandle> ArrowAdjustHandles(int kind, const ArrowAdjust& adjust);

// The connector kinds as data: each one's name, the shape and lie of its line, and the ends that carry heads.
#pragma once

#include "platform/Geometry.h"

#include <QStringView>

// Up to LK_DOUBLE_ELBOW_D, each is the first of four codes: no head, a head at one end, at the other, and at both.
enum tLinkerKind : int
{
    LK_CONVEX_ARC = 0,
    LK_CONCAVE_ARC = 4,
    LK_LEFT_ARC = 8,
    LK_RIGHT_ARC = 12,
    LK_CONVEX_BRIDGE = 16,
    LK_CONCAVE_BRIDGE = 20,
    LK_LEFT_BOW = 24,
    LK_RIGHT_BOW = 28,
    LK_ELBOW = 32,
    LK_ELBOW_B = 36,
    LK_DOUBLE_ELBOW = 40,
    LK_DOUBLE_ELBOW_B = 44,
    LK_STRAIGHT = 48,
    LK_STRAIGHT_ARROW,
    LK_STRAIGHT_TWO_ARROWS,
    LK_ELBOW_C = 60,
    LK_ELBOW_D = 64,
    LK_DOUBLE_ELBOW_C = 68,
    LK_DOUBLE_ELBOW_D = 72,
    LK_CURVE = 78,
    LK_POLYLINE,
    LK_POLYGON,
    LK_FREEHAND,
};

// The connector tool makes no kind above this one.
constexpr int kLastToolLinker = LK_DOUBLE_ELBOW_D + 3;

enum class LinkerShape
{
    None,
    Arc,
    Bridge,
    Elbow,
    DoubleElbow,
    Straight,
    Curve,
    Polyline,
    Polygon,
};

// The way in which an arc or a bridge bulges from its chord, or an elbow sets out from its start.
enum class LinkerHeading
{
    Up,
    Down,
    Left,
    Right,
};

struct tLinkerKindInfo
{
    LinkerShape shape = LinkerShape::None;
    LinkerHeading heading = LinkerHeading::Down;
    bool rising = false; // An elbow from the bottom left corner of its frame, not from the top left one.
    bool headAtStart = false;
    bool headAtEnd = false;
    QStringView name{};

    // These are laid out in the frame; all others by their points.
    bool IsElbow() const { return shape == LinkerShape::Elbow || shape == LinkerShape::DoubleElbow; }
    bool HasChord() const { return shape == LinkerShape::Arc || shape == LinkerShape::Bridge; }
    bool HasControl() const { return HasChord() || shape == LinkerShape::DoubleElbow; }
    bool HasEndHandles() const { return HasChord() || shape == LinkerShape::Straight; }

    // A figure that heads left or right is one that heads up or down, with x and y exchanged. Every rule is written for
    // the upright case: Upright takes a point there, and back again.
    bool IsSideways() const { return heading == LinkerHeading::Left || heading == LinkerHeading::Right; }
    PointF Upright(PointF p) const { return IsSideways() ? PointF(p.y, p.x) : p; }
    // The sign of the heading along the upright axis.
    int Side() const { return heading == LinkerHeading::Up || heading == LinkerHeading::Left ? -1 : 1; }
};

// The shape is None for a code without a figure.
tLinkerKindInfo LinkerKindInfo(int kind);

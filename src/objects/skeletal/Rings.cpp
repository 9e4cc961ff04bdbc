#include "objects/skeletal/Rings.h"

namespace skeletal {
namespace {

// Distances below this are the rounding of float coordinates.
constexpr float kRounding = 0.01f;

// A corner as seen from the ring's first one, in bond lengths.
struct tCorner
{
    double angle;
    double distance;
};

using Corners = std::vector<tCorner>;

// The corners after the first, measured from the polygon's axis.
Corners RegularPolygon(int size)
{
    Corners corners;
    for (int k = 1; k < size; ++k)
        corners.push_back({kPi / 2 - k * kPi / size, std::sin(k * kPi / size) / std::sin(kPi / size)});
    return corners;
}

Corners RingCorners(int tool)
{
    if (tool != UO_TOOL_CHAIR1 && tool != UO_TOOL_CHAIR2)
        return RegularPolygon(RingSize(tool));
    const double tilt = tool == UO_TOOL_CHAIR1 ? kPi / 6 : -kPi / 6;
    return {{0, 1}, {-tilt / 2, 2 * std::cos(tilt / 2)}, {0, 3}, {0, 2}, {tilt, 1}};
}

// A bond that is upright but for rounding would swap its sides whenever the structure is moved.
PointF AlignedWith(PointF p, Points others)
{
    for (const PointF other : others) {
        if (std::abs(p.x - other.x) < kRounding)
            p.x = other.x;
        if (std::abs(p.y - other.y) < kRounding)
            p.y = other.y;
    }
    return p;
}

// Positive when the point lies clockwise of the way from a to b.
double SidewaysDistance(PointF a, PointF b, PointF p)
{
    return Distance(a, p) * std::sin(Direction(a, p) - Direction(a, b));
}

void MakeDouble(tBondShape& bond, PointF ringCenter)
{
    const bool insideIsPositive =
        SquaredDistance(bond.Shifted(1)[0], ringCenter) < SquaredDistance(bond.Shifted(-1)[0], ringCenter);
    bond.m_nKind = BOND_LONG_SHORT_DOUBLE;
    bond.m_nPlacement = insideIsPositive ? PLACE_NEGATIVE : PLACE_POSITIVE;
    bond.m_nSide = insideIsPositive ? SIDE_SECOND : SIDE_FIRST;
}

// Joins the corners in order; from the given bond on, every other one is double.
std::vector<tBondShape> JoinCorners(const std::vector<PointF>& corners, std::optional<size_t> firstDouble)
{
    const PointF center = RectF::Bounding(corners).Center();
    std::vector<tBondShape> bonds;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        bonds.push_back({BOND_SINGLE, corners[i], corners[i + 1]});
        if (firstDouble && i % 2 == *firstDouble)
            MakeDouble(bonds.back(), center);
    }
    return bonds;
}

std::optional<size_t> FirstDoubleBond(int tool, bool fused)
{
    if (tool == UO_TOOL_BENZENE)
        return fused ? 0 : 1;
    return tool == UO_TOOL_SHIELD ? std::optional<size_t>(1) : std::nullopt;
}

// 1 for clockwise of the way from start to end, -1 for the other side.
int EmptierSide(PointF start, PointF end, Points bondEnds)
{
    int balance = 0;
    for (const PointF p : bondEnds) {
        if (const double distance = SidewaysDistance(start, end, p); std::abs(distance) > kRounding)
            balance += Sign(distance);
    }
    if (balance != 0)
        return -Sign(balance);
    // Below the bond, or to the left of an upright one.
    return std::tie(start.x, start.y) < std::tie(end.x, end.y) ? 1 : -1;
}

} // namespace

PointF PointFromJoint(PointF joint, double angle, double distance)
{
    return AlignedWith(Polar(joint, distance, -angle), {joint});
}

std::vector<tBondShape> BuildRingAtJoint(int tool, PointF joint, double angle, double bondLength)
{
    std::vector p{joint};
    for (const tCorner corner : RingCorners(tool))
        p.push_back(AlignedWith(PointFromJoint(joint, angle + corner.angle, corner.distance * bondLength), p));
    // The direction of a bond shows once it becomes a wedge.
    if (tool == UO_TOOL_RING3)
        return {{BOND_SINGLE, joint, p[1]}, {BOND_SINGLE, joint, p[2]}, {BOND_SINGLE, p[1], p[2]}};
    p.push_back(joint);
    return JoinCorners(p, FirstDoubleBond(tool, false));
}

std::vector<tBondShape> BuildRingOnBond(int tool, PointF start, PointF end, Points bondEnds)
{
    int side = EmptierSide(start, end, bondEnds);
    // The second chair is the first, built from the other end.
    if (tool == UO_TOOL_CHAIR2) {
        std::swap(start, end);
        side = -side;
    }

    // The last corner falls on the bond's end.
    Corners corners = RingCorners(tool);
    const double lastAngle = corners.back().angle;
    corners.pop_back();
    std::vector p{start};
    for (const tCorner corner : corners) {
        const double angle = Direction(start, end) + side * std::abs(corner.angle - lastAngle);
        p.push_back(AlignedWith(AlignedWith(Polar(start, corner.distance * Distance(start, end), angle), p), {end}));
    }
    p.push_back(end);
    return JoinCorners(p, FirstDoubleBond(tool, true));
}

} // namespace skeletal

// The bonds of a new ring, grown at a joint or fused onto a bond. Only their kinds, ends and variants are set.
#pragma once

#include "objects/skeletal/BondFigures.h"

namespace skeletal {

// Angles run anticlockwise on the page here, as a chemist reads them.
PointF PointFromJoint(PointF joint, double angle, double distance);

// With a corner at the joint, and lying along the ray that leaves it at the angle.
std::vector<tBondShape> BuildRingAtJoint(int tool, PointF joint, double angle, double bondLength);
// The ring's other sides. It goes to the side of the bond where fewer of the given bond ends lie.
std::vector<tBondShape> BuildRingOnBond(int tool, PointF start, PointF end, Points bondEnds);

} // namespace skeletal

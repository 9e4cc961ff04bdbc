// The lines of the eighteen kinds of bond, as pure functions of a bond's shape. Sideways distances run along the
// bond's positive normal: down the page, or to the right of an upright bond.
#pragma once

#include "objects/skeletal/Tools.h"
#include "platform/Path.h"

// Where the second line of a double bond lies. The long-short kind mirrors the two sides.
enum BondPlacement
{
    PLACE_POSITIVE = 1,
    PLACE_CENTERED,
    PLACE_NEGATIVE,
};

// Which end is a wedge's tip, which way an arrow points, or which of two lines is the special one.
enum BondSide
{
    SIDE_FIRST = 1,
    SIDE_SECOND,
};

struct tBondShape
{
    int m_nKind = BOND_SINGLE;
    PointF m_ptStart{};
    PointF m_ptEnd{};
    int m_nPlacement = PLACE_CENTERED;
    int m_nSide = SIDE_FIRST;
    float m_fBondWidth = 10;  // Across wedges, hashes and the wave.
    float m_fBondSpacing = 4; // Between lines, hashes and waves.

    Segment Shifted(double d) const { return OffsetSegment(m_ptStart, m_ptEnd, d); }

    bool operator==(const tBondShape&) const = default;
};

namespace skeletal {

// One part of a bond, and how its line departs from the bond's line style.
struct tBondStroke
{
    enum Look
    {
        Plain,
        Solid,
        Dashed,
        Bold,
    };

    Path path;
    Look look = Plain;
};

// As drawn, without letters and arrow. A kind that is not known has none.
std::vector<tBondStroke> BondStrokes(const tBondShape& bond);
// The simpler figure by which a bond is picked.
Path BondSkeleton(const tBondShape& bond);
// Points round the bond's lines, whose bounds are its frame; none for a kind that is not known.
std::vector<PointF> BondHull(const tBondShape& bond, double lineWidth);

} // namespace skeletal

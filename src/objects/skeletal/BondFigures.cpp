#include "objects/skeletal/BondFigures.h"

namespace skeletal {
namespace {

// A document may hold any length and spacing.
constexpr int kMaxSteps = 2000;
// What the short line of a long-short bond lacks at each end.
constexpr double kShortening = 1. / 8;

Path Lines(std::initializer_list<Segment> lines)
{
    Path path;
    for (const auto& [from, to] : lines)
        path.MoveTo(from).LineTo(to);
    return path;
}

// Marks off a bond in steps of its spacing, from one of its ends.
class Ruler
{
public:
    Ruler(const tBondShape& bond, bool fromStart)
        : m_origin(fromStart ? bond.m_ptStart : bond.m_ptEnd),
          m_halfWidth(bond.Shifted(bond.m_fBondWidth / 2)[0] - bond.m_ptStart)
    {
        const double steps = Distance(bond.m_ptStart, bond.m_ptEnd) / bond.m_fBondSpacing;
        if (bond.m_fBondSpacing <= 0 || !(steps >= 1))
            return;
        // A length that is a whole number of steps must not lose one to the rounding of its ends.
        m_nSteps = std::min(Trunc(steps + 1e-3), kMaxSteps);
        m_step = ((fromStart ? bond.m_ptEnd : bond.m_ptStart) - m_origin) * (1 / steps);
    }

    int Steps() const { return m_nSteps; }
    // Across runs from -1 to 1 over the bond's width.
    PointF At(double step, double across) const { return m_origin + m_step * step + m_halfWidth * across; }

private:
    PointF m_origin;
    PointF m_halfWidth;
    PointF m_step;
    int m_nSteps = 0;
};

bool StartsOnTop(const tBondShape& bond)
{
    return std::tie(bond.m_ptStart.y, bond.m_ptStart.x) < std::tie(bond.m_ptEnd.y, bond.m_ptEnd.x);
}

Path Hashes(const tBondShape& bond)
{
    const bool tapered = bond.m_nKind == BOND_HASHED_WEDGE;
    const Ruler ruler(bond, tapered ? bond.m_nSide == SIDE_FIRST : StartsOnTop(bond));
    Path path;
    for (int i = 1; i < ruler.Steps(); ++i) {
        const double reach = tapered ? static_cast<double>(i) / ruler.Steps() : 1;
        path.MoveTo(ruler.At(i, -reach)).LineTo(ruler.At(i, reach));
    }
    return path;
}

Path Wave(const tBondShape& bond)
{
    const Ruler ruler(bond, StartsOnTop(bond));
    Path path;
    for (int i = 0; i + 1 < ruler.Steps(); ++i) {
        path.MoveTo(ruler.At(i, 1))
            .CurveTo(ruler.At(i, 0), ruler.At(i + 0.25, -1), ruler.At(i + 0.5, -1))
            .CurveTo(ruler.At(i + 0.75, -1), ruler.At(i + 1, 0), ruler.At(i + 1, 1));
    }
    return path;
}

std::vector<PointF> WedgeCorners(const tBondShape& bond)
{
    const int wideEnd = bond.m_nSide == SIDE_FIRST ? 1 : 0;
    return {wideEnd ? bond.m_ptStart : bond.m_ptEnd, bond.Shifted(bond.m_fBondWidth / 2)[wideEnd],
            bond.Shifted(-bond.m_fBondWidth / 2)[wideEnd]};
}

// The sideways distances of a double bond's two lines, in spacings.
std::optional<std::array<double, 2>> PairOffsets(const tBondShape& bond)
{
    constexpr std::array<double, 2> kUsual[]{{1, 0}, {0.5, -0.5}, {-1, 0}};
    constexpr std::array<double, 2> kLongShort[]{{-1, 0}, {-0.5, 0.5}, {0, 1}};
    if (bond.m_nPlacement < PLACE_POSITIVE || bond.m_nPlacement > PLACE_NEGATIVE)
        return {};
    return (bond.m_nKind == BOND_LONG_SHORT_DOUBLE ? kLongShort : kUsual)[bond.m_nPlacement - PLACE_POSITIVE];
}

// The line that the side singles out, then the other.
std::optional<std::array<Segment, 2>> LinePair(const tBondShape& bond)
{
    const auto offsets = PairOffsets(bond);
    if (!offsets)
        return {};
    const int special = bond.m_nSide == SIDE_FIRST ? 0 : 1;
    return std::array{bond.Shifted((*offsets)[special] * bond.m_fBondSpacing),
                      bond.Shifted((*offsets)[1 - special] * bond.m_fBondSpacing)};
}

Segment Shortened(const Segment& line, double atStart, double atEnd)
{
    return {Lerp(line[0], line[1], atStart), Lerp(line[0], line[1], 1 - atEnd)};
}

std::vector<tBondStroke> DoubleStrokes(const tBondShape& bond)
{
    const auto pair = LinePair(bond);
    if (!pair)
        return {};
    const auto& [special, other] = *pair;
    switch (bond.m_nKind) {
    case BOND_DASHED_DOUBLE:
        return {{Lines({other}), tBondStroke::Solid}, {Lines({special}), tBondStroke::Dashed}};
    case BOND_CROSSED_DOUBLE:
        return {{Lines({{special[0], other[1]}, {other[0], special[1]}})}};
    case BOND_BOLD_DOUBLE:
        return {{Lines({special}), tBondStroke::Bold}, {Lines({other})}};
    case BOND_LONG_SHORT_DOUBLE:
        return {{Lines({Shortened(special, kShortening, kShortening), other})}};
    default:
        return {{Lines({special, other})}};
    }
}

bool IsDouble(int kind)
{
    return kind >= BOND_DOUBLE && kind <= BOND_LONG_SHORT_DOUBLE;
}

std::vector<PointF> Band(const tBondShape& bond, double from, double to)
{
    const auto [a, b] = bond.Shifted(from);
    const auto [c, d] = bond.Shifted(to);
    return {a, b, c, d};
}

std::vector<PointF> DoubleHull(const tBondShape& bond, double lineWidth)
{
    const auto offsets = PairOffsets(bond);
    if (!offsets)
        return Band(bond, 0, 0);
    const bool bold = bond.m_nKind == BOND_BOLD_DOUBLE;
    if (const double side = (*offsets)[0] + (*offsets)[1]; side != 0)
        return Band(bond, 0, side * (bond.m_fBondSpacing + (bold ? 4 : 1.5) * lineWidth));
    const double reach = bond.m_fBondSpacing / 2 + (bold ? 2 : 1) * lineWidth;
    return Band(bond, -reach, reach);
}

} // namespace

Path BondSkeleton(const tBondShape& bond)
{
    if (IsDouble(bond.m_nKind)) {
        const auto pair = LinePair(bond);
        const double cut = bond.m_nKind == BOND_LONG_SHORT_DOUBLE ? kShortening : 0;
        return pair ? Lines({Shortened((*pair)[0], 0, cut), (*pair)[1]}) : Path();
    }
    const auto line = [&](double spacings) { return bond.Shifted(spacings * bond.m_fBondSpacing); };
    switch (bond.m_nKind) {
    case BOND_HASHED:
    case BOND_HASHED_WEDGE:
        return Hashes(bond);
    case BOND_WEDGE:
    case BOND_HOLLOW_WEDGE:
        return Path().AddPolygon(WedgeCorners(bond));
    case BOND_WAVY:
        return Wave(bond);
    case BOND_TRIPLE:
        return Lines({line(1), line(0), line(-1)});
    case BOND_QUADRUPLE:
        return Lines({line(1.5), line(0.5), line(-0.5), line(-1.5)});
    default:
        return IsBondTool(bond.m_nKind) ? Lines({line(0)}) : Path();
    }
}

std::vector<tBondStroke> BondStrokes(const tBondShape& bond)
{
    if (IsDouble(bond.m_nKind))
        return DoubleStrokes(bond);
    if (bond.m_nKind == BOND_HOLLOW_WEDGE) {
        // Three lines, since a polygon's mitre would run far beyond the tip.
        const std::vector p = WedgeCorners(bond);
        return {{Lines({{p[0], p[1]}, {p[1], p[2]}, {p[2], p[0]}})}};
    }
    return {{BondSkeleton(bond)}};
}

std::vector<PointF> BondHull(const tBondShape& bond, double lineWidth)
{
    if (IsDouble(bond.m_nKind))
        return DoubleHull(bond, lineWidth);
    const auto within = [&](double reach) { return Band(bond, -reach, reach); };
    switch (bond.m_nKind) {
    case BOND_SINGLE:
        return within(lineWidth / 2);
    case BOND_HASHED:
    case BOND_WAVY:
        return within(bond.m_fBondWidth / 2);
    case BOND_HASHED_WEDGE:
    case BOND_WEDGE:
    case BOND_HOLLOW_WEDGE:
        return WedgeCorners(bond);
    case BOND_TRIPLE:
        return within(bond.m_fBondSpacing / 2 + 1.5 * lineWidth);
    case BOND_QUADRUPLE:
        return within(1.5 * bond.m_fBondSpacing + 2 * lineWidth);
    default:
        return IsBondTool(bond.m_nKind) ? within(0) : std::vector<PointF>();
    }
}

} // namespace skeletal

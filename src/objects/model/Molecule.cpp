#include "objects/model/Molecule.h"

#include <numeric>

namespace {

// An empty label and the smallest line and fill; four ints and a direction.
constexpr size_t kMinBallSize = 90;
constexpr size_t kBondSize = 40;

bool IsCenter(const tPiece& piece, int ball)
{
    const QString& label = piece.m_balls[ball].m_strLabel;
    if (label == u"O")
        return std::ranges::count(piece.m_bonds, ball, &tPieceBond::m_nFrom) > (ball == 0 ? 1 : 0);
    // A carbon may carry its hydrogens in its label.
    return label == u"C" || (label.startsWith(u"CH") && !label.contains(u'O'));
}

tAtomProp NewBall(const tPiece& piece, int index, const tBallDefaults& defaults)
{
    tAtomProp ball = IsCenter(piece, index) ? defaults.m_center : defaults.m_vertex;
    ball.m_strText = piece.m_balls[index].m_strLabel;
    ball.m_fill = BallFill(ball.m_strText);
    // Only hydrogen is small: a group such as "Cl", "OH" or "COOH" is as large as a carbon, as in the palettes.
    if (ball.m_strText != u"H")
        ball.m_nRadius = defaults.m_center.m_nRadius;
    return ball;
}

// The directions of the piece's other bonds at its first ball, the one that will carry the chain on first.
std::vector<Vec3> OnwardDirections(const tPiece& piece, const tPieceBond& joint)
{
    std::vector<Vec3> directions;
    for (const tPieceBond& bond : piece.m_bonds) {
        if (bond.m_nFrom == 0 && &bond != &joint && (bond.m_nTo == kOpenEnd || IsCenter(piece, bond.m_nTo)))
            directions.push_back(bond.m_direction);
    }
    for (const tPieceBond& bond : piece.m_bonds) {
        if (bond.m_nFrom == 0)
            directions.push_back(bond.m_direction);
    }
    return directions;
}

} // namespace

double BondLength(const tModelBond& bond, const BondLengths& lengths)
{
    return bond.m_bInRing ? std::midpoint(lengths[0], lengths[1]) : lengths[bond.m_nOrder - 1];
}

void Molecule::Select(int ball, int slot)
{
    m_nCurrentBall = ball;
    m_nCurrentSlot = slot;
}

// The first open bond at or after the index, or else the very first.
int Molecule::FirstSlot(size_t from) const
{
    for (size_t i = 0; i < m_bonds.size(); ++i) {
        const size_t index = (from + i) % m_bonds.size();
        if (m_bonds[index].IsOpen())
            return static_cast<int>(index);
    }
    return kNoIndex;
}

// The directions of the bonds at a slot's ball, the one back along the chain first.
std::vector<Vec3> Molecule::OtherDirections(const tModelBond& slot) const
{
    std::vector<Vec3> directions;
    for (const tModelBond& bond : m_bonds) {
        if (bond.m_nTo == slot.m_nFrom)
            directions.push_back(-bond.m_direction);
        else if (bond.m_nFrom == slot.m_nFrom && !bond.IsOpen() && m_balls[bond.m_nTo].m_nRole == ROLE_CENTER)
            directions.push_back(bond.m_direction);
    }
    for (const tModelBond& bond : m_bonds) {
        if (bond.m_nFrom == slot.m_nFrom)
            directions.push_back(bond.m_direction);
    }
    return directions;
}

void Molecule::Append(const tPiece& piece, const tBallDefaults& defaults, const tPieceBond* joint)
{
    const int base = static_cast<int>(m_balls.size());
    for (int i = 0; i < std::ssize(piece.m_balls); ++i)
        m_balls.push_back(NewBall(piece, i, defaults));
    for (const tPieceBond& bond : piece.m_bonds) {
        if (&bond != joint) {
            m_bonds.push_back({base + bond.m_nFrom, bond.m_nTo == kOpenEnd ? kOpenEnd : base + bond.m_nTo,
                               bond.m_nOrder, bond.m_bInRing, bond.m_direction});
        }
    }
}

bool Molecule::Attach(const tPiece& piece, const tBallDefaults& defaults)
{
    if (m_balls.empty()) {
        Append(piece, defaults, nullptr);
        Select(kNoIndex, FirstSlot(0));
        return true;
    }
    if (m_nCurrentSlot == kNoIndex)
        return false;

    const tModelBond slot = m_bonds[m_nCurrentSlot];
    const auto joint = std::ranges::find_if(piece.m_bonds, [&](const tPieceBond& bond) {
        return bond.m_nFrom == 0 && bond.m_nTo == kOpenEnd && bond.m_nOrder == slot.m_nOrder;
    });
    if (joint == piece.m_bonds.end())
        return false;

    // The chain goes on opposite to where it came from. That staggers single bonds, and keeps double bonds flat.
    std::vector<Vec3> opposite = OtherDirections(slot);
    for (Vec3& direction : opposite)
        direction = -direction;
    const Basis own = Basis::Along(joint->m_direction, OnwardDirections(piece, *joint));
    const Basis joined = Basis::Along(-slot.m_direction, opposite);

    const int firstBall = static_cast<int>(m_balls.size());
    const size_t firstBond = m_bonds.size();
    m_bonds[m_nCurrentSlot].m_nTo = firstBall;
    Append(piece, defaults, &*joint);
    for (tModelBond& bond : std::span(m_bonds).subspan(firstBond))
        bond.m_direction = own.Carry(bond.m_direction, joined);
    Select(firstBall, FirstSlot(firstBond));
    return true;
}

bool Molecule::DeleteCurrentBall()
{
    if (m_nCurrentBall <= 0)
        return false;

    std::vector<bool> removed(m_balls.size());
    removed[m_nCurrentBall] = true;
    for (const tModelBond& bond : m_bonds) {
        if (bond.PlacesBall() && removed[bond.m_nFrom])
            removed[bond.m_nTo] = true;
    }

    Molecule rest;
    std::vector<int> newIndex(m_balls.size(), kOpenEnd);
    for (size_t i = 0; i < m_balls.size(); ++i) {
        if (!removed[i]) {
            newIndex[i] = static_cast<int>(rest.m_balls.size());
            rest.m_balls.push_back(m_balls[i]);
        }
    }
    for (tModelBond bond : m_bonds) {
        // A bond that closed a ring stays with the end that is left.
        if (removed[bond.m_nFrom] && !bond.IsOpen() && !removed[bond.m_nTo])
            bond = {bond.m_nTo, bond.m_nFrom, bond.m_nOrder, bond.m_bInRing, -bond.m_direction};
        if (removed[bond.m_nFrom])
            continue;
        if (bond.m_nTo == m_nCurrentBall)
            rest.m_nCurrentSlot = static_cast<int>(rest.m_bonds.size());
        bond.m_nFrom = newIndex[bond.m_nFrom];
        bond.m_nTo = bond.IsOpen() ? kOpenEnd : newIndex[bond.m_nTo];
        bond.m_bInRing = bond.m_bInRing && !bond.IsOpen();
        rest.m_bonds.push_back(bond);
    }
    *this = std::move(rest);
    return true;
}

void Molecule::Turn(const Vec3& angles)
{
    for (tModelBond& bond : m_bonds)
        bond.m_direction = Turned(bond.m_direction, angles);
}

std::vector<Vec3> Molecule::Positions(const BondLengths& lengths) const
{
    std::vector<Vec3> positions(m_balls.size());
    for (const tModelBond& bond : m_bonds) {
        if (bond.PlacesBall())
            positions[bond.m_nTo] = positions[bond.m_nFrom] + bond.m_direction * BondLength(bond, lengths);
    }
    return positions;
}

std::vector<int> Molecule::Nodes() const
{
    std::vector<int> nodes(m_balls.size());
    std::iota(nodes.begin(), nodes.end(), 0);
    for (const tModelBond& bond : m_bonds) {
        if (bond.IsOpen())
            continue;
        if (m_balls[bond.m_nTo].m_nRole == ROLE_VERTEX)
            nodes[bond.m_nTo] = bond.m_nFrom;
        else if (m_balls[bond.m_nFrom].m_nRole == ROLE_VERTEX)
            nodes[bond.m_nFrom] = bond.m_nTo;
    }
    return nodes;
}

bool Molecule::IsSound() const
{
    const int count = static_cast<int>(m_balls.size());
    std::vector<bool> placed(count);
    if (count > 0)
        placed[0] = true;
    for (const tModelBond& bond : m_bonds) {
        if (bond.m_nFrom < 0 || bond.m_nFrom >= count || !placed[bond.m_nFrom] || bond.m_nTo < kOpenEnd ||
            bond.m_nTo >= count || bond.m_nTo == bond.m_nFrom)
            return false;
        if (bond.m_nOrder < 1 || bond.m_nOrder > kMaxBondOrder || std::abs(bond.m_direction.Length() - 1) > 0.01)
            return false;
        if (!bond.IsOpen() && placed[bond.m_nTo] == bond.PlacesBall())
            return false;
        if (bond.PlacesBall())
            placed[bond.m_nTo] = true;
    }
    return std::ranges::all_of(placed, std::identity());
}

void Molecule::Serialize(CArchive& ar)
{
    ar.Sequence(m_balls, kMinBallSize, [&](tAtomProp& ball) {
        SerializeAtomProp(ball, ar);
        ar.Fields(ball.m_nRole);
        ar.Require(ball.m_nRole == ROLE_CENTER || ball.m_nRole == ROLE_VERTEX);
    });
    ar.Sequence(m_bonds, kBondSize, [&](tModelBond& bond) {
        ar.Fields(bond.m_nFrom, bond.m_nTo, bond.m_nOrder, bond.m_bInRing, bond.m_direction.x, bond.m_direction.y,
                  bond.m_direction.z);
    });
    if (ar.IsLoading()) {
        ar.Require(IsSound());
        Select(kNoIndex, FirstSlot(0));
    }
}

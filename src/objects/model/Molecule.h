// The balls and bonds of a model. Bonds have directions but no lengths, so one molecule can be drawn at any size.
// Every ball but the first, the root, is placed by one bond from an earlier ball, and a bond comes after the one that
// places its own ball.
#pragma once

#include "objects/model/Balls.h"
#include "objects/model/Pieces.h"

constexpr int kNoIndex = -1;
constexpr int kMaxBondOrder = 3;

struct tModelBond
{
    int m_nFrom = 0;
    int m_nTo = kOpenEnd;
    int m_nOrder = 1;
    bool m_bInRing = false;
    Vec3 m_direction{};

    // An open bond is a slot that takes the next piece.
    bool IsOpen() const { return m_nTo == kOpenEnd; }
    bool PlacesBall() const { return m_nTo > m_nFrom; }
    bool operator==(const tModelBond&) const = default;
};

// By bond order, from 1.
using BondLengths = std::array<double, kMaxBondOrder>;

// What new balls take from the model, whatever their element.
struct tBallDefaults
{
    tAtomProp m_center{.m_strText = u"C"_s, .m_fill = BallFill(u"C")};
    tAtomProp m_vertex{.m_strText = u"H"_s, .m_nRadius = 10, .m_fill = BallFill(u"H"), .m_nRole = ROLE_VERTEX};

    bool operator==(const tBallDefaults&) const = default;
};

class Molecule
{
public:
    const std::vector<tAtomProp>& Balls() const { return m_balls; }
    std::span<tAtomProp> EditBalls() { return m_balls; }
    const std::vector<tModelBond>& Bonds() const { return m_bonds; }

    // The picked ball, and the open bond that takes the next piece; kNoIndex for none.
    int CurrentBall() const { return m_nCurrentBall; }
    int CurrentSlot() const { return m_nCurrentSlot; }
    void Select(int ball, int slot);

    // Joins the piece by its first open bond of the current slot's order, staggered; or makes it the root. False
    // when it does not fit.
    bool Attach(const tPiece& piece, const tBallDefaults& defaults);
    // Removes the picked ball with all that hangs beyond it, and reopens the bonds that led there. False for the root.
    bool DeleteCurrentBall();
    // Changes the way it lies, for good.
    void Turn(const Vec3& angles);

    // The balls' centres, with the root at the origin.
    std::vector<Vec3> Positions(const BondLengths& lengths) const;
    // For each ball, the centre ball of its node.
    std::vector<int> Nodes() const;

    void Serialize(CArchive& ar);
    bool operator==(const Molecule&) const = default;

private:
    void Append(const tPiece& piece, const tBallDefaults& defaults, const tPieceBond* joint);
    std::vector<Vec3> OtherDirections(const tModelBond& slot) const;
    int FirstSlot(size_t from) const;
    bool IsSound() const;

    std::vector<tAtomProp> m_balls;
    std::vector<tModelBond> m_bonds;
    int m_nCurrentBall = kNoIndex;
    int m_nCurrentSlot = kNoIndex;
};

// The bonds of a ring all have one length, so that it stays regular.
double BondLength(const tModelBond& bond, const BondLengths& lengths);

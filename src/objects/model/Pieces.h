// The 72 pieces from which models are built. A palette cell and the piece that it attaches come from the same row.
#pragma once

#include "objects/model/Space.h"

#include <QString>

#include <optional>
#include <vector>

enum class PieceFamily
{
    Single,
    Double,
    Triple,
    Group,
    Benzene,
};

struct tPieceBond
{
    int m_nFrom; // A ball of the piece.
    int m_nTo;   // Another, or kOpenEnd.
    int m_nOrder;
    bool m_bInRing;
    Vec3 m_direction;  // True to the molecule.
    Point m_ptIconEnd; // From the cell's centre.
};

constexpr int kOpenEnd = -1;

struct tPieceBall
{
    QString m_strLabel;
    Point m_ptIcon;
};

// A bond leads to a later ball, unless it closes a ring.
struct tPiece
{
    std::vector<tPieceBall> m_balls;
    std::vector<tPieceBond> m_bonds;
};

int PieceCount(PieceFamily family);
// Nothing for a number that the family does not have.
std::optional<tPiece> MakePiece(PieceFamily family, int number);

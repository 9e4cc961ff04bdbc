#include "objects/model/Pieces.h"

#include <QList>

namespace {

// A skeleton has places for balls: place 0, and then one at the end of each of its bonds.
struct tSkeletonBond
{
    int from;
    int order;
    Vec3 direction;
    Point iconEnd;
    bool inRing = false;
};

struct tSkeleton
{
    Point iconRoot;
    std::span<const tSkeletonBond> bonds;
};

// The text has a word for each place: a ball's label, "-" for an open bond, "." for no bond, or "@" for a bond that
// closes the ring at the first ball.
struct tPieceRow
{
    const tSkeleton& skeleton;
    QStringView places;
};

constexpr double kSin60 = std::numbers::sqrt3 / 2;
// The half of the tetrahedral angle.
constexpr double kCosHalfTetra = std::numbers::inv_sqrt3;
constexpr double kSinHalfTetra = std::numbers::sqrt2 * kCosHalfTetra;
constexpr double kBehind = -std::numbers::sqrt2 / 3;

constexpr Vec3 kLeft{-1, 0};
constexpr Vec3 kRight{1, 0};
constexpr Vec3 kUp{0, -1};
constexpr Vec3 kDown{0, 1};
constexpr Vec3 kLeftUp{-kSin60, -0.5};
constexpr Vec3 kLeftDown{-kSin60, 0.5};
constexpr Vec3 kRightUp{kSin60, -0.5};
constexpr Vec3 kRightDown{kSin60, 0.5};
constexpr Vec3 kUpLeft{-0.5, -kSin60};
constexpr Vec3 kUpRight{0.5, -kSin60};
constexpr Vec3 kDownLeft{-0.5, kSin60};
constexpr Vec3 kDownRight{0.5, kSin60};

// Left-back, up, right-back, front.
constexpr tSkeletonBond kTetrahedronBonds[] = {
    {0, 1, {-kSinHalfTetra, 1. / 3, kBehind}, {-21, 4}},
    {0, 1, kUp, {0, -40}},
    {0, 1, {kSinHalfTetra, 1. / 3, kBehind}, {51, 4}},
    {0, 1, {0, 1. / 3, -2 * kBehind}, {-29, 50}},
};
constexpr tSkeleton kTetrahedron{{}, kTetrahedronBonds};

constexpr tSkeletonBond kMethyleneBonds[] = {
    {0, 1, kUpLeft, {-19, -34}},
    {0, 2, kRight, {40, 0}},
    {0, 1, kDownLeft, {-19, 34}},
};
constexpr tSkeleton kMethylene{{}, kMethyleneBonds};

constexpr tSkeletonBond kEtheneBonds[] = {
    {0, 2, kRight, {20, 0}},     {0, 1, kUpLeft, {-39, -34}},  {0, 1, kDownLeft, {-39, 34}},
    {1, 1, kUpRight, {39, -34}}, {1, 1, kDownRight, {39, 34}},
};
constexpr tSkeleton kEthene{{-20, 0}, kEtheneBonds};

constexpr tSkeletonBond kMethyneBonds[] = {{0, 1, kLeft, {-40, 0}}, {0, 3, kRight, {40, 0}}};
constexpr tSkeleton kMethyne{{}, kMethyneBonds};

constexpr tSkeletonBond kEthyneBonds[] = {{0, 1, kLeft, {-60, 0}}, {0, 3, kRight, {20, 0}}, {2, 1, kRight, {60, 0}}};
constexpr tSkeleton kEthyne{{-20, 0}, kEthyneBonds};

constexpr tSkeletonBond kEndGroupBonds[] = {{0, 1, kLeft, {-32, 0}}};
constexpr tSkeleton kEndGroup{{}, kEndGroupBonds};

constexpr tSkeletonBond kOxoBonds[] = {{0, 2, kLeft, {-32, 0}}};
constexpr tSkeleton kOxo{{}, kOxoBonds};

constexpr tSkeletonBond kBridgeBonds[] = {
    {0, 1, {-kSinHalfTetra, kCosHalfTetra}, {-27, 16}},
    {0, 1, {kSinHalfTetra, kCosHalfTetra}, {27, 16}},
};
constexpr tSkeleton kBridge{{}, kBridgeBonds};

// The last bond leaves the second oxygen of an acid, at the tetrahedral angle to the one that reaches it.
constexpr tSkeletonBond kCarbonylBonds[] = {
    {0, 2, kUp, {0, -32}},
    {0, 1, kLeftDown, {-27, 16}},
    {0, 1, kRightDown, {27, 16}},
    {3, 1, kRightDown*(1. / 3) + kUpRight*(-2 * kBehind), {55, 0}},
};
constexpr tSkeleton kCarbonyl{{}, kCarbonylBonds};

// Clockwise round the ring from its upper-left carbon, then the outward bonds in the same order.
constexpr tSkeletonBond kBenzeneBonds[] = {
    {0, 2, kRightUp, {0, -28}, true}, {1, 1, kRightDown, {24, -14}, true},
    {2, 2, kDown, {24, 14}, true},    {3, 1, kLeftDown, {0, 28}, true},
    {4, 2, kLeftUp, {-24, 14}, true}, {5, 1, kUp, {-24, -14}, true},
    {0, 1, kLeftUp, {-48, -28}},      {1, 1, kUp, {0, -56}},
    {2, 1, kRightUp, {48, -28}},      {3, 1, kRightDown, {48, 28}},
    {4, 1, kDown, {0, 56}},           {5, 1, kLeftDown, {-48, 28}},
};
constexpr tSkeleton kBenzene{{-24, -14}, kBenzeneBonds};

constexpr tPieceRow kSinglePieces[] = {
    {kTetrahedron, u"C - - - -"},   {kTetrahedron, u"C H - - -"},   {kTetrahedron, u"C H - H -"},
    {kTetrahedron, u"C H - H H"},   {kTetrahedron, u"C H H H H"},   {kTetrahedron, u"CH - - - ."},
    {kTetrahedron, u"CH H - - ."},  {kTetrahedron, u"CH H - H ."},  {kTetrahedron, u"CH H H H ."},
    {kTetrahedron, u"CH2 - - . ."}, {kTetrahedron, u"CH2 H - . ."}, {kTetrahedron, u"CH2 H H . ."},
    {kTetrahedron, u"CH3 . - . ."}, {kTetrahedron, u"CH3 . H . ."}, {kTetrahedron, u"CH4 . . . ."},
};

constexpr tPieceRow kDoublePieces[] = {
    {kMethylene, u"C - - -"},  {kMethylene, u"C - - H"},   {kMethylene, u"C H - H"},  {kMethylene, u"CH - - ."},
    {kMethylene, u"CH H - ."}, {kMethylene, u"CH2 . - ."}, {kEthene, u"C C - - - -"}, {kEthene, u"C C - H - -"},
    {kEthene, u"C C - H - H"}, {kEthene, u"C C - H H -"},  {kEthene, u"C C - - H H"}, {kEthene, u"C C - H H H"},
    {kEthene, u"C C H H H H"},
};

constexpr tPieceRow kTriplePieces[] = {
    {kMethyne, u"C - -"},   {kMethyne, u"C H -"},   {kMethyne, u"CH . -"},
    {kEthyne, u"C - C -"},  {kEthyne, u"C - C H"},  {kEthyne, u"C H C H"},
    {kEthyne, u"C - CH ."}, {kEthyne, u"C H CH ."}, {kEthyne, u"CH . CH ."},
};

constexpr tPieceRow kGroupPieces[] = {
    {kEndGroup, u"H -"},       {kEndGroup, u"OH -"},   {kBridge, u"O - H"},       {kBridge, u"O H H"},
    {kBridge, u"O - -"},       {kOxo, u"O -"},         {kEndGroup, u"Cl -"},      {kEndGroup, u"Br -"},
    {kEndGroup, u"NO2 -"},     {kEndGroup, u"CHO -"},  {kCarbonyl, u"C O - H ."}, {kCarbonyl, u"C O - - ."},
    {kCarbonyl, u"C O H H ."}, {kEndGroup, u"COOH -"}, {kCarbonyl, u"C O - O H"}, {kCarbonyl, u"C O - O -"},
    {kCarbonyl, u"C O H O H"},
};

constexpr tPieceRow kBenzenePieces[] = {
    {kBenzene, u"C C C C C C @ - - - - - -"}, {kBenzene, u"C C C C C C @ - H H H - -"},
    {kBenzene, u"C C C C C C @ - H H - H -"}, {kBenzene, u"C C C C C C @ - H - H H -"},
    {kBenzene, u"C C C C C C @ - - H H H -"}, {kBenzene, u"C C C C C C @ - H H - - H"},
    {kBenzene, u"C C C C C C @ - H - H - H"}, {kBenzene, u"C C C C C C @ - - H H - H"},
    {kBenzene, u"C C C C C C @ - H - - H H"}, {kBenzene, u"C C C C C C @ - - H - H H"},
    {kBenzene, u"C C C C C C @ - - - H H H"}, {kBenzene, u"C C C C C C @ - - H H H H"},
    {kBenzene, u"C C C C C C @ - H - H H H"}, {kBenzene, u"C C C C C C @ - H H - H H"},
    {kBenzene, u"C C C C C C @ - H H H - H"}, {kBenzene, u"C C C C C C @ - H H H H -"},
    {kBenzene, u"C C C C C C @ - H H H H H"}, {kBenzene, u"C C C C C C @ H H H H H H"},
};

std::span<const tPieceRow> Rows(PieceFamily family)
{
    constexpr std::span<const tPieceRow> kFamilies[] = {kSinglePieces, kDoublePieces, kTriplePieces, kGroupPieces,
                                                        kBenzenePieces};
    return kFamilies[static_cast<size_t>(family)];
}

} // namespace

int PieceCount(PieceFamily family)
{
    return static_cast<int>(Rows(family).size());
}

std::optional<tPiece> MakePiece(PieceFamily family, int number)
{
    if (number < 0 || number >= PieceCount(family))
        return {};
    const auto& [skeleton, places] = Rows(family)[number];
    const QList<QStringView> words = places.split(u' ');

    tPiece piece;
    piece.m_balls.push_back({words[0].toString(), skeleton.iconRoot});
    std::vector ballAtPlace{0};
    for (const tSkeletonBond& bond : skeleton.bonds) {
        const QStringView word = words[std::ssize(ballAtPlace)];
        int ball = word == u"@" ? 0 : kOpenEnd;
        if (word[0].isLetter()) {
            ball = static_cast<int>(piece.m_balls.size());
            piece.m_balls.push_back({word.toString(), bond.iconEnd});
        }
        if (word != u".")
            piece.m_bonds.push_back(
                {ballAtPlace[bond.from], ball, bond.order, bond.inRing, bond.direction, bond.iconEnd});
        ballAtPlace.push_back(ball);
    }
    return piece;
}

#include "objects/skeletal/BondObj.h"

#include "support/ObjectChecks.h"

TEST(Bond, EveryKindIsSoundInEveryDirection)
{
    for (int kind = BOND_SINGLE; kind <= BOND_QUADRUPLE; ++kind) {
        for (const PointF end : {PointF(260, 200), {200, 120}, {150, 250}}) {
            SCOPED_TRACE(kind);
            const auto bond =
                std::make_shared<CBondObj>(tBondShape{kind, {200, 200}, end, PLACE_POSITIVE, SIDE_SECOND, 30, 25});
            ExpectSoundObject(bond);
        }
    }
}

TEST(Bond, StepsAreBoundedWhateverTheSpacing)
{
    for (const int kind : {BOND_HASHED, BOND_HASHED_WEDGE, BOND_WAVY}) {
        for (const auto& [spacing, strokes] : {std::pair{4.f, 9u}, {21, 0}, {0, 0}, {-4, 0}, {1e-30f, 1999}}) {
            const tBondShape shape{.m_nKind = kind, .m_ptEnd = Polar({}, 40, 1), .m_fBondSpacing = spacing};
            EXPECT_EQ(skeletal::BondSkeleton(shape).Figures().size(), strokes) << kind << " at " << spacing;
        }
    }
}

TEST(Bond, SecondLineLiesWhereItsPlacementSays)
{
    for (const auto& [kind, placement, y] : {std::tuple{BOND_DOUBLE, PLACE_POSITIVE, 20},
                                             {BOND_DOUBLE, PLACE_NEGATIVE, -20},
                                             {BOND_LONG_SHORT_DOUBLE, PLACE_POSITIVE, -20},
                                             {BOND_LONG_SHORT_DOUBLE, PLACE_NEGATIVE, 20}}) {
        const CBondObj bond({kind, {80, 0}, {0, 0}, placement, SIDE_FIRST, 10, 20});
        EXPECT_TRUE(bond.HitTest({40, y}));
        EXPECT_FALSE(bond.HitTest({40, -y}));
    }
}

TEST(Bond, ItsOwnToolPicksTheNextVariantIfThereIsOne)
{
    for (const auto& [kind, variants] : {std::pair{BOND_WEDGE, 2u}, {BOND_DOUBLE, 3}, {BOND_BOLD_DOUBLE, 6}}) {
        CBondObj bond({kind});
        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < 6; ++i) {
            EXPECT_TRUE(bond.ChangeKind(kind));
            seen.emplace(bond.GetShape().m_nPlacement, bond.GetShape().m_nSide);
        }
        EXPECT_EQ(seen.size(), variants);
    }
    EXPECT_FALSE(CBondObj({BOND_WAVY}).ChangeKind(BOND_WAVY));
}

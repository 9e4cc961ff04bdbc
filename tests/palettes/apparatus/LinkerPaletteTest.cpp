#include "palettes/apparatus/LinkerPalette.h"

#include "objects/tubing/LinkerKinds.h"
#include "support/Picture.h"

namespace {

constexpr Rect kCell{0, 0, 32, 32};

Picture Icon(int kind, bool onFace = false)
{
    return Picture(40, 40, [&](Canvas& canvas) { CLinkerPopup::DrawCell(canvas, {kCell, kind, onFace}); });
}

} // namespace

TEST(LinkerPalette, AStraightLineEndsInDotsAndAHeadThatGrowsWithTheBox)
{
    const Picture expected(40, 40, [](Canvas& canvas) {
        canvas.DrawLine({7, 7}, {24, 24});
        canvas.DrawPolygon({{22, 22}, {19, 17}, {17, 19}}, {}, kBlack);
        canvas.DrawEllipse({5, 5, 9, 9}, {}, kBlack);
        canvas.DrawEllipse({22, 22, 26, 26}, {}, kBlack);
    });
    EXPECT_TRUE(Icon(LK_STRAIGHT_ARROW) == expected);
}

TEST(LinkerPalette, TwoHeadsAreTheTwoSingleHeadsTogether)
{
    for (int first = LK_CONVEX_ARC; first < LK_STRAIGHT; first += 4) {
        SCOPED_TRACE(first);
        const Picture one = Icon(first + 1);
        const Picture other = Icon(first + 2);
        const Picture both = Icon(first + 3);
        EXPECT_NE(one, other);
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool inked = one.At(x, y) == kBlack || other.At(x, y) == kBlack;
                ASSERT_EQ(both.At(x, y) == kBlack, inked) << x << ", " << y;
            }
        }
    }
}

TEST(LinkerPalette, OnlyElbowsLookTheSameOnTheFaceAsInACell)
{
    for (int kind = 0; kind <= LK_STRAIGHT_TWO_ARROWS; ++kind)
        EXPECT_EQ(Icon(kind) == Icon(kind, true), LinkerKindInfo(kind).IsElbow()) << kind;
}

TEST(LinkerPalette, TheTipsOfLeftAndRightBendsTellTheSides)
{
    for (const auto& [first, side] :
         {std::pair{LK_LEFT_ARC, u'左'}, {LK_RIGHT_ARC, u'右'}, {LK_LEFT_BOW, u'左'}, {LK_RIGHT_BOW, u'右'}}) {
        for (int kind = first; kind < first + 4; ++kind)
            EXPECT_TRUE(LinkerKindInfo(kind).name.startsWith(QChar(side))) << kind;
    }
}

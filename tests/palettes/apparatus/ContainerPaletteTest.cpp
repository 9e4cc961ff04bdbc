#include "palettes/apparatus/ContainerPalette.h"

#include "objects/vessel/VesselKinds.h"
#include "support/Picture.h"

namespace {

Picture Icon(int kind, const Rect& rect, bool onFace = false)
{
    return Picture(40, 56, [&](Canvas& canvas) { CContainerPopup::DrawCell(canvas, {rect, kind, onFace}); });
}

constexpr Rect kCell{0, 0, 32, 48};

} // namespace

TEST(ContainerPalette, TheFaceDrawsANarrowerBulbThanTheCell)
{
    EXPECT_EQ(Icon(CK_ROUND_FLASK, kCell).InkBounds(), (Rect{0, 0, 33, 49}));
    EXPECT_EQ(Icon(CK_ROUND_FLASK, Rect{0, 0, 24, 40}.Inflated(2), true).InkBounds(), (Rect{4, 0, 19, 41}));
}

TEST(ContainerPalette, TheGraduatedBeakerIsTheBeakerWithEightTicks)
{
    const Picture expected(40, 56, [](Canvas& canvas) {
        CContainerPopup::DrawCell(canvas, {kCell, CK_BEAKER});
        for (int y = 0; y < 48; y += 12) {
            canvas.DrawLine({12, y}, {20, y});
            canvas.DrawLine({8, y + 6}, {24, y + 6});
        }
    });
    EXPECT_TRUE(Icon(CK_GRADUATED_BEAKER, kCell) == expected);
}

#include "palettes/electron/ElectronPalettes.h"
#include "support/Picture.h"

#include <QImage>
#include <QStyleOptionComboBox>

#include <gtest/gtest.h>

namespace {

bool IsInk(const QImage& image, Point pt)
{
    return QColor(image.pixel(pt.x, pt.y)).lightness() < 128;
}

} // namespace

// Electrons, brackets and symbols stand at fixed offsets from the cell's centre.
TEST(ElectronPalettes, ReadyFormulasStandAtTheirPlacesInTheCell)
{
    const std::vector<tInkCase> cases{
        // The hydroxide ion: the pairs around O at -12, the brackets at -29 and 23, the bracket's last pixel left out.
        {15,
         {{0, -3},
          {0, 3},
          {-24, -3},
          {-24, 3},
          {-15, -12},
          {-9, -12},
          {-15, 12},
          {-9, 12},
          {-27, -14},
          {-29, 0},
          {-28, 14},
          {21, -14},
          {23, 0},
          {22, 14}},
         {{-26, 14}, {20, 14}, {-21, 0}, {-3, 0}, {24, 0}}},
        // The nitrogen molecule: outer pairs at -27 and 27, three electrons each at -3 and 3.
        {7, {{-27, -3}, {-27, 3}, {-3, -6}, {-3, 0}, {-3, 6}, {3, -6}, {3, 0}, {3, 6}, {27, -3}, {27, 3}}, {{-3, -9}}},
        // The carbon atom: a single electron on each side, as its pick places it.
        {4, {{-12, 0}, {0, -12}, {12, 0}, {0, 12}}, {{-12, -3}, {-12, 3}, {12, -3}, {12, 3}, {-3, -12}, {3, 12}}},
    };
    const Point center{45, 45};
    for (const tInkCase& expected : cases) {
        const Picture cell(90, 90, [&](Canvas& canvas) {
            CECommonPopup::kPalette.paint(canvas, {{0, 0, 90, 90}, expected.item});
        });
        cell.ExpectInk(expected, center);
    }
}

// The closed combo shows the type as the list draws it: a glyph, or for no type its words, centred in the field.
TEST(ElectronPalettes, TheClosedTypeComboShowsItsGlyph)
{
    CElectronTypeCombo combo;
    combo.resize(160, 22);
    std::vector<QImage> seen;
    for (int type = 0; type < combo.count(); ++type) {
        combo.setCurrentIndex(type);
        const QImage image = combo.grab().toImage();
        EXPECT_EQ(std::ranges::count(seen, image), 0) << type;
        seen.push_back(image);
    }
    combo.setCurrentIndex(1);
    const QImage dot = combo.grab().toImage();
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    const QRect field =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    EXPECT_TRUE(IsInk(dot, {field.center().x(), field.center().y()}));

    combo.setCurrentIndex(0);
    const QImage words = combo.grab().toImage();
    int left = field.right();
    int right = field.left();
    for (int y = field.top() + 2; y < field.bottom() - 1; ++y) {
        for (int x = field.left() + 2; x < field.right() - 1; ++x) {
            if (IsInk(words, {x, y})) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_LT(left, right);
    EXPECT_NEAR(left - field.left(), field.right() - right, 3);
}

#include "objects/library/Library.h"
#include "palettes/PaletteButton.h"
#include "palettes/ToolBarFixture.h"
#include "palettes/library/EquationCombo.h"
#include "palettes/library/OrganicButton.h"
#include "support/Picture.h"

#include <QImage>

using LibraryPalette = ToolBarFixture;

namespace {

// No two items of a palette look alike, so that a row that drew another's fragment would show.
void ExpectAllDistinct(const tPalette& palette, const std::function<QImage(int)>& draw)
{
    std::vector<QImage> seen;
    for (int item = 0; item < palette.itemCount; ++item) {
        const QImage image = draw(item);
        EXPECT_EQ(std::ranges::count(seen, image), 0) << palette.tooltip.toString().toStdString() << ' ' << item;
        seen.push_back(image);
    }
}

} // namespace

TEST_F(LibraryPalette, EveryCellAndFaceShowsItsOwnFragment)
{
    for (const tCommandId id :
         {ID_CSINGLE, ID_CDOUBLE, ID_CTHREE, ID_RADICEL, ID_FUNCTIONGROUP, ID_BENZENE, ID_REACTION}) {
        const tPalette& palette = dynamic_cast<PaletteButton*>(Control(id))->Description();
        for (const bool onFace : {false, true}) {
            const Rect rect = onFace ? Rect{0, 0, 30, 22} : palette.grid.CellRect(0);
            ExpectAllDistinct(palette, [&](int item) {
                return Picture(100, 100, [&](Canvas& canvas) { palette.paint(canvas, {rect, item, onFace}); }).Image();
            });
        }
    }
}

TEST_F(LibraryPalette, TheCSingleButtonStartsWithCarbonAndTheOthersWithTheirFirstItem)
{
    for (const tCommandId id : {ID_CSINGLE, ID_CDOUBLE, ID_BENZENE, ID_REACTION})
        ClickFace(Control(id));
    EXPECT_EQ(picks, (Picks{{WM_PICK_CSINGLE, 14}, {WM_PICK_CDOUBLE, 0}, {WM_PICK_BENZENE, 0}, {WM_PICK_REACTION, 0}}));
    PickCell(Control(ID_CSINGLE), 15); // the empty cell
    EXPECT_EQ(picks.size(), 4u);
}

TEST_F(LibraryPalette, TheComboPicturesEveryEntryAndReportsNoHeader)
{
    const Rect row{0, 0, 320, 22};
    std::vector<QImage> seen;
    for (int index = 0; index < kLibraryItemCount; ++index) {
        const Picture picture(320, 22, [&](Canvas& canvas) { CFormulaCombo::DrawItem(canvas, {row, index}); });
        EXPECT_FALSE(picture.IsBlank()) << index;
        const bool isHeader = FindLibraryItem(index)->kind == LibraryItemKind::Header;
        EXPECT_EQ(std::ranges::count(picture.Ink(), kRed, [&](Point pt) { return picture.At(pt.x, pt.y); }) > 0,
                  isHeader)
            << index;
        EXPECT_EQ(std::ranges::count(seen, picture.Image()), 0) << index;
        seen.push_back(picture.Image());
    }

    QWidget* combo = Control(ID_FORMULA);
    for (const int entry : {0, 1, 107, 145, 22})
        PickRow(combo, entry);
    EXPECT_EQ(picks, (Picks{{WM_PICK_FORMULA, -1},
                            {WM_PICK_FORMULA, 1},
                            {WM_PICK_FORMULA, -1},
                            {WM_PICK_FORMULA, 145},
                            {WM_PICK_FORMULA, -1}}));
}

TEST(OrganicButton, ShowsTheSameFaceWhenDisabled)
{
    COrganicButton button;
    button.resize(40, 24);
    const QImage enabled = button.grab().toImage();
    button.setEnabled(false);
    EXPECT_EQ(button.grab().toImage(), enabled);
    EXPECT_FALSE(button.toolTip().isEmpty());
}

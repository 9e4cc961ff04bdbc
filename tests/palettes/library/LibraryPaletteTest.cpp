#include "objects/library/Equations.h"
#include "objects/library/Library.h"
#include "palettes/PaletteButton.h"
#include "palettes/ToolBarFixture.h"
#include "palettes/library/EquationCombo.h"
#include "palettes/library/OrganicButton.h"
#include "palettes/library/TemplatePalettes.h"
#include "platform/TextMetrics.h"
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

bool IsInk(const Picture& picture, Point pt)
{
    return picture.At(pt.x, pt.y) != kWhite;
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

TEST(TemplatePalettes, FunctionGroupBondsRunFromTheirLeftOrUpperEnd)
{
    const std::vector<tInkCase> cases{
        // The double bond to the left, the bond up and the one to the right.
        {0,
         {{12, 29}, {23, 29}, {12, 31}, {23, 31}, {30, 12}, {30, 23}, {36, 30}, {47, 30}},
         {{24, 29}, {24, 31}, {30, 24}}},
        // The double bond up, the bonds to the left and to the right.
        {8,
         {{29, 12}, {29, 23}, {31, 12}, {31, 23}, {12, 30}, {23, 30}, {36, 30}, {47, 30}},
         {{29, 24}, {31, 24}, {24, 30}}},
        // The double bond down and the bond to the right leave out their last pixel at the far end.
        {59, {{29, 36}, {29, 47}, {31, 36}, {31, 47}, {36, 30}, {47, 30}}, {{29, 48}, {31, 48}, {35, 30}}},
    };
    const Rect cell{0, 0, 60, 60};
    for (const tInkCase& expected : cases) {
        const Picture picture(60, 60, [&](Canvas& canvas) {
            CFunctionGroupPopup::kPalette.paint(canvas, {cell, expected.item});
        });
        picture.ExpectInk(expected);
    }
}

// A label wider than its box stops the bond beside it where its letters begin, in a cell and on a face, at any scale.
// On a face a label with a bond on one side only moves off it, so that the bond keeps some length.
TEST(TemplatePalettes, CarbonBondsEndWhereTheLabelBegins)
{
    struct Case
    {
        const tPalette& palette;
        int item;
        int bondless; // the same label, drawn where the item draws it, without the bond; -1 where a face moves it
        bool toTheLeft;
        bool onFace;
        int faceWidth = 30; // a radical button is wider
    };
    const std::vector<Case> cases{
        {CCSinglePopup::kPalette, 4, 5, true, false},    // -CH3
        {CCSinglePopup::kPalette, 6, 5, false, false},   // CH3-
        {CCSinglePopup::kPalette, 9, 12, true, false},   // -CH2-
        {CCSinglePopup::kPalette, 9, 12, false, false},  //
        {CCDoublePopup::kPalette, 24, 25, true, false},  // =CH2
        {CCDoublePopup::kPalette, 26, 25, false, false}, // CH2=
        {CCSinglePopup::kPalette, 9, 12, true, true},       {CCSinglePopup::kPalette, 9, 12, false, true},
        {CCSinglePopup::kPalette, 4, -1, true, true},       {CCSinglePopup::kPalette, 6, -1, false, true},
        {CCDoublePopup::kPalette, 24, -1, true, true},      {CCDoublePopup::kPalette, 26, -1, false, true},
        {CRadicelPopup::kPalette, 28, -1, false, false}, // HOOC-
        {CRadicelPopup::kPalette, 28, -1, false, true, 38},
    };
    for (const auto& [palette, item, bondless, toTheLeft, onFace, faceWidth] : cases) {
        for (const int scale : {1, 2}) {
            const Rect rect = onFace ? Rect{0, 0, faceWidth, 22} : palette.grid.CellRect(0).Translated({-8, -8});
            const auto draw = [&](int which) {
                return Picture(
                    rect.right * scale, rect.bottom * scale,
                    [&](Canvas& canvas) {
                        palette.paint(canvas, {rect, which, onFace});
                    },
                    scale);
            };
            const Picture picture = draw(item);
            const int width = rect.right * scale;
            const int middle = rect.Center().y * scale;
            const int step = toTheLeft ? 1 : -1;
            const int edge = toTheLeft ? 0 : width - 1;
            const auto where = [&] {
                return palette.tooltip.toString().toStdString() + ' ' + std::to_string(item) +
                       (onFace ? " face" : " cell") + " x" + std::to_string(scale);
            };

            // The bond's line, the lower one where it is double, runs in black from the frame's edge.
            const int pitch = palette.message == WM_PICK_CDOUBLE ? 2 : 0;
            const int y = middle + pitch * scale;
            // The letters: with a picture of the label alone, all its ink; otherwise the ink off the bond's lines
            // (these items have no bonds up or down).
            const std::optional<Picture> label = bondless >= 0 ? std::optional(draw(bondless)) : std::nullopt;
            int letters = toTheLeft ? width : -1;
            for (const Point pt : (label ? *label : picture).Ink()) {
                const int offset = pt.y - middle + pitch * scale;
                if (label || offset < 0 || (offset >= scale && offset < 2 * pitch * scale) ||
                    offset >= (2 * pitch + 1) * scale)
                    letters = toTheLeft ? std::min(letters, pt.x) : std::max(letters, pt.x);
            }
            int x = edge;
            while (x >= 0 && x < width && picture.At(x, y) == kBlack && !(label && IsInk(*label, {x, y})))
                x += step;
            const int bondEnd = x - step;
            if (label) {
                // Nothing of the bond shows between the letters either.
                const Rect ink = label->InkBounds();
                for (int column = ink.left; column < ink.right; ++column) {
                    if ((column - (ink.left + ink.right) / 2) * step < 0) {
                        EXPECT_FALSE(IsInk(picture, {column, y}) && !IsInk(*label, {column, y}))
                            << where() << " " << column;
                    }
                }
            }
            EXPECT_GT((bondEnd - edge) * step, scale) << where();
            EXPECT_GT((letters - bondEnd) * step, 0) << where();
            EXPECT_LE((letters - bondEnd) * step, 3 * scale) << where();
        }
    }
}

// On a face the carbon moves sideways off "HO" or "OH" beside it; the "O" of its double bond up or down goes along
// and stays on the bond.
TEST(TemplatePalettes, FunctionGroupFaceKeepsTheOxygenOnItsBond)
{
    const Rect face{1, 1, 41, 27}; // of the toolbar's button, beside its drop-down zone
    const auto fifth = [&](int row) { return face.top + row * face.Height() / 5; };
    for (const int item : {6, 8, 10, 11, 19, 20, 21, 22}) {
        const bool up = item < 12;
        for (const int scale : {1, 2}) {
            const Picture picture(
                face.right * scale, face.bottom * scale,
                [&](Canvas& canvas) {
                    CFunctionGroupPopup::kPalette.paint(canvas, {face, item, true});
                },
                scale);
            // The oxygen is all the ink of the outer fifth; the bond's two lines all that of the middle of the next.
            const int oxygenFrom = (up ? fifth(0) : fifth(4)) * scale;
            const int oxygenTo = (up ? fifth(1) : face.bottom) * scale;
            const int bondRow = (up ? fifth(1) + fifth(2) : fifth(3) + fifth(4)) * scale / 2;
            Rect oxygen;
            std::vector<int> bond;
            for (const Point pt : picture.Ink()) {
                if (pt.y >= oxygenFrom && pt.y < oxygenTo)
                    oxygen = oxygen.United({pt.x, pt.y, pt.x + 1, pt.y + 1});
                if (pt.y == bondRow && picture.At(pt.x, pt.y) == kBlack)
                    bond.push_back(pt.x);
            }
            ASSERT_FALSE(bond.empty()) << item << " x" << scale;
            EXPECT_NEAR(oxygen.left + oxygen.right, bond.front() + bond.back() + 1, 2 * scale) << item << " x" << scale;
        }
    }
}

// A label with digits starts at its box's left edge; its digits hang below the letters' foot.
TEST(TemplatePalettes, RadicalDigitsStandOnTheFootOfTheLabelBox)
{
    const LogFont font{.lfHeight = 12, .lfWeight = 1};
    for (const auto& [item, letters] :
         std::vector<std::pair<int, QString>>{{30, u"NO"_s}, {38, u"NH"_s}, {50, u"SO"_s}}) {
        const Picture cell(56, 32, [&](Canvas& canvas) {
            CRadicelPopup::kPalette.paint(canvas, {{0, 0, 56, 32}, item});
        });
        const int digitsFrom = 14 + TextMetrics(font).Width(letters);
        int left = 56;
        int lettersFoot = 0;
        int digitFoot = 0;
        for (const Point pt : cell.Ink()) {
            if (pt.x < 14)
                continue; // the bond
            left = std::min(left, pt.x);
            int& foot = pt.x < digitsFrom ? lettersFoot : digitFoot;
            if (pt.x < digitsFrom + 3)
                foot = std::max(foot, pt.y);
        }
        EXPECT_LE(left, 15) << item;
        EXPECT_GT(digitFoot, lettersFoot) << item;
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

// A pick of a row, into a text or as a new formula, puts on the page the equation that the row pictures.
TEST(EquationCombo, EveryEquationInsertsWhatItsRowShows)
{
    const Rect row{0, 0, 320, 22};
    const auto picture = [&](const std::vector<tEquationPiece>& pieces) {
        return Picture(320, 22, [&](Canvas& canvas) { CFormulaCombo::DrawEquation(canvas, row, pieces); }).Image();
    };
    for (int index = 0; index < kLibraryItemCount; ++index) {
        if (FindLibraryItem(index)->kind != LibraryItemKind::Equation)
            continue;
        const QImage shown = Picture(320, 22, [&](Canvas& canvas) {
                                 CFormulaCombo::DrawItem(canvas, {row, index});
                             }).Image();
        const Formula typedInto = FormulaOf(u""_s);
        ASSERT_TRUE(InsertLibraryItem(*typedInto, index));
        EXPECT_EQ(picture(PiecesOf(typedInto)), shown) << index;
        // The first equation alone is placed without the blanks around its sign.
        if (index != 1) {
            EXPECT_EQ(picture(PiecesOf(MakeLibraryItem(index))), shown) << index;
        }
    }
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

#include "objects/core/Paint.h"

#include "objects/core/ArrowHeads.h"
#include "support/Picture.h"

#include <sys/stat.h>

namespace {

Picture Painted(const Path& path, const tFillStyle& fill, const tLineStyle& line = {.m_nLineType = LINE_NONE})
{
    return Picture(120, 120, [&](Canvas& canvas) { PaintStyledPath(canvas, path, line, fill); });
}

const Path kSquare = Path().AddRectangle({3, 5, 100, 100});

} // namespace

TEST(Styles, TheTextureIsStoredTwiceAndTheSecondWins)
{
    tFillStyle fill{.m_nTexture = 7};
    CArchive out;
    SerializeFillStyle(fill, out);
    QByteArray bytes = out.Bytes();
    ASSERT_EQ(bytes.size(), 52);
    EXPECT_EQ(bytes.mid(20, 8), QByteArray::fromHex("07000000 07000000"));

    bytes[24] = 9;
    CArchive in(bytes);
    SerializeFillStyle(fill, in);
    EXPECT_EQ(fill.m_nTexture, 9);
}

TEST(Paint, PatternsStartAtTheAreasCornerAndBlend)
{
    tFillStyle grid{
        .m_nFillType = FILL_PATTERN, .m_nPattern = 15, .m_clrPatternFore = kBlack, .m_clrPatternBack = kRed};
    const Picture opaque = Painted(kSquare, grid);
    EXPECT_EQ(opaque.At(11, 8), kBlack);
    EXPECT_EQ(opaque.At(8, 13), kBlack);
    EXPECT_EQ(opaque.At(8, 8), kRed);

    grid.m_nTransparency = 128;
    EXPECT_NEAR(Painted(kSquare, grid).At(11, 8).Red(), 128, 2);
}

TEST(Paint, GradientsPutTheirColoursAtTheRightCorners)
{
    // Which of the corners (clockwise from the top-left) and the centre have the second colour; '?' for a mixture.
    for (auto [style, expected] : {std::pair{1, "0110?"},
                                   {4, "11110"},
                                   {6, "1100?"},
                                   {10, "?0?1?"},
                                   {13, "01010"},
                                   {19, "11010"},
                                   {22, "00001"}}) {
        const Picture picture = Painted(kSquare, {.m_nFillType = FILL_GRADIENT,
                                                  .m_nGradientStyle = style,
                                                  .m_clrGradient1 = kBlack,
                                                  .m_clrGradient2 = kRed});
        std::string found;
        for (const Point p : {Point{3, 5}, {102, 5}, {102, 104}, {3, 104}, {53, 55}})
            found += picture.At(p.x, p.y).Red() < 20 ? '0' : picture.At(p.x, p.y).Red() > 235 ? '1' : '?';
        EXPECT_EQ(found, expected) << style;
    }
}

TEST(Paint, WhatIsUnknownOrUnreadableDrawsNothing)
{
    ASSERT_EQ(mkfifo("pipe.png", 0600), 0);
    for (const tFillStyle& fill : {tFillStyle{.m_nFillType = 6},
                                   {.m_nFillType = FILL_PATTERN, .m_nPattern = 48},
                                   {.m_nFillType = FILL_TEXTURE, .m_nTexture = -1},
                                   {.m_nFillType = FILL_GRADIENT, .m_nGradientStyle = 23},
                                   {.m_nFillType = FILL_PICTURE, .m_strPicture = u"missing.png"_s},
                                   {.m_nFillType = FILL_PICTURE, .m_strPicture = u"pipe.png"_s}})
        EXPECT_TRUE(Painted(kSquare, fill).IsBlank());
}

TEST(Paint, APictureFillStaysInsideItsPath)
{
    ASSERT_TRUE(Picture(4, 4,
                        [](Canvas& canvas) {
                            canvas.FillRect({0, 0, 4, 4}, kBlue);
                        })
                    .Image()
                    .save(u"blue.png"_s));
    const Picture picture =
        Painted(Path().AddEllipse({0, 0, 100, 100}), {.m_nFillType = FILL_PICTURE, .m_strPicture = u"blue.png"_s});
    EXPECT_EQ(picture.At(50, 50), kBlue);
    EXPECT_EQ(picture.At(5, 5), kWhite);
}

TEST(Paint, AFancyFillClipsTheOutlineButNotABareLine)
{
    const tFillStyle gradient{.m_nFillType = FILL_GRADIENT};
    EXPECT_EQ(Painted(kSquare, gradient, {.m_fWidth = 6}).InkBounds(), (Rect{3, 5, 103, 105}));
    EXPECT_EQ(Painted(kSquare, gradient, {}).At(50, 104), kBlack);
    EXPECT_FALSE(Painted(Path().AddLine({10, 10}, {90, 37}), gradient, {}).IsBlank());
}

TEST(Paint, ScaleMarksAlternateAndOnlyTheVisibleOnesCost)
{
    const auto marks = [](float height) {
        return Picture(120, 120, [=](Canvas& canvas) { DrawScaleMarks(canvas, {0, 0, 80, height}, {}, 0, {}); });
    };
    EXPECT_TRUE(marks(19).IsBlank());
    EXPECT_EQ(marks(25).InkBounds(), (Rect{30, 10, 51, 11}));
    EXPECT_EQ(marks(100).InkBounds(), (Rect{20, 10, 61, 99}));
    EXPECT_EQ(marks(1e9).InkBounds().top, 10);
}

TEST(ArrowHeads, AreHitByTheirOwnFigure)
{
    const tArrowHead head{{40, 0}, {0, -16}, {0, 16}};
    for (auto [type, pt, hit] : {std::tuple{ARROWHEAD_FILLED, PointF(10, 0), true},
                                 {ARROWHEAD_FILLED, {-1, 0}, false},
                                 {ARROWHEAD_NOTCHED, {10, 0}, false},
                                 {ARROWHEAD_NOTCHED, {25, 0}, true},
                                 {ARROWHEAD_OPEN, {20, 10}, true},
                                 {ARROWHEAD_OPEN, {10, 0}, false}})
        EXPECT_EQ(HitTestArrowHead({}, head, type, pt), hit) << type;
}

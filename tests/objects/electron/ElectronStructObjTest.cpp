#include "objects/electron/ElectronStructObj.h"

#include "support/ObjectChecks.h"

#include <QTemporaryDir>

namespace {

std::shared_ptr<CElectronStructObj> MakeDiagram(int charge, PointF center = {100, 100})
{
    auto diagram = std::make_shared<CElectronStructObj>(charge);
    diagram->SetKernelCenter(center);
    return diagram;
}

TEST(ShellCounts, FillTheShellsInOrderWithChromiumAndCopperAsTheyAre)
{
    const std::vector<std::vector<int>> expected{
        {1},           {2},           {2, 1},        {2, 2},        {2, 3},        {2, 4},
        {2, 5},        {2, 6},        {2, 7},        {2, 8},        {2, 8, 1},     {2, 8, 2},
        {2, 8, 3},     {2, 8, 4},     {2, 8, 5},     {2, 8, 6},     {2, 8, 7},     {2, 8, 8},
        {2, 8, 8, 1},  {2, 8, 8, 2},  {2, 8, 9, 2},  {2, 8, 10, 2}, {2, 8, 11, 2}, {2, 8, 13, 1},
        {2, 8, 13, 2}, {2, 8, 14, 2}, {2, 8, 15, 2}, {2, 8, 16, 2}, {2, 8, 18, 1}, {2, 8, 18, 2},
        {2, 8, 18, 3}, {2, 8, 18, 4}, {2, 8, 18, 5}, {2, 8, 18, 6}, {2, 8, 18, 7}, {2, 8, 18, 8},
    };
    for (int charge = kLeastCharge; charge <= kMostCharge; ++charge) {
        const std::vector counts = ShellCounts(charge);
        EXPECT_EQ(counts, expected[charge - 1]) << charge;
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), charge);
    }
    EXPECT_EQ(ShellCounts(37), std::vector<int>{});
    EXPECT_EQ(ShellCounts(-3), std::vector<int>{-3});
}

TEST(ShellDiagram, FrameFollowsTheChargeTheSizesAndTheAngle)
{
    const auto withAngle = [](int angle) {
        const auto diagram = MakeDiagram(20);
        tElectronStructProp properties = diagram->GetProperties();
        properties.m_shell.m_nLayerAngle = angle;
        diagram->SetProperties(properties);
        return diagram;
    };
    EXPECT_EQ(CElectronStructObj(10).GetRect(), RectF()) << "until the view sets it up";
    auto usual = std::make_shared<CElectronStructObj>();
    usual->RecalcRect();
    EXPECT_EQ(usual->GetRect(), RectF(86, 62, 58, 76));
    EXPECT_EQ(MakeDiagram(20)->GetRect(), RectF(83, 34, 94, 132));
    EXPECT_EQ(MakeDiagram(37)->GetRect(), RectF(83, 83, 34, 34)) << "the nucleus alone";
    EXPECT_EQ(withAngle(360)->GetRect(), RectF(23, 23, 154, 154));
    EXPECT_EQ(withAngle(180)->GetRect().x, 83);
    EXPECT_EQ(withAngle(400)->GetProperties().m_shell.m_nLayerAngle, 40);
    EXPECT_EQ(withAngle(-30)->GetProperties().m_shell.m_nLayerAngle, 330);

    const auto diagram = MakeDiagram(11, {200, 150});
    EXPECT_TRUE(diagram->HitTest(diagram->GetRect().TopLeft()));
    EXPECT_FALSE(diagram->HitTest({diagram->GetRect().Right(), 150}));
    EXPECT_EQ(diagram->HitHandle(diagram->GetRect().TopLeft()), std::nullopt);
    diagram->SetRect({0, 0, 10, 10});
    EXPECT_EQ(diagram->GetRect(), RectF(183, 97, 79, 106));
}

TEST(ShellDiagram, DrawsEachShellWithItsCountAndSurvivesAbsurdSizes)
{
    const auto diagram = MakeDiagram(11);
    ExpectSoundObject(diagram);
    // The outer arc reaches 60 degrees above and below the nucleus, and its count stands on it.
    const Rect ink = Drawn(*diagram).InkBounds();
    EXPECT_NEAR(ink.top, 100 - 60 * std::sin(kPi / 3), 1.5);
    EXPECT_NEAR(ink.bottom, 100 + 60 * std::sin(kPi / 3), 1.5);
    EXPECT_GT(ink.right, 100 + 60);

    // The frame leaves the counts out, but what is repainted may not.
    tElectronStructProp large = diagram->GetProperties();
    large.m_shellFont.m_lf.lfHeight = 200;
    diagram->SetProperties(large);
    ExpectSoundObject(diagram);

    for (const auto& [radius, space] : {std::pair{0, 0}, {2, 1}, {std::numeric_limits<int>::max(), 1000}}) {
        tElectronStructProp properties = diagram->GetProperties();
        properties.m_nucleus.m_nKernelRadius = radius;
        properties.m_shell.m_nLayerSpace = space;
        diagram->SetProperties(properties);
        if (radius < 10) {
            EXPECT_FALSE(Drawn(*diagram).IsBlank()) << "the numbers remain";
        }
        EXPECT_EQ(Saved(diagram->Clone()), Saved(diagram));
    }
}

TEST(ShellDiagram, APictureFillsTheNucleusOnly)
{
    const QTemporaryDir folder;
    const QString picture = folder.filePath(u"red.png"_s);
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(picture));

    const auto diagram = MakeDiagram(1);
    tElectronStructProp properties = diagram->GetProperties();
    properties.m_nucleus.m_KernelFill = {.m_nFillType = FILL_PICTURE, .m_strPicture = picture};
    diagram->SetProperties(properties);
    const Picture drawn = Drawn(*diagram);
    EXPECT_EQ(drawn.At(100, 100).Red(), 255) << "inside the nucleus";
    EXPECT_EQ(drawn.At(100 - 13, 100 - 13), kWhite) << "in the corner of its bounds";
}

// The charge stands over the nucleus's fill and outline, whatever the fill.
TEST(ShellDiagram, TheChargeShowsOverAFilledNucleus)
{
    constexpr Color kGold{0xFFFFD700};
    for (const tFillStyle& fill :
         {tFillStyle{.m_nFillType = FILL_SOLID, .m_clrSolid = kGold}, tFillStyle{.m_nFillType = FILL_GRADIENT}}) {
        const auto diagram = MakeDiagram(11);
        tElectronStructProp properties = diagram->GetProperties();
        properties.m_nucleus.m_KernelFill = fill;
        properties.m_nucleusFont.m_clrText = ColorRef::From(kRed);
        diagram->SetProperties(properties);
        const Picture drawn = Drawn(*diagram);
        const int inner = properties.m_nucleus.m_nKernelRadius - 2;
        int charge = 0;
        // The letters are smoothed into what lies under them, but they stay far redder than the fill.
        for (const Point pt : drawn.Ink()) {
            const Color colour = drawn.At(pt.x, pt.y);
            charge += std::hypot(pt.x - 100, pt.y - 100) < inner && colour.Red() - colour.Green() > 100;
        }
        EXPECT_GT(charge, 20) << "fill type " << fill.m_nFillType;
    }
}

TEST(ShellDiagram, AChargeWiderThanTheNucleusStaysInsideTheInvalidRectangle)
{
    for (const int charge : {37, 99999, std::numeric_limits<int>::max()})
        ExpectSoundObject(MakeDiagram(charge));
}

TEST(ShellDiagram, EveryEditIsOneUndoStep)
{
    const auto diagram = MakeDiagram(20);
    ExpectOneUndoStep(diagram, [&] {
        tElectronStructProp properties = diagram->GetProperties();
        properties.m_nucleus.m_nCharge = 7;
        properties.m_shell.m_nLayerAngle = 200;
        properties.m_shellFont.m_clrText = {0xFF};
        diagram->SetProperties(properties);
    });
    ExpectOneUndoStep(diagram, [&] { diagram->SetFontHeight(40); });
    ExpectOneUndoStep(diagram, [&] {
        diagram->BeginMove();
        diagram->Offset({10, 5});
        EXPECT_TRUE(diagram->EndMove());
    });
    EXPECT_EQ(diagram->GetProperties().m_shellFont.m_lf.lfHeight, 16) << "the toolbar reaches the nucleus only";

    const int steps = diagram->GetCommandIndex();
    diagram->SetTextColor(diagram->GetFontProp().m_clrText);
    EXPECT_EQ(diagram->GetCommandIndex(), steps + 1) << "an equal value is recorded too";
}

TEST(ShellDiagram, ACloneHasItsFrameAndAReopenedOneItsBytes)
{
    const auto diagram = MakeDiagram(29, {150, 120});
    diagram->SetFontItalic(true);
    EXPECT_EQ(diagram->Clone()->GetRect(), diagram->GetRect());
    const QByteArray bytes = Saved(diagram);
    EXPECT_EQ(Saved(Reopened(diagram)), bytes);
}

} // namespace

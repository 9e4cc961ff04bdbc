#include "app/Printing.h"

#include "objects/skeletal/TextObj.h"
#include "objects/vessel/ContainerObj.h"
#include "support/Pdf.h"
#include "support/Picture.h"

#include <QPrinter>
#include <QTemporaryDir>

namespace {

constexpr int kDotsPerInch = 96;
constexpr double kMetresPerInch = 0.0254;
// A drawing scaled down to fit may leave this much blank at the sheet's edge.
constexpr int kNearTheEdge = 4;
// Pixels that a scaled drawing may gain or lose where it is rounded.
constexpr int kRounding = 2;

// The printable area of the printer's paper turned that way, as a picture with a dot for each unit.
QImage BlankSheet(QPageLayout::Orientation orientation)
{
    QPrinter printer;
    printer.setPageOrientation(orientation);
    QImage sheet(printer.pageLayout().paintRectPixels(kDotsPerInch).size(), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    sheet.setDotsPerMeterX(qRound(kDotsPerInch / kMetresPerInch));
    sheet.setDotsPerMeterY(sheet.dotsPerMeterX());
    return sheet;
}

Picture PrintedSheet(QPageLayout::Orientation orientation, const ObjectList& page)
{
    QImage sheet = BlankSheet(orientation);
    QPainter painter(&sheet);
    DrawSheet(painter, page);
    painter.end();
    return Picture(std::move(sheet));
}

// The page drawn as the view draws it at that zoom.
Picture DrawnPage(QSize size, const ObjectList& page, double scale = 1)
{
    const auto draw = [&](Canvas& canvas) {
        for (const ObjectPtr& object : page)
            object->Draw(canvas);
    };
    return {size.width(), size.height(), draw, scale};
}

ObjectPtr BeakerAt(float left, float top)
{
    auto beaker = std::make_shared<CContainerObj>(CK_BEAKER);
    beaker->SetRect({left, top, 160, 200});
    beaker->Settle();
    return beaker;
}

ObjectPtr LabelAt(PointF anchor, QStringView text, int weight)
{
    tFontProp font;
    font.m_lf.lfWeight = weight;
    auto label = std::make_shared<CTextObj>(anchor, JOINT_LEFT, font);
    label->SetCaretFromPoint(anchor.Truncated());
    for (const QChar character : text)
        label->InputChar(character);
    label->Settle();
    return label;
}

} // namespace

TEST(Printing, APageWhoseDrawingLiesOnTheSheetPrintsAtItsOwnSize)
{
    using enum QPageLayout::Orientation;
    for (const auto& [orientation, left, top] :
         {std::tuple{Portrait, 20.f, 20.f}, {Portrait, 600, 880}, {Landscape, 880, 20}, {Landscape, 20, 550}}) {
        const ObjectList page{BeakerAt(left, top)};
        EXPECT_EQ(PrintedSheet(orientation, page), DrawnPage(BlankSheet(orientation).size(), page))
            << orientation << " at " << left << ", " << top;
    }
}

TEST(Printing, ADrawingThatWouldRunPastTheSheetIsScaledDownJustEnoughToFitWhole)
{
    using enum QPageLayout::Orientation;
    for (const auto& [orientation, left, top] :
         {std::tuple{Portrait, 880.f, 20.f}, {Portrait, 20, 1000}, {Landscape, 20, 900}, {Landscape, 1100, 700}}) {
        SCOPED_TRACE(testing::Message() << orientation << " at " << left << ", " << top);
        const ObjectList page{BeakerAt(20, 20), BeakerAt(left, top)};
        const QSize sheet = BlankSheet(orientation).size();
        const Rect whole = DrawnPage({2000, 2000}, page).InkBounds();
        const Rect printed = PrintedSheet(orientation, page).InkBounds();

        // All of it, with a blank edge, and no smaller than it has to be.
        EXPECT_LT(printed.right, sheet.width());
        EXPECT_LT(printed.bottom, sheet.height());
        EXPECT_GE(std::max(printed.right - sheet.width(), printed.bottom - sheet.height()), -kNearTheEdge);
        // In proportion, and from the page's origin, which stays in the corner.
        const double scale = static_cast<double>(printed.Height()) / whole.Height();
        EXPECT_NEAR(printed.Width(), whole.Width() * scale, kRounding);
        EXPECT_NEAR(printed.left, whole.left * scale, kRounding);
        EXPECT_NEAR(printed.top, whole.top * scale, kRounding);
    }
}

// The Chinese font draws these ideographs with the glyphs of radicals, which have the lower codes.
TEST(Printing, APdfFileGivesBackTheTextOfTheLabelsAsTyped)
{
    const QStringList lines{u"实验室制取氯气"_s, u"乙烯与氨气的实验室制法"_s, u"用电子式表示水的形成"_s,
                            u"离子反应与离子键"_s};
    ObjectList page;
    for (const int weight : {0, kBoldWeight})
        for (const QString& line : lines)
            page.push_back(LabelAt({100, 100 + 40.f * page.size()}, line, weight));

    const QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(folder.filePath(u"labels.pdf"_s));
    ASSERT_TRUE(PrintPage(printer, page));
    EXPECT_EQ(PdfCharacters(printer.outputFileName()), lines.join(QString()).repeated(2));
}

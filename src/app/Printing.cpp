#include "app/Printing.h"

#include "app/Prompts.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/PrintedText.h"
#include "platform/Strings.h"

#include <QDir>
#include <QFileInfo>
#include <QPaintEngine>
#include <QPrinter>

#include <optional>

namespace {

constexpr double kInchesPerUnit = 1.0 / 96;
// How far ink reaches past the bounds that objects give: outlines are stroked about their frames, and letters are
// measured in whole units.
constexpr int kInkMargin = 3;

// The part of the page that the sheet is to hold: from the page's origin, or from whatever lies above or left of it,
// to wherever the ink reaches.
RectF PrintedArea(const ObjectList& objects)
{
    const RectF drawn = UnitedBounds(objects);
    const RectF ink = drawn.Inflated(kInkMargin);
    return RectF::Between(PointF(drawn.x < 0 ? ink.x : 0, drawn.y < 0 ? ink.y : 0), PointF(ink.Right(), ink.Bottom()));
}

// The page's units as they lie on a printable area of that size, from its corner.
QTransform FittingOnSheet(const RectF& printed, QSizeF printable)
{
    double scale = 1;
    if (printed.w > printable.width() || printed.h > printable.height())
        scale = std::min(printable.width() / printed.w, printable.height() / printed.h);
    return QTransform::fromScale(scale, scale).translate(-printed.x, -printed.y);
}

// Nothing when the file can be written.
std::optional<QString> WhyNotWritable(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return u"文件夹 %1 不存在。"_s.arg(QDir::toNativeSeparators(folder.filePath()));
    if (file.isDir())
        return u"这是一个文件夹。"_s;
    if (file.exists() ? !file.isWritable() : !folder.isWritable())
        return u"没有写入权限。"_s;
    // The system's own words, from a try that leaves no file behind.
    QFile probe(path);
    const bool existed = probe.exists();
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append))
        return probe.errorString();
    probe.close();
    if (!existed)
        probe.remove();
    return std::nullopt;
}

} // namespace

void DrawSheet(QPainter& painter, const ObjectList& objects, PrintedText* printed)
{
    const QPaintDevice& sheet = *painter.device();
    const double dotsPerUnitX = sheet.logicalDpiX() * kInchesPerUnit;
    const double dotsPerUnitY = sheet.logicalDpiY() * kInchesPerUnit;
    painter.scale(dotsPerUnitX, dotsPerUnitY);
    const QSizeF printable(sheet.width() / dotsPerUnitX, sheet.height() / dotsPerUnitY);
    painter.setTransform(FittingOnSheet(PrintedArea(objects), printable), true);
    Canvas canvas(painter, printed);
    for (const ObjectPtr& object : objects)
        object->Draw(canvas);
}

bool PrintPage(QPrinter& printer, const ObjectList& objects)
{
    const QString file = printer.outputFileName();
    if (!file.isEmpty() && WhyNotWritable(file))
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The preview paints through the same printer, and writes no file.
    const bool toPdfFile = !file.isEmpty() && painter.paintEngine()->type() == QPaintEngine::Pdf;
    PrintedText printed;
    DrawSheet(painter, objects, &printed);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return false;
    try {
        if (toPdfFile)
            printed.MendPdf(file);
    } catch (const FileError&) {
        return false;
    }
    return true;
}

QString PrintFailedMessage(const QPrinter& printer)
{
    const QString what = u"无法开始打印作业。"_s;
    const QString file = printer.outputFileName();
    if (file.isEmpty())
        return FailureText(what, printer.printerName(), u"打印机没有接受这个打印作业。"_s);
    return FailureText(what, QDir::toNativeSeparators(file), WhyNotWritable(file).value_or(u"无法写入该文件。"_s));
}

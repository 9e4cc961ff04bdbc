#include "app/Printing.h"

#include "app/Prompts.h"
#include "platform/Strings.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include <optional>

namespace {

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

bool PrintPage(QPrinter& printer, int zoomPercent, const std::function<void(Canvas&)>& draw)
{
    constexpr double kUnitsPerInch = 96;
    if (const QString file = printer.outputFileName(); !file.isEmpty() && WhyNotWritable(file))
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double inchesPerUnit = zoomPercent / 100.0 / kUnitsPerInch;
    painter.scale(printer.logicalDpiX() * inchesPerUnit, printer.logicalDpiY() * inchesPerUnit);
    {
        Canvas canvas(painter);
        draw(canvas);
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

QString PrintFailedMessage(const QPrinter& printer)
{
    const QString what = u"无法开始打印作业。"_s;
    const QString file = printer.outputFileName();
    if (file.isEmpty())
        return FailureText(what, printer.printerName(), u"打印机没有接受这个打印作业。"_s);
    return FailureText(what, QDir::toNativeSeparators(file), WhyNotWritable(file).value_or(u"无法写入该文件。"_s));
}

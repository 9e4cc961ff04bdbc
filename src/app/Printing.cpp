#include "app/Printing.h"

#include <QPrinter>

bool PrintPage(QPrinter& printer, int zoomPercent, const std::function<void(Canvas&)>& draw)
{
    constexpr double kUnitsPerInch = 96;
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

QString PrintFailedMessage()
{
    return u"无法开始打印作业。"_s;
}

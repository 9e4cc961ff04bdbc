// Printing: one sheet, on which a logical unit is 1/96 inch times the zoom.
#pragma once

#include "platform/Canvas.h"

#include <functional>

class QPrinter;

// False when the printer, or the file that stands for it, could not be written to.
bool PrintPage(QPrinter& printer, int zoomPercent, const std::function<void(Canvas&)>& draw);

// Names the printer, or the file that stands for it, and tells why it took nothing where that can be found out.
QString PrintFailedMessage(const QPrinter& printer);

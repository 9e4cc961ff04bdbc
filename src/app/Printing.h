// Printing: the page on one sheet, the same from the print command, its preview and the command line. A unit is 1/96
// inch, whatever the view's zoom, and only the objects are printed, without handles or guide lines.
#pragma once

#include "objects/core/LabBaseObj.h"

class PrintedText;
class QPainter;
class QPrinter;

// Draws the objects on the device that the painter paints on, whose origin is the corner of its printable area. The
// page keeps its size and its origin there while all that is drawn lies within that area; otherwise it is scaled
// down, keeping its proportions, just enough for everything to fit. Notes the characters of the glyphs where asked.
void DrawSheet(QPainter& painter, const ObjectList& objects, PrintedText* printed = nullptr);

// False when the printer, or the file that stands for it, could not be written to. A PDF file gives back the text
// as it was typed.
bool PrintPage(QPrinter& printer, const ObjectList& objects);

// Names the printer, or the file that stands for it, and tells why it took nothing where that can be found out.
QString PrintFailedMessage(const QPrinter& printer);

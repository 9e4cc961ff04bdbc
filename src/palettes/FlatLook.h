// The program's flat, light look. It does not follow the desktop's theme, because the icons are drawn in black.
#pragma once

#include <QRgb>

class QPainter;
class QRect;

constexpr QRgb kHotFillColor = 0xFFC1D2EE;
constexpr QRgb kHotBorderColor = 0xFF316AC5;

// Sets the style and the palette of the running application.
void ApplyFlatLook();

// The mark of whatever is pointed at: a button, a cell, a row.
void DrawHotFrame(QPainter& painter, const QRect& rect, QRgb fill = kHotFillColor);

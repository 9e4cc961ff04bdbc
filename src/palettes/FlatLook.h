// The program's flat, light look. It does not follow the desktop's theme, because the icons are drawn in black.
#pragma once

#include <QRgb>

class QPainter;
class QPalette;
class QRect;
class QWidget;

constexpr QRgb kHotFillColor = 0xFFC1D2EE;
constexpr QRgb kHotBorderColor = 0xFF316AC5;

// Sets the style and the palette of the running application.
void ApplyFlatLook();

// The mark of whatever is pointed at: a button, a cell, a row.
void DrawHotFrame(QPainter& painter, const QRect& rect, QRgb fill = kHotFillColor);

// The two-pixel raised border of a window that drops down: light above and to the left, dark below and to the right.
void DrawRaisedEdge(QPainter& painter, const QRect& rect, const QPalette& palette);

// After a popup that held the mouse has gone, the widget that opened it never heard whether the pointer left it: it
// would stay hot until the pointer next passed over it.
void ForgetStaleHover(QWidget& widget);

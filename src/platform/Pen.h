// The two kinds of pen that a Canvas draws with.
#pragma once

#include "platform/Color.h"

#include <QImage>
#include <QPen>

#include <algorithm>

enum DashStyle
{
    DASH_SOLID,
    DASH_DASH,
    DASH_DOT,
    DASH_DASH_DOT,
    DASH_DASH_DOT_DOT,
};

// The pen of figures: flat caps and mitre joins. It scales with the zoom, and never falls below one pixel.
struct Pen
{
    Color color = kBlack;
    float width = 1;
    int dash = DASH_SOLID;      // Any other number is solid too.
    QImage tile{};              // When given, it is repeated from the origin in place of the colour.
    QList<qreal> dashLengths{}; // When given, the dashes and gaps in pen widths, in place of the dash style.
};

// The pen of icons and marks, which are drawn on whole pixels. Wide ones have round ends.
struct PixelPen
{
    Color color = kBlack;
    int width = 1;
    bool dotted = false;
};

// The longest mitre, in half pen widths from its inner to its outer corner.
constexpr double kMitreLimit = 10;

// A document may hold any number as a width; this is the one that is drawn.
inline double UsablePenWidth(double width)
{
    constexpr double kMaxPenWidth = 1000;
    return width > 0 ? std::min(width, kMaxPenWidth) : 0;
}

// A join whose mitre would be longer than the limit is bevelled, on the screen as on a printed page. Qt's plain mitre
// join would instead cut the mitre off at the limit and leave a spike where a line turns back on itself.
inline QPen FlatPen(const QBrush& brush, double width)
{
    QPen pen(brush, width, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin);
    pen.setMiterLimit(kMitreLimit / 2); // Screen and printer alike take it in whole widths.
    return pen;
}

// Lets failed expectations show our value types, and compares geometry within rounding.
#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"

#include <QString>

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.toHex(' ').toStdString();
}

inline void PrintTo(Color color, std::ostream* out)
{
    *out << color.ToQColor().name(QColor::HexArgb).toStdString();
}

inline void PrintTo(Point p, std::ostream* out)
{
    *out << '(' << p.x << ", " << p.y << ')';
}

inline void PrintTo(PointF p, std::ostream* out)
{
    *out << '(' << p.x << ", " << p.y << ')';
}

inline void PrintTo(const Rect& r, std::ostream* out)
{
    *out << '(' << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ')';
}

inline void PrintTo(const RectF& r, std::ostream* out)
{
    *out << '(' << r.x << ", " << r.y << ") " << r.w << " x " << r.h;
}

inline testing::Matcher<PointF> IsNear(PointF p, float tolerance = 0.01f)
{
    return testing::AllOf(testing::Field("x", &PointF::x, testing::FloatNear(p.x, tolerance)),
                          testing::Field("y", &PointF::y, testing::FloatNear(p.y, tolerance)));
}

inline testing::Matcher<RectF> IsNear(const RectF& r, float tolerance = 0.01f)
{
    return testing::AllOf(testing::Field("x", &RectF::x, testing::FloatNear(r.x, tolerance)),
                          testing::Field("y", &RectF::y, testing::FloatNear(r.y, tolerance)),
                          testing::Field("w", &RectF::w, testing::FloatNear(r.w, tolerance)),
                          testing::Field("h", &RectF::h, testing::FloatNear(r.h, tolerance)));
}

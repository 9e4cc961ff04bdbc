// Points and rectangles in logical units (pixels at 100 % zoom, y downwards), and the plane geometry that all
// objects share. Angles are radians, positive clockwise on the screen.
#pragma once

#include <QPointF>
#include <QRect>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

constexpr double kPi = std::numbers::pi;

// The largest magnitude that Trunc yields; it leaves room to add a few such values without overflow.
constexpr int kMaxCoordinate = 1 << 27;

// The one way from float to int: toward zero, saturating, and 0 for NaN.
constexpr int Trunc(double value)
{
    return value != value ? 0 : static_cast<int>(std::clamp<double>(value, -kMaxCoordinate, kMaxCoordinate));
}

// -1, 0 or 1.
constexpr int Sign(double value)
{
    return (value > 0) - (value < 0);
}

constexpr double Radians(double degrees)
{
    return degrees * kPi / 180;
}

constexpr double Degrees(double radians)
{
    return radians * 180 / kPi;
}

// The same direction in [0, 2 pi); 0 for an angle that is not finite.
double NormalizeAngle(double angle);

template <class T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// Floats are the same as a file holds them: -0 is not 0. An edit that turns one into the other changes the file, and
// must be undone like any other.
constexpr bool SameBits(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

struct Point
{
    int x = 0;
    int y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    bool operator==(const Point&) const = default;
};

struct PointF
{
    float x = 0;
    float y = 0;

    constexpr PointF() = default;
    constexpr PointF(Number auto px, Number auto py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}
    constexpr PointF(Point p) : PointF(p.x, p.y) {}

    constexpr Point Truncated() const { return {Trunc(x), Trunc(y)}; }
    constexpr QPointF ToQPointF() const { return {x, y}; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

    constexpr PointF& operator+=(PointF other) { return *this = *this + other; }
    constexpr PointF operator+(PointF other) const { return {x + other.x, y + other.y}; }
    constexpr PointF operator-(PointF other) const { return {x - other.x, y - other.y}; }
    constexpr PointF operator-() const { return {-x, -y}; }
    constexpr PointF operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const PointF& other) const { return SameBits(x, other.x) && SameBits(y, other.y); }
};

// An integer rectangle. Its right and bottom edges lie outside it.
struct Rect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Point Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // The point at the given fractions of the width and the height.
    constexpr Point At(double u, double v) const { return TopLeft() + PointF(u * Width(), v * Height()).Truncated(); }
    constexpr bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    constexpr bool Intersects(const Rect& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    constexpr Rect Inflated(int dx, int dy) const { return {left - dx, top - dy, right + dx, bottom + dy}; }
    constexpr Rect Inflated(int d) const { return Inflated(d, d); }
    constexpr Rect Translated(Point d) const { return {left + d.x, top + d.y, right + d.x, bottom + d.y}; }
    Rect Normalized() const;
    // An empty rectangle adds nothing.
    Rect United(const Rect& other) const;

    static constexpr Rect From(const QRect& r) { return {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()}; }
    constexpr QRect ToQRect() const { return {left, top, Width(), Height()}; }

    bool operator==(const Rect&) const = default;
};

// A rectangle whose width and height keep their signs: a negative one mirrors the figure that is drawn in it.
struct RectF
{
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    constexpr RectF() = default;
    constexpr RectF(Number auto left, Number auto top, Number auto width, Number auto height)
        : x(static_cast<float>(left)), y(static_cast<float>(top)), w(static_cast<float>(width)),
          h(static_cast<float>(height))
    {}
    constexpr RectF(const Rect& r) : RectF(r.left, r.top, r.Width(), r.Height()) {}

    static constexpr RectF Between(PointF from, PointF to) { return {from.x, from.y, to.x - from.x, to.y - from.y}; }
    static constexpr RectF Around(PointF center, double width, double height)
    {
        return {center.x - width / 2, center.y - height / 2, width, height};
    }
    // The smallest rectangle that holds the points; all zero when there are none.
    static RectF Bounding(std::span<const PointF> points);

    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr PointF TopLeft() const { return {x, y}; }
    // The point at the given fractions of the width and the height.
    constexpr PointF At(double u, double v) const { return {x + u * w, y + v * h}; }
    constexpr PointF Center() const { return At(0.5, 0.5); }
    // The part that starts at fractions (u, v) and has the given fractions of the width and the height.
    constexpr RectF Part(double u, double v, double width, double height) const
    {
        return {x + u * w, y + v * h, width * w, height * h};
    }
    // (x, y) first, then along the width.
    constexpr std::array<PointF, 4> Corners() const { return {At(0, 0), At(1, 0), At(1, 1), At(0, 1)}; }
    constexpr RectF Translated(PointF d) const { return {x + d.x, y + d.y, w, h}; }
    constexpr Rect Truncated() const { return {Trunc(x), Trunc(y), Trunc(Right()), Trunc(Bottom())}; }
    constexpr QRectF ToQRectF() const { return {x, y, w, h}; }
    bool IsFinite() const { return TopLeft().IsFinite() && PointF(Right(), Bottom()).IsFinite(); }

    // These four work on the normalised rectangle.
    RectF Normalized() const;
    RectF Inflated(double d) const;
    RectF United(const RectF& other) const;
    bool Contains(PointF p) const;

    constexpr bool operator==(const RectF& other) const
    {
        return TopLeft() == other.TopLeft() && SameBits(w, other.w) && SameBits(h, other.h);
    }
};

// Carries points from one frame into another. Along an axis on which the old frame has no extent it only shifts them.
struct FrameMap
{
    RectF from;
    RectF to;

    PointF operator()(PointF p) const;
    RectF operator()(const RectF& r) const;
};

double Distance(PointF a, PointF b);
double SquaredDistance(PointF a, PointF b);

// The point at fraction t of the way from a to b.
constexpr PointF Lerp(PointF a, PointF b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

constexpr PointF Midpoint(PointF a, PointF b)
{
    return Lerp(a, b, 0.5);
}

// The direction from a to b; 0 when they coincide.
double Direction(PointF a, PointF b);
// The point at the given distance and direction from the origin.
PointF Polar(PointF origin, double distance, double angle);

// The point turned about the centre.
PointF RotatePoint(double angle, PointF p, PointF center);
Point RotatePointI(double angle, Point p, Point center);

using Segment = std::array<PointF, 2>;

// The segment moved sideways by d: down, or to the right when it is upright. For double and triple bonds.
Segment OffsetSegment(PointF p1, PointF p2, double d);
// The same for icons, on whole pixels: to the right, or down when the segment is level.
std::array<Point, 2> ParallelSegment(Point p1, Point p2, int distance);
// The two points at distance d on either side of p2, across the line p1-p2. The first is the upper one for a level
// line, the left one for an upright line, and otherwise the right one. For arrow heads and line ends.
Segment PerpendicularPoints(PointF p1, PointF p2, double d);
// The bounds of the points, each coordinate truncated first.
RectF GetPointsBounds(std::span<const PointF> points);

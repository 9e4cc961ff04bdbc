#include "platform/Geometry.h"

namespace {

constexpr double kNegligibleAngle = 1e-10;

double Scale(float from, float to)
{
    return from == 0 ? 1 : static_cast<double>(to) / from;
}

// The top-left and the bottom-right corner of the bounds of one point or more.
Segment BoundingCorners(std::span<const PointF> points)
{
    const auto [left, right] = std::ranges::minmax(points, {}, &PointF::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &PointF::y);
    return {PointF(left.x, top.y), PointF(right.x, bottom.y)};
}

} // namespace

double NormalizeAngle(double angle)
{
    if (!std::isfinite(angle))
        return 0;
    angle = std::fmod(angle, 2 * kPi);
    if (angle < 0)
        angle += 2 * kPi;
    // Adding 2 pi to a tiny negative angle rounds to 2 pi itself; and a negative zero would be saved as other bytes.
    return angle > 0 && angle < 2 * kPi ? angle : 0;
}

Rect Rect::Normalized() const
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

Rect Rect::United(const Rect& other) const
{
    if (IsEmpty())
        return other;
    if (other.IsEmpty())
        return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

RectF RectF::Bounding(std::span<const PointF> points)
{
    if (points.empty())
        return {};
    const auto [topLeft, bottomRight] = BoundingCorners(points);
    return Between(topLeft, bottomRight);
}

RectF RectF::Normalized() const
{
    return {w < 0 ? x + w : x, h < 0 ? y + h : y, std::abs(w), std::abs(h)};
}

RectF RectF::Inflated(double d) const
{
    const RectF r = Normalized();
    return {r.x - d, r.y - d, r.w + 2 * d, r.h + 2 * d};
}

RectF RectF::United(const RectF& other) const
{
    return Bounding(std::array{At(0, 0), At(1, 1), other.At(0, 0), other.At(1, 1)});
}

bool RectF::Contains(PointF p) const
{
    const RectF r = Normalized();
    return p.x >= r.x && p.x < r.Right() && p.y >= r.y && p.y < r.Bottom();
}

PointF FrameMap::operator()(PointF p) const
{
    return {to.x + (p.x - from.x) * Scale(from.w, to.w), to.y + (p.y - from.y) * Scale(from.h, to.h)};
}

RectF FrameMap::operator()(const RectF& r) const
{
    const PointF origin = (*this)(r.TopLeft());
    return {origin.x, origin.y, r.w * Scale(from.w, to.w), r.h * Scale(from.h, to.h)};
}

double SquaredDistance(PointF a, PointF b)
{
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return dx * dx + dy * dy;
}

double Distance(PointF a, PointF b)
{
    return std::sqrt(SquaredDistance(a, b));
}

double Direction(PointF a, PointF b)
{
    return std::atan2(static_cast<double>(b.y) - a.y, static_cast<double>(b.x) - a.x);
}

PointF Polar(PointF origin, double distance, double angle)
{
    return {origin.x + distance * std::cos(angle), origin.y + distance * std::sin(angle)};
}

PointF RotatePoint(double angle, PointF p, PointF center)
{
    if (std::abs(angle) < kNegligibleAngle)
        return p;
    const double dx = static_cast<double>(p.x) - center.x;
    const double dy = static_cast<double>(p.y) - center.y;
    const double cos = std::cos(angle);
    const double sin = std::sin(angle);
    return {center.x + dx * cos - dy * sin, center.y + dx * sin + dy * cos};
}

Point RotatePointI(double angle, Point p, Point center)
{
    return RotatePoint(angle, p, center).Truncated();
}

Segment OffsetSegment(PointF p1, PointF p2, double d)
{
    PointF shift(0, d);
    if (p1.y != p2.y) {
        const double tilt = p1.x == p2.x ? kPi / 2 : std::atan((p2.y - p1.y) / (p1.x - p2.x));
        shift = {d * std::sin(tilt), p1.x == p2.x ? 0 : d * std::cos(tilt)};
    }
    return {p1 + shift, p2 + shift};
}

std::array<Point, 2> ParallelSegment(Point p1, Point p2, int distance)
{
    const Point span = p2 - p1;
    const bool fallsToTheRight = Sign(span.x) * Sign(span.y) > 0;
    const auto [a, b] = OffsetSegment(p1, p2, fallsToTheRight ? -distance : distance);
    return {a.Truncated(), b.Truncated()};
}

Segment PerpendicularPoints(PointF p1, PointF p2, double d)
{
    PointF shift(0, -d);
    if (p1.y != p2.y) {
        const double tilt = std::atan((p1.x - p2.x) / (p1.y - p2.y));
        shift = p1.x == p2.x ? PointF(-d, 0) : PointF(d * std::cos(tilt), -d * std::sin(tilt));
    }
    return {p2 + shift, p2 - shift};
}

RectF GetPointsBounds(std::span<const PointF> points)
{
    if (points.empty())
        return {};
    const auto [topLeft, bottomRight] = BoundingCorners(points);
    return Rect{Trunc(topLeft.x), Trunc(topLeft.y), Trunc(bottomRight.x), Trunc(bottomRight.y)};
}

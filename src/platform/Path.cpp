#include "platform/Path.h"

#include "platform/Pen.h"

#include <QPainterPathStroker>

namespace {

// Far beyond any page, and near enough for the rasteriser to stay quick.
constexpr float kMaxReach = 1e6f;

bool IsUsable(PointF p)
{
    return std::abs(p.x) <= kMaxReach && std::abs(p.y) <= kMaxReach;
}

PointF FromQt(QPointF p)
{
    return {p.x(), p.y()};
}

// The parameter of the ellipse's point that lies in the given direction from its centre. Whole turns are kept.
double EllipseParameter(const RectF& box, double direction)
{
    const double parameter = std::atan2(box.w * std::sin(direction), box.h * std::cos(direction));
    return parameter + 2 * kPi * std::round((direction - parameter) / (2 * kPi));
}

// The cubic from b to c of a cardinal curve through a, b, c and d.
void AddCardinalSpan(Path& path, PointF a, PointF b, PointF c, PointF d, double tension)
{
    path.CurveTo(b + (c - a) * (tension / 3), c - (d - b) * (tension / 3), c);
}

} // namespace

bool Path::Accepts(Points points)
{
    if (!std::ranges::all_of(points, IsUsable)) {
        m_bSpoiled = true;
        m_path.clear();
    }
    return !m_bSpoiled;
}

Path& Path::MoveTo(PointF p)
{
    if (Accepts({p}))
        m_path.moveTo(p.ToQPointF());
    m_bFigureOpen = true;
    return *this;
}

Path& Path::LineTo(PointF p)
{
    if (!m_bFigureOpen)
        return MoveTo(p);
    if (Accepts({p}))
        m_path.lineTo(p.ToQPointF());
    return *this;
}

Path& Path::CurveTo(PointF control1, PointF control2, PointF end)
{
    if (!m_bFigureOpen)
        MoveTo(control1);
    const PointF start = FromQt(m_path.currentPosition());
    const auto isEnd = [&](PointF p) { return p == start || p == end; };
    // A straight piece kept as a cubic has no direction at its ends, which would give its joins spikes.
    if (isEnd(control1) && isEnd(control2))
        return LineTo(end);
    if (Accepts({control1, control2, end}))
        m_path.cubicTo(control1.ToQPointF(), control2.ToQPointF(), end.ToQPointF());
    return *this;
}

Path& Path::CloseFigure()
{
    if (m_bFigureOpen)
        m_path.closeSubpath();
    return StartFigure();
}

Path& Path::StartFigure()
{
    m_bFigureOpen = false;
    return *this;
}

Path& Path::AddLine(PointF from, PointF to)
{
    return LineTo(from).LineTo(to);
}

Path& Path::AddLines(Points points)
{
    for (const PointF p : points)
        LineTo(p);
    return *this;
}

Path& Path::AddBeziers(Points points)
{
    if (!points.empty())
        LineTo(points[0]);
    for (size_t i = 3; i < points.size(); i += 3)
        CurveTo(points[i - 2], points[i - 1], points[i]);
    return *this;
}

Path& Path::AddArc(const RectF& box, double startDegrees, double sweepDegrees)
{
    const RectF ellipse = box.Normalized();
    if (ellipse.w == 0 || ellipse.h == 0)
        return *this;
    const double start = EllipseParameter(ellipse, Radians(startDegrees));
    const double end = EllipseParameter(ellipse, Radians(startDegrees + std::clamp(sweepDegrees, -360.0, 360.0)));

    // Cubics of at most a quarter turn each.
    const int pieces = std::clamp(Trunc(std::ceil(std::abs(end - start) / (kPi / 2) - 1e-9)), 1, 4);
    const double step = (end - start) / pieces;
    const double reach = 4 * std::tan(step / 4) / 3;
    const auto alongTangent = [&](double t, double distance) {
        return ellipse.At((1 + std::cos(t) - distance * std::sin(t)) / 2,
                          (1 + std::sin(t) + distance * std::cos(t)) / 2);
    };
    LineTo(alongTangent(start, 0));
    for (int i = 0; i < pieces; ++i) {
        const double t = start + i * step;
        CurveTo(alongTangent(t, reach), alongTangent(t + step, -reach), alongTangent(t + step, 0));
    }
    return *this;
}

Path& Path::AddArcBetween(const RectF& box, PointF from, PointF to)
{
    const double start = Direction(box.Center(), from);
    const double sweep = NormalizeAngle(start - Direction(box.Center(), to));
    return AddArc(box, Degrees(start), sweep == 0 ? -360 : -Degrees(sweep));
}

Path& Path::AddCurve(Points points, double tension)
{
    if (points.empty())
        return *this;
    LineTo(points[0]);
    const size_t last = points.size() - 1;
    for (size_t i = 0; i < last; ++i)
        AddCardinalSpan(*this, points[i == 0 ? 0 : i - 1], points[i], points[i + 1], points[std::min(i + 2, last)],
                        tension);
    return *this;
}

Path& Path::AddClosedCurve(Points points, double tension)
{
    if (points.empty())
        return *this;
    MoveTo(points[0]);
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i)
        AddCardinalSpan(*this, points[(i + n - 1) % n], points[i], points[(i + 1) % n], points[(i + 2) % n], tension);
    return CloseFigure();
}

Path& Path::AddPolygon(Points points)
{
    return StartFigure().AddLines(points).CloseFigure();
}

Path& Path::AddRectangle(const RectF& rect)
{
    return AddPolygon(rect.Corners());
}

Path& Path::AddEllipse(const RectF& box)
{
    if (Accepts(box.Corners()))
        m_path.addEllipse(box.Normalized().ToQRectF());
    return StartFigure();
}

Path& Path::AddPath(const Path& other)
{
    if (!m_bSpoiled)
        m_path.addPath(other.m_path);
    return StartFigure();
}

Path& Path::AddJoined(const Path& other)
{
    if (m_bFigureOpen && other.m_bFigureOpen && !m_bSpoiled)
        m_path.connectPath(other.m_path);
    else
        AddPath(other);
    m_bFigureOpen = other.m_bFigureOpen;
    return *this;
}

Path Path::Mapped(const std::function<PointF(PointF)>& map) const
{
    Path result = *this;
    for (int i = 0; i < m_path.elementCount(); ++i) {
        const PointF p = map(FromQt(m_path.elementAt(i)));
        if (!result.Accepts({p}))
            break;
        result.m_path.setElementPositionAt(i, p.x, p.y);
    }
    // Copied afresh, since a path does not notice that its remembered bounds went stale.
    QPainterPath fresh;
    fresh.addPath(result.m_path);
    result.m_path = fresh;
    return result;
}

Path Path::Rotated(double angle, PointF center) const
{
    return angle == 0 ? *this : Mapped([=](PointF p) { return RotatePoint(angle, p, center); });
}

Path Path::Translated(PointF offset) const
{
    return Mapped([=](PointF p) { return p + offset; });
}

Path Path::Truncated() const
{
    return Mapped([](PointF p) { return PointF(p.Truncated()); });
}

std::vector<Path> Path::Figures() const
{
    std::vector<Path> figures;
    const auto point = [this](int i) { return FromQt(m_path.elementAt(i)); };
    for (int i = 0; i < m_path.elementCount(); ++i) {
        const QPainterPath::Element element = m_path.elementAt(i);
        if (element.isMoveTo())
            figures.emplace_back().MoveTo(point(i));
        else if (element.isLineTo())
            figures.back().LineTo(point(i));
        else if (element.isCurveTo())
            figures.back().CurveTo(point(i), point(i + 1), point(i + 2));
    }
    return figures;
}

bool Path::HasArea() const
{
    if (IsEmpty())
        return false;
    const QPointF origin = m_path.elementAt(0);
    QPointF axis;
    for (int i = 1; i < m_path.elementCount(); ++i) {
        const QPointF offset = m_path.elementAt(i) - origin;
        if (offset.manhattanLength() > axis.manhattanLength())
            axis = offset;
    }
    constexpr double kRoundingError = 0.01;
    for (int i = 1; i < m_path.elementCount(); ++i) {
        const QPointF offset = m_path.elementAt(i) - origin;
        if (std::abs(offset.x() * axis.y() - offset.y() * axis.x()) > kRoundingError * axis.manhattanLength())
            return true;
    }
    return false;
}

RectF Path::Bounds(double penWidth) const
{
    const QRectF bounds = m_path.boundingRect();
    return RectF(bounds.x(), bounds.y(), bounds.width(), bounds.height()).Inflated(penWidth / 2);
}

bool Path::Contains(PointF p) const
{
    return IsUsable(p) && m_path.contains(p.ToQPointF());
}

bool Path::OutlineContains(PointF p, double penWidth) const
{
    const double width = UsablePenWidth(penWidth);
    const double reach = width * kMitreLimit / 2;
    if (IsEmpty() || !m_path.controlPointRect().adjusted(-reach, -reach, reach, reach).contains(p.ToQPointF()))
        return false;
    // The band cuts a long mitre off at the limit instead of bevelling it, so that it also holds the pixels that a
    // hairline draws at a corner where it turns back.
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(kMitreLimit / 2); // Qt measures this mitre from the middle of the line.
    return stroker.createStroke(m_path).contains(p.ToQPointF());
}

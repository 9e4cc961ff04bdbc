#include "objects/tubing/LinkerObj.h"

#include "objects/core/Paint.h"

namespace {

constexpr size_t kStoredPointSize = 8;
// How far a new arc or bridge stands off its chord.
constexpr float kFirstRise = 20;
constexpr int kHandleMargin = 8;

} // namespace

void CLinkerObj::Serialize(CArchive& ar)
{
    SerializeUnturned(ar, m_dStoredAngle);
    SerializeLineStyle(m_line, ar);
    ar.Fields(m_nArrowType, m_ptControl);
    ar.Sequence(m_arrPoints, kStoredPointSize, [&](PointF& point) { ar.Fields(point); });
    ar.Fields(m_nKind);
}

tLinkerProp CLinkerObj::GetProperties() const
{
    return {m_line, m_nArrowType, {m_rcObj, m_ptRotateCenter, m_dStoredAngle}};
}

void CLinkerObj::SetProperties(const tLinkerProp& properties)
{
    Push(OBJCMD_PROPERTIES, CaptureGeometry().With(m_line, m_nArrowType, m_dStoredAngle));
    ApplyLook(properties);
    if (Kind().IsElbow() && properties.m_sizeRotate.m_rcObj != m_rcObj)
        SetRect(properties.m_sizeRotate.m_rcObj);
}

void CLinkerObj::ApplyProperties(const tLinkerProp& properties)
{
    ApplyLook(properties);
    m_rcObj = properties.m_sizeRotate.m_rcObj;
    m_ptRotateCenter = properties.m_sizeRotate.m_ptRotateCenter;
}

void CLinkerObj::ApplyLook(const tLinkerProp& properties)
{
    m_line = properties.m_line;
    m_nArrowType = properties.m_nArrowType;
    m_dStoredAngle = properties.m_sizeRotate.m_dRotateAngle;
}

void CLinkerObj::AppendPoint(PointF pt)
{
    m_arrPoints.push_back(pt);
    RecalcRect();
}

Unseen CLinkerObj::GetUnseen() const
{
    if (Kind().IsElbow())
        return CLabBaseObj::GetUnseen();
    // An arc or a bridge whose ends meet still bows out to its control point, and shows that loop.
    const auto apart = [this](PointF pt) { return pt != m_arrPoints.front(); };
    const bool hasLength =
        std::ranges::any_of(m_arrPoints, apart) || (Kind().HasChord() && HasEnds() && apart(m_ptControl));
    return hasLength ? Unseen::Nothing : Unseen::Whole;
}

void CLinkerObj::StartAt(PointF pt)
{
    m_rcObj = RectF::Between(pt, pt);
    m_ptControl = pt;
    if (!Kind().IsElbow())
        AddEndPoints(pt, pt);
    RecalcRect();
}

void CLinkerObj::StretchTo(PointF pt)
{
    if (Kind().IsElbow())
        m_rcObj = RectF::Between(m_rcObj.TopLeft(), pt);
    else if (HasEnds())
        MoveLastPoint(pt);
    PlaceControlPoint();
    RecalcRect();
}

void CLinkerObj::AddEndPoints(PointF start, PointF end)
{
    m_arrPoints.insert(m_arrPoints.end(), {start, end});
}

// A chord stays level or upright.
void CLinkerObj::MoveLastPoint(PointF pt)
{
    const tLinkerKindInfo kind = Kind();
    m_arrPoints.back() = kind.HasChord() ? kind.Upright({kind.Upright(pt).x, kind.Upright(m_arrPoints[0]).y}) : pt;
}

void CLinkerObj::PlaceControlPoint()
{
    const tLinkerKindInfo kind = Kind();
    if (kind.IsElbow())
        m_ptControl = m_rcObj.Center();
    else if (kind.HasChord() && HasEnds())
        m_ptControl = Midpoint(m_arrPoints[0], m_arrPoints[1]) + kind.Upright({0, kind.Side() * kFirstRise});
}

tLinkerFigure CLinkerObj::FigureIn(const RectF& rc, LinkerUse use) const
{
    if (rc == m_rcObj)
        return LinkerFigure(Kind(), rc, m_arrPoints, m_ptControl, use);
    const FrameMap map{m_rcObj, rc};
    std::vector points = m_arrPoints;
    for (PointF& point : points)
        point = map(point);
    return LinkerFigure(Kind(), rc, points, map(m_ptControl), use);
}

void CLinkerObj::DrawAt(Canvas& canvas, const RectF& rc) const
{
    const tLinkerFigure figure = FigureIn(rc);
    StrokePath(canvas, figure.line, m_line);
    for (const auto [from, tip] : figure.heads)
        DrawArrowEnd(canvas, m_line, from, tip, m_nArrowType);
}

void CLinkerObj::DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const
{
    InvertFigure(canvas, FigureIn(rc, LinkerUse::Outline).line);
}

bool CLinkerObj::HitTest(PointF pt) const
{
    const tLinkerFigure figure = FigureIn(m_rcObj, LinkerUse::Picking);
    return HitOutline(figure.line, m_line, pt) || std::ranges::any_of(figure.heads, [&](const Segment& head) {
               return HitTestArrowEnd(m_line, head[0], head[1], m_nArrowType, pt);
           });
}

RectF CLinkerObj::FittedFrame() const
{
    const tLinkerKindInfo kind = Kind();
    if (kind.shape == LinkerShape::None || kind.IsElbow() || !HasEnds())
        return m_rcObj;
    if (kind.shape == LinkerShape::Arc)
        return ArcFrame(kind, m_arrPoints[0], m_arrPoints[1], m_ptControl);
    if (kind.shape == LinkerShape::Bridge)
        return GetPointsBounds(std::array{m_arrPoints[0], m_arrPoints[1], m_ptControl});
    return GetPointsBounds(m_arrPoints);
}

void CLinkerObj::RecalcRect()
{
    if (const RectF frame = FittedFrame(); frame.IsFinite())
        m_rcObj = frame;
    ResetRotateCenter();
}

// The control point is among them. The frame follows, unless it is an elbow's.
void CLinkerObj::MapPoints(const std::function<PointF(PointF)>& map)
{
    std::ranges::transform(m_arrPoints, m_arrPoints.begin(), map);
    m_ptControl = map(m_ptControl);
    RecalcRect();
}

void CLinkerObj::Offset(PointF d)
{
    m_rcObj = m_rcObj.Translated(d);
    MapPoints([=](PointF p) { return p + d; });
}

bool CLinkerObj::Rotate(double delta)
{
    MapPoints([delta, center = m_rcObj.Center()](PointF p) { return RotatePoint(delta, p, center); });
    return true;
}

bool CLinkerObj::FlipVertical()
{
    SetRect(m_rcObj.Part(0, 1, 1, -1));
    return true;
}

void CLinkerObj::FollowGroup(const FrameMap& map)
{
    m_rcObj = map.from == m_rcObj ? map.to : map(m_rcObj);
    MapPoints(map);
}

RectF CLinkerObj::CalcBounds() const
{
    RectF bounds = GetBounds();
    const auto include = [&](const Path& part) {
        if (!part.IsEmpty())
            bounds = bounds.United(part.Bounds());
    };
    const tLinkerFigure figure = FigureIn(m_rcObj);
    include(figure.line);
    if (Kind().shape == LinkerShape::Curve)
        include(FigureIn(m_rcObj, LinkerUse::Picking).line);
    for (const auto [from, tip] : figure.heads) {
        if (const auto head = ArrowEndHead(m_line, from, tip))
            include(ArrowHeadFigure(*head, m_nArrowType));
    }
    return bounds;
}

Rect CLinkerObj::GetInvalidRect() const
{
    const RectF bounds = HasControlHandle() ? CalcBounds().United(RectF::Around(m_ptControl, 0, 0)) : CalcBounds();
    return COutlinedObj::GetInvalidRect().United(bounds.Truncated().Inflated(kHandleMargin + WideLineReach(m_line)));
}

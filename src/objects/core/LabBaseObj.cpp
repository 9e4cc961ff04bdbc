#include "objects/core/LabBaseObj.h"

namespace {

constexpr int kClassBits = 0x3FF5F;
constexpr float kRotateHandleDistance = 30;
constexpr int kInvalidMargin = 20;
constexpr float kBorderWidth = 6;
// A class reference and the base part.
constexpr size_t kMinObjectSize = 38;

// Where the handles 1 to 8 lie, as fractions of the frame.
constexpr std::array<PointF, 8> kFrameHandles{{{0, 0}, {0.5, 0}, {1, 0}, {1, 0.5}, {1, 1}, {0.5, 1}, {0, 1}, {0, 0.5}}};

bool IsFrameHandle(int handle)
{
    return handle >= HANDLE_TOP_LEFT && handle <= HANDLE_LEFT;
}

// Moves the edge at fraction 0 or 1 of an extent to a coordinate, and keeps the other edge.
void DragEdge(float fraction, float to, float& start, float& extent)
{
    if (fraction == 0) {
        extent = start + extent - to;
        start = to;
    } else if (fraction == 1) {
        extent = to - start;
    }
}

int g_nNextObjID = 0;

} // namespace

PointF RotateHandlePoint(const RectF& frame)
{
    return frame.At(0.5, 0) + PointF(0, frame.h > 0 ? -kRotateHandleDistance : kRotateHandleDistance);
}

CLabBaseObj::CLabBaseObj(ObjFlag classTag) : m_nObjID(g_nNextObjID++), m_nObjFlags(classTag) {}

CLabBaseObj::CLabBaseObj(const CLabBaseObj& other)
    : Serializable(other), m_rcObj(other.m_rcObj), m_ptRotateCenter(other.m_ptRotateCenter),
      m_dRotateAngle(other.m_dRotateAngle), m_nObjID(g_nNextObjID++), m_nObjFlags(other.m_nObjFlags & kClassBits)
{}

void CLabBaseObj::Serialize(CArchive& ar)
{
    const int classTag = m_nObjFlags & kClassBits;
    ar.Fields(m_rcObj, m_ptRotateCenter, m_dRotateAngle, m_nObjFlags);
    m_nObjFlags |= classTag;
    // Objects are cast by their tag, so a record must not claim another class.
    ar.Require((m_nObjFlags & kClassBits) == classTag);
}

void CLabBaseObj::SerializeUnturned(CArchive& ar, double& storedAngle)
{
    m_dRotateAngle = storedAngle;
    CLabBaseObj::Serialize(ar);
    storedAngle = std::exchange(m_dRotateAngle, 0);
}

void CLabBaseObj::DrawFrameHandles(Canvas& canvas, Color fill) const
{
    for (const PointF handle : kFrameHandles)
        DrawRoundHandle(canvas, Turned(m_rcObj.At(handle.x, handle.y)), fill);
}

void CLabBaseObj::DrawSelection(Canvas& canvas) const
{
    DrawSizeHandles(canvas);
    DrawRoundHandle(canvas, Turned(RotateHandlePoint(m_rcObj)), kGreen);
}

void CLabBaseObj::DrawSizeHandles(Canvas& canvas) const
{
    DrawFrameHandles(canvas, kTransparent);
}

void CLabBaseObj::DrawMemberHandles(Canvas& canvas) const
{
    DrawFrameHandles(canvas, kGrey);
}

void CLabBaseObj::InvertFigure(Canvas& canvas, const Path& figure) const
{
    canvas.InvertOutline(figure.Truncated().Rotated(m_dRotateAngle, m_ptRotateCenter.Truncated()).Truncated());
}

PointF CLabBaseObj::GetHandlePoint(int handle) const
{
    if (!IsFrameHandle(handle))
        return {};
    const PointF fractions = kFrameHandles[handle - HANDLE_TOP_LEFT];
    return m_rcObj.At(fractions.x, fractions.y);
}

std::optional<tHandleHit> CLabBaseObj::HitHandle(PointF pt)
{
    if (const auto hit = HitSizeHandle(pt))
        return hit;
    if (HitRoundHandle(RotateHandlePoint(m_rcObj), Unturned(pt)))
        return tHandleHit{HANDLE_ROTATE, CURSOR_ROTATE};
    return {};
}

std::optional<tHandleHit> CLabBaseObj::HitSizeHandle(PointF pt) const
{
    const PointF unturned = Unturned(pt);
    for (int handle = HANDLE_TOP_LEFT; handle <= HANDLE_LEFT; ++handle) {
        if (HitRoundHandle(CLabBaseObj::GetHandlePoint(handle), unturned))
            return tHandleHit{handle, ResizeCursor(handle)};
    }
    return {};
}

// The cursor that points along the direction in which the handle lies on the screen.
int CLabBaseObj::ResizeCursor(int handle) const
{
    constexpr std::array kClockwise{CURSOR_SIZE_NWSE, CURSOR_SIZE_NS, CURSOR_SIZE_NESW, CURSOR_SIZE_WE};
    const int handedness = Sign(m_rcObj.w) * Sign(m_rcObj.h);
    const int position = handedness < 0 ? HANDLE_TOP_RIGHT - handle : handle - HANDLE_TOP_LEFT;
    const int eighths = handedness == 0 ? 0 : Trunc(std::ceil(NormalizeAngle(m_dRotateAngle) / (kPi / 4) - 0.5));
    return kClockwise[(position + eighths + 8) % 4];
}

bool CLabBaseObj::HitTestBorder(PointF pt) const
{
    return Path().AddRectangle(m_rcObj).OutlineContains(pt, kBorderWidth);
}

void CLabBaseObj::SetSizeRotateProp(const tSizeRotateProp& geometry)
{
    m_rcObj = geometry.m_rcObj;
    m_ptRotateCenter = geometry.m_ptRotateCenter;
    m_dRotateAngle = geometry.m_dRotateAngle;
}

void CLabBaseObj::ApplyEditedGeometry(const tSizeRotateProp& geometry)
{
    const bool frameChanged = geometry.m_rcObj != m_rcObj;
    SetSizeRotateProp(geometry);
    if (frameChanged)
        ResetRotateCenter();
}

void CLabBaseObj::RecenterRotation()
{
    const PointF center = m_rcObj.Center();
    if (center.Truncated() == m_ptRotateCenter.Truncated())
        return;
    m_ptRotateCenter = Turned(center);
    if (m_dRotateAngle != 0)
        m_rcObj = RectF::Around(m_ptRotateCenter, m_rcObj.w, m_rcObj.h);
}

void CLabBaseObj::Offset(PointF d)
{
    m_rcObj = m_rcObj.Translated(d);
    m_ptRotateCenter += d;
}

void CLabBaseObj::DragHandle(int handle, PointF pt)
{
    if (handle == HANDLE_ROTATE) {
        DragRotateHandle(pt);
    } else if (IsFrameHandle(handle)) {
        const PointF fractions = kFrameHandles[handle - HANDLE_TOP_LEFT];
        const PointF to = Unturned(pt);
        DragEdge(fractions.x, to.x, m_rcObj.x, m_rcObj.w);
        DragEdge(fractions.y, to.y, m_rcObj.y, m_rcObj.h);
    }
}

void CLabBaseObj::DragRotateHandle(PointF pt)
{
    if (pt != m_ptRotateCenter)
        SetRotateAngle(Direction(m_ptRotateCenter, pt) - Direction(m_ptRotateCenter, RotateHandlePoint(m_rcObj)));
}

bool CLabBaseObj::Rotate(double delta)
{
    SetRotateAngle(m_dRotateAngle + delta);
    return true;
}

bool CLabBaseObj::FlipHorizontal()
{
    m_rcObj = {m_rcObj.Right(), m_rcObj.y, -m_rcObj.w, m_rcObj.h};
    SetRotateAngle(-m_dRotateAngle);
    return true;
}

bool CLabBaseObj::FlipVertical()
{
    m_rcObj = {m_rcObj.x, m_rcObj.Bottom(), m_rcObj.w, -m_rcObj.h};
    SetRotateAngle(-m_dRotateAngle);
    return true;
}

void CLabBaseObj::FollowGroup(const FrameMap& map)
{
    std::array corners = m_rcObj.Corners();
    for (PointF& corner : corners)
        corner = map(Turned(corner));
    const PointF center = Midpoint(corners[0], corners[2]);
    const RectF frame = RectF::Around(center, std::copysign(Distance(corners[0], corners[1]), m_rcObj.w),
                                      std::copysign(Distance(corners[0], corners[3]), m_rcObj.h));
    SetRect(frame);
    // A class whose frame follows its content may keep it: such an object is at least carried along by its centre.
    if (m_rcObj != frame)
        Offset(center - m_rcObj.Center());
    m_ptRotateCenter = center;
    // A corner that passes the fixed one mirrors both axes, which is half a turn.
    if (map.from.w * map.to.w < 0 || map.from.h * map.to.h < 0)
        SetRotateAngle(m_dRotateAngle + kPi);
}

RectF CLabBaseObj::GetBounds() const
{
    if (m_dRotateAngle == 0)
        return m_rcObj.Normalized();
    const auto [a, b, c, d] = m_rcObj.Corners();
    return RectF::Bounding(std::array{m_rcObj.Center(), Turned(a), Turned(b), Turned(c), Turned(d)});
}

Rect CLabBaseObj::GetInvalidRect() const
{
    const auto areaTurnedAbout = [this](PointF pivot) {
        const auto [a, b, c, d] = m_rcObj.Corners();
        std::array points{a, b, c, d, RotateHandlePoint(m_rcObj)};
        for (PointF& p : points)
            p = RotatePoint(m_dRotateAngle, p, pivot);
        return GetPointsBounds(points).Truncated().Inflated(kInvalidMargin);
    };
    // Figures turn about the frame's centre, and handles about the rotation centre, which can lie elsewhere.
    const Rect area = areaTurnedAbout(m_rcObj.Center());
    return m_dRotateAngle == 0 ? area : area.United(areaTurnedAbout(m_ptRotateCenter));
}

Snapshot CLabBaseObj::CaptureGeometry()
{
    return Snapshot(m_rcObj, m_ptRotateCenter, m_dRotateAngle);
}

bool CLabBaseObj::EndReshape()
{
    if (!RecordIfChanged(OBJCMD_RESHAPE, std::exchange(m_dragStart, {})))
        return false;
    RecenterRotation();
    return true;
}

bool CLabBaseObj::RecordIfChanged(int kind, Snapshot before)
{
    if (!before.Differs())
        return false;
    Push(kind, std::move(before));
    return true;
}

void CLabBaseObj::DropUnchangedSince(int commandIndex)
{
    while (m_history.Index() > commandIndex) {
        const auto* newest = m_history.Newest();
        if (!newest || newest->m_data.Differs())
            return;
        m_history.DropNewest();
    }
}

void CLabBaseObj::Undo()
{
    if (auto* command = m_history.StepBack())
        command->m_data.Swap();
}

void CLabBaseObj::Redo()
{
    if (auto* command = m_history.StepForward())
        command->m_data.Swap();
}

void SerializeObjects(ObjectList& objects, CArchive& ar)
{
    const int count = ar.Count(objects.size(), kMinObjectSize);
    for (int i = 0; i < count; ++i) {
        if (ar.IsStoring()) {
            ar.WriteObject(*objects[i]);
        } else {
            objects.push_back(std::dynamic_pointer_cast<CLabBaseObj>(ar.ReadObject()));
            ar.Require(objects.back() != nullptr);
        }
    }
}

RectF UnitedBounds(const ObjectList& objects)
{
    std::optional<RectF> bounds;
    for (const ObjectPtr& object : objects)
        bounds = bounds ? bounds->United(object->CalcBounds()) : object->CalcBounds();
    return bounds.value_or(RectF());
}

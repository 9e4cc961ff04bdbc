// How a free shape is picked and changed: as a whole, by its handles, and node by node.

#include "objects/core/Paint.h"
#include "objects/shapes/UniformObj.h"

namespace {

struct tShearEdge
{
    UniformHandle handle;
    CursorCode cursor;
    Handle from;
    Handle to;
};

// In the order in which they answer.
constexpr std::array<tShearEdge, 4> kShearEdges{{
    {HANDLE_SHEAR_TOP, CURSOR_SHEAR_HORIZONTAL, HANDLE_TOP_LEFT, HANDLE_TOP_RIGHT},
    {HANDLE_SHEAR_BOTTOM, CURSOR_SHEAR_HORIZONTAL, HANDLE_BOTTOM_LEFT, HANDLE_BOTTOM_RIGHT},
    {HANDLE_SHEAR_LEFT, CURSOR_SHEAR_VERTICAL, HANDLE_TOP_LEFT, HANDLE_BOTTOM_LEFT},
    {HANDLE_SHEAR_RIGHT, CURSOR_SHEAR_VERTICAL, HANDLE_TOP_RIGHT, HANDLE_BOTTOM_RIGHT},
}};

} // namespace

bool CUniformObj::HitTest(PointF pt) const
{
    return HitOutline(PathThrough(m_arrNodes, m_bClosed), m_line, pt) ||
           std::ranges::any_of(ArrowHeads(m_arrNodes), [&](const tArrowHead& head) {
               return HitTestArrowHead(m_line, head, m_nArrowType, pt);
           });
}

std::optional<tHandleHit> CUniformObj::HitHandle(PointF pt)
{
    if (!InFrameMode())
        return HitNodeHandle(pt);
    const auto hit = CContentsObj::HitHandle(pt);
    return hit ? hit : HitShearHandle(pt);
}

// A node's marks are picked like the outline: by a band that widens with the line.
std::optional<tHandleHit> CUniformObj::HitNodeHandle(PointF pt) const
{
    const double reach = kHandleRadius + PickBandWidth(m_line) / 2;
    const auto inDiamond = [&](PointF center) {
        return std::abs(pt.x - center.x) + std::abs(pt.y - center.y) <= reach * std::numbers::sqrt2;
    };
    for (int index = 0; const CUniformNode& node : m_arrNodes) {
        if (Distance(pt, node.m_ptAnchor) <= reach)
            return tHandleHit{HANDLE_NODE_ANCHOR, CURSOR_ADJUST, index};
        if (inDiamond(node.m_ptIn))
            return tHandleHit{HANDLE_NODE_IN, CURSOR_ADJUST, index};
        if (inDiamond(node.m_ptOut))
            return tHandleHit{HANDLE_NODE_OUT, CURSOR_ADJUST, index};
        ++index;
    }
    return {};
}

std::optional<tHandleHit> CUniformObj::HitShearHandle(PointF pt) const
{
    for (const tShearEdge& edge : kShearEdges) {
        if (HitOutline(Path().AddLine(GetHandlePoint(edge.from), GetHandlePoint(edge.to)), m_line, pt))
            return tHandleHit{edge.handle, edge.cursor};
    }
    return {};
}

void CUniformObj::SetRect(const RectF& rc)
{
    m_arrNodes = MapNodesToRect(rc);
    m_rcObj = rc;
}

void CUniformObj::Offset(PointF d)
{
    CContentsObj::Offset(d);
    for (CUniformNode& node : m_arrNodes)
        node.Offset(d);
}

bool CUniformObj::Rotate(double angle)
{
    if (angle != 0)
        m_arrNodes = MappedNodes(m_arrNodes, [&](PointF p) { return RotatePoint(angle, p, m_rcObj.Center()); });
    RecalcRect();
    return true;
}

bool CUniformObj::FlipHorizontal()
{
    SetRect(m_rcObj.Part(1, 0, -1, 1));
    return true;
}

bool CUniformObj::FlipVertical()
{
    SetRect(m_rcObj.Part(0, 1, 1, -1));
    return true;
}

void CUniformObj::BeginReshape()
{
    RecalcRect();
    CContentsObj::BeginReshape();
}

bool CUniformObj::EndReshape()
{
    RecalcRect();
    return CContentsObj::EndReshape();
}

// The frame follows the nodes, so a turn or a resizing starts from the shape as it was at the press.
void CUniformObj::DragHandle(int handle, PointF pt)
{
    if (IsShearHandle(handle))
        return Shear(handle, pt);

    const Snapshot lastStep = CaptureGeometry();
    RestoreDragStart();
    if (handle != HANDLE_ROTATE) {
        const RectF before = m_rcObj;
        CContentsObj::DragHandle(handle, pt);
        SetRect(std::exchange(m_rcObj, before));
    } else if (pt != m_rcObj.Center()) {
        Rotate(Direction(m_rcObj.Center(), pt) + kPi / 2);
    } else {
        lastStep.Restore();
    }
}

// The dragged edge slides along itself, and the opposite one stays.
void CUniformObj::Shear(int handle, PointF movement)
{
    const bool upright = handle == HANDLE_SHEAR_LEFT || handle == HANDLE_SHEAR_RIGHT;
    const bool nearEdge = handle == HANDLE_SHEAR_LEFT || handle == HANDLE_SHEAR_TOP;
    const PointF slide = upright ? PointF(0, movement.y) : PointF(movement.x, 0);
    const double extent = upright ? m_rcObj.w : m_rcObj.h;
    if (extent == 0)
        return;
    m_arrNodes = MappedNodes(m_arrNodes, [&](PointF p) {
        const double fraction = (upright ? p.x - m_rcObj.x : p.y - m_rcObj.y) / extent;
        return p + slide * (nearEdge ? 1 - fraction : fraction);
    });
}

void CUniformObj::DragNodeHandle(bool convert, PointF pt, int handle, int index)
{
    CUniformNode* node = index != kLastNode ? FindNode(index) : nullptr;
    if (!node)
        return;
    if (handle == HANDLE_NODE_IN)
        node->SetInControl(pt);
    else if (handle == HANDLE_NODE_OUT)
        node->SetOutControl(pt);
    else if (convert)
        node->SetOutControl(pt, true);
    else
        node->Offset(pt - node->m_ptAnchor);
}

bool CUniformObj::InsertNodeOnSegment(PointF pt)
{
    for (size_t next = 1; next < m_arrNodes.size(); ++next) {
        if (HitOutline(PathThrough(std::span(m_arrNodes).subspan(next - 1, 2)), m_line, pt)) {
            Push(UNICMD_INSERT_NODE, CaptureGeometry());
            m_arrNodes.insert(m_arrNodes.begin() + next, CUniformNode::Corner(pt));
            RecalcRect();
            return true;
        }
    }
    return false;
}

void CUniformObj::DeleteNode(int index)
{
    EditNode(UNICMD_DELETE_NODE, index,
             [this](CUniformNode& node) { m_arrNodes.erase(m_arrNodes.begin() + (&node - m_arrNodes.data())); });
}

void CUniformObj::MakeCornerNode(int index)
{
    EditNode(UNICMD_CORNER_NODE, index, [](CUniformNode& node) { node = CUniformNode::Corner(node.m_ptAnchor); });
}

void CUniformObj::RetractInControl(int index)
{
    EditNode(UNICMD_RETRACT_IN, index, [](CUniformNode& node) { node.m_ptIn = node.m_ptAnchor; });
}

void CUniformObj::RetractOutControl(int index)
{
    EditNode(UNICMD_RETRACT_OUT, index, [](CUniformNode& node) { node.m_ptOut = node.m_ptAnchor; });
}

void CUniformObj::EditNode(UniformCommand kind, int index, const std::function<void(CUniformNode&)>& edit)
{
    if (CUniformNode* node = FindNode(index)) {
        Push(kind, CaptureGeometry());
        edit(*node);
        RecalcRect();
    }
}

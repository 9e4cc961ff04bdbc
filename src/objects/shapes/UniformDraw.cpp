// How a free shape is drawn, and the areas that it takes.

#include "objects/core/Contents.h"
#include "objects/core/Paint.h"
#include "objects/shapes/UniformObj.h"

namespace {

constexpr int kInvalidMargin = 20;

// A head at the first node. It points away from that node's control or, failing that, from the nearest point along the
// path that is not the tip itself.
std::optional<tArrowHead> StartHead(const NodeList& nodes, const tLineStyle& line)
{
    const CUniformNode& first = nodes.front();
    if (first.m_ptOut != first.m_ptIn && first.m_ptOut != first.m_ptAnchor)
        return ArrowEndHead(line, first.m_ptOut, first.m_ptAnchor);
    for (const CUniformNode& node : nodes | std::views::drop(1)) {
        for (const PointF from : {node.m_ptIn, node.m_ptAnchor, node.m_ptOut}) {
            if (from != first.m_ptAnchor)
                return ArrowEndHead(line, from, first.m_ptAnchor);
        }
    }
    return {};
}

void DrawControlHandle(Canvas& canvas, PointF anchor, PointF control)
{
    if (HitRoundHandle(anchor, control))
        return;
    canvas.StrokeLine(anchor, control, {kBlue});
    DrawDiamondHandle(canvas, control);
}

} // namespace

NodeList CUniformObj::MapNodesToRect(const RectF& rc) const
{
    return rc == m_rcObj ? m_arrNodes : MappedNodes(m_arrNodes, FrameMap{m_rcObj, rc});
}

std::vector<tArrowHead> CUniformObj::ArrowHeads(const NodeList& nodes) const
{
    std::vector<tArrowHead> heads;
    const auto addStartHead = [&](const NodeList& path) {
        if (const auto head = StartHead(path, m_line))
            heads.push_back(*head);
    };
    if (HasFreeEnds() && m_bStartArrow)
        addStartHead(nodes);
    if (HasFreeEnds() && m_bEndArrow)
        addStartHead(ReversedNodes(nodes));
    return heads;
}

void CUniformObj::DrawAt(Canvas& canvas, const RectF& rc) const
{
    const NodeList nodes = MapNodesToRect(rc);
    for (const tArrowHead& head : ArrowHeads(nodes))
        DrawArrowHead(canvas, m_line, head, m_nArrowType);
    PaintPath(canvas, PathThrough(nodes, m_bClosed));
}

void CUniformObj::PaintPath(Canvas& canvas, const Path& path) const
{
    if (!m_bClosed)
        return StrokePath(canvas, path, m_line);
    FillPath(canvas, path, m_fill);
    if (m_fLiquidLevel != 0)
        DrawLiquid(canvas, path, m_fLiquidLevel, m_liquidLine, m_liquidFill);
    if (m_fSolidLevel != 0)
        DrawSolid(canvas, path, m_fSolidLevel, m_solidFill);
    StrokeFilledPath(canvas, path, m_line, m_fill);
}

void CUniformObj::DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const
{
    canvas.InvertOutline(PathThrough(MapNodesToRect(rc), m_bClosed).Truncated());
}

void CUniformObj::DrawSelection(Canvas& canvas) const
{
    if (InFrameMode())
        return canvas.Stroke(Path().AddRectangle(m_rcObj), {kBlack});
    for (const CUniformNode& node : m_arrNodes)
        DrawEndHandle(canvas, node.m_ptAnchor);
    DrawCurrentNodeHandles(canvas);
}

// The controls of the two segments that meet at the current node.
void CUniformObj::DrawCurrentNodeHandles(Canvas& canvas) const
{
    const CUniformNode* node = FindNode(m_nCurNode);
    if (!node)
        return;
    DrawControlHandle(canvas, node->m_ptAnchor, node->m_ptIn);
    DrawControlHandle(canvas, node->m_ptAnchor, node->m_ptOut);
    if (node != &m_arrNodes.front())
        DrawControlHandle(canvas, node[-1].m_ptAnchor, node[-1].m_ptOut);
    if (node != &m_arrNodes.back())
        DrawControlHandle(canvas, node[1].m_ptAnchor, node[1].m_ptIn);
}

void CUniformObj::DrawNodeControls(Canvas& canvas, int index) const
{
    const CUniformNode* node = FindNode(index);
    if (!node)
        return;
    Path marks = RoundHandleFigure(node->m_ptAnchor);
    for (const PointF control : {node->m_ptIn, node->m_ptOut}) {
        if (control != node->m_ptAnchor)
            marks.MoveTo(node->m_ptAnchor).LineTo(control).AddPath(DiamondHandleFigure(control));
    }
    canvas.InvertOutline(marks);
}

void CUniformObj::RecalcRect()
{
    if (const Path path = PathThrough(m_arrNodes, m_bClosed); !path.IsEmpty())
        m_rcObj = path.Bounds(UsablePenWidth(m_line.m_fWidth));
}

Rect CUniformObj::GetInvalidRect() const
{
    std::vector<PointF> points{m_rcObj.At(0, 0), m_rcObj.At(1, 1)};
    for (const CUniformNode& node : m_arrNodes)
        points.insert(points.end(), {node.m_ptIn, node.m_ptOut, node.m_ptAnchor});
    const Rect area = GetPointsBounds(points).Truncated().Inflated(kInvalidMargin + WideLineReach(m_line));
    return InFrameMode() ? area.United(CContentsObj::GetInvalidRect()) : area;
}

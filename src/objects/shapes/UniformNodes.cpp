#include "objects/shapes/UniformNodes.h"

namespace {

// A control nearer to its anchor than this gives no direction.
constexpr double kMinControlLength = 0.01;
// How far an ellipse's controls lie from their anchors, as a fraction of its width or height.
constexpr double kEllipseControl = 0.2761423749154;
constexpr double kStarInnerRadius = 0.5;

PointF SwungOpposite(PointF control, PointF anchor, PointF other)
{
    const double length = Distance(other, anchor);
    return length < kMinControlLength ? control : Lerp(anchor, other, -Distance(control, anchor) / length);
}

NodeList CornerNodes(Points anchors)
{
    NodeList nodes;
    std::ranges::transform(anchors, std::back_inserter(nodes), CUniformNode::Corner);
    return nodes;
}

NodeList EllipseNodes(const RectF& frame)
{
    const auto smooth = [](PointF anchor, PointF out) { return CUniformNode{anchor - out, anchor + out, anchor}; };
    const PointF across(kEllipseControl * frame.w, 0);
    const PointF down(0, kEllipseControl * frame.h);
    return {smooth(frame.At(0, 0.5), -down), smooth(frame.At(0.5, 0), across), smooth(frame.At(1, 0.5), down),
            smooth(frame.At(0.5, 1), -across)};
}

// Corners at even angles, anticlockwise from the top. Every second one lies at the given fraction of the radius.
NodeList RingNodes(const RectF& frame, int count, double secondRadius)
{
    const double radius = std::min(std::abs(frame.w), std::abs(frame.h)) / 2;
    NodeList nodes;
    for (int i = 0; i < count; ++i) {
        const double reach = i % 2 == 0 ? radius : radius * secondRadius;
        const double angle = i * 2 * kPi / count;
        nodes.push_back(
            CUniformNode::Corner(frame.Center() - PointF(reach * std::sin(angle), reach * std::cos(angle))));
    }
    return nodes;
}

} // namespace

void CUniformNode::SetInControl(PointF pt)
{
    m_ptOut = SwungOpposite(m_ptOut, m_ptAnchor, pt);
    m_ptIn = pt;
}

void CUniformNode::SetOutControl(PointF pt, bool mirror)
{
    m_ptIn = mirror ? Lerp(m_ptAnchor, pt, -1) : SwungOpposite(m_ptIn, m_ptAnchor, pt);
    m_ptOut = pt;
}

NodeList ShapeNodes(int kind, const RectF& frame, int edgeCount)
{
    edgeCount = std::clamp(edgeCount, 0, kMaxEdgeCount);
    switch (kind) {
    case USK_LINE:
    case USK_ARROW:
    case USK_DOUBLE_ARROW:
        return CornerNodes({frame.At(0, 0), frame.At(1, 1)});
    case USK_RECTANGLE:
        return CornerNodes(frame.Corners());
    case USK_ELLIPSE:
        return EllipseNodes(frame);
    case USK_POLYGON:
        return RingNodes(frame, edgeCount, 1);
    case USK_STAR:
        return RingNodes(frame, 2 * edgeCount, kStarInnerRadius);
    default:
        return {};
    }
}

NodeList MappedNodes(NodeList nodes, const std::function<PointF(PointF)>& map)
{
    for (CUniformNode& node : nodes)
        node = {map(node.m_ptIn), map(node.m_ptOut), map(node.m_ptAnchor)};
    return nodes;
}

NodeList ReversedNodes(NodeList nodes)
{
    std::ranges::reverse(nodes);
    for (CUniformNode& node : nodes)
        std::swap(node.m_ptIn, node.m_ptOut);
    return nodes;
}

Path PathThrough(std::span<const CUniformNode> nodes, bool closed)
{
    if (nodes.size() < 2)
        return {};
    Path path;
    path.MoveTo(nodes.front().m_ptAnchor);
    for (size_t i = 1; i < nodes.size(); ++i)
        path.CurveTo(nodes[i - 1].m_ptOut, nodes[i].m_ptIn, nodes[i].m_ptAnchor);
    if (closed)
        path.CurveTo(nodes.back().m_ptOut, nodes.front().m_ptIn, nodes.front().m_ptAnchor).CloseFigure();
    return path;
}

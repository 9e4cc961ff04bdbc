// The Bézier nodes that a free shape is made of, the path through them, and the ready-made shapes as nodes.
#pragma once

#include "platform/Path.h"

// The items of the free-shape palette: the shapes, and the modes that edit them.
enum tUniformShapeKind : int
{
    USK_PEN,
    USK_ADD_NODE,
    USK_DELETE_NODE,
    USK_CONVERT_NODE,
    USK_LINE,
    USK_ARROW,
    USK_DOUBLE_ARROW,
    USK_RECTANGLE,
    USK_ELLIPSE,
    USK_POLYGON,
    USK_STAR,
    USK_FRAME_ADJUST,
    USK_NODE_ADJUST,
    USK_COUNT,
};

constexpr bool IsReadyMadeShape(int kind)
{
    return kind >= USK_LINE && kind <= USK_STAR;
}

constexpr bool IsClosedShape(int kind)
{
    return kind >= USK_RECTANGLE && kind <= USK_STAR;
}

enum NodeType
{
    NODE_NONE,
    NODE_CORNER,
    NODE_SMOOTH,
};

// In page coordinates.
struct CUniformNode
{
    PointF m_ptIn;  // The second control of the segment that arrives here,
    PointF m_ptOut; // and the first of the one that leaves.
    PointF m_ptAnchor;

    static CUniformNode Corner(PointF pt) { return {pt, pt, pt}; }

    NodeType GetType() const { return *this == Corner(m_ptAnchor) ? NODE_CORNER : NODE_SMOOTH; }
    void Offset(PointF d) { *this = {m_ptIn + d, m_ptOut + d, m_ptAnchor + d}; }

    // These keep the node smooth: the other control swings into line at its own length, or, mirrored, at the same.
    void SetInControl(PointF pt);
    void SetOutControl(PointF pt, bool mirror = false);

    bool operator==(const CUniformNode&) const = default;
};

using NodeList = std::vector<CUniformNode>;

constexpr int kMaxEdgeCount = 1000;

// A ready-made shape in a frame; no nodes for any other kind. Only polygons and stars use the edge count.
NodeList ShapeNodes(int kind, const RectF& frame, int edgeCount);

NodeList MappedNodes(NodeList nodes, const std::function<PointF(PointF)>& map);
// The same curve, run through from its other end.
NodeList ReversedNodes(NodeList nodes);

// Empty with fewer than two nodes.
Path PathThrough(std::span<const CUniformNode> nodes, bool closed = false);

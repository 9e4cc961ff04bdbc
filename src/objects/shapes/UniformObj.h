// A free shape: a path of Bézier nodes, drawn with the pen or made ready in a frame. An open one may end in arrow
// heads; a closed one is filled and can hold a liquid and a solid. Every change of form rewrites the nodes: the shape
// has no angle of its own, and its frame is the bounds of its path.
#pragma once

#include "objects/core/ArrowHeads.h"
#include "objects/core/ContentsObj.h"
#include "objects/shapes/UniformNodes.h"

enum UniformHandle
{
    HANDLE_SHEAR_LEFT = 28,
    HANDLE_SHEAR_TOP,
    HANDLE_SHEAR_RIGHT,
    HANDLE_SHEAR_BOTTOM,
    HANDLE_NODE_ANCHOR,
    HANDLE_NODE_IN,
    HANDLE_NODE_OUT,
};

constexpr bool IsShearHandle(int handle)
{
    return handle >= HANDLE_SHEAR_LEFT && handle <= HANDLE_SHEAR_BOTTOM;
}

constexpr bool IsNodeHandle(int handle)
{
    return handle >= HANDLE_NODE_ANCHOR && handle <= HANDLE_NODE_OUT;
}

enum UniformHandleMode
{
    UNIFORM_NODE_HANDLES = 1,
    UNIFORM_FRAME_HANDLES,
};

// Fills, contents and drags are recorded by the base classes.
enum UniformCommand
{
    UNICMD_PROPERTIES = 1,
    UNICMD_LINE_STYLE,
    UNICMD_INSERT_NODE = 9,
    UNICMD_DELETE_NODE,
    UNICMD_CORNER_NODE,
    UNICMD_RETRACT_IN,
    UNICMD_RETRACT_OUT,
};

class CUniformObj : public CContentsObj
{
public:
    static constexpr std::string_view kClassName = "CUniformObj";
    // Wherever a node's index is asked for, this names the last one. Any other index that is no node's does nothing.
    static constexpr int kLastNode = -1;

    explicit CUniformObj(int shapeKind = USK_PEN);

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;
    ObjectPtr Clone() const override { return std::make_shared<CUniformObj>(*this); }

    int GetShapeKind() const { return m_nShapeKind; }
    const NodeList& GetNodes() const { return m_arrNodes; }
    NodeType GetNodeType(int index) const;
    bool IsClosed() const { return m_bClosed; }
    void SetHandleMode(UniformHandleMode mode) { m_nHandleMode = mode; }
    // The node whose controls the selection shows.
    void SetCurrentNode(int index) { m_nCurNode = index; }

    // Makes a ready-made shape anew in the frame. A pen path keeps its nodes.
    void BuildShapeNodes();

    // Properties and styles.

    tUniformProp GetProperties() const;
    // The record's angle turns the shape by that much.
    void SetProperties(const tUniformProp& properties);
    // Sets a new shape up, without moving its nodes or taking the arrow heads. Records nothing.
    void ApplyProperties(const tUniformProp& properties);

    void SetLineStyle(const tLineStyle& line) override;
    bool CanBeFilled() const override { return m_bClosed; }

    // Drawing.

    void DrawAt(Canvas& canvas, const RectF& rc) const override;
    void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const override;
    void DrawSelection(Canvas& canvas) const override;
    // One node and its controls as a drag outline.
    void DrawNodeControls(Canvas& canvas, int index) const;
    Rect GetInvalidRect() const override;

    // Hit tests.

    bool HitTest(PointF pt) const override;
    std::optional<tHandleHit> HitHandle(PointF pt) override;

    // The whole shape.

    void Settle() override { RecalcRect(); }
    void RecalcRect() override;
    void SetRect(const RectF& rc) override;
    void Offset(PointF d) override;
    bool Rotate(double angle) override;
    bool FlipHorizontal() override;
    bool FlipVertical() override;
    void FollowGroup(const FrameMap& map) override { SetRect(map(m_rcObj)); }

    // Drags.

    Snapshot CaptureGeometry() override { return CContentsObj::CaptureGeometry().With(m_arrNodes, m_bClosed); }
    void BeginReshape() override;
    bool EndReshape() override;
    // The shear handles take the mouse's movement since the last call in place of its position.
    void DragHandle(int handle, PointF pt) override;
    // Converting, an anchor stays and a pair of controls is pulled out of it.
    void DragNodeHandle(bool convert, PointF pt, int handle, int index);

    // The node tools. Each records one step.

    // Never on the closing segment.
    bool InsertNodeOnSegment(PointF pt);
    void DeleteNode(int index);
    void MakeCornerNode(int index);
    void RetractInControl(int index);
    void RetractOutControl(int index);

    // The pen, whose last node follows the mouse. None of this is recorded.

    void AddNode(PointF pt) { m_arrNodes.push_back(CUniformNode::Corner(pt)); }
    void MoveLastNode(PointF pt);
    void SetOutControl(int index, PointF pt, bool mirror);
    void RemoveDuplicateEndNodes();

    // Closing and joining, which only an open path of at least two nodes does. None of this is recorded: a closing is
    // part of its drag, and a join is undone from the CaptureGeometry of both shapes.

    bool HasFreeEnds() const { return !m_bClosed && m_arrNodes.size() >= 2; }
    // The other end, when this node is an end and lies within reach of it.
    std::optional<PointF> FindClosingEnd(int index) const;
    // Lets the other end take the place of this one, if it lies within reach.
    void ClosePathAtNode(int index);
    // The target's end that one of this shape's ends lies within reach of.
    std::optional<PointF> FindJoiningEnd(const CUniformObj& target) const;
    // Continues the target with this path where their ends are within reach, and closes it if both are.
    void MergeInto(CUniformObj& target) const;

private:
    const CUniformNode* FindNode(int index) const;
    CUniformNode* FindNode(int index) { return const_cast<CUniformNode*>(std::as_const(*this).FindNode(index)); }
    bool InFrameMode() const { return m_nHandleMode == UNIFORM_FRAME_HANDLES; }

    NodeList MapNodesToRect(const RectF& rc) const;
    std::vector<tArrowHead> ArrowHeads(const NodeList& nodes) const;
    void PaintPath(Canvas& canvas, const Path& path) const;
    void DrawCurrentNodeHandles(Canvas& canvas) const;

    std::optional<tHandleHit> HitNodeHandle(PointF pt) const;
    std::optional<tHandleHit> HitShearHandle(PointF pt) const;
    void Shear(int handle, PointF movement);
    void EditNode(UniformCommand kind, int index, const std::function<void(CUniformNode&)>& edit);

    NodeList m_arrNodes;
    bool m_bStartArrow = false;
    bool m_bEndArrow = false;
    int m_nArrowType = ARROWHEAD_FILLED;
    int m_nShapeKind;
    int m_nEdgeCount = 5;
    int m_nCurNode = kLastNode;
    int m_nHandleMode = UNIFORM_NODE_HANDLES;
    bool m_bClosed;
};

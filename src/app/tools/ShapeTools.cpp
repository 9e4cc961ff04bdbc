#include "app/Cursors.h"
#include "app/tools/Tools.h"
#include "objects/shapes/ReverReactionObj.h"
#include "objects/shapes/UniformObj.h"

namespace {

using Shape = std::shared_ptr<CUniformObj>;

Shape ShapeOf(const ObjectPtr& object)
{
    return std::dynamic_pointer_cast<CUniformObj>(object);
}

// A ready-made shape is made anew from the press point to the mouse at every step.
class ShapeGesture : public CreateGesture
{
public:
    ShapeGesture(CStelvarionView& view, const Shape& shape, Point press)
        : CreateGesture(view, shape, MOUSE_UNIFORM), m_pShape(shape), m_ptPress(press)
    {}

    void Move(Point, Point to) override
    {
        m_pShape->SetRect(RectF::Between(m_ptPress, to));
        m_pShape->ResetRotateCenter();
        m_pShape->BuildShapeNodes();
    }

private:
    const Shape m_pShape;
    const Point m_ptPress;
};

// A pen path is placed node by node. Its last node follows the mouse; with the button down the node placed last gets a
// smooth pair of controls instead, its outgoing one at the mouse. A double click ends the path.
class PenGesture : public CreateGesture
{
public:
    PenGesture(CStelvarionView& view, const Shape& shape) : CreateGesture(view, shape, MOUSE_UNIFORM), m_pShape(shape)
    {}

    void Move(Point, Point to) override
    {
        if (m_view.IsButtonDown())
            m_pShape->SetOutControl(PlacedLast(), to, true);
        else
            m_pShape->MoveLastNode(to);
    }

    void Press(Point pt) override { m_pShape->AddNode(pt); }
    bool Release(Point, Qt::KeyboardModifiers) override { return false; }

    void End() override
    {
        m_pShape->RemoveDuplicateEndNodes();
        CreateGesture::End();
    }

    void DrawOverlay(Canvas& canvas) const override
    {
        m_pShape->DrawDragOutline(canvas);
        if (m_view.IsButtonDown())
            m_pShape->DrawNodeControls(canvas, PlacedLast());
    }

private:
    int PlacedLast() const { return static_cast<int>(m_pShape->GetNodes().size()) - 2; }

    const Shape m_pShape;
};

// The shear handles follow the mouse's movement rather than its position.
class ShearGesture : public ReshapeGesture
{
public:
    using ReshapeGesture::ReshapeGesture;

protected:
    void Drag(Point from, Point to) override { m_pObject->DragHandle(m_handle.m_nHandle, to - from); }
};

// Drags a node or one of its controls. Converting, the anchor stays and a smooth pair of controls is pulled out of it.
// An end node dropped on the other end closes the path, within the same undo step; a click on an end drops nothing.
class NodeGesture : public ReshapeGesture
{
public:
    NodeGesture(CStelvarionView& view, const tHit& hit, bool convert)
        : ReshapeGesture(view, hit), m_pShape(ShapeOf(hit.m_pObject)), m_bConvert(convert)
    {
        m_pShape->SetCurrentNode(hit.m_handle.m_nNode);
    }

    void End() override
    {
        m_view.Change(m_pShape, [this] {
            if (ClosesOnDrop())
                m_pShape->ClosePathAtNode(Node());
            m_pShape->EndReshape();
        });
        if (m_bConvert)
            m_view.ArmTool(ID_NONE);
    }

    void DrawOverlay(Canvas& canvas) const override
    {
        ReshapeGesture::DrawOverlay(canvas);
        m_pShape->DrawNodeControls(canvas, Node());
        if (const auto end = ClosesOnDrop() ? m_pShape->FindClosingEnd(Node()) : std::nullopt)
            DrawPointMark(canvas, *end);
    }

protected:
    void Drag(Point, Point to) override { m_pShape->DragNodeHandle(m_bConvert, to, m_handle.m_nHandle, Node()); }

private:
    int Node() const { return m_handle.m_nNode; }
    bool ClosesOnDrop() const { return m_handle.m_nHandle == HANDLE_NODE_ANCHOR && !m_bConvert && Moved(); }

    const Shape m_pShape;
    const bool m_bConvert;
};

// The palette's shapes arm the tool; its node tools are modes of the selection tool, and its last two items switch the
// handles of the selected shape.
void OnShapePick(CStelvarionView& view, int kind)
{
    if (kind == kNoKind)
        return;
    if (kind == USK_FRAME_ADJUST || kind == USK_NODE_ADJUST) {
        view.ArmTool(ID_NONE);
        if (const auto shape = view.Selected<CUniformObj>()) {
            shape->SetHandleMode(kind == USK_FRAME_ADJUST ? UNIFORM_FRAME_HANDLES : UNIFORM_NODE_HANDLES);
            view.Document().Refresh({view.Selection().GetLast()});
        }
    } else if (kind >= USK_ADD_NODE && kind <= USK_CONVERT_NODE) {
        view.ArmTool(ID_NONE, kind);
    } else {
        view.ArmTool(ID_UNIFORM, kind);
    }
}

void WireShapeCreation(CStelvarionView& view)
{
    view.OnPick(WM_PICK_UNIFORM, [&view](int kind) { OnShapePick(view, kind); });
    view.OnTool(ID_UNIFORM, [&view](int kind, Point pt) {
        if (kind != USK_PEN && !IsReadyMadeShape(kind))
            return;
        const auto shape = NewObjectAt<CUniformObj>(pt, kind);
        tUniformProp properties = shape->GetProperties();
        TakeDefaultStyles(properties, view.Defaults());
        shape->ApplyProperties(properties);
        if (kind == USK_PEN) {
            shape->AddNode(pt);
            shape->AddNode(pt);
            view.DragOut(std::make_unique<PenGesture>(view, shape));
        } else {
            view.DragOut(std::make_unique<ShapeGesture>(view, shape, pt));
        }
    });
}

// What a press on a free shape does in the node tool that is armed, if anything. Returns false for the usual.
bool PressWithNodeTool(CStelvarionView& view, const tHit& hit, int tool)
{
    const Shape shape = ShapeOf(hit.m_pObject);
    const int handle = hit.m_handle.m_nHandle;
    const int node = hit.m_handle.m_nNode;
    const auto edit = [&](const std::function<void()>& change) {
        if (view.Change(shape, change))
            view.ArmTool(ID_NONE);
        return true;
    };
    switch (tool) {
    case USK_ADD_NODE:
        if (hit.IsBody())
            return edit([&] { shape->InsertNodeOnSegment(hit.m_pt); });
        return IsNodeHandle(handle);
    case USK_DELETE_NODE:
        if (handle == HANDLE_NODE_ANCHOR)
            return edit([&] { shape->DeleteNode(node); });
        if (handle == HANDLE_NODE_IN)
            return edit([&] { shape->RetractInControl(node); });
        if (handle == HANDLE_NODE_OUT)
            return edit([&] { shape->RetractOutControl(node); });
        return false;
    case USK_CONVERT_NODE:
        if (handle == HANDLE_NODE_ANCHOR && shape->GetNodeType(node) == NODE_SMOOTH)
            return edit([&] { shape->MakeCornerNode(node); });
        if (handle == HANDLE_NODE_ANCHOR)
            view.BeginGesture(std::make_unique<NodeGesture>(view, hit, true));
        return IsNodeHandle(handle);
    default:
        return false;
    }
}

std::optional<QCursor> NodeToolCursor(const tHit& hit, int tool)
{
    const int handle = hit.m_handle.m_nHandle;
    if (tool == USK_ADD_NODE && hit.IsBody())
        return MakeCursor(ToolCursor::AddNode);
    if (tool == USK_DELETE_NODE && IsNodeHandle(handle))
        return MakeCursor(ToolCursor::DeleteNode);
    if (tool == USK_CONVERT_NODE && handle == HANDLE_NODE_ANCHOR)
        return MakeCursor(ToolCursor::Angle);
    return {};
}

ToolCursor ShearCursor(int handle)
{
    if (handle == HANDLE_SHEAR_LEFT || handle == HANDLE_SHEAR_RIGHT)
        return ToolCursor::AdjustVertical;
    return IsShearHandle(handle) ? ToolCursor::AdjustHorizontal : ToolCursor::Select;
}

void WireShapeMouse(CStelvarionView& view)
{
    const auto nodeTool = [&view] { return view.GetTool() == ID_NONE ? view.GetToolKind() : kNoKind; };
    const auto press = [=, &view](const tHit& hit) {
        if (PressWithNodeTool(view, hit, nodeTool()))
            return true;
        const int handle = hit.m_handle.m_nHandle;
        if (IsNodeHandle(handle))
            view.BeginGesture(std::make_unique<NodeGesture>(view, hit, false));
        else if (IsShearHandle(handle))
            view.BeginGesture(std::make_unique<ShearGesture>(view, hit));
        else
            return false;
        view.ShowCursor(MakeCursor(ShearCursor(handle)));
        return true;
    };
    const auto hover = [=](const tHit& hit) { return NodeToolCursor(hit, nodeTool()); };
    view.OnMouse(LABOBJ_UNIFORM, {press, hover});
}

// A free shape dragged with an end onto an end of another one continues it.
void WireJoining(CStelvarionView& view)
{
    const auto find = [&view](const ObjectPtr& dragged) -> std::optional<tJoin> {
        const Shape source = ShapeOf(dragged);
        if (!source)
            return {};
        for (const ObjectPtr& object : view.Document().Objects()) {
            if (const Shape target = ShapeOf(object)) {
                if (const auto end = source->FindJoiningEnd(*target))
                    return tJoin{target, *end};
            }
        }
        return {};
    };
    const auto join = [](const ObjectPtr& dragged, const ObjectPtr& target) {
        ShapeOf(dragged)->MergeInto(*ShapeOf(target));
    };
    view.OnJoin({find, join});
}

} // namespace

void WireShapes(CStelvarionView& view)
{
    WireStyledTool<CReverReactionObj>(view, WM_PICK_REVERREACTION, ID_REVERREACTION);
    WireShapeCreation(view);
    WireShapeMouse(view);
    WireJoining(view);
}

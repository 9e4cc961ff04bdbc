#include "app/Cursors.h"
#include "app/tools/Tools.h"
#include "objects/skeletal/Tools.h"
#include "objects/skeletal/UniformOrganicObj.h"

namespace {

std::shared_ptr<CUniformOrganicObj> SelectedStructure(const CStelvarionView& view)
{
    return std::dynamic_pointer_cast<CUniformOrganicObj>(view.Selection().GetLast());
}

// The topmost structure with a joint at the point, which the cursor offers to join.
std::shared_ptr<CUniformOrganicObj> StructureWithJointAt(const CStelvarionView& view, Point pt)
{
    for (const ObjectPtr& object : view.Document().Objects() | std::views::reverse) {
        if (auto structure = std::dynamic_pointer_cast<CUniformOrganicObj>(object); structure && structure->JointAt(pt))
            return structure;
    }
    return nullptr;
}

// The structure that a press with a tool grows or changes: the selected one where it takes the tool, else the topmost
// one with a joint there.
std::shared_ptr<CUniformOrganicObj> StructureForTool(const CStelvarionView& view, Point pt)
{
    if (auto selected = SelectedStructure(view); selected && selected->TakesToolAt(pt))
        return selected;
    return StructureWithJointAt(view, pt);
}

// A structure starts with the page's styles, and labels its bonds at half the height of its texts.
tUniformOrganicProp NewStructureProperties(const tDefaultStyles& defaults)
{
    tUniformOrganicProp properties{.m_bondFont = defaults.m_font,
                                   .m_textFont = defaults.m_font,
                                   .m_line = defaults.m_line,
                                   .m_fill = defaults.m_fill};
    properties.m_bondFont.m_lf.lfHeight /= 2;
    return properties;
}

// The selection modes act on the selected structure at once; without one they do nothing, so that no structure
// without children can come about.
void OnToolPicked(CStelvarionView& view, int tool)
{
    if (tool != UO_TOOL_SELECT_ALL && tool != UO_TOOL_SELECT_PART)
        return view.ArmTool(ID_UNIFORMORGANIC, tool);
    if (const auto structure = SelectedStructure(view)) {
        const auto mode =
            tool == UO_TOOL_SELECT_ALL ? CUniformOrganicObj::SelectMode::Whole : CUniformOrganicObj::SelectMode::Part;
        view.Change(structure, [&] { structure->SetSelectMode(mode); });
        // In parts mode the keys reach the part that is shown; in whole mode they act on the structure.
        mode == CUniformOrganicObj::SelectMode::Part ? view.PlaceCaret() : view.HideCaret();
    }
}

// A text that the text tool began goes again, with the records that made it, when the user moves on without typing.
void HoldNewText(CStelvarionView& view, int historyIndex, const std::shared_ptr<CUniformOrganicObj>& structure)
{
    const CTextObj* text = structure->GetSelectedText();
    const auto child = std::ranges::find(structure->GetChildren(), text, [](const auto& each) { return each.get(); });
    if (!text || child == structure->GetChildren().end())
        return;
    view.HoldUnfilled(historyIndex, structure, [structure = std::weak_ptr(structure), text = std::weak_ptr(*child)] {
        const auto owner = structure.lock();
        const auto label = std::dynamic_pointer_cast<CTextObj>(text.lock());
        return owner && label && std::ranges::count(owner->GetChildren(), label) != 0 && label->GetText().Count() == 0;
    });
}

// The structure grows at the point, and is selected.
void GrowAt(CStelvarionView& view, const std::shared_ptr<CUniformOrganicObj>& structure, int tool, Point pt)
{
    if (!view.Selection().Contains(structure))
        view.SelectObject(structure);
    const int before = view.HistoryIndex();
    if (view.Change(structure, [&] { structure->ApplyTool(pt, tool); }) && tool == UO_TOOL_TEXT)
        HoldNewText(view, before, structure);
    view.PlaceCaret();
}

// A press away from every structure starts a new one there, unless the mouse is let go at a structure's joint, which
// then grows there: a drag that ends on an atom is meant for that atom.
class StartGesture : public Gesture
{
public:
    StartGesture(CStelvarionView& view, int tool, Point press)
        : Gesture(view, MOUSE_UO_CREATE), m_nTool(tool), m_ptPress(press)
    {}

    void Move(Point, Point) override {}
    bool Release(Point pt, Qt::KeyboardModifiers) override
    {
        m_ptRelease = pt;
        return true;
    }
    void End() override
    {
        if (const auto structure = m_ptRelease ? StructureWithJointAt(m_view, *m_ptRelease) : nullptr)
            return GrowAt(m_view, structure, m_nTool, *m_ptRelease);
        const auto created = std::make_shared<CUniformOrganicObj>();
        created->ApplyProperties(NewStructureProperties(m_view.Defaults()));
        created->AddAtJoint(m_ptPress, m_nTool);
        // A text that is never typed into takes the new structure back with it.
        m_view.AddAndSelect(created);
        m_view.PlaceCaret();
    }

private:
    const int m_nTool;
    const Point m_ptPress;
    std::optional<Point> m_ptRelease;
};

// A press grows a structure at a joint or changes the selected structure's bond under it; away from both it starts a
// new structure there.
void OnToolPress(CStelvarionView& view, int tool, Point pt)
{
    if (const auto structure = StructureForTool(view, pt))
        GrowAt(view, structure, tool, pt);
    else if (IsDrawingTool(tool))
        view.BeginGesture(std::make_unique<StartGesture>(view, tool, pt));
}

// With the structure tool armed, the cursor tells what a press will do: add at a joint, or not where the joint is
// full, change a bond or fuse a ring onto it.
std::optional<QCursor> HoverCursor(const CStelvarionView& view, const tHit& hit)
{
    if (view.GetTool() != ID_UNIFORMORGANIC)
        return {};
    const auto& structure = static_cast<const CUniformOrganicObj&>(*hit.m_pObject);
    if (const auto joint = structure.JointAt(hit.m_pt)) {
        if (!structure.HasRoomAt(*joint, view.GetToolKind()))
            return QCursor(Qt::ForbiddenCursor);
        return MakeCursor(ToolCursor::Join);
    }
    if (!hit.IsBody())
        return {};
    if (structure.IsTextAt(hit.m_pt))
        return {};
    if (IsRingTool(view.GetToolKind()))
        return MakeCursor(ToolCursor::Ring);
    if (IsBondTool(view.GetToolKind()))
        return MakeCursor(ToolCursor::Angle);
    return {};
}

void WireMouse(CStelvarionView& view)
{
    // The child under the press is the one that its handle, its text or the styles act on.
    // In parts mode that child is what the structure's selection shows, and what the Delete key takes.
    const auto press = [&view](const tHit& hit) {
        auto& structure = static_cast<CUniformOrganicObj&>(*hit.m_pObject);
        structure.SelectChildAt(hit.m_pt);
        if (structure.IsPartMode())
            view.PlaceCaret();
        return false;
    };
    // A label or an atom text is chosen with one click, as a teacher picks a heading to move it, and typed into at the
    // caret that the next click places.
    view.OnMouse(LABOBJ_UNIFORMORGANIC, {.press = press,
                                         .hover = [&view](const tHit& hit) { return HoverCursor(view, hit); },
                                         .choosesBeforeText = true});
}

void WireScripts(CStelvarionView& view)
{
    // Only where they act: in a text whose caret or mark shows, but not at the start of a line.
    const auto canSetScript = [&view] {
        const auto* structure = view.SelectedAlone<CUniformOrganicObj>();
        return structure && view.IsEditingInside() && structure->CanSetScript();
    };
    for (const auto& [id, level] :
         {std::pair{ID_FONT_SUPERSCRIPT, TEXT_SUPERSCRIPT}, {ID_FONT_SUBSCRIPT, TEXT_SUBSCRIPT}}) {
        const auto setScript = [&view, level] {
            view.ChangeSelectedAlone<CUniformOrganicObj>(
                [=](CUniformOrganicObj& structure) { structure.SetScript(level); });
        };
        view.OnCommand(id, {setScript, canSetScript});
    }
}

} // namespace

void WireSkeletal(CStelvarionView& view)
{
    view.OnPick(WM_PICK_UNIFORMORGANIC, [&view](int tool) { OnToolPicked(view, tool); });
    view.OnTool(ID_UNIFORMORGANIC, [&view](int tool, Point pt) { OnToolPress(view, tool, pt); });
    WireMouse(view);
    WireScripts(view);
}

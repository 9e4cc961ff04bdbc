// The commands of the Edit menu that stay within the page, and when each of them is available.
#include "app/View.h"
#include "objects/core/CompositeObj.h"

#include <QScopedValueRollback>

namespace {

constexpr int kTurnable =
    LABOBJ_CONTAINER | LABOBJ_HOBDESK | LABOBJ_PIPE | LABOBJ_ADMINICLE | LABOBJ_ARROW | LABOBJ_UNIFORM;
constexpr int kFlippable = kTurnable | LABOBJ_REVERREACTION;

constexpr std::pair<tCommandId, double> kTurns[]{
    {ID_ROTATE_90_CW, kPi / 2}, {ID_ROTATE_90_CCW, -kPi / 2}, {ID_ROTATE_180, kPi}};

// Groups do not nest: one that is grouped again gives up its members.
ObjectList Flattened(const ObjectList& objects)
{
    ObjectList members;
    for (const ObjectPtr& object : objects) {
        if (const auto* group = dynamic_cast<const CCompositeObj*>(object.get()))
            std::ranges::copy(group->GetChildren(), std::back_inserter(members));
        else
            members.push_back(object);
    }
    return members;
}

} // namespace

void CStelvarionView::BindEditCommands()
{
    OnCommand(ID_EDIT_UNDO, {[this] { OnEditUndo(); }, [this] { return m_history.CanUndo(); }});
    OnCommand(ID_EDIT_REDO, {[this] { OnEditRedo(); }, [this] { return m_history.CanRedo(); }});
    OnCommand(ID_EDIT_DELETE, {[this] { OnDelete(); }, [this] { return !m_selLabObj.IsEmpty(); }});
    OnCommand(ID_EDIT_GROUP, {[this] { OnGroup(); }, [this] { return m_selLabObj.GetCount() > 1; }});
    OnCommand(ID_EDIT_UNGROUP, {[this] { OnUngroup(); }, [this] { return SelectedAlone<CCompositeObj>() != nullptr; }});
    const auto setProperties = [this] {
        if (const auto open = PropertiesDialog())
            open();
    };
    OnCommand(ID_EDIT_PROPERTIES, {setProperties, [this] { return static_cast<bool>(PropertiesDialog()); }});
    OnCommand(ID_EDIT_SELECT_ALL,
              {[this] { Select(m_document.Objects()); }, [this] { return m_document.GetCount() > 0; }});

    BindTransform(ID_FLIP_HORIZONTAL, VIEWCMD_FLIP_HORZ, kFlippable, &CLabBaseObj::FlipHorizontal);
    BindTransform(ID_FLIP_VERTICAL, VIEWCMD_FLIP_VERT, kFlippable, &CLabBaseObj::FlipVertical);
    for (const auto& turn : kTurns) {
        BindTransform(turn.first, VIEWCMD_ROTATE, kTurnable,
                      [angle = turn.second](CLabBaseObj& object) { return object.Rotate(angle); });
    }

    for (const tCommandId id :
         {ID_ORGANIC_AREA, ID_MODEL_AREA, ID_ELECTRON_AREA, ID_ORGANIC_POINTER, ID_VESSEL_POINTER})
        OnCommand(id, {.run = [this, id] { ArmTool(id); }, .checked = [this, id] { return m_nToolID == id; }});
}

void CStelvarionView::BindTransform(tCommandId id, ViewCommand kind, int classTags,
                                    std::function<bool(CLabBaseObj&)> transform)
{
    const auto applies = [this, classTags] {
        const auto* object = SelectedAlone<CLabBaseObj>();
        return object && object->HasObjFlag(classTags);
    };
    const auto run = [=, this] {
        if (!applies())
            return;
        tPlacement before(m_selLabObj.Objects());
        if (transform(*m_selLabObj.GetLast()))
            CommitPlacement(kind, std::move(before));
    };
    OnCommand(id, {run, applies});
}

void CStelvarionView::OnGroup()
{
    if (m_selLabObj.IsEmpty())
        return;
    const auto group = std::make_shared<CCompositeObj>(Flattened(SelectionInDrawingOrder()));
    Exchange(VIEWCMD_GROUP, {m_selLabObj.Objects(), {group}});
}

void CStelvarionView::OnUngroup()
{
    if (const auto* group = Selected<CCompositeObj>())
        Exchange(VIEWCMD_UNGROUP, {{m_selLabObj.GetLast()}, group->GetChildren()});
}

// Inside an object, the command deletes what the key deletes; only where nothing follows the caret does it go on to
// take the object.
void CStelvarionView::OnDelete()
{
    if (const InnerDeletion found = DeleteInside();
        found == InnerDeletion::Nothing || found == InnerDeletion::NothingAtCaret)
        RemoveSelection();
}

// The key keeps an object whose caret stands in a text, also where there is nothing to delete at the caret.
void CStelvarionView::OnDeleteKey()
{
    if (DeleteInside() == InnerDeletion::Nothing)
        RemoveSelection();
}

InnerDeletion CStelvarionView::DeleteInside()
{
    if (m_selLabObj.GetCount() != 1)
        return InnerDeletion::Nothing;
    const ObjectPtr object = m_selLabObj.GetLast();
    // Selected whole, an object that is typed into goes whole, wherever its editing stood.
    if (dynamic_cast<TextEditable*>(object.get()) && !EditedText())
        return InnerDeletion::Nothing;
    InnerDeletion found = InnerDeletion::Nothing;
    const QScopedValueRollback takingAway(m_bTakingAway, true);
    Change(object, [&] {
        // As after Backspace, so that the key on either side of a character leaves the same formula.
        if ((found = object->DeleteInner()) == InnerDeletion::Deleted)
            GrowWithText(*object);
    });
    return found;
}

void CStelvarionView::RemoveSelection()
{
    if (m_selLabObj.GetCount() > 1)
        Exchange(VIEWCMD_DELETE_MANY, {.m_leaving = m_selLabObj.Objects()});
    else if (const ObjectPtr object = m_selLabObj.GetLast())
        Exchange(VIEWCMD_DELETE, {.m_leaving = {object}, .m_bSelects = false});
}

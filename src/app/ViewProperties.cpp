// Set Properties: the dialog that belongs to the selected object's class.
#include "app/View.h"
#include "dialogs/properties/PropertyDialogs.h"
#include "objects/apparatus/AdminicleObj.h"
#include "objects/core/CompositeObj.h"
#include "objects/shapes/ArrowObj.h"
#include "objects/shapes/ReverReactionObj.h"
#include "objects/shapes/UniformObj.h"
#include "objects/tubing/LinkerObj.h"
#include "objects/tubing/PipeObj.h"
#include "objects/vessel/ContainerObj.h"

namespace {

// The edited object, and the one on the page whose member it is.
struct tTarget
{
    CStelvarionView& view;
    ObjectPtr owner;
    ObjectPtr object;
};

// Opens a dialog on the edited object, and applies what was accepted.
using tOpenDialog = std::function<void()>;

// When the object is an Object, the Dialog that edits a copy of its record and applies what was accepted, as one undo
// step; else nothing. A record that was accepted untouched changes nothing.
template <class Dialog, class Object, class Record, class Shown>
tOpenDialog DialogWith(const tTarget& target, Shown (Object::*get)() const, void (Object::*set)(const Record&))
{
    auto* object = dynamic_cast<Object*>(target.object.get());
    if (!object)
        return {};
    return [=] {
        const Record shown = (object->*get)();
        Record edited = shown;
        if (Dialog(edited, &target.view).Run() && edited != shown)
            target.view.Change(target.owner, target.object, [&] { (object->*set)(edited); });
    };
}

// A row of the table of dialogs.
template <class Dialog, auto get, auto set>
tOpenDialog ClassDialog(const tTarget& target)
{
    return DialogWith<Dialog>(target, get, set);
}

// In part mode, the selected bond or text of a skeletal structure has a dialog of its own.
tOpenDialog StructurePartDialog(const tTarget& target)
{
    const auto* structure = dynamic_cast<const CUniformOrganicObj*>(target.object.get());
    if (!structure || !structure->IsPartMode())
        return {};
    if (structure->GetSelectedBond())
        return DialogWith<CUniformBondPropertyDlg>(target, &CUniformOrganicObj::GetBondProperties,
                                                   &CUniformOrganicObj::SetBondProperties);
    if (structure->GetSelectedText())
        return DialogWith<CFontPropertyDlg>(target, &CUniformOrganicObj::GetSelectedTextFont,
                                            &CUniformOrganicObj::SetSelectedTextFont);
    return {};
}

// Tried in turn until one is the target's. A plain text or a bond on its own has none.
constexpr tOpenDialog (*kDialogs[])(const tTarget&){
    StructurePartDialog,
    ClassDialog<CContainerPropertyDlg, &CContainerObj::GetProperties, &CContainerObj::SetProperties>,
    ClassDialog<CHobDeskPropertyDlg, &CHobDeskObj::GetProperties, &CHobDeskObj::SetProperties>,
    ClassDialog<CPipePropertyDlg, &CPipeObj::GetProperties, &CPipeObj::SetProperties>,
    ClassDialog<CAdminiclePropertyDlg, &CAdminicleObj::GetProperties, &CAdminicleObj::SetProperties>,
    ClassDialog<CModelPropertyDlg, &CModelObj::GetProperties, &CModelObj::SetProperties>,
    ClassDialog<COrganicPropertyDlg, &COrganicObj::GetProperties, &COrganicObj::SetProperties>,
    ClassDialog<CElectronFormulaPropertyDlg, &CElectronFormulaObj::GetProperties, &CElectronFormulaObj::SetProperties>,
    ClassDialog<CElectronStructPropertyDlg, &CElectronStructObj::GetProperties, &CElectronStructObj::SetProperties>,
    ClassDialog<CLinkerPropertyDlg, &CLinkerObj::GetProperties, &CLinkerObj::SetProperties>,
    ClassDialog<CArrowPropertyDlg, &CArrowObj::GetProperties, &CArrowObj::SetProperties>,
    ClassDialog<CReverReactionPropertyDlg, &CReverReactionObj::GetProperties, &CReverReactionObj::SetProperties>,
    ClassDialog<CUniformPropertyDlg, &CUniformObj::GetProperties, &CUniformObj::SetProperties>,
    ClassDialog<CUniformOrganicPropertyDlg, &CUniformOrganicObj::GetProperties, &CUniformOrganicObj::SetProperties>,
};

} // namespace

// Edits the one object selected, or a group's active member: a group without one has no dialog.
std::function<void()> CStelvarionView::PropertiesDialog()
{
    if (m_selLabObj.GetCount() != 1)
        return {};
    const ObjectPtr owner = m_selLabObj.GetLast();
    const ObjectPtr member = ActiveMember();
    const tTarget target{*this, owner, member ? member : owner};
    for (const auto dialogOf : kDialogs) {
        if (tOpenDialog open = dialogOf(target))
            return open;
    }
    return {};
}

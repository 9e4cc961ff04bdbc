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

// When the object is an Object, edits a copy of its record in the Dialog and applies what was accepted, as one undo
// step. A record that was accepted untouched changes nothing.
template <class Dialog, class Object, class Record, class Shown>
bool EditWith(const tTarget& target, Shown (Object::*get)() const, void (Object::*set)(const Record&))
{
    auto* object = dynamic_cast<Object*>(target.object.get());
    if (!object)
        return false;
    const Record shown = (object->*get)();
    Record edited = shown;
    if (Dialog(edited, &target.view).Run() && edited != shown)
        target.view.Change(target.owner, target.object, [&] { (object->*set)(edited); });
    return true;
}

// In part mode, the selected bond or text of a skeletal structure has a dialog of its own.
bool EditStructurePart(const tTarget& target)
{
    const auto* structure = dynamic_cast<const CUniformOrganicObj*>(target.object.get());
    if (!structure || !structure->IsPartMode())
        return false;
    if (structure->GetSelectedBond())
        return EditWith<CUniformBondPropertyDlg>(target, &CUniformOrganicObj::GetBondProperties,
                                                 &CUniformOrganicObj::SetBondProperties);
    if (structure->GetSelectedText())
        return EditWith<CFontPropertyDlg>(target, &CUniformOrganicObj::GetSelectedTextFont,
                                          &CUniformOrganicObj::SetSelectedTextFont);
    return false;
}

// Tries the classes in turn; whether one of them was the target's.
bool EditTarget(const tTarget& target)
{
    return EditStructurePart(target) ||
           EditWith<CContainerPropertyDlg>(target, &CContainerObj::GetProperties, &CContainerObj::SetProperties) ||
           EditWith<CHobDeskPropertyDlg>(target, &CHobDeskObj::GetProperties, &CHobDeskObj::SetProperties) ||
           EditWith<CPipePropertyDlg>(target, &CPipeObj::GetProperties, &CPipeObj::SetProperties) ||
           EditWith<CAdminiclePropertyDlg>(target, &CAdminicleObj::GetProperties, &CAdminicleObj::SetProperties) ||
           EditWith<CModelPropertyDlg>(target, &CModelObj::GetProperties, &CModelObj::SetProperties) ||
           EditWith<COrganicPropertyDlg>(target, &COrganicObj::GetProperties, &COrganicObj::SetProperties) ||
           EditWith<CElectronFormulaPropertyDlg>(target, &CElectronFormulaObj::GetProperties,
                                                 &CElectronFormulaObj::SetProperties) ||
           EditWith<CElectronStructPropertyDlg>(target, &CElectronStructObj::GetProperties,
                                                &CElectronStructObj::SetProperties) ||
           EditWith<CLinkerPropertyDlg>(target, &CLinkerObj::GetProperties, &CLinkerObj::SetProperties) ||
           EditWith<CArrowPropertyDlg>(target, &CArrowObj::GetProperties, &CArrowObj::SetProperties) ||
           EditWith<CReverReactionPropertyDlg>(target, &CReverReactionObj::GetProperties,
                                               &CReverReactionObj::SetProperties) ||
           EditWith<CUniformPropertyDlg>(target, &CUniformObj::GetProperties, &CUniformObj::SetProperties) ||
           EditWith<CUniformOrganicPropertyDlg>(target, &CUniformOrganicObj::GetProperties,
                                                &CUniformOrganicObj::SetProperties);
}

} // namespace

void CStelvarionView::OnSetProperties()
{
    if (m_selLabObj.GetCount() != 1)
        return;
    const ObjectPtr owner = m_selLabObj.GetLast();
    const auto* group = dynamic_cast<const CCompositeObj*>(owner.get());
    const tTarget target{*this, owner, group ? group->GetActiveChild() : owner};
    if (!target.object)
        return;
    EditTarget(target);
}

#include "app/tools/Tools.h"
#include "dialogs/electron/ElectronStructDlg.h"
#include "objects/electron/ElectronStructObj.h"

namespace {

void OnElectronStruct(CStelvarionView& view)
{
    CElectronStructDlg dialog(&view);
    if (!dialog.Run())
        return;
    const auto diagram = std::make_shared<CElectronStructObj>(dialog.m_nCharge);
    diagram->SetKernelCenter(PointF(dialog.m_nX, dialog.m_nY));
    view.AddAndSelect(diagram);
}

} // namespace

void WireElectrons(CStelvarionView& view)
{
    view.OnCommand(ID_ELECTRON_STRUCT, {[&view] { OnElectronStruct(view); }});
}

#include "app/tools/Tools.h"
#include "dialogs/electron/ElectronStructDlg.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/electron/ElectronStructObj.h"

namespace {

constexpr float kNewFormulaSize = 100;

struct tElectronTool
{
    tPaletteMessage message;
    tCommandId tool;
    bool (CElectronFormulaObj::*insert)(int choice);
};

constexpr tElectronTool kElectronTools[] = {
    {WM_PICK_ECOMMON, ID_ECOMMON, &CElectronFormulaObj::InsertCommonFormula},
    {WM_PICK_ESTYLE, ID_ESTYLE, &CElectronFormulaObj::InsertAtomStyle},
    {WM_PICK_EPART, ID_EPART, &CElectronFormulaObj::InsertElectronPart},
};

std::shared_ptr<CElectronFormulaObj> NewFormula(const CStelvarionView& view, const RectF& frame)
{
    auto formula = std::make_shared<CElectronFormulaObj>();
    formula->SetFontProp(view.Defaults().m_font);
    formula->SetRect(frame);
    formula->ResetRotateCenter();
    return formula;
}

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
    for (const tElectronTool& row : kElectronTools) {
        view.OnPickInsertOrArm<CElectronFormulaObj>(row.message, row.tool, row.insert);
        // A press makes a formula around the point with the pick in it.
        view.OnTool(row.tool, [&view, &row](int choice, Point pt) {
            const auto formula = NewFormula(view, RectF::Around(pt, kNewFormulaSize, kNewFormulaSize));
            std::invoke(row.insert, *formula, choice);
            view.AddAndSelect(formula);
            view.PlaceCaret();
        });
    }
    view.OnTool(ID_ELECTRON_AREA, [&view](int, Point pt) { view.DragOut(NewFormula(view, RectF(pt.x, pt.y, 0, 0))); });
    view.OnCommand(ID_ELECTRON_STRUCT, {[&view] { OnElectronStruct(view); }});
}

#include "app/tools/FormulaTools.h"
#include "app/tools/Tools.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/library/Library.h"
#include "objects/library/Templates.h"

namespace {

struct tTemplateTool
{
    tPaletteMessage message;
    tCommandId tool;
    TemplateFamily family;
};

constexpr tTemplateTool kTemplateTools[] = {
    {WM_PICK_CSINGLE, ID_CSINGLE, TemplateFamily::Single},
    {WM_PICK_CDOUBLE, ID_CDOUBLE, TemplateFamily::Double},
    {WM_PICK_CTHREE, ID_CTHREE, TemplateFamily::Triple},
    {WM_PICK_RADICEL, ID_RADICEL, TemplateFamily::Radical},
    {WM_PICK_FUNCTIONGROUP, ID_FUNCTIONGROUP, TemplateFamily::FunctionGroup},
    {WM_PICK_BENZENE, ID_BENZENE, TemplateFamily::Benzene},
};

// With no formula selected, the next press makes one that holds the pick.
void WireNewFormula(CStelvarionView& view, tCommandId tool, std::function<bool(COrganicObj&, int)> apply)
{
    view.OnTool(tool, [&view, apply](int item, Point pt) {
        const auto formula = std::make_shared<COrganicObj>();
        apply(*formula, item);
        PlaceFormula(view, formula, pt);
    });
}

// A pick goes into the selected formula, which may refuse it.
void WireFormulaTool(CStelvarionView& view, tPaletteMessage message, tCommandId tool,
                     std::function<bool(COrganicObj&, int)> apply)
{
    view.OnPickInsertOrArm<COrganicObj>(message, tool,
                                        [apply](COrganicObj& formula, int item) { apply(formula, item); });
    WireNewFormula(view, tool, apply);
}

// The symbols go into a formula; an electron-dot formula reads the first twelve in its own way.
void WireReactionSymbols(CStelvarionView& view)
{
    view.OnPick(WM_PICK_REACTION, [&view](int item) {
        const bool taken =
            view.ChangeSelected<COrganicObj>([item](COrganicObj& formula) { ApplyReactionSymbol(formula, item); }) ||
            view.ChangeSelected<CElectronFormulaObj>(
                [item](CElectronFormulaObj& formula) { formula.InsertReactionSign(item); });
        if (taken)
            view.PlaceCaret();
        else
            view.ArmTool(ID_REACTION, item);
    });
    WireNewFormula(view, ID_REACTION, ApplyReactionSymbol);
}

void WireEquations(CStelvarionView& view)
{
    view.OnPick(WM_PICK_FORMULA, [&view](int index) {
        if (view.ChangeSelected<COrganicObj>([index](COrganicObj& formula) { InsertLibraryItem(formula, index); }))
            return view.PlaceCaret();
        if (const auto formula = MakeLibraryItem(index))
            AddUnplacedFormula(view, formula, UnplacedFrame::Fitted);
    });
}

} // namespace

void WireLibrary(CStelvarionView& view)
{
    WireEquations(view);
    for (const tTemplateTool& row : kTemplateTools) {
        const TemplateFamily family = row.family;
        WireFormulaTool(view, row.message, row.tool,
                        [family](COrganicObj& formula, int item) { return PlaceTemplate(formula, family, item); });
    }
    WireReactionSymbols(view);
}

#include "app/tools/Tools.h"
#include "dialogs/electron/ElectronStructDlg.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/electron/ElectronStructObj.h"

#include <QApplication>
#include <QStatusTipEvent>

namespace {

struct tElectronTool
{
    tPaletteMessage message;
    tCommandId tool;
    bool (CElectronFormulaObj::*insert)(int choice);
    // Whether a pick that the selected formula refuses is kept for a new formula at the next press.
    bool placesWhenRefused;
};

// Electrons alone would make a formula that shows nothing.
constexpr tElectronTool kElectronTools[] = {
    {WM_PICK_ECOMMON, ID_ECOMMON, &CElectronFormulaObj::InsertCommonFormula, true},
    {WM_PICK_ESTYLE, ID_ESTYLE, &CElectronFormulaObj::InsertAtomStyle, true},
    {WM_PICK_EPART, ID_EPART, &CElectronFormulaObj::InsertElectronPart, false},
};

QString Explained(AttachRefusal refusal)
{
    switch (refusal) {
    case AttachRefusal::LoneElectrons:
        return u"这一侧是未成对的电子，不能在这里连接原子"_s;
    case AttachRefusal::ClosedSide:
        return u"原子的这一侧没有开口，不能在这里连接原子"_s;
    case AttachRefusal::SideTaken:
        return u"这一侧已经连接着原子，不能在这里连接原子"_s;
    case AttachRefusal::NoFacingSide:
        return u"所选的电子式类型没有朝向这一侧的开口，不能连接在这里"_s;
    case AttachRefusal::TooLarge:
        return u"这个电子式已经太大，不能再连接原子"_s;
    }
    return {};
}

// In the status bar, until the pointer passes over a control that shows a prompt of its own.
void Tell(CStelvarionView& view, const QString& text)
{
    QStatusTipEvent tip(text);
    QApplication::sendEvent(&view, &tip);
}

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
        // A pick goes into the selected formula where it can; one that it cannot take, as right after a formula was
        // placed, places a formula of its own at the next press. An atom that cannot go to the side where picks go
        // places none either: the status bar says why.
        view.OnPick(row.message, [&view, &row](int choice) {
            bool taken = false;
            std::optional<AttachRefusal> refusal;
            const bool selected = view.ChangeSelected<CElectronFormulaObj>([&](CElectronFormulaObj& formula) {
                if (row.tool == ID_ESTYLE)
                    refusal = formula.WhyNotAttached(choice);
                taken = std::invoke(row.insert, formula, choice);
            });
            if (taken) {
                view.PlaceCaret();
            } else if (refusal) {
                Tell(view, Explained(*refusal));
                view.ArmTool(ID_NONE);
            } else if (!selected || row.placesWhenRefused) {
                view.ArmTool(row.tool, choice);
            }
        });
        // A press makes a formula around the point with the pick in it, in the frame that the formula grew to take
        // its content in.
        view.OnTool(row.tool, [&view, &row](int choice, Point pt) {
            const auto formula = NewFormula(view, RectF(pt.x, pt.y, 0, 0));
            std::invoke(row.insert, *formula, choice);
            const RectF content = formula->CalcBounds();
            const RectF placed = AroundOnPage(pt, content.w, content.h);
            formula->SetRect({placed.x, placed.y, formula->GetRect().w, formula->GetRect().h});
            // Centred, content of an odd size stands half a unit off the whole units that it is drawn at, and the
            // frame takes it in as drawn, as a key would, so that a key that changes nothing leaves the frame alone.
            formula->SetRect(formula->GetRect().United(formula->GetBounds()));
            formula->ResetRotateCenter();
            view.AddAndSelect(formula);
            view.PlaceCaret();
        });
    }
    view.OnTool(ID_ELECTRON_AREA, [&view](int, Point pt) { view.DragOut(NewFormula(view, RectF(pt.x, pt.y, 0, 0))); });
    view.OnCommand(ID_ELECTRON_STRUCT, {[&view] { OnElectronStruct(view); }});
}

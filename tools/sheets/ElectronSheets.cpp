#include "Sheet.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/electron/ElectronStructObj.h"

namespace {

using Formula = std::shared_ptr<CElectronFormulaObj>;

Formula NewFormula()
{
    auto formula = std::make_shared<CElectronFormulaObj>();
    formula->SetRect({0, 0, 100, 100});
    formula->SetFontProp({.m_lf = LogFont{.lfHeight = 24}});
    return formula;
}

// Types into the text of the node, as a click on it would.
void TypeInto(CElectronFormulaObj& formula, ENodeId node, const QString& text)
{
    const tElectronItem* item = formula.Layout().Find(node);
    formula.SetCaretFromPoint(formula.GetRect().TopLeft().Truncated() + item->TextRect().Center());
    formula.InsertText(text);
}

void AddCommonFormulas(SheetCells& cells)
{
    for (int index = 0; index < kCommonElectronCount; ++index) {
        const Formula formula = NewFormula();
        formula->InsertCommonFormula(index);
        cells.Add(QString::number(index), formula);
    }
}

// Each style as a carbon atom, and on its first open side an atom that shares a pair with it.
void AddAtomStyles(SheetCells& cells)
{
    for (int style = 0; style < kAtomStyleCount; ++style) {
        const Formula formula = NewFormula();
        formula->InsertAtomStyle(style);
        const ENodeId carbon = formula->GetEditState().m_nSelNode;
        formula->InsertElectronPart(0);
        TypeInto(*formula, carbon, u"C"_s);
        cells.Add(QString::number(style), formula, true);
    }
}

// Each part on the right of a sodium atom and on the left of a chlorine one.
void AddElectronParts(SheetCells& cells)
{
    for (int part = 0; part < kElectronPartCount; ++part) {
        const Formula formula = NewFormula();
        formula->InsertAtomStyle(2);
        const ENodeId sodium = formula->GetEditState().m_nSelNode;
        formula->InsertAtomStyle(0);
        const ENodeId chlorine = formula->GetEditState().m_nSelNode;
        TypeInto(*formula, sodium, u"Na"_s);
        TypeInto(*formula, chlorine, u"Cl"_s);
        // The shared side, as the palette sets it.
        const tElectronItem* item = formula->Layout().Find(sodium);
        formula->SetCaretFromPoint(formula->GetRect().TopLeft().Truncated() +
                                   Point{item->m_nX + item->m_nWidth - 1, item->m_nTextY + 2});
        formula->InsertElectronPart(part);
        cells.Add(QString::number(part), formula);
    }
}

void AddReactionItems(SheetCells& cells)
{
    for (int item = 0; item < kElectronReactionCount; ++item) {
        const Formula formula = NewFormula();
        formula->InsertText(u"A"_s);
        formula->InsertReactionSign(item);
        formula->InsertText(u"2"_s);
        cells.Add(QString::number(item), formula, true);
    }
}

// Ready formulas, signs and texts in an equation over two lines.
void AddEquations(SheetCells& cells)
{
    const Formula formula = NewFormula();
    formula->InsertText(u"H2 + Cl2 "_s);
    formula->InsertReactionSign(2);
    formula->InsertText(u"点燃"_s);
    formula->SetCaretFromPoint({1000, 1000});
    formula->InsertText(u" 2HCl"_s);
    formula->InputChar(kEnter);
    formula->InsertCommonFormula(2);
    formula->SetCaretFromPoint({1000, 1000});
    formula->InsertText(u" + "_s);
    formula->InsertCommonFormula(22);
    formula->SetCaretFromPoint({1000, 1000});
    formula->InsertReactionSign(0);
    formula->SetCaretFromPoint({1000, 1000});
    formula->InsertText(u" 2 "_s);
    formula->InsertCommonFormula(23);
    cells.Add(u"equation"_s, formula, true);
}

void AddShellDiagrams(SheetCells& cells)
{
    for (int charge = kLeastCharge; charge <= kMostCharge; ++charge) {
        auto diagram = std::make_shared<CElectronStructObj>(charge);
        diagram->SetKernelCenter({100, 100});
        cells.Add(u"Z = %1"_s.arg(charge), diagram, charge == kMostCharge);
    }
}

const Sheet kCommonFormulas{"electrons", {.columns = 9, .width = 140, .height = 120}, AddCommonFormulas};
const Sheet kAtomStyles{"electron-styles", {.columns = 5, .width = 140, .height = 120}, AddAtomStyles};
const Sheet kElectronParts{"electron-parts", {.columns = 4, .width = 160, .height = 100}, AddElectronParts};
const Sheet kReactionItems{"electron-reactions", {.columns = 6, .width = 140, .height = 110}, AddReactionItems};
const Sheet kEquations{"electron-equations", {.columns = 1, .width = 520, .height = 200}, AddEquations};
const Sheet kShellDiagrams{"shells", {.columns = 6, .width = 180, .height = 170}, AddShellDiagrams};

} // namespace

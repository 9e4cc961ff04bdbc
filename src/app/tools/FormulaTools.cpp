#include "app/tools/FormulaTools.h"

#include "app/tools/Tools.h"

namespace {

// To the right of the content and below it.
constexpr float kSpareRoom = 20;
constexpr RectF kUnplacedFormulaFrame{100, 100, 200, 100};

void AddInFrame(CStelvarionView& view, const std::shared_ptr<COrganicObj>& formula, const RectF& frame)
{
    formula->SetRect(frame);
    formula->ResetRotateCenter();
    view.AddAndSelect(formula);
    view.PlaceCaret();
}

} // namespace

void AddUnplacedFormula(CStelvarionView& view, const std::shared_ptr<COrganicObj>& formula, UnplacedFrame frame)
{
    formula->SetRect(kUnplacedFormulaFrame);
    const RectF content = formula->CalcBounds();
    AddInFrame(view, formula, frame == UnplacedFrame::Fitted ? content : kUnplacedFormulaFrame.United(content));
    view.ShowObjects({formula});
}

void PlaceFormula(CStelvarionView& view, const std::shared_ptr<COrganicObj>& formula, Point pt)
{
    formula->SetFontProp(view.Defaults().m_font);
    const RectF size = formula->CalcBounds();
    const RectF content = AroundOnPage(pt, size.w, size.h);
    AddInFrame(view, formula, {content.x, content.y, content.w + kSpareRoom, content.h + kSpareRoom});
}

void WireFormulas(CStelvarionView& view)
{
    view.OnTool(ID_COMMONTEXT,
                [&view](int, Point pt) { PlaceFormula(view, std::make_shared<COrganicObj>(view.GetToolText()), pt); });
    view.OnTool(ID_ORGANIC_AREA, [&view](int, Point pt) {
        const auto formula = NewObjectAt<COrganicObj>(pt);
        formula->SetFontProp(view.Defaults().m_font);
        view.DragOut(formula);
    });
    view.OnPasteText([&view](const QString& text) {
        AddUnplacedFormula(view, std::make_shared<COrganicObj>(text), UnplacedFrame::Grown);
    });
}

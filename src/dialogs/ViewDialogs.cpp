#include "dialogs/ViewDialogs.h"

#include "palettes/pickers/ValueCombos.h"

namespace {

constexpr int kLongestPageSide = 100'000;

// A negative length is refused, rather than raised to zero.
QWidget* PageSide(Form& form, int& pixels)
{
    const Field<int> side([&pixels] { return pixels; }, [&pixels](int typed) { pixels = typed < 0 ? pixels : typed; });
    return Form::SideBySide(
        {form.Number(side, {.least = -1, .most = kLongestPageSide, .spin = false}), Form::Text(u"像素")});
}

} // namespace

CViewSizeDlg::CViewSizeDlg(int width, int height, QWidget* parent)
    : FormDialog(u"视图大小", parent), m_nWidth(width), m_nHeight(height)
{
    Form& form = AddForm();
    form.Row(u"宽", PageSide(form, m_nWidth));
    form.Row(u"高", PageSide(form, m_nHeight));
}

CViewZoomDlg::CViewZoomDlg(int zoom, QWidget* parent) : FormDialog(u"显示比例", parent), m_nZoom(zoom)
{
    Form& form = AddForm();
    form.Row(u"百分比", form.Number(m_nZoom, {CZoomFactorCombo::kLeast, CZoomFactorCombo::kMost, u"%"}));
}

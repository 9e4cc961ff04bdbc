#include "dialogs/fill/FillDialogs.h"

#include "dialogs/fill/FillPages.h"
#include "dialogs/fill/Previews.h"

#include <QBoxLayout>

std::optional<tFillStyle> EditFillEffects(const tFillStyle& fill, QWidget* parent)
{
    tFillStyle edited = fill;
    return CBrushFillDlg(edited, parent).Run() ? std::optional(edited) : std::nullopt;
}

std::optional<tLineStyle> EditLinePattern(const tLineStyle& line, QWidget* parent)
{
    tFillStyle pattern{.m_nFillType = FILL_PATTERN,
                       .m_nPattern = line.m_nPattern,
                       .m_clrPatternFore = line.m_clrPatternFore,
                       .m_clrPatternBack = line.m_clrPatternBack};
    if (!CLineFillDlg(pattern, parent).Run())
        return std::nullopt;

    tLineStyle edited = line;
    edited.m_nLineType = LINE_PATTERN;
    edited.m_nPattern = pattern.m_nPattern;
    edited.m_clrPatternFore = pattern.m_clrPatternFore;
    edited.m_clrPatternBack = pattern.m_clrPatternBack;
    return edited;
}

SampleDialog::SampleDialog(QStringView title, QWidget* parent) : FormDialog(title, parent)
{
    constexpr QSize kSampleSize(80, 80);
    m_pSample = new PreviewBox(kSampleSize, [this](Canvas& canvas, const Rect& rect) {
        if (m_pSampledPage)
            m_pSampledPage->DrawPreview(canvas, rect);
    });
    m_pSample->setAccessibleName(u"示例"_s);

    auto* aside = new QWidget;
    auto* column = new QVBoxLayout(aside);
    column->setContentsMargins({});
    column->addWidget(Form::Text(m_pSample->accessibleName()));
    column->addWidget(m_pSample);
    PutAside(aside);
}

void SampleDialog::AddFillPage(QStringView title, FillPage* page)
{
    AddPage(title, page);
    // Before any change, the sample shows the fill that the dialog was opened on.
    if (page->MadeTheFill())
        m_pSampledPage = page;
    connect(page, &Form::Edited, this, [=, this] {
        m_pSampledPage = page;
        m_pSample->update();
    });
}

CBrushFillDlg::CBrushFillDlg(tFillStyle& fill, QWidget* parent) : SampleDialog(u"填充效果", parent)
{
    AddFillPage(u"渐变", new CGradualPropertyPage(fill));
    AddFillPage(u"图案", new CPatternPropertyPage(fill));
    AddFillPage(u"纹理", new CTexturePropertyPage(fill));
    AddFillPage(u"图片", new CPicturePropertyPage(fill));
}

CLineFillDlg::CLineFillDlg(tFillStyle& pattern, QWidget* parent) : SampleDialog(u"带图案线条", parent)
{
    AddFillPage(u"图案", new CPatternPropertyPage(pattern));
}

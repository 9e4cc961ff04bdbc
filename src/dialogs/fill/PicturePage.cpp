// The picture page: a file that becomes the fill only once it has been read.
#include "dialogs/fill/FillPages.h"
#include "dialogs/fill/Previews.h"
#include "objects/core/Paint.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr QSize kPreviewSize(300, 220);

struct tPictureFormat
{
    QStringView description;
    QStringView pattern;
};

constexpr tPictureFormat kFormats[] = {
    {u"BMP - Windows 位图", u"*.bmp"}, {u"JPG - JPEG 图片", u"*.jpg"},        {u"TIF  - TIFF 图片", u"*.tif"},
    {u"PCX - PaintBrush", u"*.pcx"},   {u"GIF  - CompuServe 图片", u"*.gif"}, {u"EMF - Windows 增强图元文件", u"*.emf"},
    {u"ICO - Windows 图标", u"*.ico"}, {u"TGA - Targa 图片", u"*.tga"},       {u"PNG - 便携式网络图形", u"*.png"},
};

// One for each format, then one for them all.
QStringList PictureFilters()
{
    QStringList filters;
    QStringList patterns;
    for (const auto& [description, pattern] : kFormats) {
        filters << u"%1 (%2)"_s.arg(description, pattern);
        patterns << pattern.toString();
    }
    return filters << u"所有文件 (%1)"_s.arg(patterns.join(u' '));
}

} // namespace

CPicturePropertyPage::CPicturePropertyPage(tFillStyle& fill) : FillPage(fill, FILL_PICTURE)
{
    auto* preview = new PreviewBox(kPreviewSize, std::bind_front(&CPicturePropertyPage::DrawPreview, this));
    auto* choose = new QPushButton(u"选择图片"_s);
    choose->setAutoDefault(false);

    Group(u"图片");
    Row(preview);
    m_pPath = AddReadout();
    Row(choose);

    Watch([=] { preview->update(); });
    connect(choose, &QPushButton::clicked, this, &CPicturePropertyPage::ChoosePicture);
    connect(preview, &PreviewBox::Pressed, this, [this] {
        if (!m_fill.m_strPicture.isEmpty())
            UsePicture(m_fill.m_strPicture);
    });
}

void CPicturePropertyPage::ChoosePicture()
{
    const QStringList filters = PictureFilters();
    QString filter = filters.back();
    // Qt's own dialog matches the patterns in either letter case.
    const QString path =
        QFileDialog::getOpenFileName(this, u"选择图片..."_s, {}, filters.join(u";;"), &filter,
                                     QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    if (!path.isEmpty())
        UsePicture(path);
}

void CPicturePropertyPage::UsePicture(const QString& path)
{
    if (LoadPictureFile(path).isNull()) {
        QMessageBox box(QMessageBox::Warning, window()->windowTitle(), u"无法读取图片文件 %1"_s.arg(path),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    m_fill.m_nFillType = FILL_PICTURE;
    m_fill.m_strPicture = path;
    m_pPath->setText(fontMetrics().elidedText(path, Qt::ElideMiddle, m_pPath->contentsRect().width()));
    OnEdited();
}

void CPicturePropertyPage::DrawPreview(Canvas& canvas, const Rect& rect) const
{
    DrawPictureFile(canvas, m_fill.m_strPicture, rect);
}

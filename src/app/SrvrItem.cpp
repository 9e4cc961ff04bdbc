#include "app/SrvrItem.h"

#include "objects/ObjectFactory.h"
#include "objects/formula/BondLengthStream.h"

namespace {

constexpr int kMargin = 3;
constexpr PointF kContainerOrigin{4, 4};
constexpr double kPixelsPerInch = 96;
constexpr double kMetresPerInch = 0.0254;
constexpr double kExtentUnitsPerInch = 2540;
// Objects can lie any distance apart; a picture that would be larger than this is scaled down.
constexpr int kLargestPictureSide = 4096;

} // namespace

QSize CStelvarionSrvrItem::OnGetExtent() const
{
    if (m_sel.IsEmpty())
        return {0, 0};
    const QSizeF extent = QSizeF(PixelSize(1)) * kExtentUnitsPerInch / kPixelsPerInch;
    return {Trunc(std::round(extent.width())), Trunc(std::round(extent.height()))};
}

void CStelvarionSrvrItem::OnDraw(Canvas& canvas) const
{
    if (m_sel.IsEmpty())
        return;
    const QSize size = PixelSize(1 + 2 * kMargin);
    canvas.DrawImage(Picture(size), RectF(0, 0, size.width(), size.height()).Translated(kContainerOrigin));
}

std::unique_ptr<QMimeData> CStelvarionSrvrItem::OnGetClipboardData() const
{
    auto data = std::make_unique<QMimeData>();
    CacheSelectionFormats(*data);
    return data;
}

void CStelvarionSrvrItem::CacheSelectionFormats(QMimeData& data) const
{
    data.setData(CF_Stelvarion, WriteObjects(m_sel.Objects()));
    if (const QByteArray lengths = WriteBondLengths(m_sel.Objects()); !lengths.isEmpty())
        data.setData(CF_StelvarionBondLengths, lengths);
    data.setImageData(Picture(PixelSize(2 * kMargin)));
}

QSize CStelvarionSrvrItem::PixelSize(int extra) const
{
    const RectF bounds = m_sel.GetBounds();
    return {Trunc(std::abs(bounds.w)) + extra, Trunc(std::abs(bounds.h)) + extra};
}

QImage CStelvarionSrvrItem::Picture(QSize size) const
{
    const double scale = std::min(1.0, double{kLargestPictureSide} / std::max(size.width(), size.height()));
    QImage picture((size * scale).expandedTo({1, 1}), QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setDotsPerMeterX(qRound(kPixelsPerInch / kMetresPerInch));
    picture.setDotsPerMeterY(picture.dotsPerMeterX());

    QPainter painter(&picture);
    painter.scale(scale, scale);
    Canvas canvas(painter);
    m_sel.DrawAt(canvas, {kMargin, kMargin});
    return picture;
}

#include "app/PageImage.h"

#include <QPainter>

const QRegion& PageImage::Invalidate(const QRect& area)
{
    // Uniting regions costs as much as they have pieces, and thousands of objects may change at once.
    constexpr int kMostPieces = 16;
    m_invalid += area;
    if (m_invalid.rectCount() > kMostPieces)
        m_invalid = m_invalid.boundingRect();
    return m_invalid;
}

const QImage& PageImage::Update(QSize size, qreal pixelRatio, const Drawing& draw)
{
    const QSize pixels = (size * pixelRatio).expandedTo({1, 1});
    if (m_image.size() != pixels || m_image.devicePixelRatio() != pixelRatio) {
        m_image = QImage(pixels, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(pixelRatio);
        m_scratch = m_image;
        m_invalid = QRect({}, size);
    }
    if (m_invalid.isEmpty())
        return m_image;

    const QRegion invalid = std::exchange(m_invalid, {});
    const bool whole = invalid == QRegion(QRect({}, size));
    // Not drawn under a clip: a clip moves the pixels of a thin line that crosses its edge, and the part drawn again
    // would not match the rest.
    QImage& target = whole ? m_image : m_scratch;
    {
        QPainter painter(&target);
        painter.fillRect(invalid.boundingRect(), Qt::white);
        draw(painter, invalid);
    }
    if (!whole) {
        QPainter painter(&m_image);
        painter.setClipRegion(invalid);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, m_scratch);
    }
    return m_image;
}

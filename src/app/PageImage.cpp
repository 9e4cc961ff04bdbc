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
        m_invalid = QRect({}, size);
    }
    if (!m_invalid.isEmpty()) {
        const QRegion invalid = std::exchange(m_invalid, {});
        QPainter painter(&m_image);
        painter.setClipRegion(invalid);
        painter.fillRect(QRect({}, size), Qt::white);
        draw(painter, invalid);
    }
    return m_image;
}

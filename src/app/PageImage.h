// The visible part of the page, kept as an image of which only the invalid parts are ever drawn again. Coordinates are
// those of the widget that shows it.
#pragma once

#include <QImage>
#include <QRegion>

#include <functional>

class PageImage
{
public:
    // Draws whatever meets the region, on a painter of an image of the same size that has been erased within the
    // region. Only the region is kept of what it draws.
    using Drawing = std::function<void(QPainter&, const QRegion&)>;

    // Returns all that is now invalid.
    const QRegion& Invalidate(const QRect& area);
    const QImage& Update(QSize size, qreal pixelRatio, const Drawing& draw);

private:
    QImage m_image;
    QImage m_scratch; // where the invalid parts are drawn before they are copied
    QRegion m_invalid;
};

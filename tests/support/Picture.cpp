#include "support/Picture.h"

#include <gtest/gtest.h>

Picture::Picture(int width, int height, const std::function<void(Canvas&)>& draw, double scale)
    : m_image(width, height, QImage::Format_RGB32)
{
    m_image.fill(Qt::white);
    QPainter painter(&m_image);
    painter.scale(scale, scale);
    Canvas canvas(painter);
    draw(canvas);
}

std::vector<Point> Picture::Ink() const
{
    std::vector<Point> ink;
    for (int y = 0; y < m_image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(m_image.constScanLine(y)), m_image.width());
        for (int x = 0; const QRgb pixel : row) {
            if (pixel != kWhite.argb)
                ink.push_back({x, y});
            ++x;
        }
    }
    return ink;
}

Rect Picture::InkBounds() const
{
    Rect bounds;
    for (const Point p : Ink())
        bounds = bounds.United({p.x, p.y, p.x + 1, p.y + 1});
    return bounds;
}

void Picture::ExpectInk(const tInkCase& expected, Point origin) const
{
    for (const auto& [points, inked] : {std::pair{&expected.ink, true}, {&expected.blank, false}}) {
        for (const Point pt : *points)
            EXPECT_EQ(At(origin.x + pt.x, origin.y + pt.y) != kWhite, inked)
                << expected.item << ": " << pt.x << ", " << pt.y;
    }
}

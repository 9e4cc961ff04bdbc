#include "app/PageImage.h"

#include <QPainter>

#include <gmock/gmock.h>

namespace {

constexpr QSize kSize{300, 200};

// Thin lines at all sorts of slopes and fractional ends.
void DrawLines(QPainter& painter)
{
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 40; ++i)
        painter.drawLine(QPointF(3.3 + 7.1 * i, 1.7), QPointF(290.6 - 5.3 * i, 198.2 - 0.9 * i));
}

} // namespace

TEST(PageImage, APartDrawnAgainMatchesADrawingOfTheWhole)
{
    PageImage image;
    const auto draw = [](QPainter& painter, const QRegion&) { DrawLines(painter); };
    QImage whole(kSize, QImage::Format_RGB32);
    whole.fill(Qt::white);
    {
        QPainter painter(&whole);
        DrawLines(painter);
    }
    EXPECT_EQ(image.Update(kSize, 1, draw), whole);
    for (const QRect area : {QRect(20, 30, 55, 41), QRect(101, 7, 13, 170), QRect(0, 150, 300, 9)}) {
        image.Invalidate(area);
        EXPECT_EQ(image.Update(kSize, 1, draw), whole) << area.x() << ' ' << area.y();
    }
}

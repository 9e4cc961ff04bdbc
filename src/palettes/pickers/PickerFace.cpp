#include "palettes/pickers/PickerFace.h"

#include "platform/TextMetrics.h"

#include <QGuiApplication>
#include <QIcon>

#include <map>

namespace {

constexpr int kIconSize = 16;
constexpr int kBarHeight = 4;
constexpr int kBoxInset = 2;
constexpr float kBoxPenWidth = 3;

} // namespace

void DrawPickerFace(Canvas& canvas, const Rect& rect, const tPickerFace& face, Color color,
                    const PreviewPainter& preview, bool disabled)
{
    if (face.style == tPickerFace::Box) {
        const Rect box = rect.Inflated(-kBoxInset);
        canvas.FillRect(box, kWhite);
        preview(box);
        canvas.Stroke(Path().AddRectangle(box), {kBlue, kBoxPenWidth});
        return;
    }

    // The icons leave their lowest rows free for the bar.
    const auto [left, top] = rect.Center() - Point{kIconSize / 2, kIconSize / 2 + 1};
    const int barTop = top + kIconSize + 1 - kBarHeight;
    if (face.style == tPickerFace::Letter)
        DrawCaption(canvas, {left, top - 3, left + kIconSize, barTop + 2}, u"A");
    else
        DrawNamedIcon(canvas, {left, top}, face.icon, disabled);
    canvas.FillRect(RectF(left, barTop, kIconSize, kBarHeight), disabled ? kGrey : color.Opaque());
}

void DrawNamedIcon(Canvas& canvas, Point topLeft, QStringView name, bool disabled)
{
    // Buttons paint their icons whenever the selection changes, and a QIcon is slow to make from a file.
    static std::map<std::tuple<QString, qreal, bool>, QImage> icons;
    QImage& image = icons[{name.toString(), qApp->devicePixelRatio(), disabled}];
    if (image.isNull()) {
        const QIcon::Mode mode = disabled ? QIcon::Disabled : QIcon::Normal;
        image = QIcon(u":/icons/%1.png"_s.arg(name)).pixmap(kIconSize, mode).toImage();
    }
    canvas.DrawImage(image, RectF(topLeft.x, topLeft.y, kIconSize, kIconSize));
}

void DrawCaption(Canvas& canvas, const Rect& rect, QStringView text)
{
    const LogFont font{.lfHeight = rect.Height()};
    canvas.DrawText(Point{rect.left + (rect.Width() - TextMetrics(font).Width(text)) / 2, rect.top}, text, font);
}

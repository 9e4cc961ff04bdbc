#include "platform/Canvas.h"

#include "platform/TextMetrics.h"

#include <QPaintEngine>

namespace {

const QList<qreal> kPixelDots{3, 3};

// In pen widths.
QList<qreal> DashPattern(int dash)
{
    switch (dash) {
    case DASH_DASH:
        return {3, 1};
    case DASH_DOT:
        return {1, 1};
    case DASH_DASH_DOT:
        return {3, 1, 1, 1};
    case DASH_DASH_DOT_DOT:
        return {3, 1, 1, 1, 1, 1};
    default:
        return {};
    }
}

// The ellipse or rectangle through the centres of a box's outermost pixels.
RectF PixelBox(const Rect& box)
{
    const Rect r = box.Normalized();
    return Rect{r.left, r.top, std::max(r.left, r.right - 1), std::max(r.top, r.bottom - 1)};
}

Point CentredOrigin(const Rect& box, QStringView text, const TextMetrics& metrics)
{
    return {box.left + (box.Width() - metrics.Width(text)) / 2, box.top + (box.Height() - metrics.Height()) / 2};
}

} // namespace

Canvas::Canvas(QPainter& painter, PrintedText* printed)
    : m_painter(painter), m_dScale(std::sqrt(std::abs(painter.deviceTransform().determinant()))), m_pPrinted(printed)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

Canvas::~Canvas()
{
    m_painter.restore();
}

Canvas::Clip::Clip(Canvas& canvas, const Path& area) : m_painter(canvas.m_painter)
{
    m_painter.save();
    if (area.IsEmpty())
        m_painter.setClipRect(QRect(), Qt::IntersectClip);
    else
        m_painter.setClipPath(area.ToQPainterPath(), Qt::IntersectClip);
}

Canvas::Clip::Clip(Canvas& canvas, const RectF& area) : Clip(canvas, Path().AddRectangle(area)) {}

Canvas::Clip::~Clip()
{
    m_painter.restore();
}

RectF Canvas::VisibleArea() const
{
    const QPaintDevice& device = *m_painter.device();
    // A recording has no edges of its own; a page-sized area stands in for them.
    constexpr int kRecordedExtent = 4096;
    const bool recording = device.devType() == QInternal::Picture;
    const QRectF all(0, 0, recording ? kRecordedExtent : device.width(), recording ? kRecordedExtent : device.height());
    QRectF area = m_painter.worldTransform().inverted().mapRect(all);
    if (m_painter.hasClipping())
        area &= m_painter.clipBoundingRect();
    return RectF(area.x(), area.y(), area.width(), area.height()).Inflated(1 / m_dScale);
}

void Canvas::Stroke(const Path& path, const Pen& pen)
{
    const double width = UsablePenWidth(pen.width);
    QPen native = FlatPen(pen.tile.isNull() ? QBrush(pen.color.ToQColor()) : QBrush(pen.tile), width);
    const QList<qreal> dashes = pen.dashLengths.isEmpty() ? DashPattern(pen.dash) : pen.dashLengths;
    if (width * m_dScale <= 1) {
        native.setWidth(1);
        native.setCosmetic(true);
        // With flat caps a hairline would lose the pixel at one of its ends, and leave corners open.
        if (dashes.isEmpty())
            native.setCapStyle(Qt::SquareCap);
    }
    if (!dashes.isEmpty())
        native.setDashPattern(dashes);
    m_painter.strokePath(path.ToQPainterPath(), native);
}

void Canvas::StrokeLine(PointF from, PointF to, const Pen& pen)
{
    Stroke(Path().AddLine(from, to), pen);
}

void Canvas::Fill(const Path& path, Color color)
{
    if (color.Alpha() != 0)
        Fill(path, QBrush(color.ToQColor()));
}

void Canvas::Fill(const Path& path, const QBrush& brush)
{
    m_painter.fillPath(path.ToQPainterPath(), brush);
}

void Canvas::FillRect(const RectF& rect, Color color)
{
    Fill(Path().AddRectangle(rect), color);
}

void Canvas::FillTiled(const Path& path, const QImage& tile, PointF origin, double opacity)
{
    if (tile.isNull() || path.IsEmpty())
        return;
    QBrush brush(tile);
    brush.setTransform(QTransform::fromTranslate(Trunc(origin.x) % tile.width(), Trunc(origin.y) % tile.height()));
    m_painter.setOpacity(opacity);
    Fill(path, brush);
    m_painter.setOpacity(1);
}

void Canvas::DrawImage(const QImage& image, const RectF& target)
{
    if (image.isNull() || Path().AddRectangle(target).IsEmpty())
        return;
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    m_painter.drawImage(target.Normalized().ToQRectF(), image);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

void Canvas::DrawLine(Point from, Point to, const PixelPen& pen)
{
    const PointF span = PointF(to) - from;
    const float steps = std::max(std::abs(span.x), std::abs(span.y));
    if (steps == 0)
        return;
    if (pen.width > 1)
        DrawPath(Path().AddLine(from, to), pen);
    else if (steps == 1)
        FillRect(RectF(from.x, from.y, 1, 1), pen.color);
    else
        DrawPath(Path().AddLine(from, PointF(to) - span * (1 / steps)), pen);
}

void Canvas::DrawPath(const Path& path, const PixelPen& pen, Color brush)
{
    // A coordinate names a whole pixel, which is several device pixels when the picture is enlarged.
    const bool hairline = pen.width <= 1 && m_dScale <= 1;
    const QPainterPath centered = path.ToQPainterPath().translated(0.5, 0.5);
    if (brush.Alpha() != 0)
        m_painter.fillPath(centered, brush.ToQColor());
    if (pen.color.Alpha() == 0)
        return;

    QPen native(pen.color.ToQColor(), UsablePenWidth(std::max(pen.width, 1)));
    native.setCosmetic(hairline);
    native.setCapStyle(pen.dotted ? Qt::FlatCap : pen.width > 1 ? Qt::RoundCap : Qt::SquareCap);
    native.setJoinStyle(pen.width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    native.setMiterLimit(1);
    if (pen.dotted)
        native.setDashPattern(kPixelDots);
    m_painter.strokePath(centered, native);
}

void Canvas::DrawPolygon(Points points, const PixelPen& pen, Color brush)
{
    DrawPath(Path().AddPolygon(points), pen, brush);
}

void Canvas::DrawCorneredPolygon(Points points, const PixelPen& pen, Color brush)
{
    DrawPolygon(points, pen, brush);
    for (const PointF corner : points)
        FillRect(RectF(corner.x, corner.y, 1, 1), pen.color);
}

void Canvas::DrawRectangle(const Rect& rect, const PixelPen& pen, Color brush)
{
    DrawPath(Path().AddRectangle(PixelBox(rect)), pen, brush);
}

void Canvas::DrawEllipse(const Rect& box, const PixelPen& pen, Color brush)
{
    DrawPath(Path().AddEllipse(PixelBox(box)), pen, brush);
}

void Canvas::DrawArc(const Rect& box, Point from, Point to, const PixelPen& pen)
{
    DrawPath(Path().AddArcBetween(PixelBox(box), from, to), pen);
}

int Canvas::DrawText(PointF origin, QStringView text, const LogFont& font, Color color)
{
    const TextMetrics metrics(font);
    const int width = metrics.Width(text);
    const RectF cell(origin.x, origin.y, width, metrics.Height());
    if (Path().AddRectangle(cell).IsEmpty())
        return width;

    m_painter.setPen(color.ToQColor());
    for (const QGlyphRun& run : metrics.Glyphs(text, m_pPrinted))
        m_painter.drawGlyphRun(origin.ToQPointF(), run);

    const float thickness = std::max(1, metrics.Height() / 20);
    if (font.lfUnderline)
        FillRect({cell.x, cell.y + metrics.Ascent() + thickness, cell.w, thickness}, color);
    if (font.lfStrikeOut)
        FillRect({cell.x, cell.y + metrics.Ascent() * 0.7, cell.w, thickness}, color);
    return width;
}

void Canvas::DrawTextCentred(const Rect& box, QStringView text, const LogFont& font, Color color)
{
    DrawText(CentredOrigin(box, text, TextMetrics(font)), text, font, color);
}

Rect Canvas::CentredTextArea(const Rect& box, QStringView text, const LogFont& font)
{
    const TextMetrics metrics(font);
    const Rect cell{0, 0, metrics.Width(text), metrics.Height()};
    return cell.United(metrics.Ink(text)).Translated(CentredOrigin(box, text, metrics));
}

void Canvas::InvertOutline(const Path& path)
{
    QPen pen(Qt::white, 1, Qt::SolidLine, Qt::FlatCap);
    pen.setCosmetic(true);
    pen.setDashPattern(kPixelDots);
    m_painter.setCompositionMode(QPainter::CompositionMode_Difference);
    m_painter.strokePath(path.ToQPainterPath(), pen);
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

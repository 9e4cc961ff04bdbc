#include "objects/core/Paint.h"

#include "objects/core/Gradients.h"
#include "objects/core/Patterns.h"
#include "objects/core/Textures.h"

#include <QCache>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

namespace {

// A patterned pen repeats this much of its pattern, which is more than one tile.
constexpr int kPenPatternSize = 10;
constexpr float kPickBand = 5;
constexpr float kTickPitch = 10;
constexpr qsizetype kPictureCacheBytes = 256 << 20;

void FillWithTile(Canvas& canvas, const Path& area, const QImage& tile, int transparency)
{
    canvas.FillTiled(area, tile, area.Bounds().TopLeft(), (255 - std::clamp(transparency, 0, 255)) / 255.0);
}

bool ClipsOutline(const tFillStyle& fill)
{
    return fill.m_nFillType >= FILL_PATTERN && fill.m_nFillType <= FILL_PICTURE;
}

void StrokeInside(Canvas& canvas, const Path& path, const Pen& pen)
{
    Path enclosing;
    for (const Path& figure : path.Figures()) {
        if (figure.HasArea())
            enclosing.AddPath(figure);
        else
            canvas.Stroke(figure, pen);
    }
    // The half that shows must still be a whole pixel, or the right and bottom edges would vanish.
    Pen inner = pen;
    inner.width = std::max<float>(pen.width, 2 / canvas.Scale());
    const Canvas::Clip clip(canvas, path);
    canvas.Stroke(enclosing, inner);
}

} // namespace

std::optional<Pen> StylePen(const tLineStyle& line)
{
    if (line.m_nLineType == LINE_SOLID)
        return Pen{line.m_clrLine, line.m_fWidth, line.m_nDashStyle};
    if (line.m_nLineType == LINE_PATTERN) {
        QImage tile =
            CreatePatternBitmap(line.m_nPattern, line.m_clrPatternFore, line.m_clrPatternBack, kPenPatternSize);
        if (!tile.isNull())
            return Pen{.width = line.m_fWidth, .tile = std::move(tile)};
    }
    return {};
}

void StrokePath(Canvas& canvas, const Path& path, const tLineStyle& line)
{
    if (const auto pen = StylePen(line))
        canvas.Stroke(path, *pen);
}

void StrokeLine(Canvas& canvas, PointF from, PointF to, const tLineStyle& line)
{
    StrokePath(canvas, Path().AddLine(from, to), line);
}

void FillPath(Canvas& canvas, const Path& path, const tFillStyle& fill)
{
    switch (fill.m_nFillType) {
    case FILL_SOLID:
        return canvas.Fill(path, fill.m_clrSolid);
    case FILL_PATTERN:
        return FillPattern(canvas, path, fill.m_nPattern, fill.m_clrPatternFore, fill.m_clrPatternBack,
                           fill.m_nTransparency);
    case FILL_GRADIENT:
        return FillGradient(canvas, path, fill.m_clrGradient1, fill.m_clrGradient2, fill.m_nGradientStyle);
    case FILL_TEXTURE:
        return FillWithTile(canvas, path, TextureImage(fill.m_nTexture), fill.m_nTransparency);
    case FILL_PICTURE:
        const Canvas::Clip clip(canvas, path);
        return DrawPictureFile(canvas, fill.m_strPicture, path.Bounds());
    }
}

void PaintStyledPath(Canvas& canvas, const Path& path, const tLineStyle& line, const tFillStyle& fill)
{
    FillPath(canvas, path, fill);
    StrokeFilledPath(canvas, path, line, fill);
}

void StrokeFilledPath(Canvas& canvas, const Path& path, const tLineStyle& line, const tFillStyle& fill)
{
    const auto pen = StylePen(line);
    if (pen && ClipsOutline(fill))
        StrokeInside(canvas, path, *pen);
    else if (pen)
        canvas.Stroke(path, *pen);
}

double PickBandWidth(const tLineStyle& line)
{
    return UsablePenWidth(line.m_fWidth) + kPickBand;
}

bool HitOutline(const Path& path, const tLineStyle& line, PointF pt)
{
    return path.OutlineContains(pt, PickBandWidth(line));
}

int WideLineReach(const tLineStyle& line)
{
    return Trunc(std::max(UsablePenWidth(line.m_fWidth) - 1, 0.0) * kMitreLimit / 2);
}

std::pair<int, int> RowsWithin(const RectF& area, const tRows& rows, double angle, PointF pivot)
{
    std::array corners = area.Corners();
    for (PointF& corner : corners)
        corner = RotatePoint(-angle, corner, pivot);
    const RectF unturned = RectF::Bounding(corners);
    const auto rowAt = [&](double y) { return Trunc((y - rows.top) / rows.pitch); };
    const auto [first, last] = std::minmax({rowAt(unturned.y), rowAt(unturned.Bottom())});
    return {std::max(first, 0), std::min(last, rows.count - 1)};
}

void DrawScaleMarks(Canvas& canvas, const RectF& rc, const tLineStyle& line, double angle, PointF pivot)
{
    const int count = Trunc(std::abs(rc.h) / kTickPitch - 1);
    auto pen = StylePen(line);
    if (count <= 0 || !pen)
        return;
    pen->dash = DASH_SOLID;

    const double top = rc.y + std::copysign(kTickPitch, rc.h);
    const double pitch = static_cast<double>(rc.h) / count;
    const RectF visible = canvas.VisibleArea().Inflated(UsablePenWidth(pen->width));
    const auto [first, last] = RowsWithin(visible, {top, pitch, count}, angle, pivot);

    Path ticks;
    for (int i = first; i <= last; ++i) {
        const double inset = i % 2 == 0 ? 3. / 8 : 1. / 4;
        const double y = top + i * pitch;
        ticks.MoveTo({rc.x + inset * rc.w, y}).LineTo({rc.x + (1 - inset) * rc.w, y});
    }
    canvas.Stroke(ticks.Rotated(angle, pivot), *pen);
}

void FillPattern(Canvas& canvas, const Path& area, int pattern, Color fore, Color back, int transparency)
{
    FillWithTile(canvas, area, CreatePatternBitmap(pattern, fore, back), transparency);
}

void FillPatternRect(Canvas& canvas, const RectF& rc, int pattern, Color fore, Color back, int transparency)
{
    FillPattern(canvas, Path().AddRectangle(rc), pattern, fore, back, transparency);
}

void FillTextureRect(Canvas& canvas, const RectF& rc, int texture, int transparency)
{
    FillWithTile(canvas, Path().AddRectangle(rc), TextureImage(texture), transparency);
}

QImage LoadPictureFile(const QString& path)
{
    // The path comes from a document: reading a pipe or a device could block for ever.
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return {};

    static QCache<QString, QImage> pictures(kPictureCacheBytes);
    const QString key = u"%1 %2 "_s.arg(file.lastModified().toMSecsSinceEpoch()).arg(file.size()) + path;
    if (const QImage* cached = pictures.object(key))
        return *cached;

    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    pictures.insert(key, new QImage(picture), picture.sizeInBytes() + key.size());
    return picture;
}

void DrawPictureFile(Canvas& canvas, const QString& path, const RectF& rc)
{
    canvas.DrawImage(LoadPictureFile(path), rc);
}

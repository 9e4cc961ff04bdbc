// How a vessel is painted and outlined.
#include "objects/core/Contents.h"
#include "objects/vessel/ContainerObj.h"
#include "platform/TextMetrics.h"

namespace {

// The two lines of a label meet at this fraction of the frame's height.
constexpr double kLabelMiddle = 5. / 6;

} // namespace

void CContainerObj::DrawAt(Canvas& canvas, const RectF& rc) const
{
    const tVesselKindInfo& kind = KindInfo();
    const RectF frame = kind.width.Applied(rc);
    const tVesselShape shape = kind.shape(frame);
    if (shape.hitPath.IsEmpty())
        return;
    const PointF pivot = shape.pivot.value_or(frame.Center());

    PaintParts(canvas, shape.behind, pivot);
    PaintContents(canvas, shape, pivot);
    PaintParts(canvas, shape.inFront, pivot);
    if (kind.graduation)
        DrawScaleMarks(canvas, kind.graduation->ScaleIn(frame), m_line, m_dRotateAngle, pivot);
    for (const tLabelLine& line : LabelLines(frame))
        canvas.DrawText(line.m_rcCell.TopLeft(), line.m_strText, m_lfLabel, m_clrText.ToColor());
}

void CContainerObj::PaintParts(Canvas& canvas, const std::vector<tVesselPart>& parts, PointF pivot) const
{
    for (const tVesselPart& part : parts) {
        const Path path = part.path.Rotated(m_dRotateAngle, pivot);
        if (part.shade)
            canvas.Fill(path, *part.shade);
        else
            PaintStyledPath(canvas, path, m_line, m_fill);
    }
}

void CContainerObj::PaintContents(Canvas& canvas, const tVesselShape& shape, PointF pivot) const
{
    if (!ShowsLiquid() && !ShowsSolid())
        return;
    for (const Path& unturned : shape.interiors) {
        const Path interior = unturned.Rotated(m_dRotateAngle, pivot);
        if (ShowsLiquid())
            DrawLiquid(canvas, interior, m_fLiquidLevel, m_liquidLine, m_liquidFill);
        if (ShowsSolid())
            DrawSolid(canvas, interior, KindInfo().contents & SOLID_FILLS_ALL ? 1 : m_fSolidLevel, m_solidFill);

        // Contents cover the inner half of a wall. A wall one pixel wide has no other half, and would vanish.
        if (m_line.m_fWidth * canvas.Scale() < 2) {
            const Canvas::Clip clip(canvas, interior);
            StrokePath(canvas, shape.walls.Rotated(m_dRotateAngle, pivot), m_line);
        }
    }
}

// The label stays level when the flask is turned.
std::vector<CContainerObj::tLabelLine> CContainerObj::LabelLines(const RectF& frame) const
{
    if (m_nKind != CK_VOLUMETRIC_FLASK)
        return {};
    const TextMetrics metrics(m_lfLabel);
    const Rect box = frame.Truncated();
    const auto centered = [&](const QString& text, int top) {
        const int width = metrics.Width(text);
        return tLabelLine{text, {box.left + (box.Width() - width) / 2, top, width, metrics.Height()}};
    };
    const int middle = Trunc(frame.At(0, kLabelMiddle).y);
    return {centered(u"%1ml"_s.arg(m_nCapacity), middle - metrics.Height()),
            centered(u"%1℃"_s.arg(m_nTemperature), middle)};
}

void CContainerObj::DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const
{
    const RectF frame = KindInfo().SizingWidth().Applied(rc);
    const tVesselShape shape = KindInfo().shape(frame);
    if (shape.dragOutline.IsEmpty())
        return;
    const PointF pivot = shape.pivot.value_or(m_ptRotateCenter).Truncated();
    const auto placed = [&](const Path& path) { return path.Truncated().Rotated(m_dRotateAngle, pivot).Truncated(); };

    canvas.InvertOutline(placed(shape.dragOutline));
    canvas.InvertOutline(placed(VisibleOutlineTicks(canvas, frame, pivot)));
    if (KindInfo().contents & NO_LEVEL_HANDLES)
        return;
    if (ShowsLiquid())
        DrawLiquidOutline(canvas, placed(shape.interiors.front()), m_fLiquidLevel);
    if (ShowsSolid())
        DrawSolidOutline(canvas, placed(shape.interiors.front()), m_fSolidLevel);
}

Path CContainerObj::VisibleOutlineTicks(const Canvas& canvas, const RectF& frame, PointF pivot) const
{
    Path ticks;
    if (const auto& graduation = KindInfo().graduation) {
        const tRows rows = graduation->outlineTicks.Rows(frame);
        const auto [first, last] = RowsWithin(canvas.VisibleArea(), rows, m_dRotateAngle, pivot);
        for (int i = first; i <= last; ++i)
            ticks.StartFigure().AddLines(graduation->outlineTicks.Tick(frame, rows, i));
    }
    return ticks;
}

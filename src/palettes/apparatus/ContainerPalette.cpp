#include "palettes/apparatus/ContainerPalette.h"

#include "objects/vessel/VesselKinds.h"

namespace {

constexpr int kDryingAgentPattern = 5;

// The part of a cell or a face in which a kind's figure is drawn.
RectF IconBox(int kind, const Rect& rect, bool onFace)
{
    const RectF all = rect;
    const int w = rect.Width();
    const int h = rect.Height();
    const RectF narrowed(rect.left + w / 5, rect.top, 3 * w / 5, h);
    switch (kind) {
    case CK_ROUND_FLASK:
    case CK_FLAT_FLASK:
    case CK_DISTILLING_FLASK:
        return onFace ? narrowed : all;
    case CK_SPHERICAL_VESSEL:
    case CK_SPHERICAL_VESSEL_STOPCOCK:
        return onFace ? narrowed : RectF(rect.left, rect.top + h / 6, w, 5 * h / 6);
    case CK_TRIANGLE_FLASK:
    case CK_EMPTY_TEST_TUBE:
    case CK_CONICAL_FLASK:
        return all.Part(1. / 3, 0, 1. / 3, 1);
    case CK_BASE_BURETTE:
    case CK_DROPPER:
    case CK_TEST_TUBE:
    case CK_GRADUATED_TEST_TUBE:
        return {rect.left + w / 3, rect.top, w / 3, h};
    case CK_TROUGH:
    case CK_CONDENSER:
    case CK_STOPPERED_GLASS_TUBE:
        return all.Part(0, 1. / 3, 1, 1. / 3);
    case CK_EVAPORATING_DISH:
    case CK_HEMISPHERICAL_VESSEL:
        return {rect.left, rect.top + h / 3, w, h / 3};
    case CK_ALCOHOL_LAMP:
    case CK_DRYING_TUBE:
        return {rect.left, rect.top + h / 4, w, h / 2};
    case CK_U_TUBE:
    case CK_STRAIGHT_U_TUBE:
    case CK_SIDEARM_U_TUBE:
        return all.Part(0, 1. / 6, 1, 5. / 6);
    case CK_VOLUMETRIC_FLASK:
        return all.Part(1. / 5, 0, 4. / 5, 1);
    default:
        return all;
    }
}

Path IconOutline(int kind, const RectF& box)
{
    // A U-tube's bend is as thick as its arms are wide. Stretching a narrower one gives the icon's thinner bend.
    constexpr RectF kUTubeModel(0, 0, 24, 40);
    const auto shape = VesselKindInfo(kind).shape;
    switch (kind) {
    case CK_GAS_JAR:
        return vessel::BottleOutline(box, 1. / 8, 1. / 4, 1. / 4);
    case CK_GRADUATED_BEAKER:
        return shape(box).walls;
    case CK_SEP_FUNNEL_FLAT:
        return vessel::FlatSepFunnelOutline(box, 1. / 20, 11. / 24);
    case CK_FUNNEL:
        return vessel::FunnelOutline(box, 1. / 2);
    case CK_U_TUBE:
    case CK_STRAIGHT_U_TUBE:
    case CK_SIDEARM_U_TUBE:
        return shape(kUTubeModel).walls.Mapped(FrameMap{kUTubeModel, box});
    default:
        return shape(box).dragOutline;
    }
}

// The ticks of the drag outline, closer together.
std::optional<tTickRule> IconTicks(int kind)
{
    const auto& graduation = VesselKindInfo(kind).graduation;
    if (!graduation)
        return {};
    tTickRule rule = graduation->outlineTicks;
    rule.pitch = 5;
    if (kind == CK_GRADUATED_BEAKER)
        std::tie(rule.lead, rule.length) = std::tuple(0, 1);
    else if (kind == CK_GRADUATED_TEST_TUBE)
        std::tie(rule.pitch, rule.lead) = std::tuple(3, 1);
    else if (kind == CK_MEASURING_CYLINDER)
        std::tie(rule.pitch, rule.lead, rule.length) = std::tuple(3, 3, 31. / 32);
    return rule;
}

void DrawTicks(Canvas& canvas, const tTickRule& rule, const RectF& box)
{
    const tRows rows = rule.Rows(box);
    for (int i = 0; i < rows.count; ++i) {
        const auto [left, right] = rule.Tick(box, rows, i);
        canvas.DrawLine(left.Truncated(), right.Truncated());
    }
}

void DrawSphere(Canvas& canvas, const RectF& box, bool withStopcock)
{
    const vessel::tSphere sphere(box);
    canvas.DrawPath(Path().AddPolygon(sphere.neck).Truncated());
    if (withStopcock) {
        const auto side = [&](int direction) {
            return ParallelSegment(sphere.stopcockAxis[0].Truncated(), sphere.stopcockAxis[1].Truncated(),
                                   direction * Trunc(sphere.stopcockHalfWidth));
        };
        const auto [outerTop, outerBottom] = side(1);
        const auto [innerTop, innerBottom] = side(-1);
        canvas.DrawPolygon({outerTop, outerBottom, innerBottom, innerTop}, {}, kTransparent);
    }
    canvas.DrawArc(sphere.box.Truncated(), sphere.neck[1].Truncated(), sphere.neck[2].Truncated());
}

// With the object's own pen, for the figures that are too fine for whole pixels.
void DrawUnrounded(Canvas& canvas, const tVesselShape& shape)
{
    for (const tVesselPart& part : shape.behind) {
        if (part.shade)
            canvas.Fill(part.path, *part.shade);
        else
            canvas.Stroke(part.path, {});
    }
}

} // namespace

const tPalette CContainerPopup::kPalette{
    .tooltip = u"容器",
    .message = WM_PICK_CONTAINER,
    .grid = {.rows = 5, .cols = 8, .cellWidth = 32, .cellHeight = 48},
    .itemCount = CK_COUNT,
    .nameOf = [](int kind) { return VesselKindInfo(kind).name; },
    .paint = DrawCell,
};

void CContainerPopup::DrawCell(Canvas& canvas, const tCell& cell)
{
    const int kind = cell.item;
    const RectF box = IconBox(kind, cell.WithFaceMargin(), cell.onFace);
    const tVesselShape shape = VesselKindInfo(kind).shape(box);
    switch (kind) {
    case CK_SPHERICAL_VESSEL:
    case CK_SPHERICAL_VESSEL_STOPCOCK:
        return DrawSphere(canvas, box, kind == CK_SPHERICAL_VESSEL_STOPCOCK);
    case CK_BROWN_NARROW_BOTTLE:
    case CK_BROWN_WIDE_BOTTLE:
        return canvas.DrawPath(shape.walls.Truncated(), {}, kBrownGlass);
    case CK_CONDENSER:
        canvas.DrawPath(shape.walls.Truncated());
        return canvas.DrawPath(shape.inFront.front().path.Truncated(), {}, kWhite);
    case CK_STOPPERED_GLASS_TUBE:
        return DrawUnrounded(canvas, shape);
    case CK_DRYING_TUBE:
        DrawUnrounded(canvas, shape);
        return FillPattern(canvas, shape.interiors.front(), kDryingAgentPattern, kYellow, kBlack);
    default:
        canvas.DrawPath(IconOutline(kind, box).Truncated());
        if (const auto ticks = IconTicks(kind))
            DrawTicks(canvas, *ticks, box);
    }
}

#include "palettes/apparatus/AdminiclePalette.h"

#include "objects/apparatus/AdminicleKinds.h"
#include "objects/core/Paint.h"

namespace {

constexpr int kGauzeTeeth = 5;
constexpr double kTickPitch = 5;
constexpr int kPowderTransparency = 20;

enum Look
{
    Thin,
    Bold,
    BoldOnFace,
    Dotted,
    Painted,  // In the styles of a new object,
    FillOnly, // and the same without its outline.
};

// The part of the cell in which the kind's own figure is drawn, in fractions.
struct tBox
{
    double u = 0;
    double v = 0;
    double width = 1;
    double height = 1;
};

constexpr tBox Centered(double width, double height)
{
    return {(1 - width) / 2, (1 - height) / 2, width, height};
}

struct tIcon
{
    tAdminicleKind kind;
    Look look = Thin;
    tBox box{};
    std::optional<tBox> faceBox{};
};

// The other kinds fill the cell with a thin line.
constexpr tIcon kIcons[] = {
    {AK_JET_TUBE, Thin, Centered(1, 2. / 3)},
    {AK_WOOD_BLOCK, FillOnly},
    {AK_CANDLE, Thin, Centered(1. / 3, 1)},
    {AK_FLAME, Painted},
    {AK_STOPPER, Thin, Centered(0.5, 0.5)},
    {AK_STOPPER2, Painted, Centered(0.5, 0.5), Centered(1. / 3, 0.5)},
    {AK_STRAIGHT_STOPPER, Painted, Centered(1. / 3, 0.5)},
    {AK_HANDLE_STOPPER, Thin, Centered(1, 0.6)},
    {AK_RUBBER_TUBE, Painted, Centered(1. / 7, 1)},
    {AK_STRAIGHT_RUBBER_TUBE, Painted, Centered(1, 0.2)},
    {AK_BENT_RUBBER_TUBE, Painted, Centered(0.6, 0.6)},
    {AK_GLASS_PLATE, Thin, {0.2, 0.2, 0.8, 0.8}},
    {AK_PIN, Thin, Centered(0.6, 1)},
    {AK_WATER_DROP, Thin, Centered(0.2, 0.2)},
    {AK_TWO_DROPS, Thin, Centered(0.2, 0.6)},
    {AK_LUMP_SOLID, FillOnly, Centered(1, 0.6)},
    {AK_POWDER_SOLID, FillOnly, Centered(1, 0.6)},
    {AK_BUBBLE, Thin, Centered(1, 0.6)},
    {AK_GAUZE, Bold, Centered(1, 0.2)},
    {AK_COTTON, Thin, Centered(0.6, 0.6)},
    {AK_FOUNTAIN, Dotted, Centered(1, 0.6)},
    {AK_PINCH_CLAMP, Bold, Centered(1, 1. / 3)},
    {AK_IRON_WIRE, Bold, Centered(1, 1. / 7), tBox{0, 2. / 7, 1, 0.2}},
    {AK_FOIL, BoldOnFace, Centered(1. / 3, 2. / 3)},
    {AK_MATCH, BoldOnFace, Centered(1, 1. / 7), Centered(1, 0.2)},
    {AK_GRANULAR_SOLID, BoldOnFace, Centered(0.5, 0.5)},
    {AK_STRIP_SOLID, BoldOnFace, Centered(0.5, 1)},
    {AK_GLASS_PLATE2, Painted, Centered(1, 1. / 7)},
    {AK_STRONG_LIGHT, BoldOnFace},
    {AK_TONGS, BoldOnFace, Centered(1, 0.5), Centered(1, 0.6)},
    {AK_KEY, BoldOnFace},
    {AK_DRAWING_PIN, Bold, {}, Centered(2. / 3, 1)},
};

tIcon IconOf(int kind)
{
    const auto* icon = std::ranges::find(kIcons, kind, &tIcon::kind);
    return icon != std::end(kIcons) ? *icon : tIcon{static_cast<tAdminicleKind>(kind)};
}

RectF FigureBox(const tIcon& icon, const Rect& rect, bool onFace)
{
    const int width = rect.Width();
    const int height = rect.Height();
    const auto column = [&](double left, double columnWidth) {
        return RectF(rect.left + left, rect.top, columnWidth, height);
    };
    switch (icon.kind) {
    case AK_GLASS_ROD:
        return column(0.4 * width, std::min(height / 10., width / 3.));
    case AK_DEFLAGRATING_SPOON:
        return column(width / 3., std::min(height / 6., width / 3.));
    case AK_THERMOMETER:
        return column(3 * width / 7, width / 7);
    default:
        const tBox box = onFace ? icon.faceBox.value_or(icon.box) : icon.box;
        return RectF(rect).Part(box.u, box.v, box.width, box.height);
    }
}

// Drawn apart from the lines, since a truncated path would not stay round.
struct tSketch
{
    Pieces lines;
    std::vector<RectF> ellipses;
};

tSketch WithEllipsesFrom(size_t firstEllipse, const Pieces& figures)
{
    tSketch sketch;
    for (const Path& figure : figures) {
        if (sketch.lines.size() < firstEllipse)
            sketch.lines.push_back(figure);
        else
            sketch.ellipses.push_back(figure.Bounds());
    }
    return sketch;
}

// Wider-spaced than the object's, and without its signs. Places across are ninths of the width.
tSketch BatterySketch(const RectF& box, int cells, bool meter)
{
    const auto at = [&](double ninths, double v) { return box.At(ninths / 9, v); };
    const auto wire = [&](int from, int to) { return LinePiece(at(from, 0.5), at(to, 0.5)); };
    const int first = meter ? 5 : 3;
    const int last = first + 2 * cells - 1;

    tSketch sketch{{wire(meter ? 4 : 0, first), wire(last, 9)}};
    if (meter) {
        sketch.lines.push_back(wire(0, 1));
        sketch.ellipses.push_back(RectF::Around(at(2.5, 0.5), box.w / 3, box.w / 3));
    }
    for (int plate = first; plate <= last; ++plate) {
        const double inset = (plate - first) % 2 == 0 ? 4. / 9 : 1. / 3;
        sketch.lines.push_back(LinePiece(at(plate, inset), at(plate, 1 - inset)));
    }
    return sketch;
}

tSketch Sketch(int kind, const RectF& box)
{
    const Pieces pieces = AdminiclePieces(kind, box);
    switch (kind) {
    case AK_THERMOMETER:
        return {{pieces[0], ThermometerSketch(box, kTickPitch)}};
    case AK_HANDLE_STOPPER:
        return WithEllipsesFrom(2, pieces[0].Figures());
    case AK_PIN: {
        // The knobs are moved out, to clear the shaft.
        tSketch sketch = WithEllipsesFrom(1, pieces[0].Figures());
        for (RectF& knob : sketch.ellipses)
            knob.y += knob.Center().y < box.Center().y ? -1 : 3;
        return sketch;
    }
    case AK_TWO_DROPS:
        return {{AdminiclePieces(AK_WATER_DROP, box.Part(0, 0, 1, 1. / 3))[0],
                 AdminiclePieces(AK_WATER_DROP, box.Part(0, 2. / 3, 1, 1. / 3))[0]}};
    case AK_BUBBLE:
        return WithEllipsesFrom(0, pieces);
    case AK_GAUZE:
        return {{GauzeFigure(box, kGauzeTeeth)}};
    case AK_KEY:
        return WithEllipsesFrom(1, pieces);
    case AK_METER_BATTERY:
    case AK_METER_BATTERY2:
        return BatterySketch(box, kind == AK_METER_BATTERY ? 2 : 1, true);
    case AK_BATTERY:
    case AK_BATTERY2:
        return BatterySketch(box, kind == AK_BATTERY ? 2 : 1, false);
    default:
        return {pieces};
    }
}

void DrawSketched(Canvas& canvas, const tIcon& icon, const RectF& box, bool onFace)
{
    const bool bold = icon.look == Bold || (icon.look == BoldOnFace && onFace);
    const bool whiteInside = onFace && (icon.kind == AK_KEY || icon.kind >= AK_METER_BATTERY);
    const PixelPen pen{.width = bold ? 2 : 1, .dotted = icon.look == Dotted};
    const tSketch sketch = Sketch(icon.kind, box);
    for (const Path& line : sketch.lines)
        canvas.DrawPath(line.Truncated(), pen);
    for (const RectF& ellipse : sketch.ellipses)
        canvas.DrawEllipse(ellipse.Truncated(), pen, whiteInside ? kWhite : kTransparent);
}

void DrawPainted(Canvas& canvas, const tIcon& icon, const RectF& box)
{
    tLineStyle line{.m_nLineType = icon.look == FillOnly ? LINE_NONE : LINE_SOLID};
    tFillStyle fill{.m_nTransparency = icon.kind == AK_POWDER_SOLID ? kPowderTransparency : 0};
    ApplyAdminicleStyles(icon.kind, line, fill);
    for (const Path& piece : AdminiclePieces(icon.kind, box))
        PaintStyledPath(canvas, piece, line, fill);
}

} // namespace

const tPalette CAdminiclePopup::kPalette{
    .tooltip = u"辅助设备",
    .message = WM_PICK_ADMINICLE,
    .grid = {.rows = 6, .cols = 7, .cellWidth = 32, .cellHeight = 48},
    .itemCount = AK_COUNT,
    .nameOf = AdminicleName,
    .paint = DrawCell,
};

void CAdminiclePopup::DrawCell(Canvas& canvas, const tCell& cell)
{
    const tIcon icon = IconOf(cell.item);
    const RectF box = FigureBox(icon, cell.WithFaceMarginAtSides(), cell.onFace);
    if (icon.look == Painted || icon.look == FillOnly)
        DrawPainted(canvas, icon, box);
    else
        DrawSketched(canvas, icon, box, cell.onFace);
}

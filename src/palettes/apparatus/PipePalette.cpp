#include "palettes/apparatus/PipePalette.h"

#include "objects/core/Figure.h"
#include "objects/tubing/PipeKinds.h"

namespace {

// The bends of the icons keep these lengths in pixels, so that a bend stays round in a small cell.
constexpr double kAcuteBend = 5;
constexpr double kObtuseBend = 10;
constexpr double kSmallBox = 8;
constexpr double kEndCutOffset = 2;
// The obtuse codes whose end cut is lifted by that much off the edge where the sloping leg ends.
constexpr int kLiftedEndCuts[] = {PK_OBTUSE, PK_OBTUSE + 1, PK_OBTUSE + 3, PK_SMALL_OBTUSE + 1, PK_LARGE_OBTUSE + 1};

// clang-format off
constexpr std::array kSquare{
    std::array{Start(0, 0.9), Line(0, 1), Line(1, 1), Line(1, 0), Line(0.9, 0), Line(0.9, 0.9), Close()},
    std::array{Start(0, 0), Line(0, 0.1), Line(0.9, 0.1), Line(0.9, 1), Line(1, 1), Line(1, 0), Close()},
    std::array{Start(0, 0), Line(0, 1), Line(1, 1), Line(1, 0.9), Line(0.1, 0.9), Line(0.1, 0), Close()},
    std::array{Start(0, 0), Line(0, 1), Line(0.1, 1), Line(0.1, 0.1), Line(1, 0.1), Line(1, 0), Close()},
};

// Each has bends of its own, so they are not mirror images of each other.
constexpr std::array kRound{
    std::array{Start(0, 0.9), Line(0, 1), Line(0.75, 1), Curve({7. / 8, 1}, {1, 7. / 8}, {1, 0.75}), Line(1, 0),
               Line(0.9, 0), Line(0.9, 0.675), Curve({0.9, 0.84375}, {0.84375, 0.9}, {0.675, 0.9}), Line(0, 0.9)},
    std::array{Start(0, 0), Line(0, 0.1), Line(0.675, 0.1), Curve({0.84375, 0.1}, {0.9, 0.09375}, {0.9, 0.75}),
               Line(0.9, 1), Line(1, 1), Line(1, 3. / 8), Curve({1, 1. / 8}, {7. / 8, 0}, {0.75, 0}), Line(0, 0)},
    std::array{Start(0, 0), Line(0, 0.75), Curve({0, 7. / 8}, {1. / 8, 1}, {0.25, 1}), Line(1, 1), Line(1, 0.9),
               Line(0.325, 0.9), Curve({0.2125, 0.9}, {0.1, 7. / 8}, {0.1, 0.75}), Line(0.1, 0), Line(0, 0)},
    std::array{Start(1, 0), Line(0.25, 0), Curve({1. / 8, 0}, {0, 1. / 8}, {0, 0.25}), Line(0, 1), Line(0.1, 1),
               Line(0.1, 0.325), Curve({0.1, 0.15625}, {0.15625, 0.1}, {0.325, 0.1}), Line(1, 0.1), Line(1, 0)},
};

// In along the top from the right, down at a third of the width, and round a U into a short arm.
constexpr std::array kThreefold{
    Start(0, 5. / 6), Line(0, 11. / 12),
    Curve({0, 23. / 24}, {1. / 12, 1}, {1. / 6, 1}),
    Curve({0.25, 1}, {1. / 3, 23. / 24}, {1. / 3, 11. / 12}),
    Line(1. / 3, 0.2),
    Curve({1. / 3, 0.15}, {11. / 30, 0.1}, {0.4, 0.1}),
    Line(1, 0.1), Line(1, 0), Line(61. / 150, 0),
    Curve({8. / 25, 0}, {7. / 30, 0.05}, {7. / 30, 0.1}),
    Line(7. / 30, 5. / 6), Line(7. / 30, 13. / 15),
    Curve({7. / 30, 53. / 60}, {0.2, 0.9}, {1. / 6, 0.9}),
    Curve({2. / 15, 0.9}, {0.1, 53. / 60}, {0.1, 13. / 15}),
    Line(0.1, 5. / 6), Line(0, 5. / 6),
};
// clang-format on

// The upright leg on the right edge over the full height; the other rises to the left edge at the angle.
Path Acute(const RectF& region, double degrees)
{
    const double k = std::tan(Radians(degrees));
    const double d = region.w;
    const double v = d / 10;
    const double w = v * std::sin(Radians(degrees));
    const double a = d - v - w;
    const double g = region.h - v * std::cos(Radians(degrees));
    const double l = region.x, t = region.y, b = region.Bottom(), x = region.Right();
    const double reach = w + v + kAcuteBend;

    const PointF start = a <= kAcuteBend ? PointF(l + w, t + g) : PointF(l + w, t + g - k * (a - kAcuteBend));
    const PointF cutBottom =
        d <= kAcuteBend ? PointF(l, b) : PointF(l, b - k * (d - v - v * std::cos(Radians(degrees)) - kAcuteBend));
    const bool narrow = d <= kSmallBox;
    const bool flat = region.h <= kSmallBox;
    const PointF outerStart = narrow ? PointF(l, b) : PointF(l + a - kAcuteBend, b);
    const PointF outer1 = narrow ? PointF(l + 4 * d / 5, b) : PointF(x - reach / 5, b);
    const PointF outer2 = flat ? PointF(x, t + 4 * region.h / 5) : PointF(x, b - k * reach / 5);
    const PointF outerEnd = flat ? PointF(x, t) : PointF(x, b - k * reach);
    const PointF innerStart = g <= kAcuteBend ? PointF(x - v, t) : PointF(x - v, t + g - kAcuteBend * k);
    const PointF inner1 = g <= kAcuteBend ? PointF(x - v, t + g / 2) : PointF(x - v, t + g - kAcuteBend / 2 * k);
    const PointF inner2 = a <= kAcuteBend ? PointF(l + w + a / 2, t + g) : PointF(x - v - kAcuteBend / 2, t + g);
    const PointF innerEnd = a <= kAcuteBend ? PointF(l + w, t + g) : PointF(x - v - kAcuteBend, t + g);

    return Path()
        .AddLines({start, cutBottom, outerStart})
        .CurveTo(outer1, outer2, outerEnd)
        .AddLines({{x, t}, {x - v, t}, innerStart})
        .CurveTo(inner1, inner2, innerEnd)
        .LineTo(start);
}

// The upright leg hangs from the top right corner; the other falls to the bottom left corner at the angle. The
// offset lifts the end cut's corner on the left edge.
Path Obtuse(const RectF& region, double wall, double degrees, double endCutOffset)
{
    const double k = std::tan(Radians(degrees));
    const double s = std::sin(Radians(degrees));
    const double c = std::cos(Radians(degrees));
    const double x0 = region.x, t = region.y, b = region.Bottom(), h = region.h, x = region.Right();
    const double outerRun = region.w - wall * s;
    const double innerRun = region.w - wall;
    const double outerCorner = k * outerRun >= h ? t : b - k * outerRun;
    const double innerCorner = k * innerRun >= h - wall * c ? t : b - wall * c - k * innerRun;
    const auto onPage = [t](double y) { return std::max(y, t); };

    const PointF outerStart = h <= k * outerRun + kObtuseBend ? PointF(x, t) : PointF(x, outerCorner - kObtuseBend);
    const PointF outerEnd =
        outerRun <= kObtuseBend ? PointF(x, t) : PointF(x - kObtuseBend, onPage(outerCorner + kObtuseBend * k));
    const PointF innerStart = innerRun <= kObtuseBend
                                  ? PointF(x - wall, t)
                                  : PointF(x - wall - kObtuseBend, onPage(innerCorner + kObtuseBend * k));
    const PointF innerEnd =
        h - wall * c <= k * innerRun + kObtuseBend ? PointF(x - wall, t) : PointF(x - wall, innerCorner - kObtuseBend);

    return Path()
        .AddLines({{x - wall, t}, {x, t}, outerStart})
        .CurveTo({x, outerCorner}, {x, outerCorner}, outerEnd)
        .AddLines({{x0 + wall * s, b}, {x0, b - wall * c - endCutOffset}, innerStart})
        .CurveTo({x - wall, innerCorner}, {x - wall, innerCorner}, innerEnd)
        .LineTo({x - wall, t});
}

// The band lies in the middle of the box, a seventh of its height or a fifth of its width thick.
Path Straight(int kind, const Rect& rc)
{
    const int w = rc.Width();
    const int h = rc.Height();
    const Rect band = kind == PK_STRAIGHT_H ? Rect{rc.left, rc.top + 3 * h / 7, rc.right, rc.top + 3 * h / 7 + h / 7}
                                            : Rect{rc.left + 2 * w / 5, rc.top, rc.left + 2 * w / 5 + w / 5, rc.bottom};
    return Path().AddPolygon({PointF(band.left, band.top), PointF(band.left, band.bottom),
                              PointF(band.right, band.bottom), PointF(band.right, band.top)});
}

// The region in which a bend's first code is drawn, and which its mirror images share.
RectF BendRegion(int bend, const Rect& rc)
{
    const int w = rc.Width();
    const int h = rc.Height();
    if (bend == PK_ACUTE || bend == PK_SMALL_ACUTE)
        return {rc.left, rc.top, std::min(w, h), h};
    if (bend == PK_LARGE_OBTUSE)
        return {rc.left + w / 5, rc.top, 3 * w / 5, h};
    return RectF(rc);
}

Path MirroredBend(int kind, const Rect& rc)
{
    const int bend = PipeBend(kind);
    const RectF region = BendRegion(bend, rc);
    const double minSide = std::min(rc.Width(), rc.Height());
    Path figure;
    switch (bend) {
    case PK_ACUTE:
        figure = Acute(region, 30);
        break;
    case PK_SMALL_ACUTE:
        figure = Acute(region, 15);
        break;
    case PK_OBTUSE:
    case PK_SMALL_OBTUSE:
    case PK_LARGE_OBTUSE: {
        const double wall = bend != PK_LARGE_OBTUSE ? minSide / 10
                            : region.w <= region.h  ? region.w / 5
                                                    : region.h / 10;
        const double degrees = bend == PK_OBTUSE ? 30 : bend == PK_SMALL_OBTUSE ? 10 : 60;
        const bool offset = std::ranges::find(kLiftedEndCuts, kind) != std::end(kLiftedEndCuts);
        figure = Obtuse(region, wall, degrees, offset ? kEndCutOffset : 0);
        break;
    }
    default:
        return {};
    }
    return figure.Mapped(FrameMap{region, MirrorForPipe(kind, region)});
}

Path IconOutline(int kind, const Rect& rc)
{
    switch (PipeBend(kind)) {
    case PK_SQUARE:
        return PlaceFigure(kSquare[kind - PK_SQUARE], RectF(rc));
    case PK_ROUND:
        return PlaceFigure(kRound[kind - PK_ROUND], RectF(rc));
    case PK_STRAIGHT_H:
    case PK_STRAIGHT_V:
        return Straight(kind, rc);
    case PK_THREEFOLD:
        return PlaceFigure(kThreefold, RectF(rc));
    default:
        return MirroredBend(kind, rc);
    }
}

} // namespace

const tPalette CPipePopup::kPalette{
    .tooltip = u"导管",
    .message = WM_PICK_PIPE,
    .grid = {.rows = 4, .cols = 8, .cellWidth = 32, .cellHeight = 48},
    .itemCount = PK_COUNT,
    .initialChoice = PK_STRAIGHT_H,
    .nameOf = PipeName,
    .paint = DrawCell,
};

void CPipePopup::DrawCell(Canvas& canvas, const tCell& cell)
{
    canvas.DrawPath(IconOutline(cell.item, cell.WithFaceMarginAtSides()).Truncated());
}

#include "palettes/apparatus/LinkerPalette.h"

#include "objects/tubing/LinkerKinds.h"

namespace {

using enum LinkerShape;

constexpr int kDotRadius = 2;
constexpr int kStraightDot = 4;
constexpr int kStraightInset = 2;
// Heads of arcs, bridges and elbows keep these sizes in pixels, whatever the box.
constexpr int kBridgeHeadGap = 2;
constexpr int kHeadLength = 3;
constexpr int kHeadHalfWidth = 3;

// a·extent/n in fractions of a cell's side, each computed as one integer quotient.
struct tFraction
{
    int a;
    int n;

    int Of(int extent) const { return a * extent / n; }
};

struct tBoxRule
{
    tFraction left, top, right, bottom;

    Rect In(const Rect& rc) const
    {
        const int w = rc.Width();
        const int h = rc.Height();
        return {rc.left + left.Of(w), rc.top + top.Of(h), rc.left + right.Of(w), rc.top + bottom.Of(h)};
    }
};

constexpr tBoxRule kElbowBox{{1, 6}, {1, 6}, {5, 6}, {5, 6}};

// The box in which a figure is laid out, in whole pixels. The face shows level arcs and straight lines taller than a
// cell does.
Rect FigureBox(const tLinkerKindInfo& info, const Rect& rc, bool onFace)
{
    if (info.IsElbow())
        return kElbowBox.In(rc);
    if (info.shape == Straight)
        return (onFace ? tBoxRule{{1, 4}, {0, 1}, {3, 4}, {1, 1}} : kElbowBox).In(rc);
    if (info.IsSideways())
        return (onFace ? tBoxRule{{1, 3}, {1, 6}, {2, 3}, {5, 6}} : tBoxRule{{1, 3}, {1, 8}, {2, 3}, {7, 8}}).In(rc);
    return (onFace ? tBoxRule{{1, 4}, {1, 6}, {3, 4}, {5, 6}} : tBoxRule{{1, 6}, {1, 3}, {5, 6}, {2, 3}}).In(rc);
}

// Arcs are two Bézier curves; the other figures are polylines.
std::vector<PointF> FigurePoints(const tLinkerKindInfo& info, const Rect& box)
{
    using enum LinkerHeading;
    const int l = box.left, t = box.top, r = box.right, b = box.bottom, w = box.Width(), h = box.Height();
    const auto [cx, cy] = box.Center();
    switch (info.shape) {
    case Arc:
        switch (info.heading) {
        case Up:
            return {{l, b}, {l, cy}, {l + w / 4, t}, {cx, t}, {l + 3 * w / 4, t}, {r, cy}, {r, b}};
        case Down:
            return {{l, t}, {l, cy}, {l + w / 4, b}, {cx, b}, {l + 3 * w / 4, b}, {r, cy}, {r, t}};
        case Left:
            return {{r, t}, {l + 3 * w / 4, t}, {l, t + h / 4}, {l, cy}, {l, t + 3 * h / 4}, {l + 3 * w / 4, b},
                    {r, b}};
        case Right:
            return {{l, t}, {l + w / 4, t}, {r, t + h / 4}, {r, cy}, {r, t + 3 * h / 4}, {l + 3 * w / 4, b}, {l, b}};
        }
        break;
    case Bridge:
        switch (info.heading) {
        case Up:
            return {{l, b}, {l, t}, {r, t}, {r, b}};
        case Down:
            return {{l, t}, {l, b}, {r, b}, {r, t}};
        case Left:
            return {{r, t}, {l, t}, {l, b}, {r, b}};
        case Right:
            return {{l, t}, {r, t}, {r, b}, {l, b}};
        }
        break;
    case Elbow:
        if (info.rising)
            return info.heading == Right ? std::vector<PointF>{{l, b}, {r, b}, {r, t}}
                                         : std::vector<PointF>{{l, b}, {l, t}, {r, t}};
        return info.heading == Down ? std::vector<PointF>{{l, t}, {l, b}, {r, b}}
                                    : std::vector<PointF>{{l, t}, {r, t}, {r, b}};
    case DoubleElbow:
        if (info.rising)
            return info.heading == Up ? std::vector<PointF>{{l, b}, {l, cy}, {r, cy}, {r, t}}
                                      : std::vector<PointF>{{l, b}, {cx, b}, {cx, t}, {r, t}};
        return info.heading == Down ? std::vector<PointF>{{l, t}, {l, cy}, {r, cy}, {r, b}}
                                    : std::vector<PointF>{{l, t}, {cx, t}, {cx, b}, {r, b}};
    case Straight:
        return {{l + kStraightInset, t + kStraightInset}, {r - kStraightInset, b - kStraightInset}};
    default:
        break;
    }
    return {};
}

using tTriangle = std::array<PointF, 3>;

// An arc's heads are drawn by hand, relative to their end: at the last point, then at the first.
struct tArcHeads
{
    LinkerHeading heading;
    tTriangle atLast;
    tTriangle atFirst;
};

constexpr tArcHeads kArcHeads[] = {
    {LinkerHeading::Up, {{{0, -3}, {-5, -5}, {1, -6}}}, {{{0, -3}, {-1, -6}, {5, -5}}}},
    {LinkerHeading::Down, {{{0, 3}, {-5, 5}, {1, 6}}}, {{{0, 3}, {-1, 6}, {5, 5}}}},
    {LinkerHeading::Left, {{{-2, -2}, {-5, -7}, {-7, 1}}}, {{{-2, 2}, {-7, -1}, {-5, 7}}}},
    {LinkerHeading::Right, {{{2, -2}, {5, -7}, {7, 1}}}, {{{1, 1}, {6, -2}, {3, 6}}}},
};

// A head that points away from the neighbour of its end, along an upright or level segment.
tTriangle HeadAlong(PointF neighbour, PointF end, int gap)
{
    const PointF d = end - neighbour;
    const PointF along(d.x > 0 ? 1 : d.x < 0 ? -1 : 0, d.y > 0 ? 1 : d.y < 0 ? -1 : 0);
    const PointF across(-along.y * kHeadHalfWidth, along.x * kHeadHalfWidth);
    const PointF tip = end - along * gap;
    const PointF base = tip - along * kHeadLength;
    return {tip, base + across, base - across};
}

// The straight line's heads grow with the box, and lie at 22.5° either side of the diagonal.
tTriangle StraightHead(PointF tip, int length, int sign)
{
    const double spread = length * (std::sqrt(2.0) - 1);
    const auto cut = [](double v) { return std::trunc(v); };
    return {tip, PointF(cut(tip.x + sign * spread), tip.y + sign * length),
            PointF(tip.x + sign * length, cut(tip.y + sign * spread))};
}

tTriangle HeadAt(const tLinkerKindInfo& info, const Rect& box, const std::vector<PointF>& points, bool atLast)
{
    const PointF end = atLast ? points.back() : points.front();
    const PointF neighbour = atLast ? points[points.size() - 2] : points[1];
    switch (info.shape) {
    case Arc: {
        const auto* row = std::ranges::find(kArcHeads, info.heading, &tArcHeads::heading);
        tTriangle head = atLast ? row->atLast : row->atFirst;
        for (PointF& p : head)
            p = p + end;
        return head;
    }
    case Bridge:
        return HeadAlong(neighbour, end, kBridgeHeadGap);
    case Straight: {
        const int sign = atLast ? -1 : 1;
        return StraightHead(end + PointF(kStraightInset, kStraightInset) * sign, box.Width() / 4, sign);
    }
    default:
        return HeadAlong(neighbour, end, 0);
    }
}

std::vector<Rect> Dots(const tLinkerKindInfo& info, const Rect& box, const std::vector<PointF>& points)
{
    if (info.shape == Straight)
        return {{box.left, box.top, box.left + kStraightDot, box.top + kStraightDot},
                {box.right - kStraightDot, box.bottom - kStraightDot, box.right, box.bottom}};
    if (!info.HasChord())
        return {};
    std::vector<Rect> dots;
    for (const PointF p : {points.front(), points.back()})
        dots.push_back(SquareAround(p.Truncated(), kDotRadius));
    return dots;
}

} // namespace

const tPalette CLinkerPopup::kPalette{
    .tooltip = u"连接器",
    .message = WM_PICK_LINKER,
    .grid = {.rows = 7, .cols = 8, .cellWidth = 32, .cellHeight = 32},
    .itemCount = LK_STRAIGHT_TWO_ARROWS + 1,
    .initialChoice = LK_STRAIGHT,
    .nameOf = [](int kind) { return LinkerKindInfo(kind).name; },
    .paint = DrawCell,
};

void CLinkerPopup::DrawCell(Canvas& canvas, const tCell& cell)
{
    const tLinkerKindInfo info = LinkerKindInfo(cell.item);
    const Rect box = FigureBox(info, cell.rect, cell.onFace);
    const std::vector<PointF> points = FigurePoints(info, box);
    if (points.empty())
        return;
    canvas.DrawPath(info.shape == Arc ? Path().AddBeziers(points) : Path().AddLines(points));
    for (const bool atLast : {false, true}) {
        if (atLast ? info.headAtEnd : info.headAtStart) {
            const tTriangle head = HeadAt(info, box, points, atLast);
            canvas.DrawPolygon(head, {}, kBlack);
        }
    }
    for (const Rect& dot : Dots(info, box, points))
        canvas.DrawEllipse(dot, {}, kBlack);
}

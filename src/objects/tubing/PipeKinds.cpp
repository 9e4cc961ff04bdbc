#include "objects/tubing/PipeKinds.h"

namespace {

// Beyond this the two walls of a bend would cross.
constexpr float kMaxThicknessRatio = 0.5f;
// How far along the legs the bends reach, unless the frame is too small for that.
constexpr double kAcuteBend = 5;
constexpr double kObtuseBend = 10;

// The outlines are laid out from (0, 0) to (w, h), for a tube that is t wide.
struct tSize
{
    double w;
    double h;
    double t;
};

// Continues the path round a right-angled corner, by a quarter circle.
void AddQuarterBend(Path& path, PointF from, PointF corner, PointF to)
{
    constexpr double kReach = 0.5523;
    path.LineTo(from).CurveTo(Lerp(from, corner, kReach), Lerp(to, corner, kReach), to);
}

Path RightAngle(tSize size, double outerRadius)
{
    const auto [w, h, t] = size;
    const double innerRadius = std::max(outerRadius - t, 0.0);
    Path path = Path().AddLine({0, h - t}, {0, h});
    AddQuarterBend(path, {w - outerRadius, h}, {w, h}, {w, h - outerRadius});
    path.AddLine({w, 0}, {w - t, 0});
    AddQuarterBend(path, {w - t, h - t - innerRadius}, {w - t, h - t}, {w - t - innerRadius, h - t});
    return path.CloseFigure();
}

// The second leg rises from the bottom right corner to the left edge, or to the top if it gets there first.
Path Acute(tSize size, double degrees)
{
    const auto [w, h, t] = size;
    const double slope = std::tan(Radians(degrees));
    const PointF across(-t * std::sin(Radians(degrees)), t * std::cos(Radians(degrees)));
    const PointF inner(w - t, h - across.y);
    const double bend = std::min({kAcuteBend, (inner.x + across.x) / 2.0, inner.y / 2.0});
    const double run = std::min(inner.x + across.x - bend, inner.y / slope);
    const PointF legStart(inner.x - bend, inner.y);
    const PointF legEnd = legStart - PointF(run, run * slope);
    const double outerBend = t - across.x + bend;

    return Path()
        .AddLines({legEnd, legEnd + across, legStart + across})
        .CurveTo({w - outerBend / 5, h}, {w, h - slope * outerBend / 5}, {w, h - slope * outerBend})
        .AddLines({{w, 0}, {inner.x, 0}, {inner.x, inner.y - slope * bend}})
        .CurveTo({inner.x, inner.y - slope * bend / 2}, {inner.x - bend / 2, inner.y}, legStart)
        .CloseFigure();
}

// The second leg falls to the bottom left corner. In a flat frame it ends earlier, and leaves a stub of the first.
Path Obtuse(tSize size, double degrees)
{
    const auto [w, h, t] = size;
    const double slope = std::tan(Radians(degrees));
    const PointF across(t * std::sin(Radians(degrees)), t * std::cos(Radians(degrees)));
    const double room = h - across.y;
    const double run = std::min(w - t, (room - std::min(2 * t, room / 2)) / slope);
    const PointF legEnd(w - t - run, room);
    const PointF inner(w - t, room - run * slope);
    const PointF outer(w, h - (run + t - across.x) * slope);
    const double bend = std::min<double>({kObtuseBend, run, inner.y});
    const PointF up(0, -bend);
    const PointF alongLeg(-bend, bend * slope);

    return Path()
        .AddLines({{inner.x, 0}, {w, 0}, outer + up})
        .CurveTo(outer, outer, outer + alongLeg)
        .AddLines({legEnd + across, legEnd, inner + alongLeg})
        .CurveTo(inner, inner, inner + up)
        .CloseFigure();
}

// In along the top from the right, down at a third of the width, and round a U into a short arm.
Path Threefold(tSize size)
{
    const double h = size.h;
    const double t = std::min({size.t, size.w / 7, h / 8});
    const double right = size.w / 3;
    const double middle = right / 2;
    const double mouth = 5 * h / 6;
    const double outerTurn = 11 * h / 12;
    const double innerTurn = std::min(outerTurn, h - 4 * t / 3);
    const PointF bendCenter(right + 2 * t / 3, 5 * t / 3);

    Path path = Path().AddLine({t, mouth}, {0, mouth});
    AddQuarterBend(path, {0, outerTurn}, {0, h}, {middle, h});
    AddQuarterBend(path, {middle, h}, {right, h}, {right, outerTurn});
    AddQuarterBend(path, {right, bendCenter.y}, {right, t}, {bendCenter.x, t});
    path.AddLine({size.w, t}, {size.w, 0});
    AddQuarterBend(path, {bendCenter.x, 0}, {right - t, 0}, {right - t, bendCenter.y});
    AddQuarterBend(path, {right - t, innerTurn}, {right - t, h - t}, {middle, h - t});
    AddQuarterBend(path, {middle, h - t}, {t, h - t}, {t, innerTurn});
    return path.CloseFigure();
}

Path Straight(tSize size)
{
    return Path().AddRectangle({0, 0, size.w, size.h});
}

struct tBend
{
    tPipeKind first;
    QStringView name;
    Path (*outline)(tSize size);
};

constexpr tBend kBends[] = {
    {PK_SQUARE, u"直角导管", [](tSize size) { return RightAngle(size, 0); }},
    {PK_ROUND, u"圆角导管", [](tSize size) { return RightAngle(size, std::min(size.w, size.h) / 4); }},
    {PK_ACUTE, u"锐角导管", [](tSize size) { return Acute(size, 30); }},
    {PK_SMALL_ACUTE, u"小锐角导管", [](tSize size) { return Acute(size, 15); }},
    {PK_OBTUSE, u"钝角导管", [](tSize size) { return Obtuse(size, 30); }},
    {PK_SMALL_OBTUSE, u"小钝角导管", [](tSize size) { return Obtuse(size, 10); }},
    {PK_LARGE_OBTUSE, u"大钝角导管", [](tSize size) { return Obtuse(size, 60); }},
    {PK_STRAIGHT_H, u"直导管", Straight},
    {PK_STRAIGHT_V, u"直导管", Straight},
    {PK_THREEFOLD, u"三折导管", Threefold},
};

const tBend* FindBend(int kind)
{
    const auto* found = std::ranges::find(kBends, PipeBend(kind), &tBend::first);
    return found == std::end(kBends) ? nullptr : found;
}

} // namespace

RectF MirrorForPipe(int kind, const RectF& rc)
{
    const int mirror = kind - PipeBend(kind);
    const RectF frame = mirror & PIPE_UPSIDE_DOWN ? rc.Part(0, 1, 1, -1) : rc;
    return mirror & PIPE_REVERSED ? frame.Part(1, 0, -1, 1) : frame;
}

QStringView PipeName(int kind)
{
    const tBend* bend = FindBend(kind);
    return bend ? bend->name : QStringView();
}

Path PipeFigure(int kind, const RectF& rc, float thicknessRatio)
{
    const tBend* bend = FindBend(kind);
    const RectF layout(0, 0, std::abs(rc.w), std::abs(rc.h));
    if (!bend || layout == RectF())
        return {};
    const double thickness = std::clamp(thicknessRatio, 0.f, kMaxThicknessRatio) * std::min(layout.w, layout.h);
    return bend->outline({layout.w, layout.h, thickness}).Mapped(FrameMap{layout, MirrorForPipe(kind, rc)});
}

#include "objects/shapes/ReverReactionKinds.h"

#include "objects/core/Figure.h"

namespace {

// The length of an axis's head, and half its width. The axes lie that far inside the frame.
constexpr double kHead = 1. / 30;
constexpr Fraction kOrigin{kHead, 1 - kHead};
constexpr double kFallingStart = 1. / 9;
constexpr double kLevelEnd = 8. / 9;

// A curve leaves the upright axis along it, and arrives level.
struct tCurve
{
    double leave;  // The height of its first control,
    double arrive; // and how far across its second one lies.
    Fraction end;
};

struct tGraph
{
    double axisShortfall;
    tCurve falling;
    tCurve rising;
};

constexpr std::array<tGraph, RRK_COUNT> kGraphs{{
    {kHead, {2.5 / 9, 5. / 30, {0.5, 4. / 9}}, {0.8, 5. / 30, {1. / 3, 19. / 30}}},
    {0, {3. / 9, 0.25, {0.5, 5. / 9}}, {7. / 9, 0.25, {0.5, 5. / 9}}},
    {0, {4. / 9, 0.25, {0.5, 7. / 9}}, {19. / 30, 0.25, {0.5, 0.3}}},
}};

bool IsKnown(int kind)
{
    return kind >= 0 && kind < RRK_COUNT;
}

void AddCurve(Path& path, double start, const tCurve& curve, const RectF& rc)
{
    AddFigure(path,
              std::array{Start(kHead, start), Curve({kHead, curve.leave}, {curve.arrive, curve.end.v}, curve.end)}, rc);
}

void AddLine(Path& path, Fraction from, Fraction to, const RectF& rc)
{
    AddFigure(path, std::array{Start(from.u, from.v), Line(to.u, to.v)}, rc);
}

} // namespace

Path ReverReactionLines(int kind, const RectF& rc)
{
    if (!IsKnown(kind))
        return {};
    const auto& [shortfall, falling, rising] = kGraphs[kind];
    Path path;
    AddLine(path, kOrigin, {kOrigin.u, shortfall}, rc);
    AddLine(path, kOrigin, {1 - shortfall, kOrigin.v}, rc);
    AddCurve(path, kFallingStart, falling, rc);
    AddCurve(path, kOrigin.v, rising, rc);
    AddLine(path, falling.end, {kLevelEnd, falling.end.v}, rc);
    if (kind != RRK_MEETING)
        AddLine(path, rising.end, {kLevelEnd, rising.end.v}, rc);
    return path;
}

std::vector<tArrowHead> ReverReactionHeads(int kind, const RectF& rc)
{
    if (!IsKnown(kind))
        return {};
    return {{rc.At(kHead, 0), rc.At(0, kHead), rc.At(2 * kHead, kHead)},
            {rc.At(1, kOrigin.v), rc.At(1 - kHead, 1 - 2 * kHead), rc.At(1 - kHead, 1)}};
}

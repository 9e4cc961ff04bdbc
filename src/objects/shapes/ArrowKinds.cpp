#include "objects/shapes/ArrowKinds.h"

#include "objects/core/Figure.h"

namespace {

constexpr std::array<tArrowKindInfo, ARK_COUNT> kKinds{{
    {u"右箭头", {0.75f, 0.25f}},
    {u"左箭头", {0.25f, 0.25f}},
    {u"上箭头", {0.25f, 0.25f}},
    {u"下箭头", {0.25f, 0.75f}},
    {u"左右箭头", {0.25f, 0.25f}},
    {u"上下箭头", {0.25f, 0.25f}},
    {u"十字箭头", {0.4f, 0.15f, 0.2f}},
    {u"丁字箭头", {0.4f, 0.2f, 0.3f}},
    {u"圆角右箭头", {0.75f, 0.15f}},
    {u"手杖形箭头", {}},
    {u"直角双向箭头", {0.8f, 0.2f, 0.5f}},
    {u"直角上箭头", {0.8f, 0.2f, 0.5f}},
    {u"虚尾箭头", {0.75f, 0.25f}},
    {u"燕尾箭头", {0.75f, 0.25f}},
    {u"五边形", {0.75f}},
    {u"燕尾形", {0.75f}},
    {u"右箭头标注", {0.5f, 0, 0.75f, 0.4f, 1, 0.25f}},
    {u"左箭头标注", {0.5f, 0, 0.25f, 0.4f, 0, 0.25f}},
    {u"上箭头标注", {0, 0.5f, 0.4f, 0.25f, 0.25f}},
    {u"下箭头标注", {0, 0.5f, 0.4f, 0.75f, 0.25f, 1}},
    {u"左右箭头标注", {0.4f, 0, 0.25f, 0.4f, 0, 0.25f}},
    {u"上下箭头标注", {0, 0.4f, 0.4f, 0.25f, 0.25f}},
    {u"十字箭头标注", {0, 2.f / 9, 4.f / 9, 1.f / 9, 1.f / 3}},
}};

// From the tip, up the right leg and over the arch, down the left leg, and back along the inside.
constexpr std::array kCane{
    Start(5. / 7, 0.6),
    Line(1, 0.4),
    Line(6. / 7, 0.4),
    Corner({6. / 7, 0.4}, {6. / 7, 0}, {3. / 7, 0}),
    Corner({3. / 7, 0}, {0, 0}, {0, 0.4}),
    Line(0, 1),
    Line(0.25, 1),
    Line(0.25, 0.4),
    Corner({0.25, 0.4}, {0.25, 0.25}, {23. / 56, 0.25}),
    Corner({23. / 56, 0.25}, {4. / 7, 0.25}, {4. / 7, 0.4}),
    Line(3. / 7, 0.4),
    Close(),
};

Path RoundedArrow(const RectF& rc, double headBase, double shaftTop)
{
    constexpr double kHeadHeight = 4. / 7;
    const double shaftBottom = kHeadHeight - shaftTop;
    const double shaftWidth = shaftBottom - shaftTop;
    const std::array figure{
        Start(1, kHeadHeight / 2),
        Line(headBase, 0),
        Line(headBase, shaftTop),
        Corner({headBase, shaftTop}, {0, shaftTop}, {0, 0.5}),
        Line(0, 1),
        Line(shaftWidth, 1),
        Line(shaftWidth, kHeadHeight),
        Corner({shaftWidth, kHeadHeight}, {shaftWidth, shaftBottom}, {headBase, shaftBottom}),
        Line(headBase, kHeadHeight),
        Close(),
    };
    return PlaceFigure(figure, rc);
}

// The adjust handles stand at the same fractions of the frame whichever way an arrow points, so the kinds that point
// the other way exchange only the tip and the far edge.

Path UpDownArrow(const RectF& rc, const ArrowAdjust& adjust, double tip, double tail)
{
    const auto [a0, a1, a2, a3, a4, a5] = adjust;
    return PlacePolygon({{0, a1}, {0.5, tip}, {1, a1}, {1 - a0, a1}, {1 - a0, tail}, {a0, tail}, {a0, a1}}, rc);
}

// A box with an arrow out of its left or right side.
Path SideCallout(const RectF& rc, const ArrowAdjust& adjust, double tip, double back)
{
    const auto [a0, a1, a2, a3, a4, a5] = adjust;
    return PlacePolygon({{a2, a3},
                         {a2, a5},
                         {tip, 0.5},
                         {a2, 1 - a5},
                         {a2, 1 - a3},
                         {a0, 1 - a3},
                         {a0, 1},
                         {back, 1},
                         {back, 0},
                         {a0, 0},
                         {a0, a3}},
                        rc);
}

// A box with an arrow out of its top or bottom.
Path EndCallout(const RectF& rc, const ArrowAdjust& adjust, double tip, double back)
{
    const auto [a0, a1, a2, a3, a4, a5] = adjust;
    return PlacePolygon({{a2, a3},
                         {a4, a3},
                         {0.5, tip},
                         {1 - a4, a3},
                         {1 - a2, a3},
                         {1 - a2, a1},
                         {1, a1},
                         {1, back},
                         {0, back},
                         {0, a1},
                         {a2, a1}},
                        rc);
}

constexpr tAdjustHandle Free(tAdjustRange across, tAdjustRange down)
{
    return {across, down};
}

constexpr tAdjustHandle AlongTop(float low, float high)
{
    return {tAdjustRange{low, high}, {}, {0, -1}};
}

constexpr tAdjustHandle AlongBottom(float low, float high)
{
    return {tAdjustRange{low, high}, {}, {0, 1}};
}

constexpr tAdjustHandle AlongLeft(float low, float high)
{
    return {{}, tAdjustRange{low, high}, {-1, 0}};
}

constexpr tAdjustHandle AlongRight(float low, float high)
{
    return {{}, tAdjustRange{low, high}, {1, 0}};
}

} // namespace

tArrowKindInfo ArrowKindInfo(int kind)
{
    return kind >= 0 && kind < ARK_COUNT ? kKinds[kind] : tArrowKindInfo{};
}

std::vector<Path> ArrowFigures(int kind, const RectF& rc, const ArrowAdjust& adjust)
{
    const auto [a0, a1, a2, a3, a4, a5] = adjust;
    switch (kind) {
    case ARK_RIGHT:
        return {PlacePolygon({{0, a1}, {0, 1 - a1}, {a0, 1 - a1}, {a0, 1}, {1, 0.5}, {a0, 0}, {a0, a1}}, rc)};
    case ARK_LEFT:
        return {PlacePolygon({{a0, 0}, {0, 0.5}, {a0, 1}, {a0, 1 - a1}, {1, 1 - a1}, {1, a1}, {a0, a1}}, rc)};
    case ARK_UP:
        return {UpDownArrow(rc, adjust, 0, 1)};
    case ARK_DOWN:
        return {UpDownArrow(rc, adjust, 1, 0)};
    case ARK_LEFT_RIGHT:
        return {PlacePolygon({{a0, 0},
                              {0, 0.5},
                              {a0, 1},
                              {a0, 1 - a1},
                              {1 - a0, 1 - a1},
                              {1 - a0, 1},
                              {1, 0.5},
                              {1 - a0, 0},
                              {1 - a0, a1},
                              {a0, a1}},
                             rc)};
    case ARK_UP_DOWN:
        return {PlacePolygon({{0, a1},
                              {0.5, 0},
                              {1, a1},
                              {1 - a0, a1},
                              {1 - a0, 1 - a1},
                              {1, 1 - a1},
                              {0.5, 1},
                              {0, 1 - a1},
                              {a0, 1 - a1},
                              {a0, a1}},
                             rc)};
    case ARK_QUAD:
        return {PlacePolygon({{a2, a1},         {0.5, 0},         {1 - a2, a1},     {1 - a0, a1},     {1 - a0, a0},
                              {1 - a1, a0},     {1 - a1, a2},     {1, 0.5},         {1 - a1, 1 - a2}, {1 - a1, 1 - a0},
                              {1 - a0, 1 - a0}, {1 - a0, 1 - a1}, {1 - a2, 1 - a1}, {0.5, 1},         {a2, 1 - a1},
                              {a0, 1 - a1},     {a0, 1 - a0},     {a1, 1 - a0},     {a1, 1 - a2},     {0, 0.5},
                              {a1, a2},         {a1, a0},         {a0, a0},         {a0, a1}},
                             rc)};
    case ARK_T: {
        const double k = a1 / (1 + 2 * a2); // The depth of the side heads.
        return {PlacePolygon({{a2, a1},
                              {0.5, 0},
                              {1 - a2, a1},
                              {1 - a0, a1},
                              {1 - a0, a0 + a2},
                              {1 - k, a0 + a2},
                              {1 - k, 2 * a2},
                              {1, 0.5 + a2},
                              {1 - k, 1},
                              {1 - k, 1 - a0 + a2},
                              {k, 1 - a0 + a2},
                              {k, 1},
                              {0, 0.5 + a2},
                              {k, 2 * a2},
                              {k, a0 + a2},
                              {a0, a0 + a2},
                              {a0, a1}},
                             rc)};
    }
    case ARK_ROUNDED_RIGHT:
        return {RoundedArrow(rc, a0, a1)};
    case ARK_CANE:
        return {PlaceFigure(kCane, rc)};
    case ARK_TWO_WAY_CORNER:
        return {PlacePolygon({{a2, a1},
                              {0.5 + a2 / 2, 0},
                              {1, a1},
                              {a0, a1},
                              {a0, a0},
                              {a1, a0},
                              {a1, 1},
                              {0, 0.5 + a2 / 2},
                              {a1, a2},
                              {a1, 1 - a0 + a2},
                              {1 - a0 + a2, 1 - a0 + a2},
                              {1 - a0 + a2, a1}},
                             rc)};
    case ARK_BENT_UP:
        return {PlacePolygon({{1 - a0 + a2, a1},
                              {a2, a1},
                              {0.5 + a2 / 2, 0},
                              {1, a1},
                              {a0, a1},
                              {a0, 1},
                              {0, 1},
                              {0, 2 - 2 * a0 + a2},
                              {1 - a0 + a2, 2 - 2 * a0 + a2}},
                             rc)};
    case ARK_STRIPED:
        return {PlacePolygon({{0, a1}, {1. / 30, a1}, {1. / 30, 1 - a1}, {0, 1 - a1}}, rc),
                PlacePolygon({{1. / 15, a1}, {2. / 15, a1}, {2. / 15, 1 - a1}, {1. / 15, 1 - a1}}, rc),
                PlacePolygon({{1. / 6, a1}, {a0, a1}, {a0, 0}, {1, 0.5}, {a0, 1}, {a0, 1 - a1}, {1. / 6, 1 - a1}}, rc)};
    case ARK_NOTCHED: {
        const double d = (1 - a0) * (1 - 2 * a1); // Keeps the notch parallel to the head.
        return {PlacePolygon({{a0, a1}, {a0, 0}, {1, 0.5}, {a0, 1}, {a0, 1 - a1}, {0, 1 - a1}, {d, 0.5}, {0, a1}}, rc)};
    }
    case ARK_PENTAGON:
        return {PlacePolygon({{a0, a1}, {1, 0.5}, {a0, 1}, {0, 1}, {0, 0}}, rc)};
    case ARK_CHEVRON:
        return {PlacePolygon({{a0, a1}, {1, 0.5}, {a0, 1}, {0, 1}, {1 - a0, 0.5}, {0, 0}}, rc)};
    case ARK_CALLOUT_RIGHT:
        return {SideCallout(rc, adjust, 1, 0)};
    case ARK_CALLOUT_LEFT:
        return {SideCallout(rc, adjust, 0, 1)};
    case ARK_CALLOUT_UP:
        return {EndCallout(rc, adjust, 0, 1)};
    case ARK_CALLOUT_DOWN:
        return {EndCallout(rc, adjust, 1, 0)};
    case ARK_CALLOUT_LEFT_RIGHT:
        return {PlacePolygon({{a2, a3},
                              {a2, a5},
                              {0, 0.5},
                              {a2, 1 - a5},
                              {a2, 1 - a3},
                              {a0, 1 - a3},
                              {a0, 1},
                              {1 - a0, 1},
                              {1 - a0, 1 - a3},
                              {1 - a2, 1 - a3},
                              {1 - a2, 1 - a5},
                              {1, 0.5},
                              {1 - a2, a5},
                              {1 - a2, a3},
                              {1 - a0, a3},
                              {1 - a0, 0},
                              {a0, 0},
                              {a0, a3}},
                             rc)};
    case ARK_CALLOUT_UP_DOWN:
        return {PlacePolygon({{a2, a3},
                              {a4, a3},
                              {0.5, 0},
                              {1 - a4, a3},
                              {1 - a2, a3},
                              {1 - a2, a1},
                              {1, a1},
                              {1, 1 - a1},
                              {1 - a2, 1 - a1},
                              {1 - a2, 1 - a3},
                              {1 - a4, 1 - a3},
                              {0.5, 1},
                              {a4, 1 - a3},
                              {a2, 1 - a3},
                              {a2, 1 - a1},
                              {0, 1 - a1},
                              {0, a1},
                              {a2, a1}},
                             rc)};
    case ARK_CALLOUT_QUAD:
        return {PlacePolygon({{a2, a3},         {a4, a3},         {0.5, 0},         {1 - a4, a3},     {1 - a2, a3},
                              {1 - a2, a1},     {1 - a1, a1},     {1 - a1, a2},     {1 - a3, a2},     {1 - a3, a4},
                              {1, 0.5},         {1 - a3, 1 - a4}, {1 - a3, 1 - a2}, {1 - a1, 1 - a2}, {1 - a1, 1 - a1},
                              {1 - a2, 1 - a1}, {1 - a2, 1 - a3}, {1 - a4, 1 - a3}, {0.5, 1},         {a4, 1 - a3},
                              {a2, 1 - a3},     {a2, 1 - a1},     {a1, 1 - a1},     {a1, 1 - a2},     {a3, 1 - a2},
                              {a3, 1 - a4},     {0, 0.5},         {a3, a4},         {a3, a2},         {a1, a2},
                              {a1, a1},         {a2, a1}},
                             rc)};
    default:
        return {};
    }
}

std::vector<tAdjustHandle> ArrowAdjustHandles(int kind, const ArrowAdjust& adjust)
{
    const auto [a0, a1, a2, a3, a4, a5] = adjust;
    switch (kind) {
    case ARK_RIGHT:
    case ARK_LEFT:
    case ARK_NOTCHED:
        return {Free({0, 1}, {0, 0.5f})};
    case ARK_UP:
    case ARK_DOWN:
        return {Free({0, 0.5f}, {0, 1})};
    case ARK_LEFT_RIGHT:
    case ARK_UP_DOWN:
        return {Free({0, 0.5f}, {0, 0.5f})};
    case ARK_QUAD:
    case ARK_T:
        return {Free({a2, 0.5f}, {0, a2}), AlongTop(a1, a0)};
    case ARK_ROUNDED_RIGHT:
        return {Free({0.5f, 1}, {0, 2.f / 7})};
    case ARK_TWO_WAY_CORNER:
    case ARK_BENT_UP:
        return {Free({1 - (1 - a2) / 2, 1}, {0, a2}), AlongTop(a1, 1 - (1 - a0) * 2)};
    case ARK_STRIPED:
        return {Free({1.f / 6, 1}, {0, 0.5f})};
    case ARK_PENTAGON:
    case ARK_CHEVRON:
        return {AlongTop(0, 1)};
    case ARK_CALLOUT_RIGHT:
        return {AlongTop(0, a2), Free({a0, 1}, {a5, 0.5f}), AlongRight(0, a3)};
    case ARK_CALLOUT_LEFT:
        return {AlongTop(a2, 1), Free({0, a0}, {a5, 0.5f}), AlongLeft(0, a3)};
    case ARK_CALLOUT_UP:
        return {AlongLeft(a3, 1), Free({a4, 0.5f}, {0, a1}), AlongTop(0, a2)};
    case ARK_CALLOUT_DOWN:
        return {AlongLeft(0, a3), Free({a4, 0.5f}, {a1, 1}), AlongBottom(0, a2)};
    case ARK_CALLOUT_LEFT_RIGHT:
        return {AlongTop(a2, 0.5f), Free({0, a0}, {a5, 0.5f}), AlongLeft(0, a3)};
    case ARK_CALLOUT_UP_DOWN:
        return {AlongLeft(a3, 0.5f), Free({a4, 0.5f}, {0, a1}), AlongTop(0, a2)};
    case ARK_CALLOUT_QUAD:
        return {AlongLeft(a3, a4), Free({a4, 0.5f}, {0, a1}), AlongTop(a1, a2)};
    default:
        return {};
    }
}

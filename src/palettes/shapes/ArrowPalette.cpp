#include "palettes/shapes/ArrowPalette.h"

#include "objects/core/Figure.h"
#include "objects/shapes/ArrowKinds.h"

namespace {

// A place along the inner box. A quotient of whole numbers is taken of the box's width or height in whole numbers;
// a decimal is a single-precision constant, multiplied in double precision, so that 0.45 of 400 gives 179.
struct tAlong
{
    int num = 0;
    int den = 1;
    float decimal = -1;

    constexpr tAlong(int whole) : num(whole) {}
    constexpr tAlong(float fraction) : decimal(fraction) {}
    constexpr tAlong(int numerator, int denominator) : num(numerator), den(denominator) {}

    constexpr int Of(int length) const
    {
        return decimal < 0 ? num * length / den : Trunc(static_cast<double>(decimal) * length);
    }
};

constexpr tAlong Q(int numerator, int denominator)
{
    return {numerator, denominator};
}

struct tIconPoint
{
    tAlong u;
    tAlong v;
};

// The straight outlines, in the order of tArrowKind; a striped arrow is three polygons.
constexpr tIconPoint kRight[]{{0, Q(1, 3)}, {0, Q(2, 3)}, {Q(2, 3), Q(2, 3)}, {Q(2, 3), 1},
                              {1, Q(1, 2)}, {Q(2, 3), 0}, {Q(2, 3), Q(1, 3)}};
constexpr tIconPoint kLeft[]{{1, Q(1, 3)}, {1, Q(2, 3)}, {Q(1, 3), Q(2, 3)}, {Q(1, 3), 1},
                             {0, Q(1, 2)}, {Q(1, 3), 0}, {Q(1, 3), Q(1, 3)}};
constexpr tIconPoint kUp[]{{Q(2, 3), 1}, {Q(1, 3), 1}, {Q(1, 3), Q(1, 3)}, {0, Q(1, 3)},
                           {Q(1, 2), 0}, {1, Q(1, 3)}, {Q(2, 3), Q(1, 3)}};
constexpr tIconPoint kDown[]{{Q(1, 3), 0}, {Q(2, 3), 0}, {Q(2, 3), Q(2, 3)}, {1, Q(2, 3)},
                             {Q(1, 2), 1}, {0, Q(2, 3)}, {Q(1, 3), Q(2, 3)}};
constexpr tIconPoint kLeftRight[]{{Q(1, 3), 0}, {Q(1, 3), Q(1, 3)}, {Q(2, 3), Q(1, 3)}, {Q(2, 3), 0}, {1, Q(1, 2)},
                                  {Q(2, 3), 1}, {Q(2, 3), Q(2, 3)}, {Q(1, 3), Q(2, 3)}, {Q(1, 3), 1}, {0, Q(1, 2)}};
constexpr tIconPoint kUpDown[]{{1, Q(1, 3)}, {Q(2, 3), Q(1, 3)}, {Q(2, 3), Q(2, 3)}, {1, Q(2, 3)}, {Q(1, 2), 1},
                               {0, Q(2, 3)}, {Q(1, 3), Q(2, 3)}, {Q(1, 3), Q(1, 3)}, {0, Q(1, 3)}, {Q(1, 2), 0}};
constexpr tIconPoint kQuad[]{{Q(1, 2), 0}, {0.3f, 0.2f}, {0.45f, 0.2f}, {0.45f, 0.45f}, {0.2f, 0.45f}, {0.2f, 0.3f},
                             {0, Q(1, 2)}, {0.2f, 0.7f}, {0.2f, 0.55f}, {0.45f, 0.55f}, {0.45f, 0.8f}, {0.3f, 0.8f},
                             {Q(1, 2), 1}, {0.7f, 0.8f}, {0.55f, 0.8f}, {0.55f, 0.55f}, {0.8f, 0.55f}, {0.8f, 0.7f},
                             {1, Q(1, 2)}, {0.8f, 0.3f}, {0.8f, 0.45f}, {0.55f, 0.45f}, {0.55f, 0.2f}, {0.7f, 0.2f}};
constexpr tIconPoint kTee[]{{Q(1, 2), 0},    {0.3f, 0.2f}, {0.45f, 0.2f}, {0.45f, 0.7f}, {0.2f, 0.7f}, {0.2f, Q(1, 2)},
                            {0, Q(3, 4)},    {0.2f, 1},    {0.2f, 0.8f},  {0.8f, 0.8f},  {0.8f, 1},    {1, Q(3, 4)},
                            {0.8f, Q(1, 2)}, {0.8f, 0.7f}, {0.55f, 0.7f}, {0.55f, 0.2f}, {0.7f, 0.2f}};
constexpr tIconPoint kTwoWayCorner[]{{0.7f, 0}, {0.4f, 0.2f}, {0.6f, 0.2f}, {0.6f, 0.6f}, {0.2f, 0.6f}, {0.2f, 0.4f},
                                     {0, 0.7f}, {0.2f, 1},    {0.2f, 0.8f}, {0.8f, 0.8f}, {0.8f, 0.2f}, {1, 0.2f}};
constexpr tIconPoint kBentUp[]{{0.7f, 0}, {0.4f, 0.2f}, {0.6f, 0.2f}, {0.6f, 0.8f}, {0, 0.8f},
                               {0, 1},    {0.8f, 1},    {0.8f, 0.2f}, {1, 0.2f}};
constexpr tIconPoint kStripedArrow[]{{1, Q(1, 2)},       {Q(3, 4), 0},       {Q(3, 4), Q(1, 4)}, {Q(1, 3), Q(1, 4)},
                                     {Q(1, 3), Q(3, 4)}, {Q(3, 4), Q(3, 4)}, {Q(3, 4), 1}};
constexpr tIconPoint kInnerStripe[]{{Q(4, 15), Q(1, 4)}, {Q(1, 5), Q(1, 4)}, {Q(1, 5), Q(3, 4)}, {Q(4, 15), Q(3, 4)}};
constexpr tIconPoint kOuterStripe[]{{Q(1, 15), Q(1, 4)}, {0, Q(1, 4)}, {0, Q(3, 4)}, {Q(1, 15), Q(3, 4)}};
constexpr tIconPoint kNotched[]{{1, Q(1, 2)},       {Q(3, 4), 0}, {Q(3, 4), Q(1, 4)}, {0, Q(1, 4)},
                                {Q(1, 5), Q(1, 2)}, {0, Q(3, 4)}, {Q(3, 4), Q(3, 4)}, {Q(3, 4), 1}};
constexpr tIconPoint kPentagon[]{{1, Q(1, 2)}, {Q(3, 4), Q(1, 8)}, {0, Q(1, 8)}, {0, Q(7, 8)}, {Q(3, 4), Q(7, 8)}};
constexpr tIconPoint kChevron[]{{1, Q(1, 2)}, {Q(3, 4), 0}, {0, 0}, {Q(1, 4), Q(1, 2)}, {0, 1}, {Q(3, 4), 1}};
constexpr tIconPoint kCalloutRight[]{
    {1, Q(1, 2)}, {Q(3, 4), Q(1, 5)}, {Q(3, 4), Q(2, 5)}, {Q(1, 2), Q(2, 5)}, {Q(1, 2), 0},      {0, 0},
    {0, 1},       {Q(1, 2), 1},       {Q(1, 2), Q(3, 5)}, {Q(3, 4), Q(3, 5)}, {Q(3, 4), Q(4, 5)}};
constexpr tIconPoint kCalloutLeft[]{
    {0, Q(1, 2)}, {Q(1, 4), Q(1, 5)}, {Q(1, 4), Q(2, 5)}, {Q(1, 2), Q(2, 5)}, {Q(1, 2), 0},      {1, 0},
    {1, 1},       {Q(1, 2), 1},       {Q(1, 2), Q(3, 5)}, {Q(1, 4), Q(3, 5)}, {Q(1, 4), Q(4, 5)}};
constexpr tIconPoint kCalloutUp[]{
    {Q(1, 2), 0}, {Q(1, 5), Q(1, 4)}, {Q(2, 5), Q(1, 4)}, {Q(2, 5), Q(1, 2)}, {0, Q(1, 2)},      {0, 1},
    {1, 1},       {1, Q(1, 2)},       {Q(3, 5), Q(1, 2)}, {Q(3, 5), Q(1, 4)}, {Q(4, 5), Q(1, 4)}};
constexpr tIconPoint kCalloutDown[]{
    {Q(1, 2), 1}, {Q(4, 5), Q(3, 4)}, {Q(3, 5), Q(3, 4)}, {Q(3, 5), Q(1, 2)}, {1, Q(1, 2)},      {1, 0},
    {0, 0},       {0, Q(1, 2)},       {Q(2, 5), Q(1, 2)}, {Q(2, 5), Q(3, 4)}, {Q(1, 5), Q(3, 4)}};
constexpr tIconPoint kCalloutLeftRight[]{{0, Q(1, 2)},       {Q(1, 6), Q(1, 5)}, {Q(1, 6), Q(2, 5)}, {Q(1, 3), Q(2, 5)},
                                         {Q(1, 3), 0},       {Q(2, 3), 0},       {Q(2, 3), Q(2, 5)}, {Q(5, 6), Q(2, 5)},
                                         {Q(5, 6), Q(1, 5)}, {1, Q(1, 2)},       {Q(5, 6), Q(4, 5)}, {Q(5, 6), Q(3, 5)},
                                         {Q(2, 3), Q(3, 5)}, {Q(2, 3), 1},       {Q(1, 3), 1},       {Q(1, 3), Q(3, 5)},
                                         {Q(1, 6), Q(3, 5)}, {Q(1, 6), Q(4, 5)}};
constexpr tIconPoint kCalloutUpDown[]{{Q(1, 2), 0},       {Q(1, 5), Q(1, 6)}, {Q(2, 5), Q(1, 6)}, {Q(2, 5), Q(1, 3)},
                                      {0, Q(1, 3)},       {0, Q(2, 3)},       {Q(2, 5), Q(2, 3)}, {Q(2, 5), Q(5, 6)},
                                      {Q(1, 5), Q(5, 6)}, {Q(1, 2), 1},       {Q(4, 5), Q(5, 6)}, {Q(3, 5), Q(5, 6)},
                                      {Q(3, 5), Q(2, 3)}, {1, Q(2, 3)},       {1, Q(1, 3)},       {Q(3, 5), Q(1, 3)},
                                      {Q(3, 5), Q(1, 6)}, {Q(4, 5), Q(1, 6)}};
constexpr tIconPoint kCalloutQuad[]{{Q(1, 2), 0},       {Q(1, 3), Q(1, 9)}, {Q(4, 9), Q(1, 9)}, {Q(4, 9), Q(2, 9)},
                                    {Q(2, 9), Q(2, 9)}, {Q(2, 9), Q(4, 9)}, {Q(1, 9), Q(4, 9)}, {Q(1, 9), Q(1, 3)},
                                    {0, Q(1, 2)},       {Q(1, 9), Q(2, 3)}, {Q(1, 9), Q(5, 9)}, {Q(2, 9), Q(5, 9)},
                                    {Q(2, 9), Q(7, 9)}, {Q(4, 9), Q(7, 9)}, {Q(4, 9), Q(8, 9)}, {Q(1, 3), Q(8, 9)},
                                    {Q(1, 2), 1},       {Q(2, 3), Q(8, 9)}, {Q(5, 9), Q(8, 9)}, {Q(5, 9), Q(7, 9)},
                                    {Q(7, 9), Q(7, 9)}, {Q(7, 9), Q(5, 9)}, {Q(8, 9), Q(5, 9)}, {Q(8, 9), Q(2, 3)},
                                    {1, Q(1, 2)},       {Q(8, 9), Q(1, 3)}, {Q(8, 9), Q(4, 9)}, {Q(7, 9), Q(4, 9)},
                                    {Q(7, 9), Q(2, 9)}, {Q(5, 9), Q(2, 9)}, {Q(5, 9), Q(1, 9)}, {Q(2, 3), Q(1, 9)}};

// The two bent arrows are curves, placed in floating point and truncated. Each bend is a quarter turn whose controls
// lie halfway between its ends and its corner.
constexpr std::array kRounded{Start(1, 2. / 7),     Line(2. / 3, 0),
                              Line(2. / 3, 1. / 7), Corner({2. / 3, 1. / 7}, {0, 1. / 7}, {0, 4. / 7}),
                              Line(0, 1),           Line(1. / 6, 1),
                              Line(1. / 6, 4. / 7), Corner({1. / 6, 4. / 7}, {1. / 6, 2. / 7}, {2. / 3, 2. / 7}),
                              Line(2. / 3, 3. / 7), Line(1, 2. / 7)};
constexpr std::array kCane{Start(0.75, 0.6),
                           Line(1, 0.4),
                           Line(5. / 6, 0.4),
                           Corner({5. / 6, 0.4}, {5. / 6, 0}, {5. / 12, 0}),
                           Corner({5. / 12, 0}, {0, 0}, {0, 0.4}),
                           Line(0, 1),
                           Line(1. / 6, 1),
                           Line(1. / 6, 0.4),
                           Corner({1. / 6, 0.4}, {1. / 6, 1. / 6}, {5. / 12, 1. / 6}),
                           Corner({5. / 12, 1. / 6}, {2. / 3, 1. / 6}, {2. / 3, 0.4}),
                           Line(0.5, 0.4),
                           Line(0.75, 0.6)};

using tOutline = std::span<const tIconPoint>;

struct tIcon
{
    std::array<tOutline, 3> polygons;
    Figure curve;
};

// In the order of tArrowKind.
constexpr std::array<tIcon, ARK_COUNT> kIcons{{
    {{kRight}},
    {{kLeft}},
    {{kUp}},
    {{kDown}},
    {{kLeftRight}},
    {{kUpDown}},
    {{kQuad}},
    {{kTee}},
    {{}, kRounded},
    {{}, kCane},
    {{kTwoWayCorner}},
    {{kBentUp}},
    {{kStripedArrow, kInnerStripe, kOuterStripe}},
    {{kNotched}},
    {{kPentagon}},
    {{kChevron}},
    {{kCalloutRight}},
    {{kCalloutLeft}},
    {{kCalloutUp}},
    {{kCalloutDown}},
    {{kCalloutLeftRight}},
    {{kCalloutUpDown}},
    {{kCalloutQuad}},
}};

void DrawIcon(Canvas& canvas, const tIcon& icon, const Rect& box)
{
    if (!icon.curve.empty())
        return canvas.DrawPath(PlaceFigure(icon.curve, RectF(box)).Truncated());
    for (const tOutline outline : icon.polygons) {
        std::vector<PointF> points;
        for (const auto& [u, v] : outline)
            points.emplace_back(box.left + u.Of(box.Width()), box.top + v.Of(box.Height()));
        if (!points.empty())
            canvas.DrawCorneredPolygon(points);
    }
}

} // namespace

const tPalette CArrowPopup::kPalette{
    .tooltip = u"自画箭头",
    .message = WM_PICK_ARROW,
    .grid = {.rows = 6, .cols = 4, .cellWidth = 32, .cellHeight = 32},
    .itemCount = ARK_COUNT,
    .nameOf = [](int kind) { return ArrowKindInfo(kind).name; },
    .paint = DrawCell,
};

void CArrowPopup::DrawCell(Canvas& canvas, const tCell& cell)
{
    DrawIcon(canvas, kIcons[cell.item], InnerBox(cell.rect));
}

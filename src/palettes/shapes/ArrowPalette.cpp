#include "palettes/shapes/ArrowPalette.h"

#include "objects/core/Figure.h"
#include "objects/shapes/ArrowKinds.h"

namespace {

// The icons are bolder than a new arrow, so that they can be told apart at this size. The straight ones point up.
constexpr std::array kPlain{Start(0.5, 0), Line(0, 1. / 3), Line(1. / 3, 1. / 3), Line(1. / 3, 1), MirrorBack()};
constexpr std::array kTwoWay{Start(0.5, 0),   Line(0, 1. / 3), Line(1. / 3, 1. / 3), Line(1. / 3, 2. / 3),
                             Line(0, 2. / 3), Line(0.5, 1),    MirrorBack()};
constexpr std::array kQuad{Start(0.5, 0),   Line(0.3, 0.2), Line(0.45, 0.2), Line(0.45, 0.45), Line(0.2, 0.45),
                           Line(0.2, 0.3),  Line(0, 0.5),   Line(0.2, 0.7),  Line(0.2, 0.55),  Line(0.45, 0.55),
                           Line(0.45, 0.8), Line(0.3, 0.8), Line(0.5, 1),    MirrorBack()};
constexpr std::array kTee{Start(0.5, 0),  Line(0.3, 0.2), Line(0.45, 0.2), Line(0.45, 0.7), Line(0.2, 0.7),
                          Line(0.2, 0.5), Line(0, 0.75),  Line(0.2, 1),    Line(0.2, 0.8),  MirrorBack()};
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
constexpr std::array kTwoWayCorner{Start(0.7, 0),  Line(0.4, 0.2), Line(0.6, 0.2), Line(0.6, 0.6), Line(0.2, 0.6),
                                   Line(0.2, 0.4), Line(0, 0.7),   Line(0.2, 1),   Line(0.2, 0.8), Line(0.8, 0.8),
                                   Line(0.8, 0.2), Line(1, 0.2),   Close()};
constexpr std::array kBentUp{Start(0.7, 0), Line(0.4, 0.2), Line(0.6, 0.2), Line(0.6, 0.8), Line(0, 0.8),
                             Line(0, 1),    Line(0.8, 1),   Line(0.8, 0.2), Line(1, 0.2),   Close()};
constexpr std::array kStriped{Start(0.5, 0),
                              Line(0, 0.25),
                              Line(0.25, 0.25),
                              Line(0.25, 2. / 3),
                              MirrorBack(),
                              Box({0.25, 11. / 15}, {0.75, 0.8}),
                              Box({0.25, 14. / 15}, {0.75, 1})};
constexpr std::array kNotched{Start(0.5, 0), Line(0, 0.25),  Line(0.25, 0.25),
                              Line(0.25, 1), Line(0.5, 0.8), MirrorBack()};
constexpr std::array kPentagon{Start(0.5, 0), Line(0.125, 0.25), Line(0.125, 1), MirrorBack()};
constexpr std::array kChevron{Start(0.5, 0), Line(0, 0.25), Line(0, 1), Line(0.5, 0.75), MirrorBack()};
constexpr std::array kCallout{Start(0.5, 0), Line(0.2, 0.25), Line(0.4, 0.25), Line(0.4, 0.5),
                              Line(0, 0.5),  Line(0, 1),      MirrorBack()};
constexpr std::array kTwoWayCallout{Start(0.5, 0),     Line(0.2, 1. / 6), Line(0.4, 1. / 6), Line(0.4, 1. / 3),
                                    Line(0, 1. / 3),   Line(0, 2. / 3),   Line(0.4, 2. / 3), Line(0.4, 5. / 6),
                                    Line(0.2, 5. / 6), Line(0.5, 1),      MirrorBack()};
constexpr std::array kQuadCallout{
    Start(0.5, 0),        Line(3. / 9, 1. / 9), Line(4. / 9, 1. / 9), Line(4. / 9, 2. / 9), Line(2. / 9, 2. / 9),
    Line(2. / 9, 4. / 9), Line(1. / 9, 4. / 9), Line(1. / 9, 3. / 9), Line(0, 0.5),         Line(1. / 9, 6. / 9),
    Line(1. / 9, 5. / 9), Line(2. / 9, 5. / 9), Line(2. / 9, 7. / 9), Line(4. / 9, 7. / 9), Line(4. / 9, 8. / 9),
    Line(3. / 9, 8. / 9), Line(0.5, 1),         MirrorBack()};

enum Facing
{
    Up,
    Down,
    Left,
    Right,
};

struct tIcon
{
    Figure figure;
    Facing facing = Up;
};

// In the order of tArrowKind.
constexpr std::array<tIcon, ARK_COUNT> kIcons{{
    {kPlain, Right},
    {kPlain, Left},
    {kPlain},
    {kPlain, Down},
    {kTwoWay, Left},
    {kTwoWay},
    {kQuad},
    {kTee},
    {kRounded},
    {kCane},
    {kTwoWayCorner},
    {kBentUp},
    {kStriped, Right},
    {kNotched, Right},
    {kPentagon, Right},
    {kChevron, Right},
    {kCallout, Right},
    {kCallout, Left},
    {kCallout},
    {kCallout, Down},
    {kTwoWayCallout, Left},
    {kTwoWayCallout},
    {kQuadCallout},
}};

Path PlaceIcon(const tIcon& icon, const RectF& box)
{
    const bool level = icon.facing == Left || icon.facing == Right;
    RectF frame = level ? RectF(box.y, box.x, box.h, box.w) : box;
    if (icon.facing == Down || icon.facing == Right)
        frame = frame.Part(0, 1, 1, -1);
    return PlaceFigure(icon.figure, frame).Mapped([=](PointF p) { return level ? PointF(p.y, p.x) : p; });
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
    canvas.DrawPath(PlaceIcon(kIcons[cell.item], InnerBox(cell.rect)).Truncated());
}

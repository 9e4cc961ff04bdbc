#include "palettes/shapes/UniformPalette.h"

#include "objects/core/Figure.h"
#include "objects/shapes/UniformNodes.h"

namespace {

constexpr std::array<QStringView, USK_COUNT> kNames{
    u"钢笔工具", u"添加节点工具", u"删除节点工具", u"转换节点工具", u"直线",         u"箭头",         u"双箭头",
    u"矩形工具", u"椭圆工具",     u"多边形工具",   u"星形工具",     u"外框调整工具", u"节点调整工具",
};

constexpr std::array kPen{
    Start(0.5, 0),          Line(0.25, 1. / 3), Line(0.5, 2. / 3),      Line(0.75, 1. / 3),
    Line(0.5, 0),           Line(0.5, 1. / 3),  Start(5. / 12, 5. / 9), Line(5. / 12, 1),
    Start(7. / 12, 5. / 9), Line(7. / 12, 1),   Start(3. / 8, 2. / 3),  Line(5. / 8, 2. / 3),
};
constexpr std::array kMinus{Start(2. / 3, 1. / 6), Line(1, 1. / 6)};
constexpr std::array kPlusStem{Start(5. / 6, 0), Line(5. / 6, 1. / 3)};
constexpr std::array kAngle{Start(1. / 3, 1. / 6), Line(1. / 3, 5. / 6), Start(1. / 3, 1. / 6), Line(2. / 3, 0.75)};
constexpr std::array kDiamond{Start(0, 0.5), Line(0.5, 1), Line(1, 0.5), Line(0.5, 0), Close()};

constexpr int kStarPoints = 5;
constexpr int kMarkRadius = 2;

void DrawFigures(Canvas& canvas, const Rect& box, std::initializer_list<Figure> figures)
{
    for (const Figure figure : figures)
        canvas.DrawPath(PlaceFigure(figure, box).Truncated());
}

// The inner box with another margin at its sides: the given part of the cell's width.
Rect NarrowedBox(const Rect& cell, int parts)
{
    const Rect box = InnerBox(cell);
    return {cell.left + cell.Width() / parts, box.top, cell.left + (parts - 1) * cell.Width() / parts, box.bottom};
}

void DrawLineTool(Canvas& canvas, const Rect& box, int kind)
{
    const Point start = box.At(0, 0);
    const Point end = box.At(1, 1);
    const auto drawHead = [&](PointF tip, int size) {
        const double spread = size * std::tan(kPi / 8);
        canvas.DrawCorneredPolygon(
            {tip, (tip + PointF(spread, size)).Truncated(), (tip + PointF(size, spread)).Truncated()}, {}, kBlack);
    };
    canvas.DrawLine(start, end);
    if (kind != USK_LINE)
        drawHead(end, -box.Width() / 4);
    if (kind == USK_DOUBLE_ARROW)
        drawHead(start, box.Width() / 4);
}

void DrawHexagon(Canvas& canvas, const Rect& box)
{
    const Point inset{box.Width() / 4, 0};
    canvas.DrawCorneredPolygon({box.At(0, 0) + inset, box.At(0, 0.5), box.At(0, 1) + inset, box.At(1, 1) - inset,
                                box.At(1, 0.5), box.At(1, 0) - inset});
}

// Five points on a circle as wide as the box allows, and five between them at half the radius, from the top leftwards.
void DrawStar(Canvas& canvas, const Rect& box)
{
    constexpr double kStep = 2 * kPi / kStarPoints;
    const double outer = std::min(box.Width(), box.Height()) / 2;
    const double inner = 0.5 * outer;
    const int middleX = box.left + box.Width() / 2;
    const int middleY = box.top + box.Height() / 2;
    std::vector<PointF> points;
    for (int k = 0; k < kStarPoints; ++k) {
        for (const auto& [radius, angle] : {std::pair{outer, k * kStep}, {inner, k * kStep + kStep / 2}})
            points.emplace_back(Trunc(middleX - radius * std::sin(angle)), Trunc(middleY - radius * std::cos(angle)));
    }
    canvas.DrawCorneredPolygon(points);
}

// A frame with handles at its corners and edges, or a diamond with handles at its corners, under a pointer.
void DrawAdjustTool(Canvas& canvas, const Rect& cell, bool frame)
{
    const Rect box = InnerBox(cell);
    std::vector handles{box.At(0, 0.5), box.At(0.5, 1), box.At(1, 0.5), box.At(0.5, 0)};
    if (frame) {
        canvas.DrawRectangle(box, {}, kTransparent);
        handles.insert(handles.end(), {box.At(0, 0), box.At(0, 1), box.At(1, 0), box.At(1, 1)});
    } else {
        DrawFigures(canvas, box, {kDiamond});
    }
    for (const Point handle : handles)
        canvas.DrawEllipse(SquareAround(handle, kMarkRadius), {}, kTransparent);

    const Rect pointer = NarrowedBox(cell, 3);
    const int u = pointer.Width();
    const int v = pointer.Height();
    canvas.DrawCorneredPolygon({{pointer.left + u / 3, pointer.top},
                                {pointer.left, pointer.top + 3 * v / 4},
                                {pointer.left + u / 2, pointer.top + v / 2},
                                {pointer.right, pointer.top + 2 * v / 3}},
                               {}, kGrey);
    canvas.DrawLine(pointer.At(0.5, 0.5), pointer.At(2. / 3, 1), {.width = 2});
}

} // namespace

const tPalette CUniformPopup::kPalette{
    .tooltip = u"自由图形",
    .message = WM_PICK_UNIFORM,
    .grid = {.rows = 3, .cols = 5, .cellWidth = 32, .cellHeight = 32},
    .itemCount = USK_COUNT,
    .nameOf = NameIn<kNames>,
    .paint = DrawCell,
};

void CUniformPopup::DrawCell(Canvas& canvas, const tCell& cell)
{
    const Rect box = InnerBox(cell.rect);
    switch (cell.item) {
    case USK_PEN:
        return DrawFigures(canvas, box, {kPen});
    case USK_ADD_NODE:
        return DrawFigures(canvas, box, {kPen, kMinus, kPlusStem});
    case USK_DELETE_NODE:
        return DrawFigures(canvas, box, {kPen, kMinus});
    case USK_CONVERT_NODE:
        return DrawFigures(canvas, box, {kAngle});
    case USK_LINE:
    case USK_ARROW:
    case USK_DOUBLE_ARROW:
        return DrawLineTool(canvas, NarrowedBox(cell.rect, cell.onFace ? 4 : 5), cell.item);
    case USK_RECTANGLE:
        return canvas.DrawRectangle(cell.onFace ? NarrowedBox(cell.rect, 4) : box, {}, kTransparent);
    case USK_ELLIPSE:
        return canvas.DrawEllipse(box, {}, kTransparent);
    case USK_POLYGON:
        return DrawHexagon(canvas, box);
    case USK_STAR:
        return DrawStar(canvas, box);
    case USK_FRAME_ADJUST:
    case USK_NODE_ADJUST:
        return DrawAdjustTool(canvas, cell.rect, cell.item == USK_FRAME_ADJUST);
    }
}

#include "palettes/skeletal/UniformOrganicPalette.h"

#include "objects/skeletal/Tools.h"

#include <cmath>

namespace {

constexpr std::array<QStringView, UO_TOOL_COUNT> kNames{
    u"文本工具",     u"普通单键", u"",         u"",         u"楔形键",   u"空楔形键",
    u"波浪键",       u"",         u"任意键",   u"单键",     u"",         u"",
    u"普通双键",     u"",         u"交叉双键", u"加粗双键", u"长短双键", u"三键",
    u"四键",         u"三环",     u"四环",     u"五环",     u"六环",     u"七环",
    u"八环",         u"椅子环",   u"椅子环",   u"盾环",     u"苯环",     u"全部选取工具",
    u"部分选取工具",
};

constexpr int kCellFontHeight = 12;
constexpr int kLetterTHeight = 24;
constexpr int kFaceRingInset = 8;
constexpr int kSmallRingInset = 2;
// The full turn by which the ring icons are laid out, a little more than 2π.
constexpr double kIconTurn = 6.2832;

// An icon's rectangle in whole pixels, with the quantities that its figure is measured in. Every division truncates.
struct tBox
{
    int L, T, R, B, W, H, cx, cy;

    explicit tBox(const Rect& rect)
        : L(rect.left), T(rect.top), R(rect.right), B(rect.bottom), W(R - L), H(B - T), cx((L + R) / 2), cy((T + B) / 2)
    {}

    tBox Shrunk(int d) const { return tBox(Rect{L + d, T + d, R - d, B - d}); }
};

// What an icon is drawn with: the ink follows the button's state, the extra pens and brushes do not.
struct tInk
{
    Canvas& canvas;
    PixelPen pen;
    LogFont font;

    void Line(Point from, Point to) const { canvas.DrawLine(from, to, pen); }
    void Line(Point from, Point to, const PixelPen& own) const { canvas.DrawLine(from, to, own); }
    void Through(Points points, bool closed) const
    {
        Path path;
        closed ? path.AddPolygon(points) : path.AddLines(points);
        canvas.DrawPath(path, pen);
    }
    void Text(QStringView text, const Rect& rect, const LogFont& textFont) const
    {
        canvas.DrawTextCentred(rect, text, textFont, pen.color);
    }
    void Text(QStringView text, const Rect& rect) const { Text(text, rect, font); }
};

std::vector<Point> RegularPolygon(const tBox& box, int corners)
{
    const double radius = box.W / 2;
    const double cx = box.L + box.W / 2;
    const double cy = box.T + box.H / 2;
    std::vector<Point> points;
    for (int k = 0; k < corners; ++k) {
        const double angle = corners == 8 ? k * kIconTurn * 0.125 : k * kIconTurn / corners;
        // Truncated in double precision: a corner a hair short of a whole pixel stays short of it.
        points.push_back({Trunc(cx + radius * std::sin(angle)), Trunc(cy - radius * std::cos(angle))});
    }
    return points;
}

std::vector<Point> DrawRing(const tInk& ink, const tBox& box, int corners)
{
    const std::vector<Point> points = RegularPolygon(box, corners);
    ink.canvas.DrawCorneredPolygon(std::vector<PointF>(points.begin(), points.end()), ink.pen);
    return points;
}

void DrawPointer(const tInk& ink, const tBox& box, Color brush)
{
    const int x0 = box.L + box.W / 3;
    const int x2 = box.L + 2 * box.W / 3;
    const int y0 = box.T + box.H / 6;
    const int y1 = box.T + 5 * box.H / 6;
    const int dx = x2 - x0;
    const int dy = y1 - y0;
    const Point bend{x0 + dx / 2, y0 + dy / 2};
    ink.canvas.DrawCorneredPolygon({{x0 + dx / 3, y0}, {x0, y0 + 3 * dy / 4}, bend, {x2, y0 + 2 * dy / 3}}, ink.pen,
                                   brush);
    ink.Line(bend, {x0 + 2 * dx / 3, y1}, {kBlack, 2});
}

void DrawBondIcon(const tInk& ink, const tBox& b, int tool)
{
    const auto across = [&](int dy) { ink.Line({b.L, b.cy + dy}, {b.R, b.cy + dy}); };
    switch (tool) {
    case BOND_SINGLE:
        return across(0);
    case BOND_HASHED:
    case BOND_HASHED_WEDGE:
        for (int k = 0; k <= 5; ++k) {
            const int x = b.L + k * b.W / 5;
            if (tool == BOND_HASHED)
                ink.Line({x, b.T + 2 * b.H / 5}, {x, b.T + 3 * b.H / 5});
            else
                ink.Line({x, b.cy - k}, {x, b.cy + k});
        }
        return;
    case BOND_WEDGE:
        return ink.canvas.DrawCorneredPolygon({{b.L, b.cy}, {b.R, b.T + b.H / 3}, {b.R, b.T + 2 * b.H / 3}}, ink.pen,
                                              kBlack);
    case BOND_HOLLOW_WEDGE:
        return ink.Through({{b.L, b.cy}, {b.R, b.T + b.H / 3}, {b.R, b.T + 2 * b.H / 3}}, true);
    case BOND_WAVY: {
        std::vector<PointF> wave{Point{b.L, b.T + 2 * b.H / 5}};
        for (int k = 1; k <= 8; ++k) {
            const int x = b.L + k * b.W / 8;
            wave.push_back(Point{x, b.T + 3 * b.H / 5});
            if (k < 8)
                wave.push_back(Point{x, b.T + 2 * b.H / 5});
        }
        return ink.Through(wave, false);
    }
    case BOND_SO:
        ink.Text(u"S", {b.L, b.T + b.H / 3, b.L + b.W / 3, b.T + 2 * b.H / 3});
        ink.Text(u"O", {b.L + 2 * b.W / 3, b.T + b.H / 3, b.R, b.T + 2 * b.H / 3});
        ink.Line({b.L + b.W / 4, b.cy}, {b.L + 2 * b.W / 3, b.cy});
        return ink.canvas.DrawCorneredPolygon({{b.L + 7 * b.W / 12, b.cy},
                                               {b.cx, b.T + 2 * b.H / 5},
                                               {b.L + 2 * b.W / 3, b.cy},
                                               {b.cx, b.T + 3 * b.H / 5}},
                                              ink.pen, kBlack);
    case BOND_ANY:
    case BOND_SD:
    case BOND_SA:
    case BOND_DA: {
        static constexpr QStringView kLabels[] = {u"ANY", u"S/D", u"S/A", u"D/A"};
        ink.Line({b.L, b.cy}, {b.L + b.W / 5, b.cy});
        ink.Line({b.L + 4 * b.W / 5, b.cy}, {b.R, b.cy});
        return ink.Text(kLabels[tool - BOND_ANY], {b.L + b.W / 5, b.T + b.H / 3, b.L + 4 * b.W / 5, b.T + 2 * b.H / 3});
    }
    case BOND_DOUBLE:
        across(-2);
        return across(2);
    case BOND_DASHED_DOUBLE:
        across(-2);
        return ink.Line({b.L, b.cy + 2}, {b.R, b.cy + 2}, {.dotted = true});
    case BOND_CROSSED_DOUBLE:
        ink.Line({b.L, b.cy - 3}, {b.R, b.cy + 3});
        return ink.Line({b.L, b.cy + 3}, {b.R, b.cy - 3});
    case BOND_BOLD_DOUBLE:
        across(2);
        return ink.Line({b.L, b.cy - 2}, {b.R, b.cy - 2}, {kBlack, 2});
    case BOND_LONG_SHORT_DOUBLE:
        ink.Line({b.L + 2, b.cy - 2}, {b.R - 2, b.cy - 2});
        return across(2);
    case BOND_TRIPLE:
        for (const int dy : {-3, 0, 3})
            across(dy);
        return;
    case BOND_QUADRUPLE:
        for (const int dy : {-4, -1, 1, 4})
            across(dy);
        return;
    }
}

void DrawRingIcon(const tInk& ink, const tBox& cell, int tool, bool onFace)
{
    const tBox polygonBox = onFace ? cell.Shrunk(kFaceRingInset) : cell;
    switch (tool) {
    case UO_TOOL_RING3: {
        const tBox b = cell.Shrunk(kSmallRingInset);
        return ink.Through({{b.cx, b.T}, {b.L, b.B}, {b.R, b.B}}, true);
    }
    case UO_TOOL_RING4: {
        const tBox b = cell.Shrunk(kSmallRingInset);
        return ink.Through({{b.L, b.T}, {b.L, b.B}, {b.R, b.B}, {b.R, b.T}}, true);
    }
    case UO_TOOL_CHAIR1:
    case UO_TOOL_CHAIR2: {
        const tBox b(Rect{cell.L, cell.T + cell.H / 4, cell.R, cell.T + 3 * cell.H / 4});
        const int x1 = b.L + b.W / 5, x2 = b.L + 2 * b.W / 5, x3 = b.L + 3 * b.W / 5, x4 = b.L + 4 * b.W / 5;
        const int upper = b.T + b.H / 3, lower = b.T + 2 * b.H / 3;
        if (tool == UO_TOOL_CHAIR1)
            return ink.Through({{b.L, b.T}, {x2, upper}, {x4, b.T}, {b.R, b.B}, {x3, lower}, {x1, b.B}}, true);
        return ink.Through({{x1, b.T}, {x3, upper}, {b.R, b.T}, {x4, b.B}, {x2, lower}, {b.L, b.B}}, true);
    }
    case UO_TOOL_SHIELD: {
        const auto p = DrawRing(ink, polygonBox, 5);
        ink.Line(p[1] + Point{-3, 1}, p[2] + Point{-2, -2});
        return ink.Line(p[3] + Point{2, -2}, p[4] + Point{3, 1});
    }
    case UO_TOOL_BENZENE: {
        const auto p = DrawRing(ink, polygonBox, 6);
        ink.Line(p[0] + Point{-1, 3}, p[1] + Point{-2, 2});
        ink.Line(p[2] + Point{-3, -3}, p[3] + Point{-1, -3});
        return ink.Line(p[4] + Point{3, -1}, p[5] + Point{3, 0});
    }
    default:
        DrawRing(ink, polygonBox, RingSize(tool));
    }
}

} // namespace

const tPalette CUniformOrganicPopup::kPalette{
    .tooltip = u"自由有机图形",
    .message = WM_PICK_UNIFORMORGANIC,
    .grid = {.rows = 5, .cols = 7, .cellWidth = 32, .cellHeight = 32},
    .itemCount = UO_TOOL_COUNT,
    .nameOf = NameIn<kNames>,
    .paint = DrawCell,
};

void CUniformOrganicPopup::DrawCell(Canvas& canvas, const tCell& cell)
{
    const tBox box(cell.rect);
    const LogFont font{.lfHeight = cell.onFace ? box.H / 2 : kCellFontHeight, .lfWeight = cell.onFace ? 0 : 1};
    const tInk ink{canvas, {cell.Ink()}, font};
    if (cell.item == UO_TOOL_TEXT)
        ink.Text(u"T", cell.rect, {.lfHeight = kLetterTHeight, .lfWeight = 1});
    else if (IsBondTool(cell.item))
        DrawBondIcon(ink, box, cell.item);
    else if (IsRingTool(cell.item))
        DrawRingIcon(ink, box, cell.item, cell.onFace);
    else
        DrawPointer(ink, box, cell.item == UO_TOOL_SELECT_ALL ? kGrey : kTransparent);
}

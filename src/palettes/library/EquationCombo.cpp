#include "palettes/library/EquationCombo.h"

#include "objects/core/ArrowHeads.h"
#include "objects/formula/FormulaText.h"
#include "palettes/PaintedRows.h"
#include "platform/TextMetrics.h"

namespace {

constexpr int kRowHeight = 22;
constexpr int kDroppedWidth = 320;
const LogFont kItemFont{.lfHeight = 16, .lfWeight = 1};
constexpr Color kHeaderColor = kRed;
// The size of heads, arrows and triangles is that of this letter.
constexpr QStringView kMeasure = u"A";

struct tPen
{
    Canvas& canvas;
    Rect row;
    Color color;
    int x;

    int Middle() const { return row.top + row.Height() / 2; }
};

// A text with subscripts, centred on a line; returns its width.
int DrawText(Canvas& canvas, Point left, const QString& text, const LogFont& font, Color color)
{
    if (text.isEmpty())
        return 0;
    const FormulaText formula(text, font);
    formula.Draw(canvas, {left.x, left.y - formula.TextHeight() / 2}, color);
    return formula.Width();
}

int TextWidth(const QString& text, const LogFont& font)
{
    return text.isEmpty() ? 0 : FormulaText(text, font).Width();
}

void FillTriangle(Canvas& canvas, Points corners, Color color)
{
    canvas.DrawPolygon(corners, {color}, color);
}

// The heating mark in the band above or below a sign.
void DrawHeating(tPen& pen, int left, int length, bool above)
{
    const TextMetrics metrics(kItemFont.Scaled(kConditionScale));
    const int ax = metrics.Width(kMeasure);
    const int ay = metrics.Height();
    const int x = left + length / 2;
    const int mid = pen.Middle();
    const Point apex{x, above ? mid - 2 - ay + 3 : mid + 2 + 1};
    const int base = above ? mid - 2 - 1 : mid + 2 + ay - 3;
    pen.canvas.DrawPolygon({apex, {x - ax / 2, base}, {x + ax / 2, base}}, {pen.color}, kTransparent);
}

void DrawSign(tPen& pen, const tEquationPiece& piece)
{
    const LogFont conditionFont = kItemFont.Scaled(kSubscriptScale);
    const auto shown = [](const tCondition& condition) { return condition.heating ? u" "_s : condition.text; };
    const int wA = TextWidth(shown(piece.above), conditionFont);
    const int wB = TextWidth(shown(piece.below), conditionFont);
    const int length = TextMetrics(kItemFont).Width(u"==") + std::max(wA, wB);
    const TextMetrics metrics(conditionFont);
    const int ax = metrics.Width(kMeasure);
    const int ay = metrics.Height();
    const int left = pen.x;
    const int right = left + length;
    const int mid = pen.Middle();
    Canvas& canvas = pen.canvas;
    const auto line = [&](int y) { canvas.DrawLine({left, y}, {right, y}, {pen.color}); };

    if (piece.kind == ORG_SIGN_ARROW) {
        line(mid);
        FillTriangle(canvas, {{right - ax, mid - 2}, {right - ax, mid + 2}, {right, mid}}, pen.color);
    } else {
        line(mid - 1);
        line(mid + 1);
    }
    if (piece.kind == ORG_SIGN_REVERSIBLE) {
        const int h = ax / 2;
        const int q = h / 2;
        const int d = ay / 5;
        FillTriangle(canvas, {{right - h, mid - 1 - d}, {right - q, mid - 1}, {right, mid - 1}}, pen.color);
        FillTriangle(canvas, {{left, mid + 1}, {left + q, mid + 1}, {left + h, mid + 1 + d}}, pen.color);
    }
    const auto condition = [&](const tCondition& text, int width, bool above) {
        if (text.heating)
            return DrawHeating(pen, left, length, above);
        const int y = above ? mid - 2 - ay / 2 : mid + 2 + ay / 2;
        DrawText(canvas, {left + (length - width) / 2, y}, text.text, conditionFont, pen.color);
    };
    condition(piece.above, wA, true);
    condition(piece.below, wB, false);
    pen.x = right;
}

// A gas rises, a precipitate falls; either takes the width of one letter.
void DrawMarkArrow(tPen& pen, bool gas)
{
    const TextMetrics metrics(kItemFont);
    const int ax = metrics.Width(kMeasure);
    const int ay = metrics.Height();
    const int left = pen.x;
    const int mid = pen.Middle();
    const int s = left + ax / 2;
    const int h = gas ? ay - 4 : ay - 2;
    const int sign = gas ? -1 : 1;
    pen.canvas.DrawLine({s, mid - h / 2}, {s, mid + h / 2}, {pen.color});
    const int tip = mid + sign * h / 2;
    for (const int x : {static_cast<int>(left + ax / 5.0), static_cast<int>(left + 4 * ax / 5.0)})
        FillTriangle(
            pen.canvas,
            {{x, static_cast<int>(mid + sign * h / 6.0)}, {s, static_cast<int>(mid + sign * h / 3.0)}, {s, tip}},
            pen.color);
    pen.x += ax;
}

void DrawPiece(tPen& pen, const tEquationPiece& piece)
{
    switch (piece.kind) {
    case ORG_TEXT:
        pen.x += DrawText(pen.canvas, {pen.x, pen.Middle()}, piece.text, kItemFont, pen.color);
        return;
    case ORG_GAS:
    case ORG_PRECIPITATE:
        return DrawMarkArrow(pen, piece.kind == ORG_GAS);
    default:
        return DrawSign(pen, piece);
    }
}

} // namespace

CFormulaCombo::CFormulaCombo(QWidget* parent) : InsertCombo(u"常用化学方程式"_s, WM_PICK_FORMULA, parent)
{
    for (int index = 0; index < kLibraryItemCount; ++index)
        addItem(FindLibraryItem(index)->name.toString());
    SetDroppedWidth(kDroppedWidth);
    PaintRowsWith(*this, kRowHeight, DrawItem);
}

int CFormulaCombo::GetChoice() const
{
    const tLibraryItem* item = FindLibraryItem(currentIndex());
    return item && item->kind != LibraryItemKind::Header ? currentIndex() : -1;
}

void CFormulaCombo::DrawItem(Canvas& canvas, const tCell& cell)
{
    const tLibraryItem* item = FindLibraryItem(cell.item);
    if (!item)
        return;
    if (item->kind == LibraryItemKind::Equation)
        return DrawEquation(canvas, cell.rect, ParseEquation(item->content));
    const bool header = item->kind == LibraryItemKind::Header;
    const tPen pen{canvas, cell.rect, header ? kHeaderColor : kBlack, cell.rect.left};
    DrawText(canvas, {pen.x, pen.Middle()}, (header ? item->content : item->name).toString(), kItemFont, pen.color);
}

void CFormulaCombo::DrawEquation(Canvas& canvas, const Rect& row, const std::vector<tEquationPiece>& pieces)
{
    tPen pen{canvas, row, kBlack, row.left};
    for (const tEquationPiece& piece : pieces)
        DrawPiece(pen, piece);
}

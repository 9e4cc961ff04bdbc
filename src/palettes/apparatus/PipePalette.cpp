#include "palettes/apparatus/PipePalette.h"

#include "objects/tubing/PipeKinds.h"

namespace {

constexpr int kFaceInset = 2;
// The tube of an icon is a tenth of the shorter side wide, as a new tube is.
constexpr float kIconThickness = 0.1f;

// The part of the cell in which a kind's own figure is drawn.
RectF IconBox(int kind, const Rect& rect)
{
    const int w = rect.Width();
    const int h = rect.Height();
    switch (PipeBend(kind)) {
    case PK_ACUTE:
    case PK_SMALL_ACUTE:
        return {rect.left, rect.top, std::min(w, h), h};
    case PK_LARGE_OBTUSE:
        return {rect.left + w / 5, rect.top, 3 * w / 5, h};
    case PK_STRAIGHT_H:
        return {rect.left, rect.top + 3 * h / 7, w, h / 7};
    case PK_STRAIGHT_V:
        return {rect.left + 2 * w / 5, rect.top, w / 5, h};
    default:
        return RectF(rect);
    }
}

} // namespace

const tPalette CPipePopup::kPalette{
    .tooltip = u"试管",
    .message = WM_PICK_PIPE,
    .grid = {.rows = 4, .cols = 8, .cellWidth = 32, .cellHeight = 48},
    .itemCount = PK_COUNT,
    .initialChoice = PK_STRAIGHT_H,
    .nameOf = PipeName,
    .paint = DrawCell,
};

void CPipePopup::DrawCell(Canvas& canvas, const tCell& cell)
{
    const Rect rect = cell.onFace ? cell.rect.Inflated(-kFaceInset, 0) : cell.rect;
    canvas.DrawPath(PipeFigure(cell.item, IconBox(cell.item, rect), kIconThickness).Truncated());
}

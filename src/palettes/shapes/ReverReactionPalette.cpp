#include "palettes/shapes/ReverReactionPalette.h"

#include "objects/shapes/ReverReactionKinds.h"

const tPalette CReverReactionPopup::kPalette{
    .tooltip = u"化学反应曲线",
    .message = WM_PICK_REVERREACTION,
    .grid = {.rows = 1, .cols = 3, .cellWidth = 60, .cellHeight = 60},
    .itemCount = RRK_COUNT,
    .nameOf = [](int) { return QStringView(u"可逆反应曲线图"); },
    .paint = DrawCell,
};

void CReverReactionPopup::DrawCell(Canvas& canvas, const tCell& cell)
{
    const Rect box = cell.WithFaceMargin();
    canvas.DrawPath(ReverReactionLines(cell.item, box).Truncated());
    for (const tArrowHead& head : ReverReactionHeads(cell.item, box))
        canvas.DrawPath(ArrowHeadFigure(head, ARROWHEAD_FILLED).Truncated(), {}, kBlack);
}

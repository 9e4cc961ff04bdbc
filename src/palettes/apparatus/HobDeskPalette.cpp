#include "palettes/apparatus/HobDeskPalette.h"

#include "objects/apparatus/HobDeskKinds.h"

namespace {

// A little off a new stand's places, so that the parts are clear at this size.
tHobDeskRatio IconRatio(int kind)
{
    tHobDeskRatio ratio = DefaultHobDeskRatio(kind);
    ratio.m_fRingHeightRatio = 0.65f;
    ratio.m_fShortClampTopRatio = 0.25f;
    if (kind != HK_CENTER_CLAMP)
        ratio.m_fClampHeightRatio = 0.35f;
    return ratio;
}

} // namespace

const tPalette CHobDeskPopup::kPalette{
    .tooltip = u"铁架台",
    .message = WM_PICK_HOBDESK,
    .grid = {.rows = 1, .cols = 5, .cellWidth = 32, .cellHeight = 48},
    .itemCount = HK_COUNT,
    .paint = DrawCell,
};

void CHobDeskPopup::DrawCell(Canvas& canvas, const tCell& cell)
{
    for (const Path& piece : HobDeskPieces(cell.item, cell.WithFaceMargin(), IconRatio(cell.item))) {
        // The centre clamp's only curves are its circles.
        if (cell.item == HK_CENTER_CLAMP && piece.ToQPainterPath().elementAt(1).isCurveTo())
            canvas.DrawEllipse(piece.Bounds().Truncated());
        else
            canvas.DrawPath(piece.Truncated());
    }
}

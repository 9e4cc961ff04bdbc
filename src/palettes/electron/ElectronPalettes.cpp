#include "palettes/electron/ElectronPalettes.h"

#include "objects/electron/ElectronFormulaObj.h"
#include "palettes/PaintedRows.h"

namespace {

constexpr int kCellFontHeight = 16;
constexpr int kTypeRowHeight = 14;
// The ready formula that the common palette's face shows: the hydrogen molecule.
constexpr int kFaceFormula = 2;
constexpr int kOneDot = 4;

// A formula drawn as the palette's pick builds it, centred in the cell.
void DrawReadyFormula(Canvas& canvas, const tCell& cell)
{
    const int index = cell.onFace ? kFaceFormula : cell.item;
    CElectronFormulaObj formula;
    formula.SetFontProp({.m_lf = LogFont{.lfHeight = cell.onFace ? cell.rect.Height() * 2 / 3 : kCellFontHeight},
                         .m_clrText = ColorRef::From(cell.Ink())});
    formula.InsertCommonFormula(index);
    const RectF content = formula.GetBounds();
    const Point offset = (RectF(cell.rect).Center() - content.Center()).Truncated();
    formula.DrawAt(canvas, content.Translated(PointF(offset)));
}

// The open sides as dotted boxes around the atom's square.
void DrawStyle(Canvas& canvas, const tCell& cell)
{
    const Rect& r = cell.rect;
    const int w = r.Width();
    const int h = r.Height();
    const PixelPen dotted{cell.Ink(), 1, true};
    const auto box = [&](int left, int top, int right, int bottom) {
        const Rect outline{r.left + left, r.top + top, r.left + right, r.top + bottom};
        canvas.DrawPolygon(RectF(outline).Corners(), dotted, kTransparent);
    };
    const std::array<std::array<int, 4>, 4> slotBoxes{{
        {w / 9, h / 3, 2 * w / 9, 2 * h / 3},
        {w / 3, h / 9, 2 * w / 3, 2 * h / 9},
        {7 * w / 9, h / 3, 8 * w / 9, 2 * h / 3},
        {w / 3, 7 * h / 9, 2 * w / 3, 8 * h / 9},
    }};
    const std::array open = AtomStyleSides(cell.item);
    for (const Side side : kAllSides) {
        if (open[side])
            std::apply(box, slotBoxes[side]);
    }
    box(w / 4, h / 4, 3 * w / 4, 3 * h / 4);
}

// The marks as they stand on the top of an atom: in a row, or in two rows of four or six.
void DrawPart(Canvas& canvas, const tCell& cell)
{
    const auto [count, mark] = ElectronPart(cell.item);
    tElectronStyleProp look;
    look.m_DotFill = {.m_nFillType = FILL_SOLID, .m_clrSolid = cell.Ink()};
    look.m_CrossLine = {.m_fWidth = 2, .m_clrLine = cell.Ink()};
    const int depth = count == 4 || count == 6 ? 2 * look.m_nElectronSize + look.m_nLayerGap : look.m_nElectronSize;
    const PointF center = RectF(cell.rect).Center();
    DrawElectrons(canvas, mark, count, SIDE_TOP, RectF::Around(center, 0, depth), look);
}

void DrawType(Canvas& canvas, const tCell& cell)
{
    if (cell.item == EM_NONE) {
        const LogFont font{.lfHeight = kTypeRowHeight - 2};
        canvas.DrawText(PointF(cell.rect.left + 4, cell.rect.top), u"无类型", font, cell.Ink());
        return;
    }
    const tElectronStyleProp look{.m_DotFill = {.m_nFillType = FILL_SOLID, .m_clrSolid = cell.Ink()},
                                  .m_nElectronSize = 8};
    const int count = cell.item <= EM_CROSS ? 1 : 2;
    const PointF center = RectF(cell.rect).Center();
    DrawElectrons(canvas, cell.item, count, SIDE_TOP, RectF::Around(center, 0, look.m_nElectronSize), look);
}

} // namespace

const tPalette CECommonPopup::kPalette{
    .tooltip = u"常见电子式",
    .message = WM_PICK_ECOMMON,
    .grid = {.rows = 3, .cols = 9, .cellWidth = 90, .cellHeight = 90},
    .itemCount = kCommonElectronCount,
    .paint = DrawReadyFormula,
};

const tPalette CEStylePopup::kPalette{
    .tooltip = u"电子式类型",
    .message = WM_PICK_ESTYLE,
    .grid = {.rows = 3, .cols = 5, .cellWidth = 40, .cellHeight = 40},
    .itemCount = kAtomStyleCount,
    .paint = DrawStyle,
};

const tPalette CEPartPopup::kPalette{
    .tooltip = u"电子",
    .message = WM_PICK_EPART,
    .grid = {.rows = 4, .cols = 4, .cellWidth = 40, .cellHeight = 40},
    .itemCount = kElectronPartCount,
    .initialChoice = kOneDot,
    .paint = DrawPart,
};

CElectronTypeCombo::CElectronTypeCombo(QWidget* parent) : QComboBox(parent)
{
    addItems({u"无类型"_s, u"点"_s, u"叉"_s, u"点-叉"_s, u"叉-点"_s});
    PaintRowsWith(*this, kTypeRowHeight, DrawType);
}

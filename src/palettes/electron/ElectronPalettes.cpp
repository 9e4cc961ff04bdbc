#include "palettes/electron/ElectronPalettes.h"

#include "objects/electron/ElectronFormulaObj.h"
#include "palettes/PaintedRows.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

constexpr int kCellFontHeight = 14;
constexpr int kTypeRowHeight = 14;
// The ready formula that the common palette's face shows: the hydrogen molecule.
constexpr int kFaceFormula = 2;
constexpr int kOneDot = 4;

// The ready formulas as the popup pictures them, at fixed offsets from the cell's centre.
struct tDotAtom
{
    QStringView symbol;
    Point at;
    std::array<int, 4> electrons{}; // On the left, the top, the right and the bottom.
};

struct tIonBrackets
{
    int leftInner;
    int leftOuter;
    int rightInner;
    int rightOuter;
    int top;
    int bottom;
    QStringView charge;
};

struct tReadyFormula
{
    std::array<tDotAtom, 5> atoms{};
    std::optional<tIonBrackets> brackets{};
};

constexpr std::array kEveryPair{2, 2, 2, 2};

// Brackets as far from the centre on both sides, the outer lines three further out.
constexpr tIonBrackets Brackets(int inner, int halfHeight, QStringView charge)
{
    return {-inner, -inner - 3, inner, inner + 3, -halfHeight, halfHeight, charge};
}

// A pair shared by two atoms is drawn once, on the side of the first.
const std::array<tReadyFormula, kCommonElectronCount> kReadyFormulas{{
    {{{{u"H", {0, 0}, {1, 0, 0, 0}}}}},
    {{{{u"H", {0, 0}, {0, 0, 1, 0}}}}},
    {{{{u"H", {-12, 0}, {0, 0, 2, 0}}, {u"H", {12, 0}}}}},
    {{{{u"O", {0, 0}, kEveryPair}, {u"H", {-24, 0}}, {u"H", {24, 0}}}}},
    {{{{u"C", {0, 0}, {1, 1, 1, 1}}}}},
    {{{{u"C", {0, 0}, {2, 0, 2, 0}}, {u"O", {-30, 0}, {2, 2, 2, 0}}, {u"O", {30, 0}, {2, 2, 2, 0}}}}},
    {{{{u"C", {0, 0}, kEveryPair}, {u"H", {-24, 0}}, {u"H", {0, -24}}, {u"H", {24, 0}}, {u"H", {0, 24}}}}},
    {{{{u"N", {-15, 0}, {2, 0, 3, 0}}, {u"N", {15, 0}, {3, 0, 2, 0}}}}},
    {{{{u"N", {0, 0}, kEveryPair}, {u"H", {-24, 0}}, {u"H", {0, -24}}, {u"H", {24, 0}}}}},
    {{{{u"N", {0, 0}, kEveryPair}, {u"H", {-24, 0}}, {u"H", {0, -24}}, {u"H", {24, 0}}, {u"H", {0, 24}}}},
     Brackets(32, 32, u"+")},
    {{{{u"O", {0, 0}, {2, 1, 2, 1}}}}},
    {{{{u"O", {0, 0}, kEveryPair}}}, Brackets(14, 14, u"2-")},
    {{{{u"O", {-15, 0}, {0, 2, 2, 2}}, {u"O", {15, 0}, {2, 2, 0, 2}}}}},
    {{{{u"O", {-12, 0}, kEveryPair}, {u"O", {12, 0}, {0, 2, 2, 2}}}}, Brackets(26, 14, u"2-")},
    {{{{u"O", {-12, 0}, kEveryPair}, {u"O", {12, 0}, {0, 2, 2, 2}}, {u"H", {-36, 0}}, {u"H", {36, 0}}}}},
    {{{{u"O", {-12, 0}, kEveryPair}, {u"H", {12, 0}}}}, tIonBrackets{-26, -29, 20, 23, -14, 14, u"-"}},
    {{{{u"F", {0, 0}, {2, 2, 2, 1}}}}},
    {{{{u"F", {0, 0}, kEveryPair}}}, Brackets(14, 14, u"-")},
    {{{{u"S", {0, 0}, {2, 1, 2, 1}}}}},
    {{{{u"S", {0, 0}, kEveryPair}}}, Brackets(14, 14, u"2-")},
    {{{{u"Cl", {0, 0}, {2, 2, 2, 1}}}}},
    {{{{u"Cl", {0, 0}, kEveryPair}}}, Brackets(14, 14, u"-")},
    {{{{u"Cl", {-12, 0}, kEveryPair}, {u"Cl", {12, 0}, {0, 2, 2, 2}}}}},
    {{{{u"H", {-12, 0}}, {u"Cl", {12, 0}, kEveryPair}}}},
    {{{{u"Br", {0, 0}, {2, 2, 2, 1}}}}},
    {{{{u"Br", {0, 0}, kEveryPair}}}, Brackets(14, 14, u"-")},
    {{{{u"Br", {-12, 0}, kEveryPair}, {u"Br", {12, 0}, {0, 2, 2, 2}}}}},
}};

// Twelve pixels out from the atom's centre, spread three apart along the side.
void DrawAtomElectrons(Canvas& canvas, Point center, const std::array<int, 4>& electrons, Color color)
{
    constexpr int kDistance = 12;
    constexpr std::array<Point, 4> kOutward{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};
    for (size_t side = 0; side < electrons.size(); ++side) {
        const int count = electrons[side];
        const Point out = kOutward[side];
        const Point along{out.y == 0 ? 0 : 1, out.x == 0 ? 0 : 1};
        for (int k = 0; k < count; ++k) {
            const int offset = 6 * k - 3 * (count - 1);
            const Point e{center.x + out.x * kDistance + along.x * offset,
                          center.y + out.y * kDistance + along.y * offset};
            canvas.DrawEllipse({e.x - 2, e.y - 2, e.x + 2, e.y + 2}, {color}, color);
        }
    }
}

void DrawFormulaCell(Canvas& canvas, const tCell& cell)
{
    const Rect& r = cell.rect;
    const Point c{r.left + r.Width() / 2, r.top + r.Height() / 2};
    const tReadyFormula& formula = kReadyFormulas[static_cast<size_t>(cell.item)];
    const LogFont font{.lfHeight = kCellFontHeight, .lfWeight = 1};
    const Color ink = cell.Ink();
    for (const tDotAtom& atom : formula.atoms) {
        const Point at = c + atom.at;
        canvas.DrawTextCentred({at.x - 8, at.y - 8, at.x + 8, at.y + 8}, atom.symbol, font, ink);
    }
    for (const tDotAtom& atom : formula.atoms)
        DrawAtomElectrons(canvas, c + atom.at, atom.electrons, ink);
    if (!formula.brackets)
        return;
    const tIonBrackets& b = *formula.brackets;
    for (const auto& [inner, outer] : {std::pair{b.leftInner, b.leftOuter}, std::pair{b.rightInner, b.rightOuter}}) {
        const PixelPen pen{ink};
        canvas.DrawLine({c.x + inner, c.y + b.top}, {c.x + outer, c.y + b.top}, pen);
        canvas.DrawLine({c.x + outer, c.y + b.top}, {c.x + outer, c.y + b.bottom}, pen);
        canvas.DrawLine({c.x + outer, c.y + b.bottom}, {c.x + inner, c.y + b.bottom}, pen);
    }
    const Point corner{c.x + b.rightOuter - 1, c.y + b.top - 8};
    const LogFont chargeFont = b.charge == u"+" ? font : LogFont{.lfHeight = 10, .lfWeight = 1};
    canvas.DrawTextCentred({corner.x, corner.y, corner.x + 16, corner.y + 16}, b.charge, chargeFont, ink);
}

// The popup's cells at the fixed places above; the face shows the hydrogen molecule as the palette's pick builds it.
void DrawReadyFormula(Canvas& canvas, const tCell& cell)
{
    if (!cell.onFace) {
        DrawFormulaCell(canvas, cell);
        return;
    }
    CElectronFormulaObj formula;
    formula.SetFontProp(
        {.m_lf = LogFont{.lfHeight = cell.rect.Height() * 2 / 3}, .m_clrText = ColorRef::From(cell.Ink())});
    formula.InsertCommonFormula(kFaceFormula);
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
    if (cell.item < 0)
        return;
    if (cell.item == EM_NONE) {
        canvas.DrawTextCentred(cell.rect, u"无类型", LogFont{.lfHeight = kTypeRowHeight - 2}, cell.Ink());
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

void CElectronTypeCombo::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    Canvas canvas(painter);
    const Canvas::Clip clip(canvas, RectF(Rect::From(field)));
    DrawType(canvas, {Rect::From(field), currentIndex(), false, !isEnabled()});
}

#include "Sheet.h"
#include "objects/core/ArrowHeads.h"
#include "objects/core/Gradients.h"
#include "objects/core/Paint.h"
#include "objects/core/Patterns.h"
#include "objects/core/Textures.h"

namespace {

void AddFill(SheetCells& cells, const QString& label, const tFillStyle& fill)
{
    cells.Add(label,
              [=](Canvas& canvas, const RectF& box) { PaintStyledPath(canvas, Path().AddRectangle(box), {}, fill); });
}

void AddLine(SheetCells& cells, const QString& label, const tLineStyle& line)
{
    cells.Add(label, [=](Canvas& canvas, const RectF& box) {
        StrokePath(
            canvas,
            Path().AddLines({box.At(0, 1), box.At(0, 0), box.At(0.6, 0)}).AddArc(box.Part(0.2, 0, 0.8, 1), -90, 200),
            line);
    });
}

void AddHeads(SheetCells& cells, int type)
{
    cells.Add(u"head %1"_s.arg(type), [=](Canvas& canvas, const RectF& box) {
        for (int i = 0; const auto direction :
                        {HeadDirection::Up, HeadDirection::Down, HeadDirection::Left, HeadDirection::Right}) {
            DrawArrowHeadInRect(canvas, {}, direction, box.Part(i % 2 * 0.55, i / 2 * 0.55, 0.45, 0.45), type);
            ++i;
        }
    });
}

void AddStyles(SheetCells& cells)
{
    for (int i = 0; i < kPatternCount; ++i) {
        AddFill(cells, u"pattern %1"_s.arg(i),
                {.m_nFillType = FILL_PATTERN, .m_nPattern = i, .m_clrPatternFore = kBlack, .m_clrPatternBack = kWhite});
    }
    for (int i = 0; i < kTextureCount; ++i)
        AddFill(cells, u"texture %1"_s.arg(i), {.m_nFillType = FILL_TEXTURE, .m_nTexture = i});
    for (int i = 1; i <= kGradientStyleCount; ++i)
        AddFill(cells, u"gradient %1"_s.arg(i), {.m_nFillType = FILL_GRADIENT, .m_nGradientStyle = i});
    for (int dash = DASH_SOLID; dash <= DASH_DASH_DOT_DOT; ++dash) {
        for (const float width : {1, 4})
            AddLine(cells, u"dash %1"_s.arg(dash), {.m_nDashStyle = dash, .m_fWidth = width});
    }
    AddLine(cells, u"pattern pen"_s, {.m_fWidth = 8, .m_nLineType = LINE_PATTERN, .m_nPattern = 31});
    for (const int type : {ARROWHEAD_FILLED, ARROWHEAD_NOTCHED, ARROWHEAD_OPEN})
        AddHeads(cells, type);
    cells.Add(u"text"_s, [](Canvas& canvas, const RectF& box) {
        canvas.DrawText(box.At(0, 0), u"Cl点燃", {});
        canvas.DrawText(box.At(0, 0.5), u"Fe↑△⇌", {.lfHeight = 20, .lfWeight = kBoldWeight, .lfItalic = 1});
    });
}

const Sheet kStyles{"styles", {.columns = 14, .width = 96, .height = 76}, AddStyles};

} // namespace

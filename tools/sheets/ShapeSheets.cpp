#include "Sheet.h"
#include "objects/shapes/ReverReactionObj.h"
#include "objects/shapes/UniformObj.h"

namespace {

const RectF kFrame(0, 0, 120, 100);

void AddFreeShapes(SheetCells& cells, const QString& label, tUniformProp properties, bool selected = false)
{
    for (int kind = USK_LINE; kind <= USK_STAR; ++kind) {
        auto shape = std::make_shared<CUniformObj>(kind);
        shape->SetRect(kFrame);
        shape->BuildShapeNodes();
        properties.m_sizeRotate = shape->GetSizeRotateProp();
        properties.m_bStartArrow = shape->GetProperties().m_bStartArrow;
        properties.m_bEndArrow = shape->GetProperties().m_bEndArrow;
        shape->SetProperties(properties);
        cells.Add(KindLabel(kind, label), shape, selected);
    }
}

void AddShapes(SheetCells& cells)
{
    AddFreeShapes(cells, u"selected"_s, {}, true);
    AddFreeShapes(cells, u"contents"_s,
                  {.m_solidFill = CUniformObj().GetSolidFill(),
                   .m_fLiquidLevel = 0.6f,
                   .m_fSolidLevel = 0.3f,
                   .m_nArrowType = ARROWHEAD_NOTCHED});
    AddFreeShapes(cells, u"filled"_s,
                  {.m_line = {.m_fWidth = 4},
                   .m_fill = {FILL_TEXTURE},
                   .m_liquidFill = {FILL_SOLID, {0x600080FF}},
                   .m_fLiquidLevel = 0.5f,
                   .m_nArrowType = ARROWHEAD_OPEN});
    for (int kind = 0; kind < RRK_COUNT; ++kind) {
        auto graph = std::make_shared<CReverReactionObj>(kind);
        graph->ApplyProperties({.m_nArrowType = kind, .m_sizeRotate = {kFrame}});
        cells.Add(u"graph %1"_s.arg(kind), graph);
    }
}

const Sheet kShapes{"shapes", {.columns = 7, .width = 160, .height = 150}, AddShapes};

} // namespace

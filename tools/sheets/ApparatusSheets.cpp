#include "Sheet.h"
#include "objects/apparatus/AdminicleObj.h"
#include "objects/apparatus/HobDeskObj.h"

namespace {

// Upright, then flipped and turned with a gradient fill.
void AddViews(SheetCells& cells, const QString& name, const ObjectPtr& object, bool selected)
{
    const auto flipped = std::dynamic_pointer_cast<CStyledObj>(object->Clone());
    flipped->FlipVertical();
    flipped->Rotate(0.4);
    flipped->SetFillStyle({FILL_GRADIENT});
    cells.Add(name, object, selected);
    cells.Add(name, flipped);
}

void AddEquipment(SheetCells& cells)
{
    for (int kind = 0; kind < AK_COUNT; ++kind) {
        const bool lies = kind == AK_STRAIGHT_RUBBER_TUBE || kind == AK_GAUZE || kind == AK_IRON_WIRE ||
                          kind == AK_MATCH || kind == AK_TONGS || kind >= AK_METER_BATTERY;
        const RectF frame =
            AdminicleProportions(kind).width.Applied(lies ? RectF(0, 0, 120, 30) : RectF(0, 0, 60, 100));
        auto object = std::make_shared<CAdminicleObj>(kind);
        object->ApplyProperties({.m_sizeRotate = {frame, frame.Center()}});
        AddViews(cells, KindLabel(kind, AdminicleName(kind)), object, false);
    }
}

void AddStands(SheetCells& cells)
{
    for (int kind = 0; kind < HK_COUNT; ++kind) {
        const RectF frame(0, 0, 200, 280);
        tHobDeskRatio ratio = DefaultHobDeskRatio(kind);
        ratio.m_dShortClampAngle = 0.3;
        auto stand = std::make_shared<CHobDeskObj>(kind);
        stand->ApplyProperties({.m_ratio = ratio, .m_sizeRotate = {frame, frame.Center()}});
        AddViews(cells, QString::number(kind), stand, true);
    }
}

const Sheet kEquipment{"equipment", {.columns = 12, .width = 135, .height = 130}, AddEquipment};
const Sheet kStands{"stands", {.columns = 5, .width = 300, .height = 360}, AddStands};

} // namespace

#include "Sheet.h"
#include "objects/vessel/ContainerObj.h"

namespace {

RectF UsualFrame(int kind)
{
    switch (kind) {
    case CK_BASE_BURETTE:
    case CK_DROPPER:
    case CK_TEST_TUBE:
    case CK_EMPTY_TEST_TUBE:
    case CK_GRADUATED_TEST_TUBE:
        return {0, 0, 26, 130};
    case CK_ACID_BURETTE:
    case CK_SIDEARM_TEST_TUBE:
    case CK_MEASURING_CYLINDER:
        return {0, 0, 46, 130};
    case CK_TROUGH:
    case CK_EVAPORATING_DISH:
    case CK_HEMISPHERICAL_VESSEL:
    case CK_CONDENSER:
    case CK_STOPPERED_GLASS_TUBE:
    case CK_DRYING_TUBE:
        return {0, 0, 130, 60};
    default:
        return {0, 0, kind >= CK_LONG_FUNNEL && kind <= CK_SEP_FUNNEL_FLAT ? 50 : 84, 130};
    }
}

// Every kind, set up with the given solid level and then handed to the routine.
template <class Routine>
auto EveryVessel(float solidLevel, Routine addCell)
{
    return [=](SheetCells& cells) {
        for (int kind = 0; kind < CK_COUNT; ++kind) {
            auto vessel = std::make_shared<CContainerObj>(kind);
            tContainerProp properties = vessel->GetProperties();
            properties.m_fSolidLevel = solidLevel;
            properties.m_sizeRotate = {UsualFrame(kind), UsualFrame(kind).Center()};
            vessel->ApplyProperties(properties);
            vessel->Settle();
            addCell(cells, KindLabel(kind, VesselKindInfo(kind).name), vessel);
        }
    };
}

using VesselPtr = std::shared_ptr<CContainerObj>;

void AddSelected(SheetCells& cells, const QString& name, const VesselPtr& vessel)
{
    cells.Add(name, vessel, true);
}

void AddEmpty(SheetCells& cells, const QString& name, const VesselPtr& vessel)
{
    tContainerProp properties = vessel->GetProperties();
    properties.m_fLiquidLevel = properties.m_fSolidLevel = 0;
    vessel->SetProperties(properties);
    cells.Add(name, vessel);
}

void AddTurnedAndFlipped(SheetCells& cells, const QString& name, const VesselPtr& vessel)
{
    vessel->FlipHorizontal();
    vessel->FlipVertical();
    vessel->Rotate(0.5);
    vessel->SetLiquidFill({FILL_SOLID, kBlue.WithAlpha(60)});
    cells.Add(name, vessel);
}

void AddDragOutline(SheetCells& cells, const QString& name, const VesselPtr& vessel)
{
    cells.Add(name, [=](Canvas& canvas, const RectF& box) {
        vessel->Offset(box.Center() - vessel->GetRect().Center());
        vessel->DrawDragOutline(canvas);
    });
}

constexpr Sheet::Grid kGrid{.columns = 10, .width = 160, .height = 210};
const Sheet kVessels{"vessels", kGrid, EveryVessel(0.15f, AddSelected)};
const Sheet kEmpty{"vessels-empty", kGrid, EveryVessel(0, AddEmpty)};
const Sheet kTurned{"vessels-turned", kGrid, EveryVessel(0.15f, AddTurnedAndFlipped)};
const Sheet kOutlines{"vessel-outlines", kGrid, EveryVessel(0.15f, AddDragOutline)};

} // namespace

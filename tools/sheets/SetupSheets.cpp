#include "Sheet.h"
#include "objects/setups/Setups.h"

namespace {

void AddSetups(SheetCells& cells)
{
    for (int id = 0; id < kSetupCount; ++id) {
        const auto group = BuildSetup(id);
        group->Settle();
        group->RecalcBounds();
        group->ResetRotateCenter();
        cells.Add(QString::number(id) + u' ' + SetupName(id).toString(), group);
    }
}

const Sheet kSetups{"setups", {.columns = 4, .width = 520, .height = 330}, AddSetups};

} // namespace

#include "Sheet.h"
#include "objects/electron/ElectronStructObj.h"

namespace {

void AddShellDiagrams(SheetCells& cells)
{
    for (int charge = kLeastCharge; charge <= kMostCharge; ++charge) {
        auto diagram = std::make_shared<CElectronStructObj>(charge);
        diagram->SetKernelCenter({100, 100});
        cells.Add(u"Z = %1"_s.arg(charge), diagram, charge == kMostCharge);
    }
}

const Sheet kShellDiagrams{"shells", {.columns = 6, .width = 180, .height = 170}, AddShellDiagrams};

} // namespace

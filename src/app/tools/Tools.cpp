#include "app/tools/Tools.h"

void WireTools(CStelvarionView& view)
{
    WireApparatus(view);
    WireArrows(view);
    WireVessels(view);
    WireFormulas(view);
    WireModels(view);
    WireElectrons(view);
}

#include "app/tools/Tools.h"

void WireTools(CStelvarionView& view)
{
    WireApparatus(view);
    WireArrows(view);
    WireElectrons(view);
    WireFormulas(view);
    WireLibrary(view);
    WireModels(view);
    WireSetups(view);
    WireShapes(view);
    WireSkeletal(view);
    WireTubing(view);
    WireVessels(view);
}

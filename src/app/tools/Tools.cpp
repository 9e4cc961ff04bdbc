#include "app/tools/Tools.h"

void WireTools(CStelvarionView& view)
{
    WireApparatus(view);
    WireArrows(view);
    WireVessels(view);
    WireFormulas(view);
    WireLibrary(view);
    WireModels(view);
    WireSetups(view);
    WireUniformJoin(view);
    WireTubing(view);
    WireSkeletal(view);
    WireShapes(view);
    WireElectrons(view);
}

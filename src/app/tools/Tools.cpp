#include "app/tools/Tools.h"

void WireTools(CStelvarionView& view)
{
    WireArrows(view);
}

#include "app/tools/Tools.h"
#include "objects/shapes/ArrowObj.h"

void WireArrows(CStelvarionView& view)
{
    WireStyledTool<CArrowObj>(view, WM_PICK_ARROW, ID_ARROW);
}

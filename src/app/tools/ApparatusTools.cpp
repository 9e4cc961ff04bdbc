#include "app/tools/Tools.h"
#include "objects/apparatus/AdminicleObj.h"
#include "objects/apparatus/HobDeskObj.h"

void WireApparatus(CStelvarionView& view)
{
    WireStyledTool<CAdminicleObj>(view, WM_PICK_ADMINICLE, ID_ADMINICLE);
    WireStyledTool<CHobDeskObj>(view, WM_PICK_HOBDESK, ID_HOBDESK);
}

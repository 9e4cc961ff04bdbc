#include "app/tools/Tools.h"
#include "objects/vessel/ContainerObj.h"

void WireVessels(CStelvarionView& view)
{
    view.OnPickArm(WM_PICK_CONTAINER, ID_CONTAINER);
    view.OnTool(ID_CONTAINER, [&view](int kind, Point pt) {
        const auto vessel = NewObjectAt<CContainerObj>(pt, kind);
        tContainerProp properties = vessel->GetProperties();
        TakeDefaultStyles(properties, view.Defaults());
        vessel->ApplyProperties(properties);
        view.DragOut(vessel);
    });
}

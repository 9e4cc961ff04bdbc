#include "app/tools/Tools.h"
#include "objects/vessel/ContainerObj.h"

void WireVessels(CStelvarionView& view)
{
    view.OnPickArm(WM_PICK_CONTAINER, ID_CONTAINER);
    view.OnTool(ID_CONTAINER, [&view](int kind, Point pt) {
        const auto vessel = NewObjectAt<CContainerObj>(pt, kind);
        const tDefaultStyles& defaults = view.Defaults();
        tContainerProp properties = vessel->GetProperties();
        properties.m_line = defaults.m_line;
        properties.m_fill = defaults.m_fill;
        properties.m_liquidLine = defaults.m_liquidLine;
        properties.m_liquidFill = defaults.m_liquidFill;
        properties.m_solidFill = defaults.m_solidFill;
        vessel->ApplyProperties(properties);
        view.DragOut(vessel);
    });
}

#include "app/tools/Tools.h"
#include "objects/apparatus/AdminicleObj.h"
#include "objects/apparatus/HobDeskObj.h"

namespace {

// The object keeps its other properties, such as the places of a stand's parts.
template <class Object>
void WireFigureTool(CStelvarionView& view, tPaletteMessage message, tCommandId tool)
{
    view.OnPickArm(message, tool);
    view.OnTool(tool, [&view](int kind, Point pt) {
        const auto object = NewObjectAt<Object>(pt, kind);
        auto properties = object->GetProperties();
        properties.m_line = view.Defaults().m_line;
        properties.m_fill = view.Defaults().m_fill;
        object->ApplyProperties(properties);
        view.DragOut(object);
    });
}

} // namespace

void WireApparatus(CStelvarionView& view)
{
    WireFigureTool<CAdminicleObj>(view, WM_PICK_ADMINICLE, ID_ADMINICLE);
    WireFigureTool<CHobDeskObj>(view, WM_PICK_HOBDESK, ID_HOBDESK);
}

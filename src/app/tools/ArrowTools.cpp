#include "app/tools/Tools.h"
#include "objects/shapes/ArrowObj.h"

void WireArrows(CStelvarionView& view)
{
    view.OnPickArm(WM_PICK_ARROW, ID_ARROW);
    view.OnTool(ID_ARROW, [&view](int kind, Point pt) {
        const auto arrow = NewObjectAt<CArrowObj>(pt, kind);
        arrow->ApplyProperties({view.Defaults().m_line, view.Defaults().m_fill, arrow->GetSizeRotateProp()});
        view.DragOut(arrow);
    });
}

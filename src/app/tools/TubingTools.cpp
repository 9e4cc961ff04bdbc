#include "app/tools/Tools.h"
#include "objects/tubing/LinkerObj.h"
#include "objects/tubing/PipeObj.h"

namespace {

// A connector follows the mouse by its own rules: a chord stays level or upright, and the control point is placed anew.
class LinkerGesture : public CreateGesture
{
public:
    LinkerGesture(CStelvarionView& view, std::shared_ptr<CLinkerObj> linker)
        : CreateGesture(view, linker, MOUSE_CONNECTOR), m_pLinker(std::move(linker))
    {}

protected:
    void SizeTo(Point pt) override { m_pLinker->StretchTo(pt); }

private:
    const std::shared_ptr<CLinkerObj> m_pLinker;
};

void WireLinkers(CStelvarionView& view)
{
    // Only kinds that the tool can lay out arm it: a kind without a figure would leave an invisible connector.
    view.OnPick(WM_PICK_LINKER, [&view](int kind) {
        if (kind >= 0 && kind <= kLastToolLinker && LinkerKindInfo(kind).shape != LinkerShape::None)
            view.ArmTool(ID_LINKER, kind);
    });
    view.OnTool(ID_LINKER, [&view](int kind, Point pt) {
        const auto linker = std::make_shared<CLinkerObj>(kind);
        linker->ApplyProperties({.m_line = view.Defaults().m_line, .m_nArrowType = ARROWHEAD_FILLED});
        linker->StartAt(pt);
        view.DragOut(std::make_unique<LinkerGesture>(view, linker));
    });
}

} // namespace

void WireTubing(CStelvarionView& view)
{
    WireStyledTool<CPipeObj>(view, WM_PICK_PIPE, ID_PIPE);
    WireLinkers(view);
}

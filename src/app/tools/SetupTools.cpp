#include "app/tools/Tools.h"
#include "objects/setups/Setups.h"

// A set-up lands where its recipe puts it, whatever the scroll position, and is not selected; the window goes there.
void WireSetups(CStelvarionView& view)
{
    view.OnPick(WM_PICK_COMPOSITELABS, [&view](int id) {
        if (id < 0 || id >= kSetupCount)
            return;
        const auto group = BuildSetup(id);
        group->RecalcBounds();
        group->ResetRotateCenter();
        view.AddObject(group);
        view.ShowObjects({group});
    });
}

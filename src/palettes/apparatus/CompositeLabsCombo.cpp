#include "palettes/apparatus/CompositeLabsCombo.h"

#include "objects/setups/Setups.h"

namespace {

constexpr int kDroppedWidth = 200;

} // namespace

CCompositeLabsCombo::CCompositeLabsCombo(QWidget* parent)
    : InsertCombo(u"常用实验装置图"_s, WM_PICK_COMPOSITELABS, parent)
{
    for (int id = 0; id < kSetupCount; ++id)
        addItem(SetupName(id).toString());
    SetDroppedWidth(kDroppedWidth);
}

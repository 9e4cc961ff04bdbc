// Set Properties: the dialog that belongs to the selected object's class.
#include "app/View.h"
#include "app/tools/Tools.h"

void CStelvarionView::OnSetProperties()
{
    EditElectronProperties(*this);
}
